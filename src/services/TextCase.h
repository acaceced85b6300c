#pragma once

namespace tenfold {

// The case a localized text is shown in.
enum class TextCase { AsIs, Upper };

}  // namespace tenfold
