#include "CardFaceSet.h"

#include "CourtArt.h"
#include "FaceArt.h"

namespace tenfold::art {

std::string CardFaceSet::CourtName(int value) {
    switch (value) {
        case 11: return "jack";
        case 12: return "queen";
        case 13: return "king";
        default: return "";
    }
}

std::vector<AtlasPacker::Entry> CardFaceSet::Draw(TextRenderer& text) {
    FaceArt art(text);
    std::vector<AtlasPacker::Entry> entries;
    entries.push_back({"blank", art.Blank(), 0.5f, 0.5f});
    for (const Suit suit : kAllSuits) {
        const std::string name = SuitName(suit) + "s";
        entries.push_back({name + "_small", art.SmallSuit(suit), 1.0f, 0.0f});
        entries.push_back({name + "_big", art.BigSuit(suit), 0.5f, 1.0f});
        for (int value = 11; value <= 13; ++value)
            entries.push_back({name + "_" + CourtName(value), CourtArt::Portrait(suit, value), 0.5f, 1.0f});
    }
    for (int value = 1; value <= 13; ++value) {
        entries.push_back({std::to_string(value) + "_r", art.Number(value, true), 0.0f, 0.0f});
        entries.push_back({std::to_string(value) + "_b", art.Number(value, false), 0.0f, 0.0f});
    }
    return entries;
}

}  // namespace tenfold::art
