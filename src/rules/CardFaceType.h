#pragma once

namespace tenfold {

// Which face artwork a card view shows.
enum class CardFaceType { Default = 0, Active = 1, Preview = 2 };

}  // namespace tenfold
