#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/Dispatcher.h"
#include "engine/Log.h"
#include "engine/StoredValue.h"
#include "framework/Event.h"

namespace tenfold {

// A typed value with a default, change notification and a stored text.
//
// SetValue stores the value (also when it is the same), marks it dirty and hands the change listeners to the
// dispatcher, so they run in its next update, never inside the write. Code that changes the value in place through
// Edit() calls ForceSerialize() afterwards, which marks it dirty and calls the listeners at once.
template <class T, class Serializer>
class Variable : public IStoredValue {
public:
    using ValueType = T;

    Variable(Dispatcher& dispatcher, std::string key, T defaultValue = T{})
        : _dispatcher(dispatcher),
          _key(std::move(key)),
          _defaultValue(defaultValue),
          _value(std::move(defaultValue)),
          _listeners(std::make_shared<Event<>>()) {}
    Variable(const Variable&) = delete;
    Variable& operator=(const Variable&) = delete;

    const std::string& Key() const override { return _key; }
    const T& Value() const { return _value; }
    const T& DefaultValue() const { return _defaultValue; }
    bool IsDirty() const override { return _isDirty; }

    void SetValue(T value) {
        _value = std::move(value);
        _isDirty = true;
        _dispatcher.RunOnMain([listeners = std::weak_ptr<Event<>>(_listeners)] {
            if (auto alive = listeners.lock()) {
                alive->Invoke();
            }
        });
    }

    // In-place access to a record, list or map; follow every change with ForceSerialize().
    T& Edit() { return _value; }

    void ForceSerialize() override {
        _isDirty = true;
        _listeners->Invoke();
    }

    virtual void SetDefaultValue() { SetValue(_defaultValue); }

    void OverrideDefaultValue(const std::string& text) {
        if (auto decoded = Serializer::FromText(text)) {
            _defaultValue = std::move(*decoded);
        } else {
            Log::Warning("Variable", "default of " + _key + " does not decode; the built-in one stays");
        }
    }

    std::string Serialized_Save() override {
        if (_isDirty) {
            _storedText = Serializer::ToText(_value);
            _isDirty = false;
        }
        _onSave.Invoke();
        return _storedText;
    }

    // A text that does not decode leaves the value as it is and keeps that text as the stored one, so the player's
    // data is never overwritten by a default unless the game changes the value.
    bool Serialized_Load(const std::string& text) override {
        _storedText = text;
        auto decoded = Serializer::FromText(text);
        if (decoded) {
            SetValue(std::move(*decoded));
        } else {
            Log::Warning("Variable", "stored text of " + _key + " does not decode; the value stays as it was");
        }
        _isDirty = false;
        return decoded.has_value();
    }

    ScopedSubscription Subscribe(std::function<void()> listener) { return _listeners->Subscribe(std::move(listener)); }
    Event<>& OnSave() { return _onSave; }

protected:
    void MarkDirty() { _isDirty = true; }

private:
    Dispatcher& _dispatcher;
    std::string _key;
    T _defaultValue;
    T _value;
    std::string _storedText;
    bool _isDirty = false;
    std::shared_ptr<Event<>> _listeners;
    Event<> _onSave;
};

}  // namespace tenfold
