#include "game/objects/FixedPos.h"

#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void FixedPos::Fixed(float offsetX, float offsetY) {
    offset = {offsetX, offsetY};
    Shift();
}

void FixedPos::OnGameStateEnterRestart() {
    // Community and editor restores leave TV blocks where they stand, so a shift would add up.
    const bool isTV = selfActor && selfActor->IsExistAbility(AbilityType::TV);
    if (isTV && (RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR)) return;
    Shift();
}

void FixedPos::Shift() {
    engine::RectTransform* rect = selfActor ? selfActor->GetRectTransform() : nullptr;
    if (!rect) return;
    const engine::Vector2 pos = UIUtils::GetPosition(rect);
    UIUtils::SetPosition(rect, pos.x + offset.x * MathUtil::GetScreenRatio(), pos.y + offset.y);
}

}  // namespace twofold
