#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/Button.h"
#include "framework/Variables.h"
#include "services/IRewardedAds.h"
#include "services/Resource.h"

namespace tenfold {

// A resource for a rewarded advert: a watched advert adds the configured amount to the resource and says so.
class UIButton_CollectResource {
public:
    struct Refs {
        Button& button;
        IRewardedAds& ads;
        Resource& resourceVariable;
        const IntVariable& rewardValueVariable;
        std::string placement = "collect_resource";
    };

    explicit UIButton_CollectResource(Refs refs);
    UIButton_CollectResource(const UIButton_CollectResource&) = delete;
    UIButton_CollectResource& operator=(const UIButton_CollectResource&) = delete;
    ~UIButton_CollectResource() { _refs.button.onClick.RemoveListener(_clickListener); }

    std::vector<std::function<void()>> _onRewardCollected;

    void OnClick();
    Button& ThisButton() const { return _refs.button; }

private:
    Refs _refs;
    std::uint64_t _clickListener = 0;
    bool _waiting = false;
};

}  // namespace tenfold
