/*
 * Keeps one process-wide list of type-erased handlers, in which a raise finds its listeners by
 * comparing the event's runtime type.
 */
#include "game/content/EventHub.h"

#include <algorithm>

namespace twofold {

EventHub::HandlerId EventHub::Add(std::type_index type, std::function<void(const void*)> run) {
    const HandlerId id = nextId++;
    handlers.push_back(Handler{id, type, type.hash_code(), std::move(run)});
    return id;
}

void EventHub::Unsubscribe(HandlerId id) {
    std::erase_if(handlers, [id](const Handler& h) { return h.id == id; });
}

void EventHub::Dispatch(std::type_index type, const void* event) {
    // A handler may subscribe or unsubscribe while it runs: walk a copy of the matching ones.
    const size_t hash = type.hash_code();
    // Because copies run, a handler unsubscribed by an earlier one still runs in this raise, and
    // one subscribed meanwhile is first heard in a later raise.
    std::vector<std::function<void(const void*)>> matching;
    for (const Handler& h : handlers)
        if (h.typeHash == hash && h.type == type) matching.push_back(h.run);
    for (const auto& run : matching)
        run(event);
}

bool EventHub::HasHandler(std::type_index type) {
    const size_t hash = type.hash_code();
    return std::any_of(handlers.begin(), handlers.end(), [type, hash](const Handler& h) {
        return h.typeHash == hash && h.type == type;
    });
}

void EventHub::ResetToDefaults() {
    handlers.clear();
    nextId = 1;
}

}  // namespace twofold
