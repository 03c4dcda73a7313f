#pragma once

#include "engine/core/ProcessReset.h"

namespace twofold {

// The shown level as the folders below its builder see it: the map id and the memory-point
// allowance. The level builder (LevelView) implements it and publishes its current view here
// too, so that the run state and the map rules can ask without reaching the builder itself.
// Main thread only.
class ShownLevel {
  public:
    ShownLevel() = default;
    ShownLevel(const ShownLevel&) = default;
    ShownLevel& operator=(const ShownLevel&) = default;

    // The shown level, or null while there is none.
    static const ShownLevel* Current() { return current; }
    // Called by the builder as its current view changes.
    static void SetCurrent(const ShownLevel* level) { current = level; }

    // Map id of the shown map; 1 while none is shown.
    virtual int GetCurMapID() const = 0;
    // Memory points the shown map allows.
    virtual int GetCurMapMemoryCount() const = 0;

  protected:
    // A level that goes stops being current.
    virtual ~ShownLevel() {
        if (current == this) current = nullptr;
    }
    // Stays current over a process reset (it belongs to a page still alive).
    virtual bool IsKeptOverReset() const = 0;

  private:
    static inline const ShownLevel* current = nullptr;
    // Forgets a current level that IsKeptOverReset does not keep.
    static void ResetToDefaults();
    TWOFOLD_REGISTER_RESET(ShownLevel, Statics, &ShownLevel::ResetToDefaults);
};

inline void ShownLevel::ResetToDefaults() {
    if (current && !current->IsKeptOverReset()) current = nullptr;
}

}  // namespace twofold
