#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tenfold {

// Writes compact JSON text straight into a string. The layout and the history are saved at the end of every frame
// that changed them, and building a document tree for them first costs more than a frame can spare.
class CompactJsonWriter {
public:
    explicit CompactJsonWriter(std::string& out) : _out(out) {}

    void BeginObject() { Open('{'); }
    void EndObject() { Close('}'); }
    void BeginArray() { Open('['); }
    void EndArray() { Close(']'); }
    void Key(std::string_view name);
    void Int(long long value);
    void Bool(bool value);
    void String(std::string_view text);

private:
    void Open(char bracket);
    void Close(char bracket);
    void Separate();

    std::string& _out;
    // Per nesting level: whether a value was already written there; past the last level nesting stays correct
    // but commas are no longer tracked, which no stored record comes near.
    std::array<bool, 16> _hasValue{};
    std::size_t _depth = 0;
    bool _afterKey = false;
};

}  // namespace tenfold
