#pragma once

namespace tenfold {

// What the game-over screen asks of the jigsaw event. Until the event exists it answers that there is none.
class IJigsawSystem {
public:
    virtual ~IJigsawSystem() = default;
    // A jigsaw game whose event neither waits for the next one nor has expired.
    virtual bool IsJigsawMode() const = 0;
    virtual void OpenJigsawPopup() = 0;
};

}  // namespace tenfold
