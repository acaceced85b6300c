#include "app/GameArt.h"

#include <chrono>

namespace tenfold {

GameArt::GameArt() : _painting(std::async(std::launch::async, &BarArt::Paint)) {}

// A future from std::async joins its thread when it goes, so a run closed during the splash waits for the painting.
GameArt::~GameArt() = default;

bool GameArt::IsPainted() const {
    return !_painting.valid() || _painting.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void GameArt::WaitUntilPainted() const {
    if (_painting.valid()) {
        _painting.wait();
    }
}

const BarArt& GameArt::Bars(RenderBackend* backend) {
    if (!_bars) {
        _bars = BarArt::Upload(backend, _painting.valid() ? _painting.get() : BarArt::Pictures{});
    }
    return *_bars;
}

}  // namespace tenfold
