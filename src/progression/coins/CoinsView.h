#pragma once

#include <string>

#include "engine/Text.h"
#include "services/Resource.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// The coins as a counter shows them: the display value, which a flight of coins counts up, kept up to date while
// the view is on screen.
class CoinsView : public UIBehaviour_Component {
public:
    CoinsView(UIBehaviour& owner, Text& textView, Resource& coins)
        : UIBehaviour_Component(owner), _textView(textView), _coins(coins) {}

    void Activated() override {
        Refresh();
        _displaySubscription = _coins.onDisplayValueChanged.Subscribe([this](int) { Refresh(); });
        _valueSubscription = _coins.Subscribe([this] { Refresh(); });
    }
    void Deactivated() override {
        _displaySubscription.Reset();
        _valueSubscription.Reset();
    }
    void Refresh() { _textView.SetText(std::to_string(_coins.DisplayValue())); }

private:
    Text& _textView;
    Resource& _coins;
    ScopedSubscription _displaySubscription;
    ScopedSubscription _valueSubscription;
};

}  // namespace tenfold
