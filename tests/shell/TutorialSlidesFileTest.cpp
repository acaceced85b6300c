/*
 * Checks how JSON becomes tutorial slides, and which faults cost one slide and which cost the
 * whole list. ReadSlidesText feeds written-out JSON through the stream overload, while the shipped
 * slides go through the path overload. SlidesLogLines takes over the log sink for a scope, so a
 * test can hold the slides it got against the lines logged meanwhile. A fault inside one slide
 * must cost that slide and one line; a file that cannot be opened or understood must give an empty
 * list and one line.
 */
#include "shell/tutorial/TutorialSlidesFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/Log.h"

namespace tenfold {
namespace {

// Every line the reader logs while it lives.
class SlidesLogLines {
public:
    // SetSink hands back the sink it replaces, kept for the destructor to put back. The lambda
    // writes to lines, which is declared before _previous and so is already built when the new
    // sink goes in.
    SlidesLogLines() : _previous(Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); })) {}
    // Puts the old sink back before lines is destroyed, so nothing logs into a dead object. Nested
    // objects of this class must end in the reverse order of their making.
    ~SlidesLogLines() { Log::SetSink(_previous); }
    std::vector<std::string> lines;

private:
    Log::Sink _previous;
};

std::vector<TutorialSlideData> ReadSlidesText(const std::string& text) {
    std::istringstream stream(text);
    return TutorialSlidesFile::Read(stream, "slides.json", TutorialBoardShape{});
}

// A slide that moves the last card of column 0 onto column 1.
const std::string kGoodSlide = R"({"Columns": [{"Cards": [{"Suit": "Heart", "Value": 8}]},
                                               {"Cards": [{"Suit": "Club", "Value": 9}]}],
                                   "Moves": [{"FromLocation": "Board", "FromLocationId": 0, "StartCardIndex": 0,
                                              "ToLocation": "Board", "ToLocationId": 1}]})";

TEST(TutorialSlidesFileTest, TheShippedSlidesReadWholeEachWithItsOwnWordsAndWhatItShows) {
    SlidesLogLines log;
    const auto slides = TutorialSlidesFile::Read(TutorialSlidesFile::DefaultPath(), TutorialBoardShape{});
    // GoogleTest evaluates the streamed message only when the check fails, so front() is not
    // reached on an empty list.
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    ASSERT_EQ(slides.size(), 5u);
    for (std::size_t i = 0; i < slides.size(); ++i) {
        EXPECT_EQ(slides[i].Description, "tutorial_description_page_" + std::to_string(i));
        EXPECT_EQ(slides[i].Columns.size(), 6u) << "slide " << i << " fills the six columns";
    }
    const auto& firstMove = slides[0].Moves.front();
    // The start index names the first card taken, and the cards after it go along. One card moves
    // when it is the last index: index 3 of 4 cards.
    EXPECT_EQ(slides[0].Columns[std::size_t(firstMove.FromLocationId)].Cards.size() - 1,
              std::size_t(firstMove.StartCardIndex))
        << "the first slide moves one card";
    const auto& run = slides[1].Moves.front();
    EXPECT_GT(slides[1].Columns[std::size_t(run.FromLocationId)].Cards.size() - std::size_t(run.StartCardIndex), 1u)
        << "the second slide moves a run";
    EXPECT_TRUE(slides[2].Columns[std::size_t(slides[2].Moves.front().ToLocationId)].Cards.empty())
        << "the third slide moves onto an empty column";
    EXPECT_EQ(slides[3].Moves.front().FromLocation, CardLocation::Stock);
    EXPECT_EQ(slides[4].Moves.back().ToLocation, CardLocation::Foundation);
}

// Each broken slide sits between two good ones: it is left out with one line saying which and why, the others
// are kept with the words they were written with.
TEST(TutorialSlidesFileTest, ASlideNamingAMissingStackOrCardIsLeftOutAndTheOthersKeepTheirWords) {
    // Each case names its fault and a piece of text the log line must contain. In the card taken
    // twice, move 0 takes the single card of column 0, so move 1 finds nothing there: the reader
    // has to follow the cards from move to move, not check each move against the opening layout.
    const struct {
        const char* what;
        std::string slide;
        const char* said;
    } cases[] = {
        {"a seventh column", R"({"Columns": [{"Cards": []}, {"Cards": []}, {"Cards": []}, {"Cards": []},
                                             {"Cards": []}, {"Cards": []}, {"Cards": []}]})",
         "7 of Columns"},
        {"a second stock", R"({"Stocks": [{"Cards": []}, {"Cards": []}]})", "2 of Stocks"},
        {"a move from a missing column",
         R"({"Moves": [{"FromLocation": "Board", "FromLocationId": 9, "ToLocation": "Board", "ToLocationId": 0}]})",
         "column 9"},
        {"a move onto a missing foundation", R"({"Columns": [{"Cards": [{"Value": 1}]}],
             "Moves": [{"FromLocation": "Board", "FromLocationId": 0, "ToLocation": "Foundation", "ToLocationId": 1}]})",
         "foundation 1"},
        {"a start past the stack's cards", R"({"Columns": [{"Cards": [{"Value": 5}]}],
             "Moves": [{"FromLocation": "Board", "FromLocationId": 0, "StartCardIndex": 1, "ToLocation": "Board",
                        "ToLocationId": 2}]})",
         "card 1"},
        {"a card taken twice", R"({"Columns": [{"Cards": [{"Value": 5}]}],
             "Moves": [{"FromLocation": "Board", "FromLocationId": 0, "ToLocation": "Board", "ToLocationId": 2},
                       {"FromLocation": "Board", "FromLocationId": 0, "ToLocation": "Board", "ToLocationId": 3}]})",
         "move 1"},
        {"a deal short of the columns", R"({"Stocks": [{"Cards": [{}, {}, {}, {}, {}]}],
             "Moves": [{"FromLocation": "Stock", "FromLocationId": 0}]})",
         "5 cards onto 6 columns"},
        {"a card of no value", R"({"Columns": [{"Cards": [{"Suit": "Heart", "Value": 14}]}]})", "card 0 of column 0"},
        {"a card of no suit", R"({"Columns": [{"Cards": [{"Suit": "Star", "Value": 3}]}]})", "card 0 of column 0"},
        {"a place of no kind", R"({"Columns": [{"Cards": [{}]}],
             "Moves": [{"FromLocation": "Table", "FromLocationId": 0}]})",
         "move 0 is no move"},
        {"a stack without cards", R"({"Columns": [{"Count": 3}]})", "no \"Cards\""},
    };
    for (const auto& broken : cases) {
        SlidesLogLines log;
        // The broken slide is at index 1, counted from zero, as the log line names it. The second
        // good slide keeps page 2 although it comes back at index 1, because the words are
        // numbered by place in the file and not in the kept list.
        const auto slides = ReadSlidesText(R"({"Slides": [)" + kGoodSlide + "," + broken.slide + "," + kGoodSlide + "]}");
        ASSERT_EQ(slides.size(), 2u) << broken.what;
        EXPECT_EQ(slides[0].Description, "tutorial_description_page_0") << broken.what;
        EXPECT_EQ(slides[1].Description, "tutorial_description_page_2") << broken.what;
        ASSERT_EQ(log.lines.size(), 1u) << broken.what;
        EXPECT_NE(log.lines[0].find("[TutorialSlidesFile] Slide 1 of slides.json is left out"), std::string::npos)
            << log.lines[0];
        EXPECT_NE(log.lines[0].find(broken.said), std::string::npos) << broken.what << ": " << log.lines[0];
    }
}

TEST(TutorialSlidesFileTest, AFileThatCannotBeReadGivesNoSlidesAndSaysSo) {
    // The texts fail at different depths, among them JSON cut off in the middle, a root that is an
    // array, and a Slides entry that is an object where a list is needed.
    for (const std::string text : {"", "{\"Slides\": [", "[1, 2]", "{\"Slides\": {}}"}) {
        SlidesLogLines log;
        EXPECT_TRUE(ReadSlidesText(text).empty()) << text;
        ASSERT_EQ(log.lines.size(), 1u) << text;
        EXPECT_NE(log.lines[0].find("the rules show no slides"), std::string::npos) << log.lines[0];
    }
    SlidesLogLines log;
    EXPECT_TRUE(TutorialSlidesFile::Read("/nonexistent/slides.json", TutorialBoardShape{}).empty());
    ASSERT_EQ(log.lines.size(), 1u);
    // The message names the file without its folder.
    EXPECT_NE(log.lines[0].find("Cannot open slides.json"), std::string::npos) << log.lines[0];
}

TEST(TutorialSlidesFileTest, AStockDealReachesEveryColumnAndAMoveOnlyTheColumnsItTouches) {
    TutorialSlideData slide;
    slide.Moves = {{CardLocation::Board, 1, 0, CardLocation::Board, 4}};
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(slide.IsBoardColumnInUse(column), column == 1 || column == 4) << column;
    }
    // This deal gives 0 as its target column, yet all six must count as used: the stock as source
    // decides, not the target id.
    slide.Moves.push_back({CardLocation::Stock, 0, 0, CardLocation::Board, 0});
    for (int column = 0; column < 6; ++column) {
        EXPECT_TRUE(slide.IsBoardColumnInUse(column)) << column;
    }
}

}  // namespace
}  // namespace tenfold
