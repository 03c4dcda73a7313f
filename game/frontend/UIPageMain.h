#pragma once

#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

class CommonLoading;
class MyText;
class WaitTips;

// The start scene's first page: notice board, logins and the main menu. For now only the page
// with its waiting panel, its small wait tip (the server client uses both) and its full-screen
// touch blocker.
// TODO(wire): the main menu, the notice-and-login panel and the login answers.
class UIPageMain : public UIPage {
  public:
    UIPageMain() = default;
    UIPageMain(const UIPageMain& other) = default;
    ENGINE_CLONEABLE(UIPageMain)

    // Collects _myTexts.
    void OnCreate() override;

    // A login answer reached the start scene: `progress` is the server's copy of the save (JSON,
    // or "unknown" when it holds none); hideNotice closes the notice board.
    // TODO(wire): the server's save and the rest of the player's data are fetched here.
    void OnLogin(const std::string& progress, bool hideNotice);

    engine::Ref<CommonLoading> commonLoading;
    engine::Ref<WaitTips> mainWaitTips;

    // Activate or deactivate imageAgainstTouch (nothing without one): while it shows, no
    // control of the start scene reacts to touches. The menu's mosaic transitions call them.
    // TODO(wire): the menu's transitions install ImageEffect_Mosaic on the main camera.
    void ShowimageAgainstTouch();
    void HideimageAgainstTouch();

    // Scene wiring (set by the start scene's builder).
    engine::Ref<engine::Image> imageAgainstTouch;
    // Every language text among the page's children, inactive ones included, as the page was
    // created; the settings page applies them again after a language change.
    std::vector<engine::Ref<MyText>> _myTexts;
};

}  // namespace twofold
