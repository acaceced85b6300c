#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <string>
#include <vector>

namespace tenfold {

// The seed lists that come with the game (2.7 MB of JSON, a fifth of a second's parse on a busy machine), read on a
// thread of their own from the moment this exists, so the frame that composes the game only takes them.
class SeedListsAhead {
public:
    // The short decks of quick games hold from one to thirteen values per suit.
    static constexpr int QuickGameMaxValues = 13;

    SeedListsAhead();
    SeedListsAhead(const SeedListsAhead&) = delete;
    SeedListsAhead& operator=(const SeedListsAhead&) = delete;
    ~SeedListsAhead();

    bool IsRead() const;
    // Blocks until every list is read; headless runs call it every frame.
    void WaitUntilRead() const;
    // The list in the file of this name (waiting for the reading if it is still running); empty for a list that
    // could not be read, which the reading has logged.
    const std::vector<std::int32_t>& List(const std::string& fileName) const;

private:
    using Lists = std::map<std::string, std::vector<std::int32_t>>;

    static Lists ReadAll();

    std::shared_future<Lists> _reading;
};

}  // namespace tenfold
