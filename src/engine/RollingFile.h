#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace tenfold {

// A file that text is only ever appended to. Once an append would take it past its size limit, the file is first
// moved aside to the same name with ".1" added, replacing the one moved aside before, so at most two files are kept.
// An append either lands whole or not at all: a failed one cuts the file back to where it was, so what follows it
// never starts in the middle of a broken line.
class RollingFile {
public:
    RollingFile(std::filesystem::path file, std::uintmax_t sizeLimit);

    // False when the text could not be written (the folder is read-only, the disk is full, ...); then `Error` says
    // why.
    bool Append(std::string_view text);

    const std::filesystem::path& File() const { return _file; }
    std::filesystem::path PreviousFile() const;
    const std::string& Error() const { return _error; }

private:
    bool Fail(const std::string& what);

    std::filesystem::path _file;
    std::uintmax_t _sizeLimit;
    std::string _error;
};

}  // namespace tenfold
