#pragma once

namespace tenfold {

// The in-app review request. Desktop builds have no store prompt, so asking is noted in the log and nothing shows.
class AppReviewSystem {
public:
    void AskForReview();
    int RequestCount() const { return _requests; }

private:
    int _requests = 0;
};

}  // namespace tenfold
