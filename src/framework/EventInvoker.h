#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace tenfold {

// A list of actions set up with a view (an animation timeline, a button) that raises them together.
class EventInvoker {
public:
    void Add(std::function<void()> action) { _actions.push_back(std::move(action)); }
    void Invoke() const {
        for (const auto& action : _actions) {
            action();
        }
    }

private:
    std::vector<std::function<void()>> _actions;
};

}  // namespace tenfold
