#pragma once

#include <string>
#include <vector>

#include "board/buttons/BarArt.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "framework/Variables.h"
#include "services/LocalizationSystem.h"
#include "services/Resource.h"

namespace tenfold {

// The rules' page on what the bars do beyond moving cards: the magic wand and the wild cards (what each does, what
// a use costs, how to get more), how points are earned, and why an undo costs points and still counts as a move.
// Its numbers are the configured ones and the player's own counters, read each time the page is filled.
class UIView_PowerUpsRules {
public:
    struct Refs {
        UINode& parent;
        Vector2 position;
        Vector2 size;
        FontLibrary& fonts;
        const BarArt& art;
        const LocalizationSystem& localization;
        const IntVariable& wildCardsAmountConfig;
        const BoolVariable& adForWildCardsDirectlyConfig;
        const IntVariable& cardRevealConfig;
        const IntVariable& cardCompleteConfig;
        const IntVariable& timeBonusConfig;
        const IntVariable& undoConfig;
        const Resource& magicWands;
        const Resource& wildCards;
    };

    // The win the time bonus is told for, in seconds.
    static constexpr int ExampleWinSeconds = 600;

    explicit UIView_PowerUpsRules(const Refs& refs);
    UIView_PowerUpsRules(const UIView_PowerUpsRules&) = delete;
    UIView_PowerUpsRules& operator=(const UIView_PowerUpsRules&) = delete;

    void Fill();
    void SetShown(bool shown) { _root->SetActive(shown); }
    UINode& Root() const { return *_root; }
    // Each row's title and text, top to bottom.
    const std::vector<std::pair<Text*, Text*>>& Rows() const { return _rows; }

private:
    void AddRow(const Sprite& face, const Sprite& glyph, Color fallback);
    std::string Localize(const std::string& key, const std::vector<int>& numbers = {}) const;

    Refs _refs;
    UINode* _root = nullptr;
    std::vector<std::pair<Text*, Text*>> _rows;
};

}  // namespace tenfold
