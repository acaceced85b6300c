#pragma once

namespace tenfold {

// Whether the screen lock or a blocking process holds the player's input.
class IInputLock {
public:
    virtual ~IInputLock() = default;
    virtual bool IsInputsLocked() const = 0;
};

}  // namespace tenfold
