#pragma once

#include <string>

namespace twofold {

// The records lower code raises through EventHub for upper code to act on. Each is a plain
// value; the handlers that act on them are wired in WireGameEvents.

// An analytics event by name (the analytics glue sends it).
struct AnalyticsEvent {
    std::string name;
};

}  // namespace twofold
