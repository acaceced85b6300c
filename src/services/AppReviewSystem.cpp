/*
 * Counts review requests in memory and logs each one; no prompt opens.
 */
#include "services/AppReviewSystem.h"

#include "engine/Log.h"

namespace tenfold {

void AppReviewSystem::AskForReview() {
    ++_requests;
    Log::Info("AppReviewSystem", "review asked for; this platform has no review prompt");
}

}  // namespace tenfold
