#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "engine/Vector2.h"

namespace tenfold {

class Node;
class RenderBackend;

// The picture of what lies beneath an open popup. Each frame's fingerprint pass notes, at every node that keeps
// what is beneath it, the fingerprint of everything drawn before that node. Where that part came out the same two
// passes running it is drawn once into a picture of the screen, and from then on the picture is copied instead,
// until its fingerprint changes: a resize, a card moving, a text or a theme changing all change the draw calls.
// The topmost such node that holds still wins, so a popup's dimmed background that is still fading is drawn over
// the kept board, and kept with it once it stands.
class BackdropCache {
public:
    enum class Use { DrawAll, Reuse, Remake };
    struct Choice {
        Use use = Use::DrawAll;
        const Node* cut = nullptr;
        std::uint64_t fingerprint = 0;
    };

    void BeginRecording();
    void Record(const Node& node, std::uint64_t fingerprint);
    void EndRecording(Vector2 screen);
    // For a drawing pass right after a fingerprint pass; any other pass draws everything.
    Choice Choose(Vector2 screen);
    // Something may have changed since the last fingerprint pass.
    void Forget() { _fresh = false; }

    // The picture to draw the part beneath into, of the screen's size.
    Texture* Target(RenderBackend& backend, Vector2 screen);
    void Made(std::uint64_t fingerprint) { _pictureFingerprint = fingerprint; }
    const Texture* Picture() const { return _picture.get(); }

private:
    struct Cut {
        const Node* node;
        std::uint64_t fingerprint;
        bool operator==(const Cut&) const = default;
    };

    bool WasStill(const Cut& cut) const;

    std::vector<Cut> _cuts;
    std::vector<Cut> _previousCuts;
    Vector2 _screen;
    Vector2 _previousScreen;
    bool _recording = false;
    bool _fresh = false;
    std::shared_ptr<Texture> _picture;
    std::uint64_t _pictureFingerprint = 0;
    bool _pictureMade = false;
};

}  // namespace tenfold
