#include "engine/SdlContext.h"

namespace {

// Before any test opens SDL: no display, no sound card, and pixels that do not depend on a graphics driver.
const bool kHeadless = [] {
    tenfold::SdlContext::PreferHeadlessDrivers();
    return true;
}();

}  // namespace
