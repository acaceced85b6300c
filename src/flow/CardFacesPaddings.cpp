/*
 * Picks a face set's paddings by id and carries the whole record to and from JSON, with each
 * nested type converted by its own pair of functions.
 */
#include "flow/CardFacesPaddings.h"

#include <algorithm>

namespace tenfold {

const CardFacesPaddings::Data& CardFacesPaddings::GetDataWithId(const std::string& id) const {
    const auto it = std::find_if(data.begin(), data.end(), [&](const Data& entry) { return entry.id == id; });
    // The result refers into this object, so it must not be kept past a change to data or the end
    // of the object.
    return it == data.end() ? defaultData : *it;
}

void to_json(Json& json, const CardFacesPaddings::RectOffset& offset) {
    json = Json{{"left", offset.left}, {"right", offset.right}, {"top", offset.top}, {"bottom", offset.bottom}};
}

void from_json(const Json& json, CardFacesPaddings::RectOffset& offset) {
    // The keys read here must stay the same as those to_json writes, or a value is not found again
    // in a stored record.
    ReadMember(json, "left", offset.left);
    ReadMember(json, "right", offset.right);
    ReadMember(json, "top", offset.top);
    ReadMember(json, "bottom", offset.bottom);
}

void to_json(Json& json, const CardFacesPaddings::Data& data) {
    json = Json{{"id", data.id}, {"borderWidth", data.borderWidth}, {"rectOffset", data.rectOffset}};
}

void from_json(const Json& json, CardFacesPaddings::Data& data) {
    ReadMember(json, "id", data.id);
    ReadMember(json, "borderWidth", data.borderWidth);
    ReadMember(json, "rectOffset", data.rectOffset);
}

void to_json(Json& json, const CardFacesPaddings& paddings) {
    json = Json{{"defaultData", paddings.defaultData}, {"data", paddings.data}};
}

void from_json(const Json& json, CardFacesPaddings& paddings) {
    ReadMember(json, "defaultData", paddings.defaultData);
    ReadMember(json, "data", paddings.data);
}

}  // namespace tenfold
