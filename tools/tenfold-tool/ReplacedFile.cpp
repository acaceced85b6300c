/*
 * Writes go to a partial file in the target's own directory, and Commit closes it, checks it and
 * renames it over the target. Until that rename succeeds the destructor still counts the partial
 * file as its own and deletes it.
 */
#include "tenfold-tool/ReplacedFile.h"

#include <unistd.h>

namespace tenfold {

ReplacedFile::ReplacedFile(std::filesystem::path path)
    : _path(std::move(path)),
      _partial(_path.string() + ".partial-" + std::to_string(::getpid())),
      _stream(_partial, std::ios::binary | std::ios::trunc) {}

ReplacedFile::~ReplacedFile() {
    if (!_committed) {
        _stream.close();
        // The overload with an error code is used because a destructor must not throw.
        std::error_code ignored;
        std::filesystem::remove(_partial, ignored);
    }
}

bool ReplacedFile::Commit(std::string& error) {
    if (!_stream.is_open()) {
        error = "cannot create " + _partial.string();
        return false;
    }
    _stream.flush();
    _stream.close();
    // Checked after close, since buffered data may fail only when it is written out. The fail
    // state is sticky, so an earlier failed write to the stream is caught here as well.
    if (_stream.fail()) {
        error = "cannot write " + _partial.string();
        return false;
    }
    std::error_code failure;
    std::filesystem::rename(_partial, _path, failure);
    if (failure) {
        error = "cannot move " + _partial.string() + " to " + _path.string() + ": " + failure.message();
        return false;
    }
    _committed = true;
    return true;
}

}  // namespace tenfold
