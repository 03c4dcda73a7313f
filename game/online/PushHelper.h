#pragma once

namespace twofold {

// The push-notification glue. For now only the tag flag that the saved progress raises; the
// service itself arrives with the online services.
class PushHelper {
  public:
    PushHelper() = delete;

    // All story levels and chapter packs 1..4 passed; raised by GameData::Save, never cleared.
    static inline bool isPassAllLevel = false;
};

}  // namespace twofold
