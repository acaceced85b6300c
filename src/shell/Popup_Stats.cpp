/*
 * Creates the tabs, the statistic rows and the reset button once, in the constructor, and wraps
 * their nodes in small components that do the work afterwards. Tabs and rows are given the same
 * suit variable, so the popup itself passes no values between them: each row reads its statistic
 * for the mode that variable holds. Vertical positions are counted down from the panel's top edge
 * and negated when a node is placed.
 */
#include "shell/Popup_Stats.h"

#include <string>

#include "services/UISystem.h"

namespace tenfold {
namespace {

constexpr float kTabTop = 200.0f;
constexpr float kTabHeight = 112.0f;
constexpr float kTabGap = 14.0f;
// Comes to 352. Eight rows of 96 then end at 1120, and the reset button's top edge lies at 1380 -
// 220 = 1160, so a ninth row would run into it.
constexpr float kRowsTop = kTabTop + kTabHeight + 40.0f;
constexpr float kRowHeight = 96.0f;
constexpr float kSideInset = 60.0f;
const Color kLabelColor = Color::FromRgb(0x4A4458);
const Color kValueColor = Color::FromRgb(0x1F3F8F);
const Color kStripeColor = Color{0.16f, 0.25f, 0.55f, 0.07f};
const Color kTabColor = Color::FromRgb(0xE6E1F0);
const Color kTabSelectedColor = Color::FromRgb(0x2F66C4);
const Color kTabTextColor = Color::FromRgb(0x6A6378);

const char* TabKey(GameModes mode) {
    switch (mode) {
        case GameModes::TwoSuits:
            return "two_suits";
        case GameModes::ThreeSuits:
            return "three_suits";
        case GameModes::FourSuits:
            return "four_suits";
        // One suit lands here, and so does any mode without a case of its own.
        default:
            return "one_suit";
    }
}

// The key is built from the enum's number, so renumbering Stats would attach the rows to other
// texts.
std::string RowKey(Stats stat) { return "stat_" + std::to_string(static_cast<int>(stat)); }

}  // namespace

Popup_Stats::Popup_Stats(const Refs& refs)
    : Popup({.uiSystem = refs.uiSystem, .tweens = refs.tweens, .layer = refs.layer}, "Popup_Stats"),
      _statisticsManager(refs.statisticsManager),
      _statsSuitVariable(refs.statsSuitVariable),
      _texts(refs.localizationSystem) {
    Build(refs);
}

Popup_Stats::~Popup_Stats() {
    // The wrappers refer to the popup's nodes, and a StatView still runs Deactivated as it is
    // destroyed, so they are dropped while nodes and texts exist.
    Disable();
    _tabs.clear();
    _rows.clear();
    _resetButton.reset();
}

void Popup_Stats::Build(const Refs& refs) {
    const PopupFrame frame = BuildFrame(refs.fonts, refs.art.FrameArt(), kPanelSize, {0, 20});
    UINode& panel = *frame.panel;
    _texts.Bind(*frame.title, "stats_title");

    BuildTabs(refs, panel);
    BuildRows(refs, panel);

    auto& reset = panel.AddChild<Button>("Reset");
    // Place takes the centre: half the height of 150 above a margin of 70.
    reset.Place({0.5f, 0}, {0, 70 + 75}, {420, 150});
    reset.SetSprite(refs.art.declineButton);
    if (!refs.art.declineButton.IsValid()) {
        reset.SetColor(Color::FromRgb(0xF0772E));
    }
    auto& caption = reset.AddChild<Text>(refs.fonts, "Caption");
    caption.Stretch(28, 10, 28, 10);
    caption.SetFontSize(54);
    caption.SetFace(FontFace::SansBold);
    caption.SetShadow(Color{0, 0, 0, 0.3f}, {0, -4});
    caption.SetWrap(false);
    caption.SetAutoShrink(true);
    _texts.Bind(caption, "reset_stats", TextCase::Upper);
    _resetButton = std::make_unique<UIButton_ResetStats>(reset, refs.popupEvent, refs.statisticsManager);

    _closeButton = &AddCloseButton(refs.art.FrameArt());
}

void Popup_Stats::BuildTabs(const Refs& refs, UINode& panel) {
    const GameModes modes[] = {GameModes::OneSuit, GameModes::TwoSuits, GameModes::ThreeSuits, GameModes::FourSuits};
    // Four tabs share what the side insets and three gaps leave: (940 - 120 - 42) / 4 = 194.5.
    // Their centres are 208.5 apart, from -312.75 to 312.75 around the panel's middle.
    const float width = (kPanelSize.x - 2 * kSideInset - 3 * kTabGap) / 4.0f;
    for (int i = 0; i < 4; ++i) {
        auto& tab = panel.AddChild<Button>(std::string("Tab") + std::to_string(i + 1));
        const float x = -kPanelSize.x / 2 + kSideInset + width / 2 + static_cast<float>(i) * (width + kTabGap);
        tab.Place({0.5f, 1}, {x, -kTabTop - kTabHeight / 2}, {width, kTabHeight});
        tab.SetColor(kTabColor);
        auto& label = tab.AddChild<Text>(refs.fonts, "Label");
        label.Stretch(8, 6, 8, 6);
        label.SetFontSize(42);
        label.SetFace(FontFace::SansBold);
        label.SetColor(kTabTextColor);
        label.SetWrap(false);
        label.SetAutoShrink(true);
        _texts.Bind(label, TabKey(modes[i]));

        // The selected look is a second layer over the whole tab. It covers the plain label, so it
        // needs its own caption, bound to the same key.
        auto& selected = tab.AddChild<Image>("Selected");
        selected.Stretch();
        selected.SetColor(kTabSelectedColor);
        auto& selectedLabel = selected.AddChild<Text>(refs.fonts, "Label");
        selectedLabel.Stretch(8, 6, 8, 6);
        selectedLabel.SetFontSize(42);
        selectedLabel.SetFace(FontFace::SansBold);
        selectedLabel.SetShadow(Color{0, 0, 0, 0.3f}, {0, -3});
        selectedLabel.SetWrap(false);
        selectedLabel.SetAutoShrink(true);
        _texts.Bind(selectedLabel, TabKey(modes[i]));
        _tabs.push_back(std::make_unique<UIButton_StatsSuit>(tab, modes[i], selected, refs.statsSuitVariable));
    }
}

void Popup_Stats::BuildRows(const Refs& refs, UINode& panel) {
    float top = kRowsTop;
    bool striped = false;
    for (Stats stat : kRows) {
        auto& row = panel.AddChild<Image>("Row" + RowKey(stat));
        row.SetAnchors({0, 1}, {1, 1});
        row.SetPivot({0.5f, 1});
        row.SetAnchoredPosition({0, -top});
        // The row is anchored to both panel edges, so a negative width insets it by 60 on each
        // side, leaving 820.
        row.SetSizeDelta({-2 * kSideInset, kRowHeight});
        // Every second row is tinted, starting with the second; the others are fully transparent.
        row.SetColor(striped ? kStripeColor : Color{0, 0, 0, 0});
        auto& label = row.AddChild<Text>(refs.fonts, "Label");
        label.Stretch(30, 0, 300, 0);
        label.SetFontSize(44);
        label.SetColor(kLabelColor);
        label.SetAlignment(TextAlignment::Left);
        label.SetWrap(false);
        label.SetAutoShrink(true);
        _texts.Bind(label, RowKey(stat));
        auto& value = row.AddChild<Text>(refs.fonts, "Value");
        // On an 820-wide row the value spans 500 to 790 and the label 30 to 520. The label shrinks
        // to fit its part; the value keeps its size.
        value.Stretch(500, 0, 30, 0);
        value.SetFontSize(48);
        value.SetFace(FontFace::SansBold);
        value.SetColor(kValueColor);
        value.SetAlignment(TextAlignment::Right);
        _rows.push_back(std::make_unique<StatView>(*this, stat, value, refs.statsSuitVariable, refs.statisticsManager,
                                                   refs.onStatsResetEvent));
        top += kRowHeight;
        striped = !striped;
    }
}

}  // namespace tenfold
