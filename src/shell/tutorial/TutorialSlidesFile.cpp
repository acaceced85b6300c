/*
 * Turns the JSON text of the slides into slide data that the board can play without checking it
 * again. Each slide is read stacks first, then moves, and every move is played on plain card
 * counts before it is accepted. A problem travels up as a text, and the outermost reader logs it
 * and leaves out that slide alone. Only text that cannot be read at all, or has no list of slides,
 * gives an empty result straight away.
 */
#include "shell/tutorial/TutorialSlidesFile.h"

#include <array>
#include <fstream>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace tenfold {
namespace {

using SlidesJson = nlohmann::json;
using Slide = TutorialSlideData;

// What went wrong while reading one slide; empty while all is well.
struct Problem {
    // The text itself is the sign of failure, so every failing path has to fill it in.
    std::string why;
    explicit operator bool() const { return !why.empty(); }
};

// These words are for the log messages only; the names accepted in the file are those of
// LocationNamed, where a column is called "Board".
const char* KindName(CardLocation location) {
    switch (location) {
        case CardLocation::Stock:
            return "stock";
        case CardLocation::Foundation:
            return "foundation";
        default:
            return "column";
    }
}

// The match is exact, capitals included: "Spade" is known, "spade" is not.
std::optional<CardSuit> SuitNamed(const std::string& name) {
    const std::array<std::pair<const char*, CardSuit>, 4> suits{
        {{"Spade", CardSuit::Spade}, {"Heart", CardSuit::Heart}, {"Club", CardSuit::Club}, {"Diamond", CardSuit::Diamond}}};
    for (const auto& [suitName, suit] : suits) {
        if (name == suitName) {
            return suit;
        }
    }
    return std::nullopt;
}

std::optional<CardLocation> LocationNamed(const std::string& name) {
    if (name == "Board") {
        return CardLocation::Board;
    }
    if (name == "Stock") {
        return CardLocation::Stock;
    }
    if (name == "Foundation") {
        return CardLocation::Foundation;
    }
    return std::nullopt;
}

// A missing member is no error and leaves the field at its default. False means that the member is
// there but is not a boolean; 0 or "true" will not do.
bool ReadFlag(const SlidesJson& json, const char* member, bool& field) {
    const auto it = json.find(member);
    if (it == json.end()) {
        return true;
    }
    if (!it->is_boolean()) {
        return false;
    }
    field = it->get<bool>();
    return true;
}

bool ReadIndex(const SlidesJson& json, const char* member, int& field) {
    const auto it = json.find(member);
    if (it == json.end()) {
        return true;
    }
    // The range is checked on the wide type before the value is narrowed to int. Later code relies
    // on it: MovesCheck compares indices only with the upper end, so a negative one must not get
    // past here.
    if (!it->is_number_integer() || it->get<long long>() < 0 || it->get<long long>() > 1000) {
        return false;
    }
    field = it->get<int>();
    return true;
}

std::optional<Slide::TutorialCard> ReadCard(const SlidesJson& json) {
    // Whatever the JSON leaves out keeps its default, so an empty object is the face-up, bright
    // ace of spades. UsedInMove is not read from the file.
    Slide::TutorialCard card;
    if (!json.is_object() || !ReadFlag(json, "IsOpened", card.IsOpened) ||
        !ReadFlag(json, "IsInteractable", card.IsInteractable)) {
        return std::nullopt;
    }
    if (const auto suit = json.find("Suit"); suit != json.end()) {
        const auto named = suit->is_string() ? SuitNamed(suit->get<std::string>()) : std::nullopt;
        if (!named) {
            return std::nullopt;
        }
        card.Suit = *named;
    }
    if (const auto value = json.find("Value"); value != json.end()) {
        // Values count from 1 to 13 and are cast straight to the enum, so nothing outside that
        // range may reach the cast.
        if (!value->is_number_integer() || value->get<long long>() < 1 || value->get<long long>() > 13) {
            return std::nullopt;
        }
        card.Value = static_cast<CardValue>(value->get<int>());
    }
    return card;
}

// Appends the stacks of one kind, in file order. A missing member means no stacks of that kind,
// and fewer than the board has is fine, as is a stack with an empty card list.
Problem ReadStacks(const SlidesJson& slide, const char* member, CardLocation kind, int available,
                   std::vector<Slide::CardsStack>& stacks) {
    const auto it = slide.find(member);
    if (it == slide.end()) {
        return {};
    }
    if (!it->is_array()) {
        return {std::string(member) + " is no list"};
    }
    // More stacks than places is refused here because MovesCheck sizes its counts by the board and
    // fills them by stack index.
    if (static_cast<int>(it->size()) > available) {
        return {"it has " + std::to_string(it->size()) + " of " + member + ", and the board " +
                std::to_string(available)};
    }
    for (const SlidesJson& stackJson : *it) {
        // Anything but an object gets the end iterator, so one test below covers both a wrong type
        // and a missing list, and the iterator is not read in either case.
        const auto cards = stackJson.is_object() ? stackJson.find("Cards") : stackJson.end();
        if (cards == stackJson.end() || !cards->is_array()) {
            return {std::string(KindName(kind)) + " " + std::to_string(stacks.size()) + " has no \"Cards\" list"};
        }
        Slide::CardsStack stack;
        for (const SlidesJson& cardJson : *cards) {
            const auto card = ReadCard(cardJson);
            if (!card) {
                // Both numbers are the sizes so far, which are the indices, counted from 0, of the
                // card and the stack being read.
                return {"card " + std::to_string(stack.Cards.size()) + " of " + KindName(kind) + " " +
                        std::to_string(stacks.size()) + " is no card: " + cardJson.dump()};
            }
            stack.Cards.push_back(*card);
        }
        stacks.push_back(std::move(stack));
    }
    return {};
}

std::optional<Slide::TutorialMove> ReadMove(const SlidesJson& json) {
    // Missing members keep their defaults here too, so an empty object reads as a move from column
    // 0, card 0, to column 0. Reading checks only the form; whether the move can be made is for
    // MovesCheck to say.
    Slide::TutorialMove move;
    if (!json.is_object() || !ReadIndex(json, "FromLocationId", move.FromLocationId) ||
        !ReadIndex(json, "StartCardIndex", move.StartCardIndex) || !ReadIndex(json, "ToLocationId", move.ToLocationId)) {
        return std::nullopt;
    }
    for (const auto& [member, field] : {std::pair{"FromLocation", &move.FromLocation},
                                        std::pair{"ToLocation", &move.ToLocation}}) {
        const auto it = json.find(member);
        if (it == json.end()) {
            continue;
        }
        const auto named = it->is_string() ? LocationNamed(it->get<std::string>()) : std::nullopt;
        if (!named) {
            return std::nullopt;
        }
        *field = *named;
    }
    return move;
}

// Plays the moves through on the stacks' card counts, so that every stack and card a move names is there when its
// turn comes.
class MovesCheck {
public:
    MovesCheck(const Slide& slide, const TutorialBoardShape& shape) : _shape(shape) {
        const auto sizes = [](const std::vector<Slide::CardsStack>& stacks, int count) {
            // Places the slide gives no stack for count as empty, so moves may still put cards on
            // them.
            std::vector<int> result(static_cast<std::size_t>(count), 0);
            for (std::size_t i = 0; i < stacks.size(); ++i) {
                result[i] = static_cast<int>(stacks[i].Cards.size());
            }
            return result;
        };
        _columns = sizes(slide.Columns, shape.columns);
        _stocks = sizes(slide.Stocks, shape.stocks);
        _foundations = sizes(slide.Foundations, shape.foundations);
    }

    // Must be called once for each move, in order, since each call changes the counts the next one
    // is checked against. With 5 cards on column 0 and 4 on column 2, a move from card 3 of column
    // 0 to column 2 carries 2 and leaves 3 and 6. A move that is refused changes no count.
    Problem Play(const Slide::TutorialMove& move, std::size_t number) {
        const std::string which = "move " + std::to_string(number);
        std::vector<int>& from = Sizes(move.FromLocation);
        if (move.FromLocationId >= static_cast<int>(from.size())) {
            return {which + " takes from " + KindName(move.FromLocation) + " " + std::to_string(move.FromLocationId) +
                    ", which the board lacks"};
        }
        int& source = from[static_cast<std::size_t>(move.FromLocationId)];
        // This refuses an empty stack as well, since even index 0 is not below a count of 0.
        if (move.StartCardIndex >= source) {
            return {which + " starts at card " + std::to_string(move.StartCardIndex) + " of " +
                    KindName(move.FromLocation) + " " + std::to_string(move.FromLocationId) + ", which holds " +
                    std::to_string(source) + " then"};
        }
        const int moved = source - move.StartCardIndex;
        if (move.FromLocation == CardLocation::Stock) {
            // A deal puts one card on every column.
            if (moved != _shape.columns) {
                return {which + " deals " + std::to_string(moved) + " cards onto " + std::to_string(_shape.columns) +
                        " columns"};
            }
            source = move.StartCardIndex;
            for (int& column : _columns) {
                ++column;
            }
            return {};
        }
        // Between two columns this is the same list as the source's; the lists keep their size, so
        // the reference to the source count stays good.
        std::vector<int>& to = Sizes(move.ToLocation);
        if (move.ToLocationId >= static_cast<int>(to.size())) {
            return {which + " puts cards on " + std::string(KindName(move.ToLocation)) + " " +
                    std::to_string(move.ToLocationId) + ", which the board lacks"};
        }
        if (move.ToLocation == move.FromLocation && move.ToLocationId == move.FromLocationId) {
            return {which + " puts cards back where they are"};
        }
        source = move.StartCardIndex;
        to[static_cast<std::size_t>(move.ToLocationId)] += moved;
        return {};
    }

private:
    // Falls back to the columns just as KindName does, so a message names the kind of stack that
    // was really counted.
    std::vector<int>& Sizes(CardLocation location) {
        switch (location) {
            case CardLocation::Stock:
                return _stocks;
            case CardLocation::Foundation:
                return _foundations;
            default:
                return _columns;
        }
    }

    TutorialBoardShape _shape;
    std::vector<int> _columns;
    std::vector<int> _stocks;
    std::vector<int> _foundations;
};

// On a problem the slide may be left partly filled, so the caller has to throw it away.
Problem ReadSlide(const SlidesJson& json, const TutorialBoardShape& shape, Slide& slide) {
    if (!json.is_object()) {
        return {"it is no object"};
    }
    if (Problem problem = ReadStacks(json, "Foundations", CardLocation::Foundation, shape.foundations, slide.Foundations)) {
        return problem;
    }
    if (Problem problem = ReadStacks(json, "Stocks", CardLocation::Stock, shape.stocks, slide.Stocks)) {
        return problem;
    }
    if (Problem problem = ReadStacks(json, "Columns", CardLocation::Board, shape.columns, slide.Columns)) {
        return problem;
    }
    const auto moves = json.find("Moves");
    if (moves == json.end()) {
        return {};
    }
    if (!moves->is_array()) {
        return {"Moves is no list"};
    }
    // The check copies the card counts when it is made, so all three kinds of stack must have been
    // read by now.
    MovesCheck check(slide, shape);
    for (const SlidesJson& moveJson : *moves) {
        const auto move = ReadMove(moveJson);
        if (!move) {
            return {"move " + std::to_string(slide.Moves.size()) + " is no move: " + moveJson.dump()};
        }
        // The move is added only after it has passed, so the size of the list is the index of the
        // move being checked.
        if (Problem problem = check.Play(*move, slide.Moves.size())) {
            return problem;
        }
        slide.Moves.push_back(*move);
    }
    return {};
}

}  // namespace

std::filesystem::path TutorialSlidesFile::DefaultPath() {
    return std::filesystem::path(TENFOLD_SOURCE_DATA_DIR) / "tutorial" / "slides.json";
}

std::string TutorialSlidesFile::DescriptionKey(int index) {
    return "tutorial_description_page_" + std::to_string(index);
}

std::vector<TutorialSlideData> TutorialSlidesFile::Read(std::istream& text, const std::string& name,
                                                        const TutorialBoardShape& shape) {
    if (!text) {
        Log::Error("TutorialSlidesFile", "Cannot open " + name + ": the rules show no slides");
        return {};
    }
    // Exceptions are turned off, so broken JSON comes back as a discarded value. That is no
    // object, and it ends in the same error as a file without slides.
    const SlidesJson json = SlidesJson::parse(text, nullptr, false);
    const auto slides = json.is_object() ? json.find("Slides") : json.end();
    if (slides == json.end() || !slides->is_array()) {
        Log::Error("TutorialSlidesFile", "Cannot read " + name + ": no \"Slides\" list; the rules show no slides");
        return {};
    }
    std::vector<TutorialSlideData> result;
    for (std::size_t i = 0; i < slides->size(); ++i) {
        TutorialSlideData slide;
        if (const Problem problem = ReadSlide((*slides)[i], shape, slide)) {
            Log::Warning("TutorialSlidesFile", "Slide " + std::to_string(i) + " of " + name + " is left out: " + problem.why);
            continue;
        }
        // The key follows the place in the file, not in the result: if slide 1 is left out, slide
        // 2 becomes the second in the result and still has the key ending in 2.
        slide.Description = DescriptionKey(static_cast<int>(i));
        result.push_back(std::move(slide));
    }
    return result;
}

std::vector<TutorialSlideData> TutorialSlidesFile::Read(const std::filesystem::path& file,
                                                        const TutorialBoardShape& shape) {
    std::ifstream text(file);
    // A file that did not open leaves the stream in a failed state, which the other Read tests
    // first. Only the file's name, without its folders, goes into the messages.
    return Read(text, file.filename().string(), shape);
}

}  // namespace tenfold
