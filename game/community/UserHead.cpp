#include "game/community/UserHead.h"

namespace twofold {

void UserHead::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

void UserHead::OnTap() {
    // TODO(wire): the own profile for isSelfHead, else ShowDialog_OtherUserInfo(id), with the
    // player profiles.
}

}  // namespace twofold
