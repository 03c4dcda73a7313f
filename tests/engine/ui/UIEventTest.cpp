/*
 * Checks that an Event copes when its listeners are added, removed or copied, and when the event
 * itself is destroyed while it is being raised. Each test records the calls made and compares them
 * with what one raise may reach.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/UIEvent.h"

using engine::Event;

TEST(UIEvent, ListenersChangedDuringInvoke) {
    Event<int> e;
    std::vector<std::string> calls;
    int second = 0;
    int late = 0;
    e.AddListener([&](int v) {
        calls.push_back("first " + std::to_string(v));
        e.RemoveListener(second);  // skipped for the rest of this raise
        // A listener added during a raise has to wait for the next one, so "late" is missing from
        // the calls below.
        late = e.AddListener([&](int w) { calls.push_back("late " + std::to_string(w)); });
    });
    second = e.AddListener([&](int v) { calls.push_back("second " + std::to_string(v)); });
    e.AddListener([&](int v) {
        calls.push_back("third " + std::to_string(v));
        // This also removes "late", so taking it out by its id fails at the end.
        e.RemoveAllListeners();
    });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "third 1"}));
    EXPECT_EQ(e.ListenerCount(), 0);
    calls.clear();
    e.Invoke(2);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(e.RemoveListener(late));
}

TEST(UIEvent, IdsAndCopies) {
    Event<> e;
    int n = 0;
    const int a = e.AddListener([&] { ++n; });
    const int b = e.AddListener([&] { n += 10; });
    EXPECT_NE(a, b);
    // A null callback is not stored and gets 0 in place of an id.
    EXPECT_EQ(e.AddListener(nullptr), 0);
    EXPECT_TRUE(e.RemoveListener(a));
    EXPECT_FALSE(e.RemoveListener(a));
    e.Invoke();
    EXPECT_EQ(n, 10);
    // Copies (made when objects are instantiated) do not call the original's listeners.
    Event<> copy = e;
    copy.Invoke();
    EXPECT_EQ(n, 10);
    EXPECT_EQ(copy.ListenerCount(), 0);
}

TEST(UIEvent, ListenerMayDestroyTheEventsOwner) {
    auto owned = std::make_unique<Event<>>();
    int calls = 0;
    owned->AddListener([&] {
        ++calls;
        owned.reset();
    });
    owned->AddListener([&] { ++calls; });
    // Invoke goes through a raw pointer because the first listener resets `owned`. The pointer
    // dangles once the call returns.
    Event<>* raw = owned.get();
    raw->Invoke();
    // The second listener still runs after the event is gone, so Invoke may not read the event's
    // own list at that point.
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(owned, nullptr);
}
