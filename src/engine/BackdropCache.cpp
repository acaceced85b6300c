#include "engine/BackdropCache.h"

#include <algorithm>

#include "engine/RenderBackend.h"

namespace tenfold {

void BackdropCache::BeginRecording() {
    _previousCuts.swap(_cuts);
    _cuts.clear();
    _previousScreen = _screen;
    _recording = true;
}

void BackdropCache::Record(const Node& node, std::uint64_t fingerprint) {
    if (_recording) {
        _cuts.push_back(Cut{&node, fingerprint});
    }
}

void BackdropCache::EndRecording(Vector2 screen) {
    _screen = screen;
    _recording = false;
    _fresh = true;
}

bool BackdropCache::WasStill(const Cut& cut) const {
    return _previousScreen == _screen && std::find(_previousCuts.begin(), _previousCuts.end(), cut) != _previousCuts.end();
}

BackdropCache::Choice BackdropCache::Choose(Vector2 screen) {
    const bool fresh = _fresh && screen == _screen;
    _fresh = false;
    if (!fresh) {
        return {};
    }
    if (_cuts.empty()) {
        // Nothing open over the screen: the picture's memory goes.
        _picture.reset();
        _pictureMade = false;
        return {};
    }
    const bool pictureFits = _picture && _pictureMade && _picture->Width() == int(screen.x) &&
                             _picture->Height() == int(screen.y);
    for (auto it = _cuts.rbegin(); it != _cuts.rend(); ++it) {
        if (pictureFits && it->fingerprint == _pictureFingerprint) {
            return {Use::Reuse, it->node, it->fingerprint};
        }
        if (WasStill(*it)) {
            return {Use::Remake, it->node, it->fingerprint};
        }
    }
    return {};
}

Texture* BackdropCache::Target(RenderBackend& backend, Vector2 screen) {
    if (!_picture || _picture->Width() != int(screen.x) || _picture->Height() != int(screen.y)) {
        _picture = backend.CreateScreenTarget();
    }
    _pictureMade = _picture != nullptr;
    return _picture.get();
}

}  // namespace tenfold
