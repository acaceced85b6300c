/*
 * Appends text with plain POSIX calls and decides at each append whether the file must roll over
 * first. The file is opened anew every time and its size read from the open descriptor, so no size
 * or descriptor is carried from one append to the next. Failures come back as false with their
 * reason kept until an append succeeds.
 */
#include "engine/RollingFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace tenfold {
namespace {

int OpenForAppend(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
}

// Writes all of the text, going on after a write the kernel cut short.
bool WriteAll(int descriptor, std::string_view text) {
    while (!text.empty()) {
        const ssize_t written = ::write(descriptor, text.data(), text.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

RollingFile::RollingFile(std::filesystem::path file, std::uintmax_t sizeLimit)
    : _file(std::move(file)), _sizeLimit(sizeLimit) {}

std::filesystem::path RollingFile::PreviousFile() const {
    std::filesystem::path previous = _file;
    previous += ".1";
    return previous;
}

bool RollingFile::Append(std::string_view text) {
    int descriptor = OpenForAppend(_file);
    if (descriptor < 0) {
        return Fail("cannot open " + _file.string() + ": " + std::strerror(errno));
    }
    // Only a regular file has a length to compare or to cut back to; a pipe or device is just
    // written to.
    struct stat status {};
    const bool regular = ::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode);
    off_t size = regular ? status.st_size : 0;
    // With a limit of 100 and 90 bytes held, 10 more stay (100 is not over) and 11 roll the file.
    // An empty file never rolls, so a text longer than the limit is still written, alone.
    if (size > 0 && static_cast<std::uintmax_t>(size) + text.size() > _sizeLimit) {
        ::close(descriptor);
        std::error_code error;
        std::filesystem::rename(_file, PreviousFile(), error);
        if (error) {
            return Fail("cannot move " + _file.string() + " aside: " + error.message());
        }
        descriptor = OpenForAppend(_file);
        if (descriptor < 0) {
            return Fail("cannot open " + _file.string() + ": " + std::strerror(errno));
        }
        // A failed write must now cut to the new file's start; the old length would stretch it
        // with zero bytes.
        size = 0;
    }
    const bool written = WriteAll(descriptor, text);
    // Saved at once, as the truncate and close below may overwrite errno.
    const int writeError = errno;
    if (!written && regular) {
        // Whatever part of the text landed goes again.
        [[maybe_unused]] const int cut = ::ftruncate(descriptor, size);
    }
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
        return Fail("cannot write " + _file.string() + ": " + std::strerror(written ? errno : writeError));
    }
    _error.clear();
    return true;
}

bool RollingFile::Fail(const std::string& what) {
    _error = what;
    return false;
}

}  // namespace tenfold
