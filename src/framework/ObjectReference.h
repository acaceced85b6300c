#pragma once

namespace tenfold {

// A shared holder of one object, so that views not wired to it can still reach it.
template <class T>
class ObjectReference {
public:
    T* objectReference = nullptr;
    void SetReference(T* value) { objectReference = value; }
};

}  // namespace tenfold
