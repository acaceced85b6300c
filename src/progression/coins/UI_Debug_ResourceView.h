#pragma once

#include <memory>

#include "engine/Button.h"
#include "engine/FontLibrary.h"
#include "engine/Text.h"
#include "services/LocalizationSystem.h"
#include "services/Resource.h"
#include "services/UIBehaviour_Component.h"

namespace tenfold {

// A testers' row of the debug popup: a resource's name and count, with buttons that take some away or add some.
class UI_Debug_ResourceView : public UIBehaviour_Component {
public:
    struct Refs {
        UIBehaviour& owner;
        // The row's parts are made here.
        UINode& row;
        FontLibrary& fonts;
        const LocalizationSystem& localization;
        Resource& resource;
        // How much one tap adds or takes away.
        int step = 1;
    };

    explicit UI_Debug_ResourceView(const Refs& refs);

    void Activated() override;
    void Deactivated() override { _subscription.Reset(); }

    Text& Label() const { return *_label; }
    Button& AddButton() const { return *_add; }
    Button& RemoveButton() const { return *_remove; }

private:
    void Refresh();
    Button& MakeButton(UINode& row, FontLibrary& fonts, const std::string& name, const std::string& caption, float x);

    const LocalizationSystem& _localization;
    Resource& _resource;
    int _step;
    Text* _label = nullptr;
    Button* _add = nullptr;
    Button* _remove = nullptr;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
