#pragma once

#include <filesystem>
#include <istream>
#include <string>
#include <vector>

#include "shell/tutorial/TutorialSlideData.h"

namespace tenfold {

// The stacks of the rules' small board.
struct TutorialBoardShape {
    int columns = 6;
    int stocks = 1;
    int foundations = 1;
};

// Reads the rules' slides (data/tutorial/slides.json): {"Slides": [{"Foundations": [{"Cards": [...]}], "Stocks":
// [...], "Columns": [...], "Moves": [...]}]}, a card being {"Suit": "Heart", "Value": 12, "IsOpened": false,
// "IsInteractable": false} (missing members take their defaults, values run from 1 for the Ace to 13 for the King)
// and a move {"FromLocation": "Board", "FromLocationId": 2, "StartCardIndex": 3, "ToLocation": "Foundation",
// "ToLocationId": 0}. The moves are played through on paper first: a slide that names a stack the board lacks, or a
// card that is not there when its move comes, is left out with a log line, and a file that cannot be read gives no
// slides at all; the other slides are kept.
class TutorialSlidesFile {
public:
    static std::filesystem::path DefaultPath();
    // The description key of the slide written at `index`, whichever slides before it are left out.
    static std::string DescriptionKey(int index);

    static std::vector<TutorialSlideData> Read(std::istream& text, const std::string& name,
                                               const TutorialBoardShape& shape);
    static std::vector<TutorialSlideData> Read(const std::filesystem::path& file, const TutorialBoardShape& shape);
};

}  // namespace tenfold
