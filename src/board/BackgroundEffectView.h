#pragma once

#include <string>

#include "engine/Node.h"
#include "framework/Variables.h"

namespace tenfold {

// One background effect of the themes: its content shows exactly while it is the selected effect.
class BackgroundEffectView {
public:
    struct Refs {
        std::string id;
        Node& content;
        StringVariable& effectIdVariable;
    };

    explicit BackgroundEffectView(Refs refs) : _refs(std::move(refs)) {}
    BackgroundEffectView(const BackgroundEffectView&) = delete;
    BackgroundEffectView& operator=(const BackgroundEffectView&) = delete;
    ~BackgroundEffectView() { OnDisable(); }

    void OnEnable();
    void OnDisable();

private:
    void Reload();

    Refs _refs;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
