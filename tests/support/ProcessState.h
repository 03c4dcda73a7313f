#pragma once

namespace twofold::test {

// Puts every piece of the game's process-wide state back as the process starts: the saved
// values and build switches, the plain singletons (forgotten, made afresh on next use) and the
// static flags, caches and queues of the other classes. Scene objects are not touched: call it
// while no engine runs, or after every object that reads this state is gone.
void ResetGameProcessState();

}  // namespace twofold::test
