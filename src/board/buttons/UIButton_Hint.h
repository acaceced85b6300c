#pragma once

#include "board/buttons/UI_BarButton.h"
#include "engine/AudioData.h"
#include "framework/Variables.h"
#include "rules/HintsManager.h"
#include "services/IRewardedAds.h"
#include "services/Resource.h"

namespace tenfold {

// Shows the next hint. With rewarded hints on, each hint costs one from the hint counter, and an empty counter is
// refilled by watching an advert (the player then presses again).
class UIButton_Hint : public UI_BarButton {
public:
    struct Refs {
        HintsManager& hintsManager;
        Resource& hintsResource;
        BoolVariable& hintsRewardedAdsActiveConfig;
        IntVariable& hintsPerAdRewardConfig;
        IRewardedAds& adsDisplayHandler;
        // Played with each hint; may be unset.
        AudioData* hintsAudioData = nullptr;
    };

    UIButton_Hint(const BarButtonParts& parts, const std::string& caption, const Refs& refs);
    ~UIButton_Hint() override;

    void Refresh();
    void OnButtonClick() override;

    static constexpr const char* kAdPlacement = "hint_clicked";
    static constexpr const char* kRewardReason = "hints_rewarded_video_shown";

protected:
    void Subscribe() override;

private:
    Refs _refs;
};

}  // namespace tenfold
