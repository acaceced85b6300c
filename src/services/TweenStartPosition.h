#pragma once

namespace tenfold {

// Where a scene animation step starts from when it is reset.
enum class TweenStartPosition { CachedAtStart = 0, Current = 1, Override = 2 };

}  // namespace tenfold
