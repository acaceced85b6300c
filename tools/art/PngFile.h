#pragma once

#include <filesystem>
#include <optional>

#include "art/Canvas.h"

namespace tenfold::art {

// Pictures on disk as 8-bit RGBA PNG files, written and read through SDL_image (no window needed).
class PngFile {
public:
    // Rounds with a faint fixed dither so that broad gradients do not band; false (and a log line) on failure.
    static bool Save(const Canvas& canvas, const std::filesystem::path& file);
    static std::optional<Canvas> Load(const std::filesystem::path& file);
};

}  // namespace tenfold::art
