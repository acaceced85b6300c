#pragma once

#include "framework/ObjectReference.h"

namespace tenfold {

class Text;

// A text label as the views that are not wired to it reach it. Empty while the label does not exist.
class TextReference : public ObjectReference<Text> {};

}  // namespace tenfold
