#pragma once

namespace tenfold {

// Chooses the seed of a new regular deal.
class IDealSeedSource {
public:
    virtual ~IDealSeedSource() = default;
    virtual int GetSeed() = 0;
};

}  // namespace tenfold
