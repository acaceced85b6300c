/*
 * Converts a window placement to JSON and back, with both directions relying on the same five key
 * names.
 */
#include "app/WindowPlacementVariable.h"

namespace tenfold {

void to_json(Json& json, const WindowPlacement& placement) {
    json = Json{{"x", placement.x},
                {"y", placement.y},
                {"width", placement.width},
                {"height", placement.height},
                {"fullScreen", placement.fullScreen}};
}

// Fills in the placement it is given, member by member, rather than building a new one.
void from_json(const Json& json, WindowPlacement& placement) {
    ReadMember(json, "x", placement.x);
    ReadMember(json, "y", placement.y);
    ReadMember(json, "width", placement.width);
    ReadMember(json, "height", placement.height);
    ReadMember(json, "fullScreen", placement.fullScreen);
}

}  // namespace tenfold
