/*
 * Checks a configuration service that reads a file of defaults and a file of overrides. Each test
 * writes the files it wants into a temporary folder, builds the service, and calls Fetch before
 * asking for values. Subscribers to OnFetch show whether the fetch was announced.
 */
#include "services/RemoteConfigService.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

namespace tenfold {
namespace {

class RemoteConfigServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("tenfold-config-" + std::to_string(::getpid()) + "-" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void Write(const char* name, const std::string& text) { std::ofstream(folder / name) << text; }
    // A test that skips Write for one of these names gets a service whose file is missing.
    RemoteConfigService Service() { return RemoteConfigService(folder / "defaults.json", folder / "override.json"); }

    std::filesystem::path folder;
};

TEST_F(RemoteConfigServiceTest, OverridesWinOverDefaultsAndEveryValueIsText) {
    // Values of several JSON types are used because all come back as text: true as "true", a
    // string without its quotes, an object as compact JSON. A null counts as no value, just like
    // an unknown key.
    Write("defaults.json", R"({"amount":3,"enabled":true,"name":"classic","record":{"a":1},"gone":null})");
    Write("override.json", R"({"amount":"5"})");
    auto service = Service();
    int fetches = 0;
    // The subscription is held in a named local so that it lasts until after Fetch.
    const ScopedSubscription counting = service.OnFetch().Subscribe([&](bool) { ++fetches; });
    service.Fetch();
    EXPECT_EQ(fetches, 1);
    EXPECT_EQ(service.GetValue("amount"), "5");
    EXPECT_EQ(service.GetValue("enabled"), "true");
    EXPECT_EQ(service.GetValue("name"), "classic");
    EXPECT_EQ(service.GetValue("record"), R"({"a":1})");
    EXPECT_FALSE(service.GetValue("gone"));
    EXPECT_FALSE(service.GetValue("unknown"));
}

TEST_F(RemoteConfigServiceTest, AMalformedOverrideIsIgnoredAndTheDefaultsStillLoad) {
    Write("defaults.json", R"({"amount":3})");
    // The text breaks off after the colon, so it does not parse, and the default 3 has to stay.
    Write("override.json", R"({"amount":)");
    auto service = Service();
    service.Fetch();
    EXPECT_EQ(service.GetValue("amount"), "3");
}

TEST_F(RemoteConfigServiceTest, MissingFilesLeaveNoValuesButStillAnnounceTheFetch) {
    auto service = Service();
    bool fetched = false;
    // Only the announcement is checked; the flag it carries is ignored.
    const ScopedSubscription noting = service.OnFetch().Subscribe([&](bool) { fetched = true; });
    service.Fetch();
    EXPECT_TRUE(fetched);
    EXPECT_FALSE(service.GetValue("amount"));
}

}  // namespace
}  // namespace tenfold
