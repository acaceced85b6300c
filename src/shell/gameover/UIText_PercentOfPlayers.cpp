/*
 * Keeps the result of the automatic plays for one deal and turns it into a percent line. Activated
 * clears the text, then shows stored plays if they belong to the current deal, or has PlayAhead
 * start new ones. PlayAhead can also run before the screen opens; its completion stores the plays
 * and calls Show only if the screen is up by then.
 */
#include "shell/gameover/UIText_PercentOfPlayers.h"

#include <cstdio>

namespace tenfold {

UIText_PercentOfPlayers::UIText_PercentOfPlayers(Refs refs) : UIBehaviour_Component(refs.owner), _refs(std::move(refs)) {}

UIText_PercentOfPlayers::~UIText_PercentOfPlayers() { *_alive = false; }

std::string UIText_PercentOfPlayers::FormatPercent(float percent, const std::string& language) {
    char text[16];
    std::snprintf(text, sizeof text, "%.1f", static_cast<double>(percent));
    std::string shown = text;
    if (language != "en") {
        // The number has no other point in it, so 73.46 becomes "73.5" in English and "73,5" in
        // every other language.
        for (char& c : shown) {
            c = c == '.' ? ',' : c;
        }
    }
    return shown;
}

void UIText_PercentOfPlayers::Activated() {
    _refs.descriptionTextView.SetText({});
    if (!_refs.isGameWon()) {
        return;
    }
    if (_playedDeal == Deal{_refs.game.Seed(), _refs.game.Mode()}) {
        Show();
        return;
    }
    PlayAhead();
}

void UIText_PercentOfPlayers::PlayAhead() {
    const Deal deal{_refs.game.Seed(), _refs.game.Mode()};
    if (!_refs.isGameWon() || _playedDeal == deal || _pendingDeal == deal) {
        return;
    }
    _pendingDeal = deal;
    auto plays = std::make_shared<std::vector<AutomaticPlay>>();
    // The worker's part captures the deal and a shared result vector but not this, so it can
    // finish after the view is gone.
    _refs.offFrame.RunAsync([plays, deal] { *plays = AutomaticPlayers::Play(deal.seed, deal.mode); },
                            [this, plays, deal, alive = std::weak_ptr<bool>(_alive)] {
                                const auto stillHere = alive.lock();
                                // A newer deal replaces _pendingDeal, so late plays of the earlier
                                // one are dropped here.
                                if (!stillHere || !*stillHere || _pendingDeal != deal) {
                                    return;
                                }
                                _pendingDeal.reset();
                                _playedDeal = deal;
                                _plays = std::move(*plays);
                                if (_Behaviour().IsShown()) {
                                    Show();
                                }
                            });
}

void UIText_PercentOfPlayers::Show() {
    const float share = AutomaticPlayers::BeatenShare(_plays, _refs.isGameWon(), _refs.game.Moves());
    const auto& localization = _refs.localizationSystem;
    _refs.descriptionTextView.SetText(localization.Localize(
        "you_beat_percent_of_players", TextCase::AsIs, {FormatPercent(share, localization.CurrentLanguage())}));
    // Fitted at once, in the frame the screen opens in unseen, rather than in the first frame of its fade.
    _refs.descriptionTextView.Prepare();
}

}  // namespace tenfold
