/*
 * Overrides one flag; balance, spending and events work as in Resource.
 */
#pragma once

#include "services/Resource.h"

namespace tenfold {

// The coins.
class Resource_HardCurrency : public Resource {
public:
    using Resource::Resource;
    bool IsHardCurrency() const override { return true; }
};

}  // namespace tenfold
