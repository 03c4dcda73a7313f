#pragma once

#include <string>

namespace twofold {

// The attribution glue: five events of the engine's attribution service, each by its token of
// the build configuration (BuildConfig). An event whose token is not configured is logged and
// not tracked. Main thread only.
class AdjustHelper {
  public:
    AdjustHelper() = delete;

    // The three-day event; the first time in a run (GameData::isThreeDayed, not saved) also
    // the three-day user event.
    static void SendThreeDayEvent();
    static void SendThreeDayUser();
    // The level-3 event: the success point raises GameData::curLevel to 2.
    static void SendLevel3Event();
    // The Facebook-share event; the first time for the saved progress (GameData::isFacebooked,
    // saved) also the Facebook-share user event.
    static void SendShareFBEvent();
    static void SendShareFBUser();

  private:
    static void Track(const std::string& token, const char* event);
};

}  // namespace twofold
