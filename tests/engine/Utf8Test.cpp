/*
 * Checks upper-casing of UTF-8 text over a table of Latin, Polish, Cyrillic and Greek words, with
 * symbols and invalid bytes passing through unchanged.
 */
#include <gtest/gtest.h>

#include "engine/Utf8.h"

namespace tenfold {
namespace {

TEST(Utf8Test, UpperCaseCoversTheGamesScripts) {
    // The literals around the sharp s are split because a hex escape takes every hex digit after
    // it, so an unsplit "\x9Fe" would swallow the e.
    const std::pair<const char*, const char*> cases[] = {
        {"new deal", "NEW DEAL"}, {"caf\xC3\xA9", "CAF\xC3\x89"},  {"stra\xC3\x9F" "e", "STRA\xC3\x9F" "E"},
        {"\xC5\x82\xC3\xB3\xC5\xBC", "\xC5\x81\xC3\x93\xC5\xBB"},  {"\xD0\xB4\xD0\xB0", "\xD0\x94\xD0\x90"},
        {"\xCE\xB1\xCE\xB2", "\xCE\x91\xCE\x92"},                   {"10 \xE2\x99\xA0", "10 \xE2\x99\xA0"},
        {"bad \xFF byte", "BAD \xFF BYTE"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(ToUpperUtf8(input), expected) << input;
    }
}

}  // namespace
}  // namespace tenfold
