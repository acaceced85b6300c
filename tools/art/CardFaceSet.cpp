/*
 * Draws the card face sprites and returns them as named entries with pivots, ready for the atlas
 * packer. Portraits are started first on other threads and collected in between, while the calling
 * thread does the drawing that uses the text renderer.
 */
#include "art/CardFaceSet.h"

#include <future>

#include "art/CourtArt.h"
#include "art/FaceArt.h"

namespace tenfold::art {

// Values outside 11 to 13 give an empty name; the caller below stays within that range.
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
    // The portraits are the slow part and need no fonts, so they are drawn on their own threads meanwhile.
    std::vector<std::future<Canvas>> portraits;
    // The order of these loops must match the collecting loops below, because a portrait is
    // matched to its name by position alone.
    for (const Suit suit : kAllSuits)
        for (int value = 11; value <= 13; ++value)
            portraits.push_back(std::async(std::launch::async, [suit, value] { return CourtArt::Portrait(suit, value); }));
    std::vector<AtlasPacker::Entry> entries;
    entries.push_back({"blank", art.Blank(), 0.5f, 0.5f});
    auto portrait = portraits.begin();
    for (const Suit suit : kAllSuits) {
        const std::string name = SuitName(suit) + "s";
        entries.push_back({name + "_small", art.SmallSuit(suit), 1.0f, 0.0f});
        entries.push_back({name + "_big", art.BigSuit(suit), 0.5f, 1.0f});
        for (int value = 11; value <= 13; ++value)
            entries.push_back({name + "_" + CourtName(value), (portrait++)->get(), 0.5f, 1.0f});
    }
    // Each value yields two sprites, from 1_r and 1_b up to 13_r and 13_b.
    for (int value = 1; value <= 13; ++value) {
        entries.push_back({std::to_string(value) + "_r", art.Number(value, true), 0.0f, 0.0f});
        entries.push_back({std::to_string(value) + "_b", art.Number(value, false), 0.0f, 0.0f});
    }
    return entries;
}

}  // namespace tenfold::art
