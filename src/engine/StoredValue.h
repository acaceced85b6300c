#pragma once

#include <string>

namespace tenfold {

// What the storage service needs of a persisted value: its key, whether it changed, and its stored text.
class IStoredValue {
public:
    virtual ~IStoredValue() = default;
    virtual const std::string& Key() const = 0;
    virtual bool IsDirty() const = 0;
    virtual std::string Serialized_Save() = 0;
    // False when the text does not decode: the value keeps what it had.
    virtual bool Serialized_Load(const std::string& text) = 0;
    // Marks the value changed, so that the next save writes it, and tells its listeners at once.
    virtual void ForceSerialize() = 0;
};

// Where persisted values are registered: the storage service, which hands each its stored text when it is tracked
// and saves it from then on. Untracking writes a change that is not saved yet.
class IStoredValueRegistry {
public:
    virtual ~IStoredValueRegistry() = default;
    virtual void Track(IStoredValue& value) = 0;
    virtual void Untrack(IStoredValue& value) = 0;
};

}  // namespace tenfold
