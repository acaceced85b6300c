#pragma once

#include "engine/Node.h"
#include "flow/GameTypes.h"
#include "framework/Event.h"

namespace tenfold {

// Shows its object only in games of one type (or, inverted, in every other type), and follows every change of the
// game type while enabled.
class GameTypeVariable_ObjectToggler {
public:
    struct Refs {
        Node& object;
        GameTypeVariable& gameTypeVariable;
        GameTypes gameType;
        bool invert = false;
    };

    explicit GameTypeVariable_ObjectToggler(Refs refs) : _refs(refs) {}
    GameTypeVariable_ObjectToggler(const GameTypeVariable_ObjectToggler&) = delete;
    GameTypeVariable_ObjectToggler& operator=(const GameTypeVariable_ObjectToggler&) = delete;
    ~GameTypeVariable_ObjectToggler() { OnDisable(); }

    void OnEnable();
    void OnDisable();

private:
    void Toggle();

    Refs _refs;
    ScopedSubscription _subscription;
};

}  // namespace tenfold
