#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace tenfold {

// The names of the sounds the game handed to the mixer, in order. Tests ask it what was played instead of asking
// the mixer what is playing: the mixer ends a sound on the real audio clock, so on a busy machine a sound may be
// over before a test looks, while the record stays as the game left it.
class SoundRecorder {
public:
    void Record(std::string sound) { _played.push_back(std::move(sound)); }
    const std::vector<std::string>& Played() const { return _played; }
    int TimesPlayed(std::string_view sound) const {
        return static_cast<int>(std::count(_played.begin(), _played.end(), sound));
    }
    void Clear() { _played.clear(); }

private:
    std::vector<std::string> _played;
};

}  // namespace tenfold
