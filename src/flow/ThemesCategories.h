#pragma once

#include <array>
#include <string_view>

namespace tenfold {

// The kinds of look the player collects and chooses; the values are stored.
enum class ThemesCategories { Background = 0, CardBack = 1, CardFace = 2, Effect = 3, Animation = 4 };

inline constexpr std::array<ThemesCategories, 5> AllThemesCategories{
    ThemesCategories::Background, ThemesCategories::CardBack, ThemesCategories::CardFace, ThemesCategories::Effect,
    ThemesCategories::Animation};

// The lower-case name, as asset addresses, localization keys and analytics texts spell it.
constexpr std::string_view ThemesCategoryName(ThemesCategories category) {
    switch (category) {
        case ThemesCategories::Background: return "background";
        case ThemesCategories::CardBack: return "cardback";
        case ThemesCategories::CardFace: return "cardface";
        case ThemesCategories::Effect: return "effect";
        case ThemesCategories::Animation: return "animation";
    }
    return "background";
}

}  // namespace tenfold
