#include "game/editor/UIPageEditor.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <set>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/TransformChanges.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameSetting.h"
#include "game/content/ItemsData.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/ElementHelper.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/ListedCells.h"
#include "game/editor/MyDragBG.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/editor/UIPageItem.h"
#include "game/flow/GameController.h"
#include "game/look/AtlasHelper.h"
#include "game/objects/FixedPos.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantStone.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr const char* GROUND_PREFIX = "cube_a_";
constexpr const char* STONE_PREFIX = "cube_b_";
constexpr const char* STONE_MARK = "cube_b";
constexpr const char* NO_DECORATION = "nullRamdom";
constexpr int VARIANT_COUNT = 4;
// Decorations per tile: 0 up to this, exclusive.
constexpr int DECORATION_DRAWS = 3;
constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px
constexpr float HALF_CELL = CELL * 0.5f;                           // px
// Only the first object of each of these names is saved: the eagle, the inside object, the
// success object and the portal.
constexpr std::array<std::string_view, 4> ONE_PER_LEVEL_NAMES = {"eg_01", "chip_a_01", "chip_b_01",
                                                                 "space_cracks_01"};
// The kinds of which a level holds one object, in the order they are looked for.
constexpr std::array<AbilityType, 4> ONE_PER_LEVEL_KINDS = {
    AbilityType::OBJECTINSIDE, AbilityType::OBJECTSUCCESS, AbilityType::PORTAL, AbilityType::EAGLE};

UIPageEditorPhone* PhonePage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUiPageEditorPhone() : nullptr;
}

// The theme the phone page edits; 0 without one.
int Topic() {
    const UIPageEditorPhone* phone = PhonePage();
    return phone ? phone->topicIndex : 0;
}

// The shown sprite's name without "(Clone)"; empty without a sprite.
std::string SpriteName(Actor* actor) {
    engine::Image* image = actor ? actor->GetImage() : nullptr;
    const auto& sprite = image ? image->GetSprite() : nullptr;
    return sprite ? AtlasHelper::StripClone(sprite->name) : std::string();
}

// The sprite's name without the copy marks holds `mark`; a name without "(" has none to cut.
bool SpriteNameHas(Actor* actor, std::string_view mark) {
    engine::Image* image = actor ? actor->GetImage() : nullptr;
    const auto& sprite = image ? image->GetSprite() : nullptr;
    if (!sprite) return std::string_view().find(mark) != std::string_view::npos;
    if (sprite->name.find('(') == std::string::npos)
        return sprite->name.find(mark) != std::string::npos;
    return AtlasHelper::StripClone(sprite->name).find(mark) != std::string::npos;
}

bool IsStoneTile(Actor* actor) {
    return actor->IsExistAbility(AbilityType::STONE) && SpriteNameHas(actor, STONE_MARK);
}

// Tiles that carry decorations: stone tiles of the "cube_b" family and every ground tile.
bool IsDecoratedTile(Actor* actor) {
    return IsStoneTile(actor) || actor->IsExistAbility(AbilityType::GROUND);
}

Actor* ActorOf(const engine::Ref<engine::Image>& entry) {
    engine::Image* image = entry.Get();
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    return object ? object->GetComponent<Actor>() : nullptr;
}

// The live actors of a registry list, taken before the walk changes anything.
std::vector<Actor*> LiveActors(AbilityType type) {
    std::vector<Actor*> actors;
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type))
        if (ActorManager::IsLive(entry)) actors.push_back(entry.Get());
    return actors;
}

// One family's tile pictures of a theme (prefix + 4 * topic + variant), for a pass over many
// tiles: each variant's sprite is looked up once, when the first tile with a picture needs it,
// where Actor::SetSprite would look it up for every tile.
class TilePictures {
  public:
    TilePictures(const char* prefix, int topic) : prefix(prefix), topic(topic) {}
    // Actor::SetSprite of the variant (1 to VARIANT_COUNT).
    void Show(Actor* tile, int variant) {
        if (variant < 1 || variant > VARIANT_COUNT) {
            tile->SetSprite(AtlasTpye::SCENE, Name(variant));
            return;
        }
        engine::Image* image = tile->GetImage();
        if (!image) return;
        std::optional<AtlasHelper::SpritePtr>& sprite = sprites[static_cast<size_t>(variant)];
        if (!sprite)
            sprite = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, Name(variant));
        image->SetSprite(*sprite);
        ElementHelper::SetNativeSize(image);
    }

    // The sprite Show gives the variant; null outside 1 to VARIANT_COUNT.
    const engine::Sprite* Picture(int variant) {
        if (variant < 1 || variant > VARIANT_COUNT) return nullptr;
        std::optional<AtlasHelper::SpritePtr>& sprite = sprites[static_cast<size_t>(variant)];
        if (!sprite)
            sprite = AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, Name(variant));
        return sprite->get();
    }

  private:
    std::string Name(int variant) const {
        return prefix + std::to_string(VARIANT_COUNT * topic + variant);
    }
    const char* prefix;
    int topic;
    std::array<std::optional<AtlasHelper::SpritePtr>, VARIANT_COUNT + 1> sprites;
};

int RandomStoneVariant() {
    return engine::Random::Shared().Range(1, VARIANT_COUNT + 1);
}

void RandomiseStone(Actor* actor, int topic) {
    const int r = RandomStoneVariant();
    actor->SetSprite(AtlasTpye::SCENE, STONE_PREFIX + std::to_string(VARIANT_COUNT * topic + r));
}

// A ground tile's variant: 1 alone, 2 with a right neighbour only, 3 with both, 4 with a left
// neighbour only.
int GroundVariant(bool hasLeft, bool hasRight) {
    return hasLeft ? (hasRight ? 3 : 4) : (hasRight ? 2 : 1);
}

// The cell (column, row) of a tile as MathUtil's neighbour tests truncate it.
std::pair<int32_t, int32_t> TileCell(Actor* tile) {
    const engine::Vector3 cell = MathUtil::GetGirdByImage(tile->GetImage());
    return {engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y)};
}

// A set of cells for one pass over the level's tiles: open addressing with linear probing, at
// most half full, no node per cell.
class CellSet {
  public:
    explicit CellSet(size_t count) {
        size_t capacity = 16;
        while (capacity < 2 * count)
            capacity *= 2;
        keys.resize(capacity);
        used.resize(capacity);
    }
    void Insert(int32_t column, int32_t row) {
        const uint64_t key = Key(column, row);
        size_t at = SlotOf(key);
        while (used[at] && keys[at] != key)
            at = (at + 1) & (keys.size() - 1);
        keys[at] = key;
        used[at] = 1;
    }
    // Columns may lie one past the int range (a neighbour of a clamped cell): never in the set.
    bool Has(int64_t column, int64_t row) const {
        if (column < std::numeric_limits<int32_t>::min() ||
            column > std::numeric_limits<int32_t>::max())
            return false;
        const uint64_t key = Key(static_cast<int32_t>(column), static_cast<int32_t>(row));
        for (size_t at = SlotOf(key); used[at]; at = (at + 1) & (keys.size() - 1))
            if (keys[at] == key) return true;
        return false;
    }

  private:
    static uint64_t Key(int32_t column, int32_t row) {
        return static_cast<uint64_t>(static_cast<uint32_t>(column)) << 32 |
               static_cast<uint32_t>(row);
    }
    size_t SlotOf(uint64_t key) const {
        // A multiplicative hash; the high bits are the well mixed ones.
        return static_cast<size_t>((key * 0x9E3779B97F4A7C15ull) >> 32) & (keys.size() - 1);
    }
    std::vector<uint64_t> keys;
    std::vector<uint8_t> used;
};

// The latest change count of the shape (size, scale, turn, parent) of a transform's holders, for
// many tiles in a row: the tiles of a level share a few holders, and the holders' stamps are
// looked up once for each run of tiles under the same one.
class HolderStamps {
  public:
    uint64_t Of(const engine::Transform* parent) {
        if (!isKnown || parent != holder) {
            holder = parent;
            stamp = 0;
            for (const engine::Transform* p = parent; p; p = p->GetParent())
                stamp = std::max(stamp, engine::TransformChanges::ShapeStamp(*p));
            isKnown = true;
        }
        return stamp;
    }

  private:
    const engine::Transform* holder = nullptr;
    uint64_t stamp = 0;
    bool isKnown = false;
};

// The ground list as the latest re-tile of the whole ground saw it, each tile with the variant it
// works out to (the entry's note) and the picture the pass gave it (its mark, and when). Never
// destroyed: it holds handles, which may outlive the scene.
ListedCells& LastGroundPass() {
    static auto* pass = new ListedCells();
    return *pass;
}
// What the latest re-tile knew when it ended, so that the next can tell that nothing it reads
// changed and leave every tile as it is.
struct GroundPassEnd {
    uint64_t pictures = 0;  // engine::Image::PictureChanges(); 0 before the first pass
    uint64_t global = 0;    // TransformChanges::GlobalStamp() through the pass
    int topic = 0;
    std::array<const engine::Sprite*, VARIANT_COUNT + 1> shown{};  // Picture of each variant
    // Every live tile would have been left alone by one more pass run at once.
    bool isSettled = false;
    // The tiles' holders, each with the earliest mark of a tile under it.
    std::vector<std::pair<const engine::Transform*, uint64_t>> holders;
};
constexpr size_t SETTLED_HOLDERS = 16;
GroundPassEnd& LastGroundPassEnd() {
    static auto* end = new GroundPassEnd();
    return *end;
}
TWOFOLD_REGISTER_RESET(EditorGroundPass, Statics, [] {
    LastGroundPass() = ListedCells();
    LastGroundPassEnd() = GroundPassEnd();
});

// Plants and stone details pick one of their variants.
void RandomiseDecorationLook(Actor* actor) {
    if (actor->IsExistAbility(AbilityType::PLANT)) {
        if (Plant* plant = actor->GetAbility<Plant>(AbilityType::PLANT)) plant->SetRandomSprite();
    } else if (actor->IsExistAbility(AbilityType::PLANTSTONE)) {
        if (auto* stone = actor->GetAbility<PlantStone>(AbilityType::PLANTSTONE))
            stone->SetRandomSprite();
    }
}

// A new root image named `name` showing the scene sprite of that name at its native size, with
// an actor on it.
Actor* CreatSceneActor(const std::string& name) {
    engine::Image* image = UIUtils::CreatImage();
    engine::GameObject* object = image->GetGameObject();
    object->SetName(name);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, name));
    UIUtils::SetNativeSize(image);
    return object->AddComponent<Actor>();
}

}  // namespace

void UIPageEditor::InitPage() {
    UIPage::InitPage();
    engine::GameObject* object = GetGameObject();
    uiPageItem = engine::Ref<UIPageItem>(object->GetComponentInChildren<UIPageItem>(true));
    ownImages.clear();
    images = &ownImages;
    engine::GameObject* bg = object->FindChild("ImageBG");
    imageBg =
        engine::Ref<engine::Image>(bg ? bg->GetComponentInChildren<engine::Image>(true) : nullptr);
    if (imageBg) imageBg->GetGameObject()->SetActive(false);
    if (uiPageItem) uiPageItem->Close();
    if (!GameSetting::IS_OPEN_EDITOR || GameSetting::IS_USE_FOR_PHONE_EDITOR) Close();
}

UIPageItem* UIPageEditor::GetUIPageItem() const {
    return uiPageItem.Get();
}

engine::Image* UIPageEditor::GetImageBg() const {
    return imageBg.Get();
}

void UIPageEditor::SetCurSpriteName(std::string_view spriteName) {
    if (spriteName.find("Clone") != std::string_view::npos) {
        const size_t bracket = spriteName.find('(');
        if (bracket != std::string_view::npos) spriteName = spriteName.substr(0, bracket);
    }
    curSpriteName = spriteName;
    if (imageBg) imageBg->GetGameObject()->SetActive(true);
}

void UIPageEditor::CloseUIPageItem() {
    if (textOpenEditor) textOpenEditor->SetText("Open");
    if (uiPageItem) uiPageItem->Close();
    if (engine::Canvas* c = GetCanvas()) c->SetSortingOrder(UIUtils::UIPageSceneSortLayer - 1);
}

Actor* UIPageEditor::AddSpriteInScene(float x, float y) {
    if (curSpriteName.empty()) return nullptr;
    const std::string s = curSpriteName;
    Actor* actor = CreatSceneActor(s);
    engine::Image* image = actor->GetImage();
    engine::GameObject* object = actor->GetGameObject();
    AddImage(image);
    ItemsData::SetItemLayer(s, actor, ItemsData::Items());
    UIUtils::SetPosition(object->GetRectTransform(), x, y);
    // The abilities' addition hooks run here: multi-cell kinds shift themselves already.
    ItemsData::AddItemScript(s, actor, ItemsData::Items());
    ActorManager::EnsureMyAttribute(object);
    RandomiseDecorationLook(actor);

    const bool hasSwitchOrTrigger = actor->IsExistAbility(AbilityType::SWITCH) ||
                                    actor->IsExistAbility(AbilityType::TRIGGER) ||
                                    actor->IsExistAbility(AbilityType::PRESSSWITCHBASE);
    if (hasSwitchOrTrigger && !actor->IsExistAbility(AbilityType::PRESSSWITCH)) {
        if (UIPageEditorPhone* phone = PhonePage()) phone->ShowSwitchTriggerID(actor);
    }
    if (IsStoneTile(actor)) RandomiseStone(actor, Topic());
    if (actor->IsExistAbility(AbilityType::GROUND)) EnsureGroundSprite(actor, false);
    // Objects that shifted themselves when their abilities were added move once more.
    if (actor->IsExistAbility(AbilityType::FIXEDPOS)) {
        if (FixedPos* fixed = actor->GetAbility<FixedPos>(AbilityType::FIXEDPOS))
            fixed->Fixed(HALF_CELL, HALF_CELL);
    }
    DeleteExistActor(actor);
    if (IsDecoratedTile(actor)) {
        const int count = engine::Random::Shared().Range(0, DECORATION_DRAWS);
        for (int i = 0; i < count; ++i)
            CreatRandomThingOnActor(actor);
    }
    object->AddComponent<MyDragBG>();
    if (GameController::IsInside()) actor->OnChangeToInsideWorld();
    return actor;
}

std::pair<Actor*, Actor*> UIPageEditor::FindGroundNeighbours(Actor* actor) {
    Actor* left = nullptr;
    Actor* right = nullptr;
    if (!actor) return {left, right};
    // MathUtil::IsLeftNeighbor both ways, each cell computed once: one column apart (in 64
    // bits), the same row.
    const auto [column, row] = TileCell(actor);
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::GROUND)) {
        if (left && right) break;
        Actor* candidate = entry.Get();
        if (candidate == actor || !ActorManager::IsLive(entry)) continue;
        const auto [candidateColumn, candidateRow] = TileCell(candidate);
        if (candidateRow != row) continue;
        const int64_t offset = static_cast<int64_t>(column) - candidateColumn;
        if (!left && offset == 1)
            left = candidate;
        else if (!right && offset == -1)
            right = candidate;
    }
    return {left, right};
}

void UIPageEditor::EnsureGroundSprite(Actor* actor, bool isStop) {
    if (!actor || actor->IsNullActor()) return;
    const auto [left, right] = FindGroundNeighbours(actor);
    const int variant = GroundVariant(left, right);
    actor->SetSprite(AtlasTpye::SCENE,
                     GROUND_PREFIX + std::to_string(VARIANT_COUNT * Topic() + variant));
    if (isStop) return;
    if (left) EnsureGroundSprite(left, true);
    if (right) EnsureGroundSprite(right, true);
}

void UIPageEditor::DeleteExistActor(Actor* actor) {
    if (!actor) return;
    for (const AbilityType kind : ONE_PER_LEVEL_KINDS) {
        if (!actor->IsExistAbility(kind)) continue;
        Actor* older = nullptr;
        for (const engine::Ref<Actor>& entry :
             ActorManager::GetInstance()->GetAbilityActors(kind)) {
            if (entry.Get() != actor && ActorManager::IsLive(entry)) {
                older = entry.Get();
                break;
            }
        }
        UIPageEditorPhone* phone = PhonePage();
        if (older && phone) phone->DeleteImage(older->GetImage());
        return;
    }
}

void UIPageEditor::CreatRandomThingOnActor(Actor* actorPre) {
    if (!actorPre || actorPre->IsNullActor()) return;
    const std::vector<std::string>& names = ItemsData::RandomThingName();
    const int topic = Topic();
    // A theme read from a level file is outside input: an unknown one has no decorations.
    if (topic < 0 || static_cast<size_t>(topic) >= names.size()) return;
    const std::string& d = names[static_cast<size_t>(topic)];
    if (d == NO_DECORATION) return;
    const engine::Vector2 tile = UIUtils::GetPosition(actorPre->GetRectTransform());

    Actor* actor = CreatSceneActor(d);
    AddImage(actor->GetImage());
    ItemsData::SetItemLayer(d, actor, ItemsData::Items());
    ItemsData::AddItemScript(d, actor, ItemsData::Items());
    RandomiseDecorationLook(actor);

    const float w = actor->GetRectTansformWidth();
    const float h = actor->GetRectTansformHeight();
    const float r = engine::Random::Shared().Range(0.0f, CELL - w);
    // On the tile's top edge, anywhere within its width.
    UIUtils::SetPosition(actor->GetRectTransform(), tile.x - HALF_CELL + w * 0.5f + r,
                         tile.y + HALF_CELL + h * 0.5f);
    actorPre->AddRandomThingChildren(actor);
    if (GameController::IsInside()) actor->OnChangeToInsideWorld();
}

void UIPageEditor::RefreshTopic() {
    RefreshGround();
    RefreshStone();
}

void UIPageEditor::RefreshGround() {
    const int topic = Topic();
    for (Actor* tile : LiveActors(AbilityType::GROUND)) {
        const std::string name = SpriteName(tile);
        const size_t at = name.find(GROUND_PREFIX);
        if (at == std::string::npos) continue;
        const char* first = name.data() + at + std::char_traits<char>::length(GROUND_PREFIX);
        int n = -1;
        const auto [end, error] = std::from_chars(first, name.data() + name.size(), n);
        if (error != std::errc() || n < 0) continue;
        const int variant = n % VARIANT_COUNT == 0 ? VARIANT_COUNT : n % VARIANT_COUNT;
        tile->SetSprite(AtlasTpye::SCENE,
                        GROUND_PREFIX + std::to_string(VARIANT_COUNT * topic + variant));
    }
}

void UIPageEditor::RefreshStone() {
    TilePictures pictures(STONE_PREFIX, Topic());
    for (Actor* tile : LiveActors(AbilityType::STONE))
        if (IsStoneTile(tile)) pictures.Show(tile, RandomStoneVariant());
}

void UIPageEditor::EnsureAllGround() {
    // One pass over the ground list for the whole level: a tile's variant asks only whether a
    // live tile stands one column left or right in its row, and re-tiling changes no cell. The
    // copy of the list knows the cells; the variants are worked out again only when some tile
    // came, went or had its cell read again.
    ListedCells& listed = LastGroundPass();
    listed.Sync(ActorManager::GetInstance()->GetAbilityActors(AbilityType::GROUND));
    std::vector<ListedCells::Entry>& tiles = listed.Entries();
    if (listed.Changed()) {
        size_t live = 0;
        for (const ListedCells::Entry& tile : tiles)
            live += tile.live ? 1 : 0;
        CellSet cells(live);
        for (const ListedCells::Entry& tile : tiles)
            if (tile.live) cells.Insert(tile.x, tile.y);
        for (ListedCells::Entry& tile : tiles) {
            if (!tile.live) continue;
            const int64_t column = tile.x;
            const int64_t row = tile.y;
            tile.note = GroundVariant(cells.Has(column - 1, row), cells.Has(column + 1, row));
        }
    }
    TilePictures pictures(GROUND_PREFIX, Topic());
    const uint64_t global = engine::TransformChanges::GlobalStamp();
    GroundPassEnd& end = LastGroundPassEnd();
    // No image anywhere was given a picture since the previous pass ended: a tile that pass
    // left showing its mark still shows it.
    const bool isPictureKept = end.pictures != 0 && end.pictures == engine::Image::PictureChanges();
    std::array<const engine::Sprite*, VARIANT_COUNT + 1> shown{};
    for (int variant = 1; variant <= VARIANT_COUNT; ++variant)
        shown[static_cast<size_t>(variant)] = pictures.Picture(variant);
    // Nothing a tile's check reads changed since a pass that left every tile settled: no tile
    // came, went or moved (the sync read no cell again), no picture, topic or global placement
    // changed, and no holder was reshaped. Another pass would leave every tile alone.
    if (end.isSettled && isPictureKept && !listed.Changed() && end.global == global &&
        end.topic == Topic() && end.shown == shown &&
        std::all_of(end.holders.begin(), end.holders.end(),
                    [](const auto& held) { return HolderStamps().Of(held.first) <= held.second; }))
        return;

    // Re-tiling destroys nothing: every live tile of the list stays live. A tile that still
    // shows what this pass gave it, on a rectangle and under holders that did not change since,
    // would be given the same again.
    // While no placement changed since the sync, the shape stamps it read are the stamps.
    const uint64_t synced = engine::TransformChanges::Count();
    bool isSettled = true;
    std::vector<std::pair<const engine::Transform*, uint64_t>> held;
    const auto settle = [&](const ListedCells::Entry& tile) {
        const auto* holder = static_cast<const engine::Transform*>(tile.holder);
        for (auto& h : held) {
            if (h.first != holder) continue;
            h.second = std::min(h.second, tile.markAt);
            return;
        }
        if (held.size() == SETTLED_HOLDERS)
            isSettled = false;
        else
            held.emplace_back(holder, tile.markAt);
    };
    HolderStamps holders;
    for (ListedCells::Entry& tile : tiles) {
        if (!tile.live) continue;
        // The tile's own shape first: while it is unchanged, so is the holder noted with it.
        // The image is reached only when some picture may have changed.
        if (tile.markAt != 0 && global <= tile.markAt && tile.rect &&
            (engine::TransformChanges::Count() == synced
                 ? tile.shapeAt
                 : engine::TransformChanges::ShapeStamp(*tile.rect)) <= tile.markAt &&
            ((isPictureKept && tile.isShowingMark) ||
             (tile.image->GetSprite().get() == tile.mark && tile.image->GetPreserveAspect())) &&
            tile.mark == pictures.Picture(tile.note) &&
            holders.Of(static_cast<const engine::Transform*>(tile.holder)) <= tile.markAt) {
            tile.isShowingMark = true;
            settle(tile);
            continue;
        }
        engine::Image* image = tile.image.Get();
        pictures.Show(tile.actor.Get(), tile.note);
        // The tile may hold other tiles.
        holders = HolderStamps();
        tile.mark = image->GetSprite().get();
        tile.isShowingMark = image->GetPreserveAspect();
        tile.holder = tile.rect ? tile.rect->GetParent() : nullptr;
        tile.markAt = engine::TransformChanges::Count();
        // Left alone by a pass run now? (A later tile's picture may still reshape its holder:
        // the holders are looked at again before a pass is left out.)
        if (tile.markAt != 0 && global <= tile.markAt && tile.rect && tile.isShowingMark &&
            tile.mark == pictures.Picture(tile.note) &&
            holders.Of(static_cast<const engine::Transform*>(tile.holder)) <= tile.markAt)
            settle(tile);
        else
            isSettled = false;
    }
    end.pictures = engine::Image::PictureChanges();
    end.global = global;
    end.topic = Topic();
    end.shown = shown;
    end.isSettled = isSettled && engine::TransformChanges::GlobalStamp() == global;
    end.holders = std::move(held);
}

void UIPageEditor::EnsureAllStone() {
    RefreshStone();
}

void UIPageEditor::RefreshRandomThing() {
    if (!images) return;
    for (const engine::Ref<engine::Image>& entry : *images) {
        Actor* actor = ActorOf(entry);
        if (!actor) continue;
        if (actor->IsExistAbility(AbilityType::PLANT) ||
            actor->IsExistAbility(AbilityType::PLANTSTONE))
            actor->GetGameObject()->SetActive(false);
    }
    // By index: the decorations added on the way are reached too, and are no tiles.
    for (size_t i = 0; i < images->size(); ++i) {
        Actor* actor = ActorOf((*images)[i]);
        if (!actor || !IsDecoratedTile(actor)) continue;
        const int count = engine::Random::Shared().Range(0, DECORATION_DRAWS);
        for (int k = 0; k < count; ++k)
            CreatRandomThingOnActor(actor);
    }
}

std::vector<SpriteData> UIPageEditor::GetAllSpriteDatas() const {
    std::vector<SpriteData> datas;
    if (!images) return datas;
    std::set<std::string_view> seen;
    for (const engine::Ref<engine::Image>& entry : *images) {
        engine::Image* image = entry.Get();
        engine::GameObject* object = image ? image->GetGameObject() : nullptr;
        if (!object || !image->IsActiveAndEnabled()) continue;
        const std::string& name = object->GetName();
        bool isLaterCopy = false;
        for (const std::string_view unique : ONE_PER_LEVEL_NAMES) {
            if (name != unique) continue;
            isLaterCopy = !seen.insert(unique).second;
            break;
        }
        if (!isLaterCopy) datas.push_back(LevelView::GetSpriteData(image));
    }
    return datas;
}

void UIPageEditor::AddImage(engine::Image* image) {
    if (!images || !image) return;
    for (const engine::Ref<engine::Image>& entry : *images)
        if (entry.Get() == image) return;
    images->emplace_back(image);
}

void UIPageEditor::DeleteImage(engine::Image* image) {
    if (!images || !image) return;
    std::erase_if(
        *images, [image](const engine::Ref<engine::Image>& entry) { return entry.Get() == image; });
}

void UIPageEditor::SetImages(std::vector<engine::Ref<engine::Image>>& list) {
    images = &list;
}

void UIPageEditor::ClearImages() {
    if (images) {
        // Each deletion takes its image out of the list: walk a copy.
        const std::vector<engine::Ref<engine::Image>> placed = *images;
        UIPageEditorPhone* phone = PhonePage();
        for (const engine::Ref<engine::Image>& entry : placed) {
            engine::Image* image = entry.Get();
            if (phone && image && image->GetGameObject()) phone->DeleteImage(image);
        }
        images->clear();
    }
    ActorManager::GetInstance()->OnClear();
}

void UIPageEditor::OnClickClearEditor() {
    if (UIPageEditorPhone* phone = PhonePage()) phone->ClearDownItemButton();
    ClearImages();
    if (GameController* controller = GameController::GetInstance()) controller->OnEditorClear();
    if (LevelView* view = LevelView::Current()) view->OnEditorClear();
}

}  // namespace twofold
