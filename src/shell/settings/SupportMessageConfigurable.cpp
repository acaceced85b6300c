/*
 * Converts a SupportMessage to and from JSON; both directions use the same keys, so renaming one
 * here means renaming it in both functions.
 */
#include "shell/settings/SupportMessageConfigurable.h"

namespace tenfold {

void to_json(Json& json, const SupportMessage& message) {
    json = Json{{"isActive", message.isActive}, {"languages", message.languages}, {"topics", message.topics}};
}

void from_json(const Json& json, SupportMessage& message) {
    ReadMember(json, "isActive", message.isActive);
    ReadMember(json, "languages", message.languages);
    ReadMember(json, "topics", message.topics);
}

}  // namespace tenfold
