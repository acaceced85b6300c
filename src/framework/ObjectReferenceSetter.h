#pragma once

#include "framework/ObjectReference.h"

namespace tenfold {

// Points a shared reference at an object for as long as this setter lives beside it, and clears it afterwards.
template <class T>
class ObjectReferenceSetter {
public:
    ObjectReferenceSetter(ObjectReference<T>& reference, T& object) : _reference(reference), _object(object) {
        _reference.SetReference(&_object);
    }
    ObjectReferenceSetter(const ObjectReferenceSetter&) = delete;
    ObjectReferenceSetter& operator=(const ObjectReferenceSetter&) = delete;
    // Another object that took the reference meanwhile keeps it.
    ~ObjectReferenceSetter() {
        if (_reference.objectReference == &_object) {
            _reference.SetReference(nullptr);
        }
    }

private:
    ObjectReference<T>& _reference;
    T& _object;
};

}  // namespace tenfold
