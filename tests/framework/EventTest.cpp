#include "framework/Event.h"

#include <gtest/gtest.h>

#include <vector>

namespace tenfold {
namespace {

TEST(EventTest, TheSameCallbackSubscribedTwiceRunsTwiceAndOneUnsubscribeLeavesOneCall) {
    Event<int> event;
    std::vector<int> calls;
    auto callback = [&](int value) { calls.push_back(value); };
    const auto first = event.Subscribe(callback);
    event.Subscribe(callback);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<int>{7, 7}));
    event.Unsubscribe(first);
    event.Invoke(8);
    EXPECT_EQ(calls, (std::vector<int>{7, 7, 8}));
}

TEST(EventTest, CallbacksMayUnsubscribeOthersAndSubscribeNewOnesWhileInvoked) {
    Event<> event;
    std::vector<char> order;
    SubscriptionId later = 0;
    event.Subscribe([&] {
        order.push_back('a');
        event.Unsubscribe(later);
        event.Subscribe([&] { order.push_back('n'); });
    });
    later = event.Subscribe([&] { order.push_back('b'); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a'})) << "the removed one is skipped, the added one waits";
    order.clear();
    event.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a', 'n'})) << "the one added during this call waits again";
}

TEST(EventTest, AScopedSubscriptionEndsWithItsScope) {
    Event<> event;
    int calls = 0;
    {
        ScopedSubscription subscription(event, [&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

}  // namespace
}  // namespace tenfold
