#pragma once

#include <cstdint>
#include <string>
#include <type_traits>

#include "engine/Log.h"
#include "framework/RemoteConfigSource.h"
#include "framework/Serializers.h"

namespace tenfold {

// A variable whose value may come from remote configuration under its key (its ConfigName).
//
// An int, float or bool returns to its default whenever the remote text is empty or missing and takes the remote
// value otherwise; a record is replaced by a non-empty remote text and otherwise stays as stored or default.
template <class Base>
class Configurable : public Base {
public:
    template <class... BaseArgs>
    explicit Configurable(IRemoteConfigSource& remoteConfig, BaseArgs&&... args)
        : Base(std::forward<BaseArgs>(args)...), _remoteConfig(remoteConfig) {}

    const std::string& ConfigName() const { return this->Key(); }

    void Enable() {
        Sync(true);
        if (!_fetchSubscription.IsSubscribed()) {
            _fetchSubscription = _remoteConfig.OnFetch().Subscribe([this](bool activated) { Sync(activated); });
        }
    }

    void Disable() { _fetchSubscription.Reset(); }

    void Sync(bool /*activated*/) {
        const auto remote = _remoteConfig.GetValue(ConfigName());
        const bool empty = !remote || remote->empty();
        using Value = typename Base::ValueType;
        if constexpr (std::is_same_v<Value, std::int32_t> || std::is_same_v<Value, bool> ||
                      std::is_same_v<Value, float>) {
            if (empty) {
                this->SetDefaultValue();
                return;
            }
            std::optional<Value> parsed;
            if constexpr (std::is_same_v<Value, bool>) {
                parsed = ParseBool(*remote);
            } else if constexpr (std::is_same_v<Value, float>) {
                parsed = FloatSerializer::FromText(*remote);
            } else {
                parsed = ParseNarrowedInt(*remote);
            }
            if (parsed) {
                this->SetValue(*parsed);
            } else {
                Log::Warning("RemoteConfig", "value of " + ConfigName() + " is not readable; ignored");
            }
        } else if (!empty) {
            this->Serialized_Load(*remote);
        }
    }

private:
    IRemoteConfigSource& _remoteConfig;
    ScopedSubscription _fetchSubscription;
};

}  // namespace tenfold
