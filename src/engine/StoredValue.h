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
};

}  // namespace tenfold
