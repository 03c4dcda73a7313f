#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/ProcessReset.h"
#include "engine/device/Device.h"

namespace twofold {

// The engine's time, clock texts and the daily reset. Main thread only.
class TimeHelper {
  public:
    TimeHelper() = delete;

    // 0 stops scaled time (pause), 1 is normal.
    static void SetTimeScale(float timeScale);
    static float GetTimeScale();
    // Exact comparison.
    static bool IsTimeScale(float timeScale);
    // Real seconds since start-up, unaffected by the time scale.
    static double GetCurTime();
    // Scaled seconds of the last frame (the fixed step inside a fixed step; 0 at time scale 0).
    static float GetDeltaTime();
    static float GetFixedDeltaTime();

    // |dateEnd - dateBegin| in whole milliseconds, truncated, at most 2147483647.
    static int32_t GetIntervalTime(const engine::LocalDateTime& dateBegin,
                                   const engine::LocalDateTime& dateEnd);
    // Whole days of dateEnd - dateBegin, truncated toward zero.
    static int32_t GetIntervalTimeByDay(const engine::LocalDateTime& dateBegin,
                                        const engine::LocalDateTime& dateEnd);

    // "hh:mm:ss" of a count of seconds (>= 0); hours get two digits at least, never a limit.
    static std::string TransTimeSecondIntToString(int64_t second);
    // "hh:mm:ss" left until local midnight.
    static std::string GetTodayRemainTime();
    // True when the saved play day is today; otherwise starts the new day (new suggested skins,
    // try-on flags cleared, progress saved) and returns false.
    static bool CheckIsTodayDate();

  private:
    // Shared by the clock texts; emptied before each use.
    static std::string sb;
    TWOFOLD_REGISTER_RESET(TimeHelper, Statics, [] { sb.clear(); });
};

}  // namespace twofold
