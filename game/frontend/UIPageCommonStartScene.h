#pragma once

#include <string>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The version-notice page both scene roots hold. It stays showing; its notice panel, a text with
// a close button, is what opens (at most once per run) and closes. Main thread only.
class UIPageCommonStartScene : public UIPage {
  public:
    UIPageCommonStartScene() = default;
    UIPageCommonStartScene(const UIPageCommonStartScene& other) = default;
    ENGINE_CLONEABLE(UIPageCommonStartScene)

    // The page with its hidden notice panel, under `parent`.
    static UIPageCommonStartScene* CreatPage(engine::GameObject* parent);

    // The framework's set-up, then the close button hides the notice.
    void OnBegin() override;
    // Shows the notice with `content`, unless a notice was already shown in this run.
    void ShowPushNoticeByVision(const std::string& content);
    void HidePushNoticeByVision();
    bool IsPushNoticeShown() const;
    // The build configuration's versionNotice on the start scene's page, when the build has one.
    static void ShowVersionNoticeOfBuild();

    // Scene wiring.
    engine::Ref<engine::Image> imagePushNoticeByVision;
    engine::Ref<engine::Button> closePushNoticeByVision;
    engine::Ref<engine::Text> textPushNoticeByVision;

  private:
    int closeListener = 0;
};

}  // namespace twofold
