/*
 * Fills a player row, passing the picture to the enclosing UIPageUGC and the id to the head's
 * UserHead.
 */
#include "game/community/FriendInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"

namespace twofold {

void FriendInfo::SetInfo(int32_t uid, const std::string& head, const std::string& name) {
    userid = uid;
    if (textName) {
        textName->SetRichText(false);
        textName->SetText(name);
    }
    // The id and name are already set by now; only the picture and tap target need the image.
    if (!imageHead) return;
    if (UIPageUGC* page = GetGameObject()->GetComponentInParent<UIPageUGC>())
        page->SetHead(imageHead.Get(), head);
    if (UserHead* userHead = imageHead->GetGameObject()->GetComponent<UserHead>())
        userHead->SetID(uid);
}

}  // namespace twofold
