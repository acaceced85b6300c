#include "engine/RollingFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <system_error>

namespace tenfold {

RollingFile::RollingFile(std::filesystem::path file, std::uintmax_t sizeLimit)
    : _file(std::move(file)), _sizeLimit(sizeLimit) {}

std::filesystem::path RollingFile::PreviousFile() const {
    std::filesystem::path previous = _file;
    previous += ".1";
    return previous;
}

bool RollingFile::Append(std::string_view text) {
    std::error_code error;
    std::uintmax_t size = std::filesystem::file_size(_file, error);
    if (error) {
        size = 0;
    }
    if (size > 0 && size + text.size() > _sizeLimit) {
        std::filesystem::rename(_file, PreviousFile(), error);
        if (error) {
            return Fail("cannot move " + _file.string() + " aside: " + error.message(), size);
        }
        size = 0;
    }
    std::FILE* out = std::fopen(_file.c_str(), "ab");
    if (out == nullptr) {
        return Fail("cannot open " + _file.string() + ": " + std::strerror(errno), size);
    }
    const bool written = std::fwrite(text.data(), 1, text.size(), out) == text.size();
    const int writeErrno = errno;
    // Closing flushes the buffer, which is where a full disk shows.
    const bool closed = std::fclose(out) == 0;
    if (!written || !closed) {
        return Fail("cannot write " + _file.string() + ": " + std::strerror(written ? errno : writeErrno), size);
    }
    _error.clear();
    return true;
}

bool RollingFile::Fail(const std::string& what, std::uintmax_t restoreSize) {
    _error = what;
    std::error_code error;
    if (std::filesystem::is_regular_file(_file, error) && std::filesystem::file_size(_file, error) > restoreSize) {
        std::filesystem::resize_file(_file, restoreSize, error);
    }
    return false;
}

}  // namespace tenfold
