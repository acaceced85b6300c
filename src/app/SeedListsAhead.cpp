/*
 * Reads the seed files on a background thread into one map keyed by file name, which lookups then
 * share through the future without copying.
 */
#include "app/SeedListsAhead.h"

#include <chrono>
#include <fstream>

#include "rules/SeedListFile.h"

namespace tenfold {

// The async policy matters: a deferred task would never report ready to the poll in IsRead.
// ReadAll is static, so it can run while this object is still being constructed.
SeedListsAhead::SeedListsAhead() : _reading(std::async(std::launch::async, &SeedListsAhead::ReadAll).share()) {}

// The thread is joined by the last copy of its future, which goes with this.
SeedListsAhead::~SeedListsAhead() = default;

SeedListsAhead::Lists SeedListsAhead::ReadAll() {
    std::vector<std::string> names{SeedListFile::RandomPoolFileName(), SeedListFile::FirstLevelFileName()};
    for (int suits = 1; suits <= 4; ++suits) {
        names.push_back(SeedListFile::WinnableFileName(suits));
    }
    for (int values = 1; values <= QuickGameMaxValues; ++values) {
        names.push_back(SeedListFile::QuickGameFileName(values));
    }
    Lists lists;
    for (const std::string& name : names) {
        std::ifstream file(SeedListFile::DefaultFolder() / name);
        const std::vector<int> seeds = SeedListFile::Read(file, name);
        lists[name] = std::vector<std::int32_t>(seeds.begin(), seeds.end());
    }
    return lists;
}

bool SeedListsAhead::IsRead() const {
    // A zero timeout asks for the state without blocking.
    return _reading.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void SeedListsAhead::WaitUntilRead() const {
    _reading.wait();
}

// The reference points into the future's shared result, so it must not outlive this object. An
// exception thrown during the reading comes out here.
const std::vector<std::int32_t>& SeedListsAhead::List(const std::string& fileName) const {
    static const std::vector<std::int32_t> kNone;
    const Lists& lists = _reading.get();
    const auto it = lists.find(fileName);
    return it != lists.end() ? it->second : kNone;
}

}  // namespace tenfold
