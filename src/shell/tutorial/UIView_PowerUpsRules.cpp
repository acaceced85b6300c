/*
 * Builds the rows of a rules page once, as an icon with a title and a text beside it, and writes
 * their words separately. The constructor adds the rows from top to bottom and leaves the page
 * hidden; Fill then looks up the texts and puts them into the rows by index. The order of the
 * AddRow calls and the order of the table in Fill must therefore match. A change of language,
 * setting or counter shows after the next Fill.
 */
#include "shell/tutorial/UIView_PowerUpsRules.h"

#include <string>

#include "engine/Image.h"

namespace tenfold {
namespace {

// Divides the page's height and bounds the loop in Fill, so the constructor has to add exactly
// this many rows.
constexpr int kRows = 4;
constexpr float kIconSize = 132.0f;
constexpr float kIconGap = 34.0f;
constexpr float kTitleHeight = 52.0f;
constexpr float kTitleFontSize = 42.0f;
constexpr float kTextFontSize = 33.0f;
const Color kTitleColor = Color::FromRgb(0x1F3F8F);
const Color kTextColor = Color::FromRgb(0x4A4458);

}  // namespace

UIView_PowerUpsRules::UIView_PowerUpsRules(const Refs& refs) : _refs(refs) {
    _root = &refs.parent.AddChild<UINode>("PowerUpsRules");
    _root->Place({0.5f, 1.0f}, refs.position, refs.size);
    _root->SetPivot({0.5f, 1.0f});
    const BarArt& art = refs.art;
    AddRow(art.wandFace, art.wandGlyph, Color::FromRgb(0x6B3FD1));
    AddRow(art.wildCardsFace, art.wildCardsGlyph, Color::FromRgb(0x1E9E6A));
    AddRow(art.statChip, art.scoreGlyph, Color::FromRgb(0xE0A020));
    AddRow(art.undoFace, art.undoGlyph, Color::FromRgb(0x2A66D9));
    _root->SetActive(false);
}

void UIView_PowerUpsRules::AddRow(const Sprite& face, const Sprite& glyph, Color fallback) {
    const float rowHeight = _refs.size.y / kRows;
    // The row joins _rows at the end of AddRow, so the size here is its own index: on a page 800
    // high the third row starts at 2 * 200 = 400.
    const float top = rowHeight * static_cast<float>(_rows.size());
    auto& row = _root->AddChild<UINode>("Row" + std::to_string(_rows.size()));
    row.SetAnchors({0, 1}, {1, 1});
    row.SetPivot({0.5f, 1});
    row.SetAnchoredPosition({0, -top});
    row.SetSizeDelta({0, rowHeight});

    auto& icon = row.AddChild<Image>("Icon");
    icon.Place({0, 1}, {kIconSize / 2, -kIconSize / 2 - 8}, {kIconSize, kIconSize});
    icon.SetSprite(face);
    // Without a face sprite the icon is a plain square of the fallback colour; a missing glyph is
    // made transparent below, or it would cover that square in white.
    icon.SetColor(face.IsValid() ? Color::White() : fallback);
    auto& mark = icon.AddChild<Image>("Glyph");
    mark.Stretch(14, 14, 14, 14);
    mark.SetSprite(glyph);
    mark.SetColor(glyph.IsValid() ? Color::White() : Color{0, 0, 0, 0});

    const float textLeft = kIconSize + kIconGap;
    auto& title = row.AddChild<Text>(_refs.fonts, "Title");
    title.SetAnchors({0, 1}, {1, 1});
    title.SetPivot({0, 1});
    title.SetOffsetMin({textLeft, -kTitleHeight});
    title.SetOffsetMax({0, 0});
    title.SetFontSize(kTitleFontSize);
    title.SetFace(FontFace::SansBold);
    title.SetColor(kTitleColor);
    title.SetAlignment(TextAlignment::Left);
    title.SetAutoShrink(true);

    auto& text = row.AddChild<Text>(_refs.fonts, "Text");
    // The text starts 4 units under the title's strip, at the same left edge of 132 + 34 = 166.
    text.Stretch(textLeft, 14, 0, kTitleHeight + 4);
    text.SetFontSize(kTextFontSize);
    text.SetColor(kTextColor);
    text.SetAlignment(TextAlignment::Left);
    text.SetVerticalAlignment(VerticalAlignment::Top);
    text.SetLineSpacing(1.1f);
    text.SetAutoShrink(true);
    _rows.emplace_back(&title, &text);
}

void UIView_PowerUpsRules::Fill() {
    // A negative setting is a cost and is told without its sign, so -15 reads as 15; zero or more
    // picks the text for a free undo.
    const int undo = _refs.undoConfig.Value();
    const std::string wildCardsMore =
        _refs.adForWildCardsDirectlyConfig.Value() ? "rules_wild_cards_more_video" : "rules_wild_cards_more_wand";
    // One line per row, in the order of the AddRow calls. The time bonus is a whole-number
    // division, so a setting of 100000 over 600 seconds is told as 166.
    const std::string texts[kRows][2] = {
        {Localize("magic_wand"), Localize("rules_magic_wand_text", {_refs.magicWands.Value()})},
        {Localize("wild_card"),
         Localize("rules_wild_cards_text", {_refs.wildCardsAmountConfig.Value(), _refs.wildCards.Value()}) + " " +
             Localize(wildCardsMore)},
        {Localize("rules_points_title"),
         Localize("rules_points_text", {_refs.cardRevealConfig.Value(), _refs.cardCompleteConfig.Value(),
                                        _refs.timeBonusConfig.Value() / ExampleWinSeconds})},
        {Localize("undo_button"), undo < 0 ? Localize("rules_undo_text", {-undo}) : Localize("rules_undo_text_free")},
    };
    for (int i = 0; i < kRows; ++i) {
        _rows[static_cast<std::size_t>(i)].first->SetText(texts[i][0]);
        _rows[static_cast<std::size_t>(i)].second->SetText(texts[i][1]);
    }
}

std::string UIView_PowerUpsRules::Localize(const std::string& key, const std::vector<int>& numbers) const {
    std::vector<std::string> args;
    for (int number : numbers) {
        args.push_back(std::to_string(number));
    }
    return _refs.localization.Localize(key, TextCase::AsIs, args);
}

}  // namespace tenfold
