/*
 * Appends JSON text straight to the caller's string. Keys, values and opening brackets pass
 * through Separate, which places commas from one flag per nesting level, so calls must come in
 * document order with each Begin matched by its End.
 */
#include "rules/CompactJsonWriter.h"

#include <charconv>

namespace tenfold {

// A value right after its key gets no comma, because Key has already passed through here for the
// pair.
void CompactJsonWriter::Separate() {
    if (_afterKey) {
        _afterKey = false;
        return;
    }
    if (_depth < _hasValue.size()) {
        if (_hasValue[_depth]) {
            _out += ',';
        }
        _hasValue[_depth] = true;
    }
}

void CompactJsonWriter::Open(char bracket) {
    Separate();
    _out += bracket;
    ++_depth;
    if (_depth < _hasValue.size()) {
        _hasValue[_depth] = false;
    }
}

void CompactJsonWriter::Close(char bracket) {
    _out += bracket;
    --_depth;
}

void CompactJsonWriter::Key(std::string_view name) {
    String(name);
    _out += ':';
    _afterKey = true;
}

void CompactJsonWriter::Int(long long value) {
    Separate();
    char text[24];
    const auto end = std::to_chars(text, text + sizeof(text), value).ptr;
    _out.append(text, end);
}

void CompactJsonWriter::Bool(bool value) {
    Separate();
    _out += value ? "true" : "false";
}

void CompactJsonWriter::String(std::string_view text) {
    Separate();
    _out += '"';
    for (char c : text) {
        if (c == '"' || c == '\\') {
            _out += '\\';
            _out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            static const char* const hex = "0123456789abcdef";
            _out += "\\u00";
            _out += hex[(c >> 4) & 0xf];
            _out += hex[c & 0xf];
        } else {
            _out += c;
        }
    }
    _out += '"';
}

}  // namespace tenfold
