#include "tests/support/ProcessState.h"

#include "engine/core/ProcessReset.h"
#include "game/content/EventHub.h"
#include "game/frontend/GameWiring.h"

namespace twofold::test {

void ResetGameProcessState() {
    // Every class with process-wide state registered its reset beside that state.
    engine::ProcessReset::RunAll();
    // Every test runs with the handlers the game wires at start-up; emptied and wired last, so
    // that no reset above can leave a handler of the previous run behind.
    EventHub::ResetToDefaults();
    WireGameEvents();
}

}  // namespace twofold::test
