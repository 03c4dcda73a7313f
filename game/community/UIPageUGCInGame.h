#pragma once

namespace twofold {

// The community page shown over a community level. For now only the publish-play flags a
// level's exit reads and writes; the page arrives with the community pages.
class UIPageUGCInGame {
  public:
    UIPageUGCInGame() = delete;
    // The level is test-played before it is published.
    static bool GetIsPublishPlay() { return isPublishPlay; }
    static void SetIsPublishPlay(bool value) { isPublishPlay = value; }
    // The publish test play reached the exit.
    static bool GetIsPublishPlaySuccess() { return isPublishPlaySuccess; }
    static void SetIsPublishPlaySuccess(bool value) { isPublishPlaySuccess = value; }

  private:
    inline static bool isPublishPlay = false;
    inline static bool isPublishPlaySuccess = false;
};

}  // namespace twofold
