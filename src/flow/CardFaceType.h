#pragma once

namespace tenfold {

// Which slot a loaded face set goes to: the built-in set that stands in for whatever another set lacks, or the
// selected one.
enum class CardFaceType { Default = 0, Active = 1 };

}  // namespace tenfold
