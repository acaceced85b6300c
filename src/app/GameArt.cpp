#include "app/GameArt.h"

namespace tenfold {

const BarArt& GameArt::Bars(RenderBackend* backend) {
    if (!_bars) {
        _bars = BarArt::Make(backend);
    }
    return *_bars;
}

}  // namespace tenfold
