#pragma once

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Log.h"
#include "flow/GameManagerRig.h"
#include "framework/RemoteConfigSource.h"
#include "services/UIStatePopup.h"

namespace tenfold {

// Remote configuration by hand: a value by name, and a fetch when the test says.
struct RemoteConfigSourceStub : IRemoteConfigSource {
    std::optional<std::string> GetValue(const std::string& name) const override {
        const auto it = values.find(name);
        return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
    }
    BoolEvent& OnFetch() override { return onFetch; }
    std::map<std::string, std::string> values;
    BoolEvent onFetch;
};

// Values that are kept nowhere.
struct NoStorage : IStoredValueRegistry {
    void Track(IStoredValue&) override {}
    void Untrack(IStoredValue&) override {}
};

// A real game manager over headless rules, its UI states, and the log read back; frames are stepped by hand.
class ProgressionFixture : public ::testing::Test, protected GameManagerRig {
protected:
    ProgressionFixture() {
        previousSink = Log::SetSink([this](LogLevel, const std::string& line) { logged.push_back(line); });
        gameManager.OnEnable();
        gameState.Activate();
    }
    ~ProgressionFixture() override { Log::SetSink(previousSink); }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            dispatcher.Update();
            game.routines.Update(0.1f);
        }
    }
    bool Logged(const std::string& part) const {
        for (const auto& line : logged) {
            if (line.find(part) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    SimpleEvent onSystemsInitialized;
    std::vector<std::string> logged;
    Log::Sink previousSink;
};

}  // namespace tenfold
