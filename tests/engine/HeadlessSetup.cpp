#include "engine/MediaLibrarySession.h"

namespace {

// Before any test opens SDL: no display, no sound card, and pixels that do not depend on a graphics driver.
const bool kHeadless = [] {
    tenfold::MediaLibrarySession::PreferHeadlessDrivers();
    return true;
}();

}  // namespace
