#pragma once

#include <string>
#include <vector>

#include "framework/ConfigurableVariable.h"
#include "framework/RecordVariable.h"

namespace tenfold {

// How far each face set's marks sit in from the card's edges, in pixels of the 150 by 225 card, by the set's asset
// name; remotely configurable. Zero paddings place the marks by their pivots at the card's corners.
struct CardFacesPaddings {
    struct RectOffset {
        int left = 0;
        int right = 0;
        int top = 0;
        int bottom = 0;
    };
    struct Data {
        std::string id;
        // Where a court picture's bottom edge sits above the card's bottom edge.
        float borderWidth = 0.0f;
        RectOffset rectOffset;
    };

    Data defaultData;
    std::vector<Data> data;

    // The first entry of this id, else the default.
    const Data& GetDataWithId(const std::string& id) const;
};

void to_json(Json& json, const CardFacesPaddings::RectOffset& offset);
void from_json(const Json& json, CardFacesPaddings::RectOffset& offset);
void to_json(Json& json, const CardFacesPaddings::Data& data);
void from_json(const Json& json, CardFacesPaddings::Data& data);
void to_json(Json& json, const CardFacesPaddings& paddings);
void from_json(const Json& json, CardFacesPaddings& paddings);

using CardFacesPaddingsVariable = RecordVariable<CardFacesPaddings>;
using CardFacesPaddingsVariable_Configurable = Configurable<CardFacesPaddingsVariable>;

}  // namespace tenfold
