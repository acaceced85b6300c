#pragma once

namespace tenfold {

// The keys the game answers, past the back key; every other key is `Other`.
enum class Key { Other, Z, H, N, Space, F11 };

// One key going down, as the event pump hands it on.
struct KeyPress {
    Key key = Key::Other;
    // Ctrl, or the command key on a Mac.
    bool command = false;
    // Sent again while the key is held.
    bool repeat = false;
};

}  // namespace tenfold
