#pragma once

#include <optional>
#include <string>

#include "framework/Events.h"

namespace tenfold {

// What configurable variables need of remote configuration: a value by name as text, and a notice after each fetch.
class IRemoteConfigSource {
public:
    virtual ~IRemoteConfigSource() = default;
    // nullopt when the name is not configured.
    virtual std::optional<std::string> GetValue(const std::string& name) const = 0;
    virtual BoolEvent& OnFetch() = 0;
};

}  // namespace tenfold
