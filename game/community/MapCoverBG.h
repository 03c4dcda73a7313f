#pragma once

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/content/MapInfo.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace twofold {

class MapCover;

// A grid slot of the community lists: it carries a cover among its children and marks a level
// that has not passed the server's check.
class MapCoverBG : public engine::Component {
  public:
    MapCoverBG() = default;
    MapCoverBG(const MapCoverBG& other) = default;
    ENGINE_CLONEABLE(MapCoverBG)

    // Finds the slot's cover and puts the gift picture on it until a picture arrives.
    void OnCreate() override;
    // The check mark hides each time the slot shows again.
    void OnShown() override;
    void SetMapInfo(const MapInfo& mapInfo);
    engine::RectTransform* GetRectTransform() const;
    MapCover* GetMapCover() const { return mapCover.Get(); }

    // Shown for a level whose is_checked is false; may be absent.
    engine::Ref<engine::Image> imageCheck;

  private:
    engine::Ref<MapCover> mapCover;
};

}  // namespace twofold
