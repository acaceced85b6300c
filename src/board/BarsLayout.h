#pragma once

namespace tenfold {

// Heights of the board screen's bars in UI reference units (1080 by 1920), shared by the bars that draw them and by
// the board, which fits its longest column between them. The top bar hangs from the top of the safe area, the bottom
// bar stands on the bottom of the screen.
struct BarsLayout {
    // Score, moves and time.
    static constexpr float TopBarHeight = 150.0f;
    // Undo, hint, autocomplete, wand and wild-card buttons with their captions.
    static constexpr float BottomBarHeight = 250.0f;
    // Room between the top edge of the screen's safe area and the top bar's content, where no notch takes it.
    static constexpr float TopBarNotchMargin = 24.0f;
    // Room between the top bar and the stock and foundation row.
    static constexpr float TopBarGap = 10.0f;
};

}  // namespace tenfold
