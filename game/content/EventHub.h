#pragma once

#include <cstddef>
#include <functional>
#include <typeindex>
#include <utility>
#include <vector>

namespace twofold {

// Lower code tells upper code that something happened through here: it raises an event record
// (a plain struct of game/content/GameEvents.h) and every handler subscribed to that record's type
// runs, in the order subscribed. Nothing answers back; a call that needs an answer stays a call.
// Upper folders subscribe where the game is wired (WireGameEvents). Main thread only.
class EventHub {
  public:
    using HandlerId = int;

    template <class Event>
    static HandlerId Subscribe(std::function<void(const Event&)> handler) {
        return Add(typeid(Event), [handler = std::move(handler)](const void* event) {
            handler(*static_cast<const Event*>(event));
        });
    }

    template <class Event>
    static void Raise(const Event& event) {
        Dispatch(typeid(Event), &event);
    }

    static void Unsubscribe(HandlerId id);
    // Whether any handler listens for Event (a raiser may skip building a costly record).
    template <class Event>
    static bool IsHeard() {
        return HasHandler(typeid(Event));
    }

    // Forgets every handler.
    static void ResetToDefaults();

  private:
    struct Handler {
        HandlerId id;
        std::type_index type;
        // type's hash, compared first: telling two event types apart by == compares their names
        // letter by letter, and a raise passes every handler of the other types.
        size_t typeHash;
        std::function<void(const void*)> run;
    };
    static HandlerId Add(std::type_index type, std::function<void(const void*)> run);
    static void Dispatch(std::type_index type, const void* event);
    static bool HasHandler(std::type_index type);

    static inline std::vector<Handler> handlers;
    static inline HandlerId nextId = 1;
};

}  // namespace twofold
