/*
 * Hands a level to the cover in its slot and shows or hides the slot's check mark. OnCreate has to
 * find the cover before SetMapInfo can pass a level on; without one, SetMapInfo logs a line and
 * leaves the mark alone.
 */
#include "game/community/MapCoverBG.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Image.h"
#include "game/content/MapCover.h"
#include "game/ui/UIUtils.h"

namespace twofold {

void MapCoverBG::OnCreate() {
    engine::GameObject* object = GetGameObject();
    MapCover* cover = object->GetComponent<MapCover>();
    // The children are searched only when the slot's own object has no cover.
    if (!cover) cover = object->GetComponentInChildren<MapCover>(true);
    mapCover = cover;
    if (cover)
        UIUtils::SetPhoneSprite(cover->GetGameObject()->GetComponent<engine::Image>(), "icon_gift");
}

void MapCoverBG::OnShown() {
    UIUtils::SetShown(imageCheck, false);
}

void MapCoverBG::SetMapInfo(const MapInfo& mapInfo) {
    if (!mapCover) {
        engine::Log::Info("11111111122222");
        return;
    }
    mapCover->SetMapInfo(mapInfo);
    UIUtils::SetShown(imageCheck, !mapInfo.is_checked);
}

engine::RectTransform* MapCoverBG::GetRectTransform() const {
    return GetGameObject()->GetRectTransform();
}

}  // namespace twofold
