/*
 * Names the plain single-value variables and adds list and map variables whose methods change the
 * container in place. Such a change goes through Edit() and then ForceSerialize(), so the dirty
 * flag is set and the listeners have run before the method returns, unlike SetValue, which defers
 * them. The listeners are called even when the container ended up unchanged.
 */
#pragma once

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/DateTime.h"
#include "framework/Serializers.h"
#include "framework/Variable.h"

namespace tenfold {

using IntVariable = Variable<std::int32_t, IntSerializer>;
using BoolVariable = Variable<bool, BoolSerializer>;
using FloatVariable = Variable<float, FloatSerializer>;
using StringVariable = Variable<std::string, StringSerializer>;
using DateTimeVariable = Variable<DateTime, DateTimeSerializer>;

class IntArrayVariable : public Variable<std::vector<std::int32_t>, IntArraySerializer> {
public:
    using Variable::Variable;

    void Add(std::int32_t item) {
        Edit().push_back(item);
        ForceSerialize();
    }
    bool Contains(std::int32_t item) const { return std::find(Value().begin(), Value().end(), item) != Value().end(); }
};

class ListVariable_String : public Variable<std::vector<std::string>, CustomSerializer_ListString> {
public:
    using Variable::Variable;

    bool Contains(const std::string& item) const {
        return std::find(Value().begin(), Value().end(), item) != Value().end();
    }
    void Add(const std::string& item) {
        Edit().push_back(item);
        ForceSerialize();
    }
    // Takes out the first equal entry only: removing "a" from a, b, a leaves b, a. An absent item
    // changes nothing, yet the listeners still run.
    void Remove(const std::string& item) {
        auto& items = Edit();
        if (auto it = std::find(items.begin(), items.end(), item); it != items.end()) {
            items.erase(it);
        }
        ForceSerialize();
    }
    void RemoveAt(std::size_t index) {
        auto& items = Edit();
        // An index at or past the end is ignored; erasing there would be undefined behaviour.
        if (index < items.size()) {
            items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
        }
        ForceSerialize();
    }
    // A fresh copy of the default, passed once through the stored text as a loaded value would be. The round trip
    // clears the dirty flag, so it is set again: the reset must reach the disk.
    void SetDefaultValue() override {
        Variable::SetDefaultValue();
        // Saving also fires OnSave, and loading a text that decodes calls SetValue again, so one
        // reset queues the listeners twice.
        Serialized_Load(Serialized_Save());
        MarkDirty();
    }
};

class DictionaryVariable_StringIntArray
    : public Variable<std::map<std::string, std::vector<std::int32_t>>, StringIntArrayMapSerializer> {
public:
    using Variable::Variable;

    bool ContainsKey(const std::string& id) const { return Value().contains(id); }
    // Replaces the whole list of an id that is already there.
    void Add(const std::string& id, std::vector<std::int32_t> list) {
        Edit()[id] = std::move(list);
        ForceSerialize();
    }
    void AddListValue(const std::string& id, std::int32_t item) {
        // find() rather than operator[], which would create an empty list: an unknown id stays
        // unknown, so Add must come first.
        if (auto it = Edit().find(id); it != Edit().end()) {
            it->second.push_back(item);
        }
        ForceSerialize();
    }
    void Clear(const std::string& id) {
        if (auto it = Edit().find(id); it != Edit().end()) {
            // The key stays with an empty list, so ContainsKey still answers true.
            it->second.clear();
        }
        ForceSerialize();
    }
};

class DictionaryVariable_StringString : public Variable<std::map<std::string, std::string>, StringStringMapSerializer> {
public:
    using Variable::Variable;

    // An id already present gets the new name in place of its old one.
    void Add(const std::string& id, const std::string& assetName) {
        Edit()[id] = assetName;
        ForceSerialize();
    }
};

}  // namespace tenfold
