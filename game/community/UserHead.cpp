/*
 * Turns a tap on a head into a profile dialog: it needs the community page, shows the loading
 * panel where there is one, and hands the page a callback that ends the loading.
 */
#include "game/community/UserHead.h"

#include "game/community/UIPageUGC.h"
#include "game/content/GameString.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The start scene's main-page panel; null outside the start scene.
CommonLoading* StartPanel() {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    return main ? main->commonLoading.Get() : nullptr;
}

}  // namespace

void UserHead::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

void UserHead::OnTap() {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageUGC* page = root ? root->GetPage<UIPageUGC>() : nullptr;
    if (!page) return;
    const std::string loading = GameString::GetString(UIPageUGC::TEXT_LOADING_PROFILE);
    if (CommonLoading* panel = StartPanel())
        panel->Show(CommonLoadType::PLAYER_INFO, 1, loading, 1.0f);
    // The panel is looked up again when the callback runs, since it may be gone by then. The text
    // is captured by value, as OnTap has long returned if the reply comes late.
    const auto done = [loading] {
        if (CommonLoading* panel = StartPanel())
            panel->FinishAllTask(CommonLoadType::PLAYER_INFO, loading, true);
    };
    if (isSelfHead)
        page->ShowDialog_MyInfo(done);
    else
        page->ShowDialog_OtherUserInfo(id, done);
}

}  // namespace twofold
