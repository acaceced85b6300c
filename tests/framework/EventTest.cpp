/*
 * Pins down when a subscription begins and ends, also when callbacks change the subscriptions
 * during a call. Subscribe returns a handle, and the callback stays subscribed until that handle
 * is reset, replaced or destroyed. During an Invoke a removal takes effect at once, while an
 * addition waits for the next Invoke.
 */
#include "framework/Event.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace tenfold {
namespace {

TEST(EventTest, TheSameCallbackSubscribedTwiceRunsTwiceAndOneUnsubscribeLeavesOneCall) {
    Event<int> event;
    std::vector<int> calls;
    auto callback = [&](int value) { calls.push_back(value); };
    // Each handle stands for one subscription, not for the callback, so resetting one leaves the
    // other's call in place.
    ScopedSubscription first = event.Subscribe(callback);
    const ScopedSubscription second = event.Subscribe(callback);
    event.Invoke(7);
    EXPECT_EQ(calls, (std::vector<int>{7, 7}));
    first.Reset();
    event.Invoke(8);
    EXPECT_EQ(calls, (std::vector<int>{7, 7, 8}));
}

TEST(EventTest, CallbacksMayUnsubscribeOthersAndSubscribeNewOnesWhileInvoked) {
    Event<> event;
    std::vector<char> order;
    // Both are declared ahead of the callback that captures them by reference.
    ScopedSubscription later;
    std::vector<ScopedSubscription> added;
    const ScopedSubscription first = event.Subscribe([&] {
        order.push_back('a');
        later.Reset();
        added.push_back(event.Subscribe([&] { order.push_back('n'); }));
    });
    later = event.Subscribe([&] { order.push_back('b'); });
    event.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a'})) << "the removed one is skipped, the added one waits";
    order.clear();
    // This call runs the 'n' added by the first one and adds another for the next. Resetting the
    // already empty handle again does nothing.
    event.Invoke();
    EXPECT_EQ(order, (std::vector<char>{'a', 'n'})) << "the one added during this call waits again";
}

TEST(EventTest, ACallbackMayEndItsOwnSubscriptionWhileItRuns) {
    Event<> event;
    int calls = 0;
    // The handle has to exist before the lambda that resets it, hence the separate assignment.
    ScopedSubscription once;
    once = event.Subscribe([&] {
        ++calls;
        once.Reset();
    });
    event.Invoke();
    event.Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

TEST(EventTest, ASubscriptionEndsWhenItsHandleGoesOrIsReplaced) {
    Event<> event;
    int calls = 0;
    {
        const ScopedSubscription subscription = event.Subscribe([&] { ++calls; });
        event.Invoke();
    }
    event.Invoke();
    EXPECT_EQ(calls, 1) << "gone with its scope";

    ScopedSubscription held = event.Subscribe([&] { calls += 10; });
    // The new subscription is made first, then the assignment drops the old one. Only the 100 is
    // added: 1 + 100 = 101.
    held = event.Subscribe([&] { calls += 100; });
    event.Invoke();
    EXPECT_EQ(calls, 101) << "the replaced subscription ended";
    // Moving hands over the one subscription and empties the source, so the next Invoke adds 100
    // once, not twice.
    ScopedSubscription moved = std::move(held);
    EXPECT_FALSE(held.IsSubscribed());
    event.Invoke();
    EXPECT_EQ(calls, 201) << "a moved handle keeps the subscription";
    moved.Reset();
    EXPECT_EQ(event.SubscriberCount(), 0u);
}

// Owners are torn down in either order: a handle kept past its channel ends nothing and touches nothing.
TEST(EventTest, AHandleMayOutliveItsChannel) {
    ScopedSubscription subscription;
    {
        // The event is destroyed at the end of this block while the handle lives on, so the Reset
        // below has no channel left to reach.
        auto event = std::make_unique<Event<int>>();
        subscription = event->Subscribe([](int) {});
        EXPECT_TRUE(subscription.IsSubscribed());
    }
    subscription.Reset();
    EXPECT_FALSE(subscription.IsSubscribed());
}

}  // namespace
}  // namespace tenfold
