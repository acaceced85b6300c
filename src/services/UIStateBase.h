#pragma once

#include <string>

namespace tenfold {

class UISystem;

// One screen or popup the UI framework knows. Activating it makes it current: a screen replaces the screen, a
// popup opens over what is shown.
class UIStateBase {
public:
    UIStateBase(UISystem& system, std::string name) : _system(system), _name(std::move(name)) {}
    UIStateBase(const UIStateBase&) = delete;
    UIStateBase& operator=(const UIStateBase&) = delete;
    virtual ~UIStateBase() = default;

    const std::string& Name() const { return _name; }
    virtual bool IsPopup() const = 0;
    // Shown without taking the focus from the screen below.
    virtual bool IsPassive() const { return false; }

    void Activate();

protected:
    UISystem& System() const { return _system; }

private:
    UISystem& _system;
    std::string _name;
};

}  // namespace tenfold
