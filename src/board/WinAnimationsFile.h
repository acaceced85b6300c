#pragma once

#include <filesystem>
#include <istream>
#include <string>

#include "board/WinAnimationsCatalogue.h"

namespace tenfold {

// Reads the win animations the art tool wrote (data/win_animations.json):
//   {"shapes": [{"id": "heart", "anchors": [[x, y], ...]}, ...],
//    "clips": [{"id": "fountain", "anchors": [[[time, x, y], ...], ...]}, ...]}
// Positions are UI reference units from the screen's centre, times seconds from the clip's start. A file that is
// missing or malformed is said in the log and the built-in circle serves every theme id; a theme id the file leaves
// out gets the circle alone.
class WinAnimationsFile {
public:
    static WinAnimationsCatalogue Load(const std::filesystem::path& file);
    // `source` names the text in the log.
    static WinAnimationsCatalogue Parse(std::istream& text, const std::string& source);

    static constexpr const char* FileName = "win_animations.json";
    // A closed shape needs three points to enclose anything.
    static constexpr std::size_t MinShapeAnchors = 3;
};

}  // namespace tenfold
