#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <vector>

#include "game/content/LazySingleton.h"

namespace twofold {

// The seven scripted story scenes of the first-home tutorial chain, made on first GetInstance.
// For now every scene step is empty and only noted in a short record of the latest calls.
// Main thread only.
// TODO(wire): the scenes themselves (and their TryPlaying at the end) arrive with the story
// subsystem.
class StroyController : public LazySingleton<StroyController> {
  public:
    // Entry of story scene 1..7.
    void OnEnterStroy1() { Record("OnEnterStroy1"); }
    void OnEnterStroy2() { Record("OnEnterStroy2"); }
    void OnEnterStroy3() { Record("OnEnterStroy3"); }
    void OnEnterStroy4() { Record("OnEnterStroy4"); }
    void OnEnterStroy5() { Record("OnEnterStroy5"); }
    void OnEnterStroy6() { Record("OnEnterStroy6"); }
    void OnEnterStroy7() { Record("OnEnterStroy7"); }
    // Per-frame step of story scene 1..7.
    void OnUpdateStroy1() { Record("OnUpdateStroy1"); }
    void OnUpdateStroy2() { Record("OnUpdateStroy2"); }
    void OnUpdateStroy3() { Record("OnUpdateStroy3"); }
    void OnUpdateStroy4() { Record("OnUpdateStroy4"); }
    void OnUpdateStroy5() { Record("OnUpdateStroy5"); }
    void OnUpdateStroy6() { Record("OnUpdateStroy6"); }
    void OnUpdateStroy7() { Record("OnUpdateStroy7"); }
    // Story scene 5 ends when its tip closes.
    void OnStroy5End() { Record("OnStroy5End"); }

    // Names of the latest scene steps run, oldest first; at most RECENT_CALL_COUNT.
    std::vector<std::string> GetRecentCalls() const;
    static constexpr std::size_t RECENT_CALL_COUNT = 16;

    // Story scene 3: the player reached the find-yourself marker on the home map.
    bool isEnterFindYourSelf = false;

  private:
    friend class LazySingleton<StroyController>;
    StroyController() = default;
    void Record(const char* name);

    std::deque<std::string> recentCalls;
};

}  // namespace twofold
