/*
 * Checks that the event hub picks handlers by the type of the raised value and runs them in the
 * order they subscribed. It also pins what happens when a handler changes the subscriptions while
 * a raise is under way.
 */
#include "game/content/EventHub.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace twofold {
namespace {

struct Knock {
    int times;
};
struct Ring {
    std::string who;
};

TEST(EventHubTest, RunsTheHandlersOfTheRaisedTypeInOrderAndForgetsUnsubscribedOnes) {
    std::vector<std::string> heard;
    const auto first = EventHub::Subscribe<Knock>(
        [&](const Knock& k) { heard.push_back("first " + std::to_string(k.times)); });
    EventHub::Subscribe<Knock>(
        [&](const Knock& k) { heard.push_back("second " + std::to_string(k.times)); });
    EventHub::Subscribe<Ring>([&](const Ring& r) { heard.push_back("ring " + r.who); });

    EventHub::Raise(Knock{2});
    EXPECT_EQ(heard, (std::vector<std::string>{"first 2", "second 2"}));

    heard.clear();
    EventHub::Unsubscribe(first);
    EventHub::Raise(Knock{3});
    EventHub::Raise(Ring{"door"});
    EXPECT_EQ(heard, (std::vector<std::string>{"second 3", "ring door"}));
}

TEST(EventHubTest, AHandlerMayUnsubscribeItselfOrAddAnotherWhileItRuns) {
    int runs = 0;
    int added = 0;
    EventHub::HandlerId self = 0;
    // The id is known only once Subscribe has returned, so self is captured by reference and read
    // later, during the raise.
    self = EventHub::Subscribe<Knock>([&](const Knock&) {
        ++runs;
        EventHub::Unsubscribe(self);
        EventHub::Subscribe<Knock>([&](const Knock&) { ++added; });
    });
    EventHub::Raise(Knock{1});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 0);  // made during the raise: hears the next one
    // The first handler is gone, so runs stays at 1, and nobody subscribes a further one: added
    // ends at 1, not 2.
    EventHub::Raise(Knock{1});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(added, 1);
    EXPECT_FALSE(EventHub::IsHeard<Ring>());
}

}  // namespace
}  // namespace twofold
