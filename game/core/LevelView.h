#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/content/MapData.h"
#include "game/content/ShownLevel.h"

namespace engine {
class BoxCollider2D;
class Canvas;
class GameObject;
class Image;
class Transform;
struct Sprite;
}  // namespace engine

namespace twofold {

class Actor;
struct SpriteData;

// The level as built from its map record: the record's copy, the three drawing bands with their
// layer containers, and the list of the images the build made. Answers what the game asks about
// the shown level (map id, memory-point allowance, the band of a drawing layer). The level page
// holds one and makes it the current one while the game scene runs; the editor can build with
// one too. When a build is over it raises LevelShown, so that its owner can dress the level.
// The current view is also the ShownLevel lower folders ask. Main thread only.
class LevelView : public ShownLevel {
  public:
    LevelView() = default;
    // A copy is unbuilt (no map, no images, no bands) and belongs to no object.
    LevelView(const LevelView&) {}
    LevelView& operator=(const LevelView&) = delete;
    ~LevelView() override;

    // The view of the level page of the running game scene; null while there is none.
    static LevelView* Current() { return current; }
    static void SetCurrent(LevelView* view) {
        current = view;
        ShownLevel::SetCurrent(view);
    }
    // Forgets a current view that belongs to no object. The view of a page still alive stays
    // current (the process state can be reset while a level is open); a view that goes stops
    // being current on its own.
    static void ResetToDefaults() {
        if (current && !current->GetOwner()) current = nullptr;
    }

    // The object whose children "LayerBackGround", "LayerEntity" and "LayerPlayer" (sorting
    // orders -100, -60, -20) are the bands.
    void SetOwner(engine::GameObject* owner);
    engine::GameObject* GetOwner() const { return owner.Get(); }
    // Finds the bands among the owner's children or, once moved, among movePart's (the level
    // camera's scrolled container; null when there is none yet).
    void FindBands(engine::GameObject* movePart);
    // Moves the bands, local positions kept, into movePart.
    void MoveBandsTo(engine::GameObject* movePart);
    bool HasBands() const;
    engine::Canvas* GetEntityBand() const;
    engine::Canvas* GetPlayerBand() const;

    // Builds the whole level from the map record (destroys the previous build first). The view
    // keeps its own copy of the record, which the build changes (angles, layer overrides). A view
    // without bands still builds every object, but leaves it a root of the scene at its anchored
    // position.
    void ShowMap(const MapData& mapData);
    // The same, keeping the given record instead of a copy of it.
    void ShowMap(MapData&& mapData);
    // Builds one placed object; offsetGirdTest shifts it by whole cells. May change the record
    // (angle, layer overrides), as stored maps expect. Never null.
    Actor* ShowImageBySpriteData(SpriteData& spriteData, int offsetGirdTest);
    // Destroys every object of the image list that still exists and empties the list.
    void ClearImages();
    // Ties a decoration to the ground pieces of the cell below it (editor builds only).
    void ConectRandomAndFatherGird(engine::Image* image);
    // Puts a restarted level's objects back at their map positions: image i belongs to record
    // i; slots whose image was destroyed (refused duplicates) are skipped.
    void RefreshMap();
    void OnEditorClear() { mapData.reset(); }

    std::vector<engine::Ref<engine::Image>>& GetImagesList() { return allImages; }
    void AddImagesList(engine::Image* image);
    void RemoveImagesList(engine::Image* image);
    void ClearImagesList() { allImages.clear(); }

    // The canvas transform of the band of a drawing layer (background < -60 <= entity < -20 <=
    // player); null while the view has no such band.
    engine::Transform* GetParentTransform(int layer) const;

    const std::optional<MapData>& GetMapData() const { return mapData; }
    bool IsExistMapData() const { return mapData.has_value(); }
    // Map id of the shown map; 1 while none is shown.
    int GetCurMapID() const override;
    bool IsCurMapIsHome() const;
    bool IsCurIsTownMap() const;
    // Backdrop scene index (0..9) of the shown map.
    int GetSceneIndex() const;
    // Memory points the shown map allows (the editor's count in an editor test play).
    int GetCurMapMemoryCount() const override;
    // Changes the shown map's memory-point allowance; nothing without a map.
    void SetCurMapMemoryCount(int count) {
        if (mapData) mapData->memoryCount = count;
    }

    // The scene-to-record step (the editor saves with it). The record of the actor on the image's
    // object; a default record without one.
    static SpriteData GetSpriteData(engine::Image* image);
    // Name (GROUND and STONE: the shown sprite's name without "(Clone)"; others: the object's
    // name), layer, anchored position and angle truncated toward zero, config. The first of a
    // PORTAL, TV or ELEVATOR ability moves the position from the image centre to the object's
    // stored origin: half a cell left and down (ELEVATOR: a quarter cell down).
    static SpriteData GetSpriteData(Actor* actor);

    // The objects of the live images, in list order, for one batched Destroy.
    static std::vector<engine::GameObject*> ObjectsOf(
        const std::vector<engine::Ref<engine::Image>>& images);

    // The level's right border: the owner's child "ColliderRight"; null without one.
    engine::BoxCollider2D* GetColliderRight() const;

  protected:
    // The same rule as ResetToDefaults, so that both current views stay one.
    bool IsKeptOverReset() const override { return GetOwner() != nullptr; }

  private:
    static inline LevelView* current = nullptr;
    TWOFOLD_REGISTER_RESET(LevelView, Statics, &LevelView::ResetToDefaults);

    // The duplicate rule of a map build: true when the actor was refused (its object destroyed).
    // Needs the cells indexed by IndexTakenCells for this build.
    bool RefuseDuplicate(Actor* actor);
    // Indexes the cells that live registered actors of the unique-per-cell types already hold.
    void IndexTakenCells();
    // Brings listedImages in line with allImages after a change made through GetImagesList.
    void SyncListedImages();
    // AddImagesList for an image made just now, which cannot be listed yet; leaves the set behind.
    void ListNewImage(engine::Image* image);

    engine::Ref<engine::GameObject> owner;
    engine::Ref<engine::GameObject> movePart;
    std::vector<engine::Ref<engine::Image>> allImages;
    // Handles of the live listed images, so that listing an image needs no scan; in line with
    // allImages while listedImagesCount equals its size and no image was listed since.
    std::unordered_set<const engine::ObjectHandle*> listedImages;
    size_t listedImagesCount = 0;
    bool isListedImagesBehind = false;
    // During ShowMap: the cells (packed truncated coordinates) that an accepted actor of a
    // unique-per-cell type holds, with a bit per type held there. An open-addressed table
    // (see TakenBitsOf), at most half full, as a build of thousands of boxes would otherwise
    // make a set node for each.
    static constexpr size_t UNIQUE_TYPE_COUNT = 6;
    struct TakenCell {
        uint64_t key = 0;
        uint8_t bits = 0;  // none: a free slot
    };
    std::vector<TakenCell> takenCells;
    size_t takenCellsUsed = 0;
    // The type bits taken on the cell `key`; a free slot for it is claimed when none is, and the
    // caller sets a bit in it before the next call (a slot without bits reads as free).
    uint8_t& TakenBitsOf(uint64_t key);
    void ClearTakenCells();
    engine::Ref<engine::Canvas> canvasLayerBackGround;
    engine::Ref<engine::Canvas> canvasLayerEntity;
    engine::Ref<engine::Canvas> canvasPlayer;
    std::optional<MapData> mapData;
    // Ground actors and their cells, filled during editor builds only.
    std::vector<std::pair<engine::Ref<Actor>, engine::Vector2>> groundGrids;
    // During ShowMap's record pass: the container each layer's objects went into, so that the
    // next object of that layer is put there without looking it up by name.
    struct LayerContainer {
        int32_t layer = 0;
        engine::Ref<engine::Transform> container;
        // Neither it nor anything above it was turned when it was listed; nothing turns a
        // band or a container during a build.
        bool isUnturned = false;
    };
    std::vector<LayerContainer> layerContainers;
    bool isKeepingLayerContainers = false;
    // What a record's name decides, worked out once per distinct name during ShowMap's record
    // pass: the catalogue row, the scene sprite and the name's theme tests.
    struct NameLook {
        int32_t itemIndex = -1;
        std::shared_ptr<const engine::Sprite> sprite;
        bool isThemeW3OrW4 = false;
        bool isLiftsPlatform = false;
    };
    struct NameLookHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, NameLook, NameLookHash, std::equal_to<>> buildNameLooks;
    // In front of buildNameLooks: per cheap key of a name (its length, end and middle letters), the
    // entry last found for it. Names repeat, so most records find theirs with one compare and
    // no hash; a key's other names go on to the map.
    struct RecentNameLook {
        const std::string* name = nullptr;
        const NameLook* look = nullptr;
    };
    std::array<RecentNameLook, 64> recentNameLooks{};
    static NameLook WorkOutNameLook(const std::string& name);
    // The look for `name` from buildNameLooks, worked out on the name's first record.
    const NameLook& BuildNameLook(const std::string& name);
    // Forgets every look of the build.
    void ClearNameLooks();
};

}  // namespace twofold
