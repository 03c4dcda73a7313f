#pragma once

#include <string_view>

#include "engine/core/ProcessReset.h"

namespace twofold {

// Profiling markers; every sample does nothing in this build. The two switches are kept for the
// code that reads them.
class ProfileHelper {
  public:
    ProfileHelper() = delete;

    static inline bool EnableProfilerSample = true;
    static inline bool EnableFormatStringOutput = true;
    static void ResetToDefaults() {
        EnableProfilerSample = true;
        EnableFormatStringOutput = true;
    }

    static void BeginSample(std::string_view name) { (void)name; }
    template <class... Args>
    static void BeginSample(std::string_view formatName, const Args&... args) {
        (void)formatName;
        ((void)args, ...);
    }
    static void EndSample() {}
    TWOFOLD_REGISTER_RESET(ProfileHelper, Statics, &ProfileHelper::ResetToDefaults);
};

}  // namespace twofold
