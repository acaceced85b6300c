#pragma once

#include <functional>
#include <string>
#include <vector>

#include "framework/Event.h"

namespace tenfold {

// One button of an information popup.
struct InformationPopupButton {
    enum class Type { Accept = 0, Decline = 1 };

    Type type = Type::Accept;
    // The caption, or its localization key.
    std::string text;
    std::function<void()> action;
};

// The one way any code shows a message: (title, description, localized, buttons). With localized false the title,
// description and captions are localization keys.
using InformationPopupEvent =
    Event<const std::string&, const std::string&, bool, const std::vector<InformationPopupButton>&>;

}  // namespace tenfold
