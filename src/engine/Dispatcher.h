#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace tenfold {

// Hands work to the main thread: any thread queues an action, the frame loop runs the queue once per frame.
class Dispatcher {
public:
    using Action = std::function<void()>;

    void RunOnMain(Action action);

    // Runs what was queued before this call, in queue order. Actions queued while it runs wait for the next update,
    // so a listener that writes a variable cannot keep one frame busy forever.
    void Update();

    bool HasPending() const;

private:
    mutable std::mutex _mutex;
    std::vector<Action> _queue;
    std::vector<Action> _running;
};

}  // namespace tenfold
