/*
 * Run sets single touch and the frame rate before starting the bar; Stop only stops the bar.
 */
#include "flow/QuillonLoadingBar.h"

namespace tenfold {

void QuillonLoadingBar::Run() {
    _refs.pointerInput.SetMultiTouchEnabled(false);
    _refs.frameLoop.SetTargetFrameRate(TargetFrameRate);
    _refs.loadingBar.Run();
}

}  // namespace tenfold
