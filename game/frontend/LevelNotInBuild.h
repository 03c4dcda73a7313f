#pragma once

#include <string>
#include <string_view>

namespace twofold {

class CommonLoading;

// The front end's answer to a level whose file this build does not bring: the check, and the
// message with one OK button that only closes it. Main thread only.
class LevelNotInBuild {
  public:
    LevelNotInBuild() = delete;

    // Whether the build brings the level file of `mapID` (a damaged one counts as brought: the
    // level scene reports it).
    static bool IsMapInBuild(int mapID);
    // One log line under `who` ("main menu", "world map"), then the message on `loading`; without
    // a panel the log line is all.
    static void Show(CommonLoading* loading, int mapID, std::string_view who);
    // A message with one green button that only closes it; without a panel a warning under `who`.
    static void ShowClosingTip(CommonLoading* loading, const std::string& text,
                               const std::string& caption, std::string_view who);
};

}  // namespace twofold
