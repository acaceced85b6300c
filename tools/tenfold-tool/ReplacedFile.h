#pragma once

#include <filesystem>
#include <fstream>
#include <string>

namespace tenfold {

// A file written beside its final name and moved into place only once it is whole, so a run that fails or is
// stopped leaves the old file as it was, never a half-written one.
class ReplacedFile {
public:
    explicit ReplacedFile(std::filesystem::path path);
    ReplacedFile(const ReplacedFile&) = delete;
    ReplacedFile& operator=(const ReplacedFile&) = delete;
    // Removes the partial file when Commit was never reached.
    ~ReplacedFile();

    std::ostream& Stream() { return _stream; }
    // Flushes and renames the file into place; false with the reason in `error` when any step failed.
    bool Commit(std::string& error);

private:
    std::filesystem::path _path;
    std::filesystem::path _partial;
    std::ofstream _stream;
    bool _committed = false;
};

}  // namespace tenfold
