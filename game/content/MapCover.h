#pragma once

#include <utility>
#include "engine/core/Component.h"
#include "engine/core/Object.h"

#include "game/content/MapInfo.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace twofold {

// One community level's cover on the community pages; the level picture is the image of its own
// object. The parts the share card reads. TODO(wire): the list behaviour, with the community pages.
class MapCover : public engine::Component {
  public:
    MapCover() = default;
    MapCover(const MapCover& other) = default;
    ENGINE_CLONEABLE(MapCover)

    const MapInfo& GetMapInfo() const { return mapInfo; }
    void SetMapInfo(MapInfo info) { mapInfo = std::move(info); }

    // Scene wiring.
    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textAuthorName;

  private:
    MapInfo mapInfo;
};

}  // namespace twofold
