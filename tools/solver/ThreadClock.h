#pragma once

#include <chrono>
#include <ctime>

namespace tenfold::solver {

// The time the calling thread has run on its core. A solve's caps and figures use it, so that other work on a busy
// machine neither cuts a search short nor makes it look slow.
struct ThreadClock {
    using duration = std::chrono::nanoseconds;
    using rep = duration::rep;
    using period = duration::period;
    using time_point = std::chrono::time_point<ThreadClock>;
    static constexpr bool is_steady = true;

    static time_point now() {
        timespec spent{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &spent);
        return time_point(std::chrono::seconds(spent.tv_sec) + std::chrono::nanoseconds(spent.tv_nsec));
    }
};

}  // namespace tenfold::solver
