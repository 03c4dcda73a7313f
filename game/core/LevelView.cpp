/*
 * Turns a map record into scene objects and keeps the list of their images. ShowMap clears the old
 * build, creates one object per sprite record through ShowImageBySpriteData, and destroys those
 * that repeat a unique kind on a cell. It announces the result with LevelShown. While the loop
 * runs, caches of layer containers, name lookups and taken cells save repeated searches; they are
 * emptied afterwards. RefreshMap later pairs images with records by index, and GetSpriteData goes
 * the other way, from an actor to a record.
 */
#include "game/core/LevelView.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/content/EventHub.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/SpriteData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ElementHelper.h"
#include "game/core/MathUtil.h"
#include "game/core/StringHelper.h"
#include "game/look/AtlasHelper.h"

namespace twofold {

namespace {

// Drawn from back to front in rising order; the scene builder creates the bands with these same
// values.
constexpr int SORT_BACKGROUND = -100;
constexpr int SORT_ENTITY = -60;
constexpr int SORT_PLAYER = -20;
constexpr int MIRRORED_LASER_MAP = 20;

bool Contains(const std::string& text, const char* part) {
    return text.find(part) != std::string::npos;
}

// At most one of each of these types per cell in a map build.
constexpr AbilityType UNIQUE_PER_CELL[] = {
    AbilityType::PUSHABLE, AbilityType::OBJECTINSIDE, AbilityType::OBJECTSUCCESS,
    AbilityType::PORTAL,   AbilityType::SWITCH,       AbilityType::TRIGGER,
};

// Cells compare by their truncated components.
bool SameCell(engine::Vector3 a, engine::Vector3 b) {
    // Truncation goes towards zero, so 3.2 and 3.9 share cell 3, and -0.5 and 0.5 share cell 0.
    return std::trunc(a.x) == std::trunc(b.x) && std::trunc(a.y) == std::trunc(b.y);
}

// The cell packed so that equal keys mean SameCell; none for a NaN cell, which equals no cell.
std::optional<uint64_t> CellKey(engine::Vector3 cell) {
    // Cell (3, 5) puts the bits of 3.0f in the upper half of the key and those of 5.0f in the
    // lower half.
    const float x = std::trunc(cell.x);
    const float y = std::trunc(cell.y);
    if (std::isnan(x) || std::isnan(y)) return std::nullopt;
    // Adding +0 turns -0 into +0, which compare equal.
    return (uint64_t{std::bit_cast<uint32_t>(x + 0.0f)} << 32) | std::bit_cast<uint32_t>(y + 0.0f);
}

std::string RemoveAll(std::string text, std::string_view marker) {
    // One pass, going on from the cut: without "ab", the text "aabb" becomes "ab", because the
    // newly joined marker starts before that point.
    for (size_t at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        text.erase(at, marker.size());
    return text;
}

engine::Vector3 CellOf(Actor* actor) {
    return MathUtil::GetGirdByImage(actor ? actor->GetImage() : nullptr);
}

// A band is the owner's child until it is moved into the move part.
engine::Canvas* FindBand(engine::GameObject* owner, engine::GameObject* movePart, const char* name,
                         int sortingOrder) {
    engine::GameObject* child = owner->FindChild(name);
    if (!child && movePart) child = movePart->FindChild(name);
    engine::Canvas* band = child ? child->GetComponent<engine::Canvas>() : nullptr;
    if (band) band->SetSortingOrder(sortingOrder);
    return band;
}

}  // namespace

LevelView::~LevelView() {
    // Only the current view clears the pointer, so destroying an older view leaves a newer one in
    // place.
    if (current == this) current = nullptr;
}

void LevelView::SetOwner(engine::GameObject* object) {
    owner = engine::Ref<engine::GameObject>(object);
}

void LevelView::FindBands(engine::GameObject* movePartObject) {
    engine::GameObject* page = owner.Get();
    if (!page) return;
    // Null means no new move part: the one set earlier stays and is still searched, as in the call
    // from ShowMap.
    if (movePartObject) movePart = engine::Ref<engine::GameObject>(movePartObject);
    engine::GameObject* part = movePart.Get();
    // The three fields are overwritten even when a search fails, so a missing band ends up null.
    canvasLayerBackGround = FindBand(page, part, "LayerBackGround", SORT_BACKGROUND);
    canvasLayerEntity = FindBand(page, part, "LayerEntity", SORT_ENTITY);
    canvasPlayer = FindBand(page, part, "LayerPlayer", SORT_PLAYER);
}

void LevelView::MoveBandsTo(engine::GameObject* movePartObject) {
    if (!movePartObject) return;
    movePart = engine::Ref<engine::GameObject>(movePartObject);
    // Local positions kept: the camera scrolls the level by moving that part.
    for (const engine::Ref<engine::Canvas>& band :
         {canvasLayerBackGround, canvasLayerEntity, canvasPlayer}) {
        // Bands already in the move part are skipped, so a repeated call changes nothing.
        if (band && band->GetGameObject()->GetParent() != movePartObject)
            band->GetGameObject()->SetParent(movePartObject, false);
    }
}

bool LevelView::HasBands() const {
    // A single missing band counts as none, which makes ShowMap search for all three again.
    return canvasLayerBackGround && canvasLayerEntity && canvasPlayer;
}

engine::Canvas* LevelView::GetEntityBand() const {
    return canvasLayerEntity.Get();
}

engine::Canvas* LevelView::GetPlayerBand() const {
    return canvasPlayer.Get();
}

void LevelView::ShowMap(const MapData& data) {
    // The argument may be our own record; take it before the old build goes.
    ShowMap(MapData(data));
}

void LevelView::ShowMap(MapData&& data) {
    MapData incoming = std::move(data);
    // A build can run before the owner's first frame (a level read straight after the scene
    // opened), so the bands are looked up here too.
    if (!HasBands()) FindBands(nullptr);

    // Raises the clearing event before mapData is replaced, so its handlers do not meet the new
    // record yet.
    ClearImages();
    mapData = std::move(incoming);

    // X values {3, 7} with Y values {2} give the cells (3, 2) and (7, 0). A record without an X
    // list leaves the stored cells as they are.
    if (mapData->memoryGridPositionsX) {
        const std::vector<int32_t>& xs = *mapData->memoryGridPositionsX;
        const std::vector<int32_t> noYs;
        const std::vector<int32_t>& ys =
            mapData->memoryGridPositionsY ? *mapData->memoryGridPositionsY : noYs;
        std::vector<engine::Vector2> cells;
        cells.reserve(xs.size());
        // A record with fewer Y than X values is outside input: missing rows read as 0.
        for (size_t i = 0; i < xs.size(); ++i)
            cells.push_back(
                {static_cast<float>(xs[i]), static_cast<float>(i < ys.size() ? ys[i] : 0)});
        MapDataUtils::netMapMemoryGridPoss = std::move(cells);
    }

    groundGrids.clear();
    if (mapData->spriteDatas) {
        std::vector<SpriteData>& records = *mapData->spriteDatas;
        // Has to follow ClearImages: the old objects are by then marked for destruction, and that
        // mark is how the index knows to leave them out.
        IndexTakenCells();
        // One growth up front instead of a rehash and a move every few hundred objects.
        allImages.reserve(allImages.size() + records.size());
        // Turns on the container list and the name cache for this loop only. Both are emptied
        // after it, so a later single placement looks things up afresh.
        isKeepingLayerContainers = true;
        ClearNameLooks();
        // The record is passed by reference and may be corrected on the way. A refused object
        // keeps its entry in the image list, because RefreshMap matches entries to records by
        // index.
        for (size_t i = 0; i < records.size(); ++i)
            RefuseDuplicate(ShowImageBySpriteData(records[i], 0));
        isKeepingLayerContainers = false;
        layerContainers.clear();
        ClearNameLooks();
        ClearTakenCells();
    }
    // Decorations attach to ground cells only, which editor builds alone collect.
    if (!groundGrids.empty()) {
        // A second pass, since a decoration's record may come before that of the ground below it.
        for (size_t i = 0; i < allImages.size(); ++i)
            ConectRandomAndFatherGird(allImages[i].Get());
    }
    groundGrids.clear();

    // Raised last, so the handlers find the build complete and the caches empty.
    EventHub::Raise(LevelShown{this});
}

void LevelView::IndexTakenCells() {
    // Each kind takes one bit of a uint8_t, so the table has room for eight kinds at most.
    static_assert(std::size(UNIQUE_PER_CELL) == UNIQUE_TYPE_COUNT);
    ClearTakenCells();
    ActorManager* manager = ActorManager::GetInstance();
    // Seeds the table with actors that are already in the scene and stay there, so the new build
    // cannot double them either.
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        for (const engine::Ref<Actor>& other : manager->GetAbilityActors(UNIQUE_PER_CELL[t])) {
            // The previous build's objects stay listed until the end of the frame; they must not
            // refuse the new build's objects on their cells.
            if (!ActorManager::IsLive(other) || other->GetGameObject()->IsDestroyPending())
                continue;
            // SWITCH is entry 4 of the table, so a switch sets bit 16 on its cell; a trigger on
            // the same cell adds 32, which makes 48.
            if (const auto key = CellKey(CellOf(other.Get())))
                TakenBitsOf(*key) |= static_cast<uint8_t>(1u << t);
        }
    }
}

void LevelView::ClearTakenCells() {
    takenCells = {};
    takenCellsUsed = 0;
}

uint8_t& LevelView::TakenBitsOf(uint64_t key) {
    // Grows before the table is more than half full: 64 slots hold 32 cells, and the call after
    // that doubles it to 128. The free slots this leaves are what ends the search loop below.
    // Growth moves the slots, so a returned reference is good only until the next call.
    if (2 * (takenCellsUsed + 1) > takenCells.size()) {
        std::vector<TakenCell> old = std::move(takenCells);
        takenCells.assign(std::max<size_t>(64, 2 * old.size()), TakenCell{});
        takenCellsUsed = 0;
        for (const TakenCell& cell : old) {
            // The nested call cannot grow the table again, as the old cells fill at most half of
            // the old size and the new one is larger.
            if (cell.bits) TakenBitsOf(cell.key) = cell.bits;
        }
    }
    // The size is a power of two (64, then doubled), so masking with size - 1 wraps the index
    // round.
    const size_t mask = takenCells.size() - 1;
    // Fibonacci hashing: the high bits of the product spread the packed coordinates, whose
    // low bits are mostly alike.
    const int shift = 64 - std::countr_zero(takenCells.size());
    // Linear probing: a slot taken by another key sends the search to the next one, and the first
    // free slot proves that the key is absent.
    for (size_t i = (key * 0x9E3779B97F4A7C15ull) >> shift;; i = (i + 1) & mask) {
        TakenCell& cell = takenCells[i];
        if (cell.bits && cell.key == key) return cell.bits;
        // Zero bits mark a free slot, and this one is already counted as used. The caller
        // therefore has to set a bit through the reference, or the cell would be lost; both
        // callers do.
        if (!cell.bits) {
            cell.key = key;
            ++takenCellsUsed;
            return cell.bits;
        }
    }
}

bool LevelView::RefuseDuplicate(Actor* actor) {
    if (!actor) return false;
    // Collects the actor's unique kinds in the same bit order as the index, so one AND compares
    // them all.
    uint8_t holds = 0;
    for (size_t t = 0; t < UNIQUE_TYPE_COUNT; ++t) {
        if (actor->IsExistAbility(UNIQUE_PER_CELL[t])) holds |= static_cast<uint8_t>(1u << t);
    }
    // Most objects hold none of the kinds: their cell is not worked out.
    if (!holds) return false;
    const auto key = CellKey(CellOf(actor));
    if (!key) return false;
    uint8_t& taken = TakenBitsOf(*key);
    // One shared kind is enough. A cell with 16 (a switch) refuses an actor with 16 or with 48,
    // but accepts one with 32 and then holds 48.
    if (taken & holds) {
        // The object is only marked here and goes at the end of the frame; its entry in allImages
        // stays.
        engine::Destroy(actor->GetGameObject());
        return true;
    }
    taken |= holds;
    return false;
}

// Creates the object for one record, places it, gives it its ability and then adjusts the layer by
// what it can do. It corrects the passed record too: some angles become 0 and the layer may
// change, so a build's mapData holds the corrected values. The offset shifts x by whole cells.
Actor* LevelView::ShowImageBySpriteData(SpriteData& spriteData, int offsetGirdTest) {
    static const std::string NO_NAME;
    // Read before any ability runs: nothing below may rely on the record's name staying put.
    const std::string& name = spriteData.spriteName ? *spriteData.spriteName : NO_NAME;
    // Within a build a name is looked up once; the look is read before any ability runs, which
    // may place further records.
    NameLook afresh;
    // Outside a build the result is stored in the local, so that the reference stays valid to the
    // end of the method.
    const NameLook& look =
        isKeepingLayerContainers ? BuildNameLook(name) : (afresh = WorkOutNameLook(name));
    const bool isThemeW3OrW4 = look.isThemeW3OrW4;
    const bool isLiftsPlatform = look.isLiftsPlatform;
    const int32_t itemIndex = look.itemIndex;
    engine::Image* image = ElementHelper::CreatImage(name);
    engine::GameObject* object = image->GetGameObject();

    image->SetSprite(look.sprite);
    // Needs the sprite, as the size is taken from it.
    ElementHelper::SetNativeSize(image);

    Actor* actor = object->AddComponent<Actor>();
    engine::RectTransform* rect = object->GetRectTransform();
    // The listed container the object went into; null when it was placed by looking up.
    const LayerContainer* placedIn = nullptr;
    // Runs once for the record's layer and again for each override. A container already met in
    // this build is used directly; otherwise SetInParent places the object and the container it
    // chose is remembered.
    auto placeOnLayer = [&](int32_t layer) {
        actor->SetLayer(layer);
        engine::Transform* transform = object->GetTransform();
        placedIn = nullptr;
        for (const LayerContainer& listed : layerContainers) {
            // A container that has died since it was listed is passed over, and the object is
            // placed by looking up instead.
            if (listed.layer != layer || !listed.container) continue;
            transform->SetParent(listed.container.Get(), false);
            placedIn = &listed;
            return;
        }
        engine::Transform* band = GetParentTransform(layer);
        MathUtil::SetInParent(band, transform, layer, false);
        engine::Transform* container = transform->GetParent();
        // Listed only if the object's parent sits directly in the band. An object left elsewhere,
        // or without a band, would teach later objects a wrong container.
        if (isKeepingLayerContainers && band && container && container->GetParent() == band)
            layerContainers.push_back({layer, container, ElementHelper::IsUnturnedUp(container)});
    };
    placeOnLayer(spriteData.layer);

    // In double: a record's position may be any 64-bit value, and the sum must not overflow.
    const double x = static_cast<double>(spriteData.spritePosX) +
                     static_cast<double>(MathUtil::GIRD_LENGTH) * offsetGirdTest;
    // Only x is scaled by the screen ratio; y is taken as it is. RefreshMap repeats this formula,
    // so the two have to change together.
    ElementHelper::SetPosition(rect, {static_cast<float>(x) * MathUtil::GetScreenRatio(),
                                      static_cast<float>(spriteData.spritePosY)});
    if (isLiftsPlatform)
        ElementHelper::SetPosition(rect,
                                   ElementHelper::GetPosition(rect) - engine::Vector2{0.0f, 0.5f});

    // Compared without negating: the record's angle may be the lowest 64-bit value.
    const int64_t a = spriteData.angle;
    // The zero goes into the record as well, not just onto the object.
    if (a == 18 || a == -18 || a == 19 || a == -19) spriteData.angle = 0;
    const float angle = static_cast<float>(spriteData.angle);
    // The shorter way holds only while nothing above the object is turned, which was checked when
    // its container was listed; an object placed by looking up takes the general way.
    if (placedIn && placedIn->isUnturned)
        ElementHelper::SetAngleUnturnedAbove(object->GetTransform(), angle);
    else
        ElementHelper::SetAngle(object->GetTransform(), angle);
    actor->SetAngle(angle);
    actor->SetConfig(spriteData.config.value_or(std::string()));

    // Listed before the ability is added, so ability code that looks through the images already
    // finds this one.
    ListNewImage(image);
    // Layer, position, angle and config are set by now, so an ability can read them as it is
    // added. The layer and event tests below need the abilities and have to stay after this line.
    ItemsData::AddItemScriptOfIndex(itemIndex, actor, ItemsData::Items());
    if (!GameSetting::IS_OPEN_EDITOR) image->SetRaycastTarget(false);

    // Writes the layer into the record as well, so the record agrees with where the object really
    // is.
    auto overrideLayer = [&](int32_t layer) {
        spriteData.layer = layer;
        placeOnLayer(layer);
    };
    // The tests are not exclusive and the last match wins: an actor that is both PUSHABLE and
    // SWITCH goes to -45 first and ends on -50.
    if (actor->IsExistAbility(AbilityType::BIRD)) overrideLayer(-16);
    if (actor->IsExistAbility(AbilityType::PUSHABLE)) overrideLayer(-45);
    if (actor->IsExistAbility(AbilityType::CUBEINSIDE) ||
        actor->IsExistAbility(AbilityType::GRASS) || actor->IsExistAbility(AbilityType::TV) ||
        actor->IsExistAbility(AbilityType::SWITCH)) {
        overrideLayer(-50);
    }

    if (!actor->IsExistAbility(AbilityType::WATER) &&
        !actor->IsExistAbility(AbilityType::BIGGROUND) && !isThemeW3OrW4) {
        ActorManager::EnsureMyAttribute(object);
    }
    if (isThemeW3OrW4) image->SetRaycastTarget(false);

    // A PRESSSWITCHBASE counts as a switch here, but an actor that also has PRESSSWITCH raises no
    // event.
    const bool hasSwitchOrTrigger = actor->IsExistAbility(AbilityType::SWITCH) ||
                                    actor->IsExistAbility(AbilityType::TRIGGER) ||
                                    actor->IsExistAbility(AbilityType::PRESSSWITCHBASE);
    if (hasSwitchOrTrigger && !actor->IsExistAbility(AbilityType::PRESSSWITCH))
        EventHub::Raise(SwitchTriggerPlaced{actor});

    // Collected for the decoration pass at the end of ShowMap, which is skipped when this list is
    // empty.
    if (GameSetting::IS_OPEN_EDITOR && actor->IsExistAbility(AbilityType::GROUND)) {
        const engine::Vector3 cell = CellOf(actor);
        groundGrids.emplace_back(actor, engine::Vector2{cell.x, cell.y});
    }

    // A special case for one laser on one map: it has to stand on cell (20, 5) after truncation,
    // and other lasers on that map stay as they are.
    if (mapData && mapData->mapID == MIRRORED_LASER_MAP &&
        actor->IsExistAbility(AbilityType::LASER) &&
        SameCell(CellOf(actor), engine::Vector3{20.0f, 5.0f, 0.0f})) {
        ElementHelper::SetMirror(rect, true);
    }
    return actor;
}

// The result depends on the name alone, which is what allows a build to reuse it for later records
// of the same name.
LevelView::NameLook LevelView::WorkOutNameLook(const std::string& name) {
    NameLook look;
    look.itemIndex = ItemsData::GetIndexOfItem(name, ItemsData::Items());
    look.sprite = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name);
    look.isThemeW3OrW4 = Contains(name, "w3_") || Contains(name, "w4_");
    look.isLiftsPlatform = Contains(name, "lifts_platform");
    return look;
}

const LevelView::NameLook& LevelView::BuildNameLook(const std::string& name) {
    const size_t n = name.size();
    const auto letter = [&name](size_t i) { return static_cast<unsigned char>(name[i]); };
    // A cheap slot number from the length and the first, middle and last letter: "w3_a" gives 4*7
    // + 119*3 + 95*5 + 97 = 957, then the remainder by the table size. The empty name has no
    // letters to read and takes slot 0.
    const size_t key = n == 0 ? 0
                              : (n * 7 + letter(0) * 3 + letter(n / 2) * 5 + letter(n - 1)) %
                                    recentNameLooks.size();
    RecentNameLook& recent = recentNameLooks[key];
    // Different names can share a slot, so the whole name is compared; on a mismatch the map
    // answers and the slot passes to the new name.
    if (recent.name && *recent.name == name) return *recent.look;
    auto it = buildNameLooks.find(std::string_view(name));
    if (it == buildNameLooks.end()) it = buildNameLooks.emplace(name, WorkOutNameLook(name)).first;
    // Map nodes stay where they are while the map grows.
    recent = {&it->first, &it->second};
    return it->second;
}

void LevelView::ClearNameLooks() {
    // The recent entries point into the map's nodes, so the two are emptied together; one left
    // over would point at freed memory.
    recentNameLooks.fill({});
    buildNameLooks.clear();
}

SpriteData LevelView::GetSpriteData(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor) return {};
    return GetSpriteData(actor);
}

SpriteData LevelView::GetSpriteData(Actor* actor) {
    SpriteData data;
    if (!actor) return data;
    // Ground and stone take their name from the sprite shown, without the clone marker; other
    // actors take it from the object's name.
    if (actor->IsExistAbility(AbilityType::GROUND) || actor->IsExistAbility(AbilityType::STONE)) {
        const engine::Image* image = actor->GetImage();
        const auto& sprite = image ? image->GetSprite() : nullptr;
        data.spriteName = RemoveAll(sprite ? sprite->name : std::string(), StringHelper::StrClone);
    } else {
        const engine::GameObject* object = actor->GetGameObject();
        data.spriteName = object ? object->GetName() : std::string();
    }
    data.layer = actor->GetLayer();

    const engine::Vector2 pos = ElementHelper::GetPosition(actor->GetRectTransform());
    const double x = pos.x;
    const double y = pos.y;
    // Truncates towards zero: 12.7 is stored as 12 and -3.7 as -3.
    data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x);
    data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y);
    constexpr double G = MathUtil::GIRD_LENGTH;
    if (Actor::AbilityList* abilities = actor->GetAllAbilities()) {
        // The first matching ability in the list decides. The shift starts from the untruncated
        // position: half a cell left and half down for PORTAL and TV, half left and a quarter down
        // for ELEVATOR.
        for (const auto& ability : *abilities) {
            const AbilityType type = ability->abilityType;
            if (type == AbilityType::PORTAL || type == AbilityType::TV) {
                data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x - G * 0.5);
                data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y - G * 0.5);
                break;
            }
            if (type == AbilityType::ELEVATOR) {
                data.spritePosX = engine::Mathf::TruncToInt<int64_t>(x - G * 0.5);
                data.spritePosY = engine::Mathf::TruncToInt<int64_t>(y - G * 0.25);
                break;
            }
        }
    }
    data.config = actor->GetConfig();
    data.angle = engine::Mathf::TruncToInt<int64_t>(actor->GetAngle());
    return data;
}

std::vector<engine::GameObject*> LevelView::ObjectsOf(
    const std::vector<engine::Ref<engine::Image>>& images) {
    std::vector<engine::GameObject*> objects;
    objects.reserve(images.size());
    for (const engine::Ref<engine::Image>& image : images) {
        // Dead entries are left out, so the result can be shorter than the list.
        if (engine::Image* live = image.Get()) objects.push_back(live->GetGameObject());
    }
    return objects;
}

void LevelView::ClearImages() {
    // Raised before anything is destroyed, so handlers can still reach the selected objects, and
    // also when the view has no images.
    EventHub::Raise(LevelViewClearing{this});
    if (allImages.empty()) return;
    engine::DestroyAll(ObjectsOf(allImages));
    // Its actors stay listed until the frame ends; the next build's level bounds skip them.
    ActorManager::GetInstance()->MarkListedLeaving();
    allImages.clear();
    // The lookup set, its count and its flag return to the empty state along with the list, so the
    // next SyncListedImages has nothing to rebuild.
    listedImages.clear();
    listedImagesCount = 0;
    isListedImagesBehind = false;
}

void LevelView::ConectRandomAndFatherGird(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    Actor* actor = object ? object->GetComponent<Actor>() : nullptr;
    if (!actor || !actor->IsExistAbility(AbilityType::RandomThing)) return;
    const engine::Vector3 cell = MathUtil::GetGirdByImage(image);
    // The cell directly below: a decoration on (4, 3) attaches to ground on (4, 2).
    const engine::Vector3 below{cell.x, cell.y - 1.0f, 0.0f};
    for (const auto& [ground, groundCell] : groundGrids) {
        if (!ActorManager::IsLive(ground)) continue;
        if (!SameCell({groundCell.x, groundCell.y, 0.0f}, below)) continue;
        actor->SetParentActor(ground.Get());
        ground->GetListChildren().push_back(actor);
    }
}

void LevelView::RefreshMap() {
    if (allImages.empty()) return;
    // In these two cases the reset is left to GameDataController, and the records here are not
    // used.
    const bool isEditorTestPlay = GameSetting::IS_OPEN_EDITOR && RunMode::isPlayingFromEditor;
    if (isEditorTestPlay || MapDataUtils::IsNetworkMap(GetCurMapID())) {
        GameDataController::GetInstance()->RefreshMapInEditorWithoutLoadedMap();
        return;
    }
    if (!mapData || !mapData->spriteDatas) return;
    const std::vector<SpriteData>& records = *mapData->spriteDatas;
    // The shorter of the two sets the limit, so images beyond the last record stay where they are.
    const size_t count = std::min(records.size(), allImages.size());
    for (size_t i = 0; i < count; ++i) {
        engine::Image* image = allImages[i].Get();
        // A refused duplicate leaves a dead slot; the slots after it still match their records.
        if (!image || !image->GetGameObject() || image->GetGameObject()->IsDestroyPending())
            continue;
        // Objects are shown again and moved back to their record's place; they are not rebuilt,
        // and the angle and layer are not touched here.
        if (Actor* actor = image->GetGameObject()->GetComponent<Actor>()) actor->ShowGameObject();
        ElementHelper::SetPosition(
            image->GetGameObject()->GetRectTransform(),
            static_cast<float>(records[i].spritePosX) * MathUtil::GetScreenRatio(),
            static_cast<float>(records[i].spritePosY));
    }
}

void LevelView::SyncListedImages() {
    // The count catches entries added or removed directly through GetImagesList, and the flag
    // catches those listed during a build.
    if (!isListedImagesBehind && listedImagesCount == allImages.size()) return;
    listedImages.clear();
    listedImages.reserve(allImages.size());
    for (const engine::Ref<engine::Image>& entry : allImages) {
        if (engine::Image* listed = entry.Get()) listedImages.insert(listed->Handle().get());
    }
    listedImagesCount = allImages.size();
    isListedImagesBehind = false;
}

void LevelView::AddImagesList(engine::Image* image) {
    if (!image) return;
    SyncListedImages();
    // A hit is confirmed by the scan: an entry replaced through GetImagesList can leave a stale
    // handle behind.
    const bool listed = listedImages.contains(image->Handle().get()) &&
                        std::any_of(allImages.begin(), allImages.end(),
                                    [image](const auto& entry) { return entry.Get() == image; });
    if (listed) return;
    allImages.emplace_back(image);
    listedImages.insert(image->Handle().get());
    // Kept equal to the list's size, or the next call would take the difference for an outside
    // edit and rebuild the whole set.
    listedImagesCount = allImages.size();
}

void LevelView::ListNewImage(engine::Image* image) {
    // A build lists its images without hashing them: the set is brought up to date once, when
    // AddImagesList or RemoveImagesList next needs it.
    allImages.emplace_back(image);
    isListedImagesBehind = true;
}

void LevelView::RemoveImagesList(engine::Image* image) {
    if (!image) return;
    SyncListedImages();
    auto it = std::find_if(allImages.begin(), allImages.end(),
                           [image](const auto& entry) { return entry.Get() == image; });
    if (it == allImages.end()) return;
    // Removes only the first entry for the image; the set forgets it once no other entry is left.
    allImages.erase(it);
    // A list edited through GetImagesList may hold the image twice.
    if (std::none_of(allImages.begin(), allImages.end(),
                     [image](const auto& entry) { return entry.Get() == image; }))
        listedImages.erase(image->Handle().get());
    listedImagesCount = allImages.size();
}

engine::Transform* LevelView::GetParentTransform(int layer) const {
    engine::Canvas* band = nullptr;
    // A layer type without a case leaves the band null, and so does a band not found yet; callers
    // have to expect a null result.
    switch (MathUtil::GetLayerType(layer)) {
        case LayerType::BACKGROUND:
            band = canvasLayerBackGround.Get();
            break;
        case LayerType::ENTITY:
            band = canvasLayerEntity.Get();
            break;
        case LayerType::PLAYER:
            band = canvasPlayer.Get();
            break;
    }
    return band ? band->GetTransform() : nullptr;
}

int LevelView::GetCurMapID() const {
    // Without a map the view answers as map 1, and the home, town and scene queries below build on
    // that.
    return mapData ? static_cast<int>(mapData->mapID) : 1;
}

bool LevelView::IsCurMapIsHome() const {
    return GetCurMapID() == MapDataUtils::GetHomeMapID();
}

bool LevelView::IsCurIsTownMap() const {
    return GetCurMapID() == MapDataUtils::GetTownMapID();
}

int LevelView::GetSceneIndex() const {
    return MapDataUtils::GetSceneIndex(GetCurMapID());
}

int LevelView::GetCurMapMemoryCount() const {
    // The editor's own count during its test play.
    if (RunMode::isPlayingFromEditor) return RunMode::editorMemoryCount;
    if (!mapData) return 0;
    // A stored -1 reads as 0, so callers do not meet the negative value.
    return mapData->memoryCount == -1 ? 0 : mapData->memoryCount;
}

engine::BoxCollider2D* LevelView::GetColliderRight() const {
    const engine::GameObject* object = owner.Get();
    // Found by name on each call, as no reference is kept; null without an owner or when the wall
    // is missing.
    engine::GameObject* child = object ? object->FindChild("ColliderRight") : nullptr;
    return child ? child->GetComponent<engine::BoxCollider2D>() : nullptr;
}

}  // namespace twofold
