#pragma once

#include <string>
#include <vector>

#include "framework/ConfigurableVariable.h"
#include "framework/RecordVariable.h"

namespace tenfold {

// Whether the settings offer a way to reach the studio, remotely configured. The languages the studio answers in and
// the topics are read as configured; the settings' entry shows on `isActive` alone.
struct SupportMessage {
    bool isActive = false;
    std::vector<std::string> languages;
    std::vector<std::string> topics;
};

void to_json(Json& json, const SupportMessage& message);
void from_json(const Json& json, SupportMessage& message);

using SupportMessageConfigurable = Configurable<RecordVariable<SupportMessage>>;

}  // namespace tenfold
