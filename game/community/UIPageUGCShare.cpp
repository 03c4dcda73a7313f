/*
 * Opens the share menu from two community pages, each handler going through its own root and
 * passing its own share type, and does nothing when that root or its share page is missing.
 */
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/level_ui/UIPageShare.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

void UIPageUGC::OnClickShareMap() {
    UIRootMain* root = UIRootMain::GetInstance();
    if (UIPageShare* share = root ? root->GetPage<UIPageShare>() : nullptr)
        share->ShowShareChanelMenu(ShareType::MAIN_UGCSTAGE);
}

void UIPageUGCInGame::OnClickShare() {
    UIRoot* root = UIRoot::GetInstance();
    if (UIPageShare* share = root ? root->GetPage<UIPageShare>() : nullptr)
        share->ShowShareChanelMenu(ShareType::GAME_UGCSTAGE);
}

}  // namespace twofold
