#pragma once

namespace tenfold {

// A yes-or-no question a feature asks before it acts (a daily challenge unlocked, an advert allowed, ...).
class Condition {
public:
    virtual ~Condition() = default;
    virtual bool IsValid() const = 0;
};

}  // namespace tenfold
