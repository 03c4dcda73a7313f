#pragma once

#include <string>
#include <vector>

namespace engine {

// When a registered reset runs in ProcessReset::RunAll: phase by phase, in this order, and by
// name inside a phase (so the order never hangs on the order the linker laid the files out).
// No reset reads another class's statics today; the phases keep the order the resets have
// always run in, and the one order that carries meaning:
enum class ResetPhase {
    // Saved progress and build switches, first: whatever is made afresh while the rest is put
    // back reads start-up values.
    SavedData,
    // Plain process-wide objects, forgotten (made afresh on next use).
    Singletons,
    // Run-mode flags, after the build switches: two switches are other names of two of these
    // flags, and the flags' own start-up values are the ones that must stand.
    RunState,
    // Every other class's flags, caches and queues.
    Statics,
};

// Puts the process-wide state of every class that registered here back as the process starts,
// for test runs that bring up many engines in one process. A class with mutable statics
// registers its reset beside them with TWOFOLD_REGISTER_RESET. Main thread only.
class ProcessReset {
  public:
    using Reset = void (*)();

    // Registers `reset` under `name` from a static initialiser (safe at any point of static
    // initialisation: the list is made on first use).
    class Registrar {
      public:
        Registrar(const char* name, ResetPhase phase, Reset reset);
    };

    // Runs every registered reset, by phase and then by name.
    static void RunAll();
    // The names registered, in the order RunAll runs them.
    static std::vector<std::string> Names();
};

}  // namespace engine

// Registers the reset of `Name`'s statics: a function or capture-less lambda run in `Phase`
// (a ResetPhase value). Put it inside the class next to the statics it puts back (an inline
// member, made in every file that includes the header, so no linker drops it), or at namespace
// scope in the .cpp that defines the statics. Never at namespace scope in a header: every file
// including it would register its own copy.
// clang-format off
#define TWOFOLD_REGISTER_RESET(Name, Phase, ...)                                     \
    static inline const ::engine::ProcessReset::Registrar processReset_##Name{       \
        #Name, ::engine::ResetPhase::Phase, __VA_ARGS__}
// clang-format on
