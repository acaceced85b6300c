#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace tenfold {

// Reads whatever stored values a damaged database still gives up. A damaged page ends a plain scan, so the rows are
// read from both ends of the table and then looked up one by one through the key index, which lies on other pages.
class DamagedDatabaseReader {
public:
    static std::map<std::string, std::string> ReadableRows(const std::filesystem::path& databaseFile);
};

}  // namespace tenfold
