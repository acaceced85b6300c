#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "framework/RemoteConfigSource.h"

namespace tenfold {

// Remote configuration without a network: the shipped defaults in data/remote_config.json, then an optional
// override file in the player's folder on top. Values are kept as text by name; OnFetch fires after every load.
class RemoteConfigService : public IRemoteConfigSource {
public:
    RemoteConfigService(std::filesystem::path defaultsFile, std::filesystem::path overrideFile);

    // Reads both files again and raises OnFetch(true).
    void Fetch();

    std::optional<std::string> GetValue(const std::string& name) const override;
    BoolEvent& OnFetch() override { return _onFetch; }

private:
    void LoadFile(const std::filesystem::path& file, bool required);

    std::filesystem::path _defaultsFile;
    std::filesystem::path _overrideFile;
    std::map<std::string, std::string> _values;
    BoolEvent _onFetch;
};

}  // namespace tenfold
