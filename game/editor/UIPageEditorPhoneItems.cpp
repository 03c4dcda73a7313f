/*
 * Runs the item palette and the recent-items bar, and swaps the template objects in the scene when
 * a topic is shown. A picked sprite enters through ChangeSelectItem, which closes the palette,
 * turns the sprite into a bar icon, passes that to RefreshDownItem and gives the drawn name to the
 * scene model. GetDownItemSelectSprite goes the other way, from a bar slot back to a scene sprite,
 * so the two name tables have to agree. The bar keeps no list of its own: the sprites in
 * imageItemDown are its state. ShowTemplate works apart from this and remembers its objects in
 * listTemplate between calls.
 */
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/ItemsData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The template is built twice; the second copy lies this many cells right of the first.
constexpr int TEMPLATE_COPY_OFFSET_GIRDS = 35;
constexpr float SLOT_IMAGE_SIZE = static_cast<float>(MathUtil::GIRD_LENGTH);

// The bar icon for a sprite drawn with, tested in this order; any other sprite is its own icon.
struct BarIcon {
    // Matched anywhere in the sprite's name, so a suffix such as "(Clone)" does not matter.
    std::string_view spritePart;
    std::string_view icon;
};
// For example, a sprite named "tv_off_01" contains "tv_off" and shows in the bar as "item_tv".
constexpr BarIcon BAR_ICONS[] = {{"conveyor_a_01", "item_conveyor"},
                                 {"lifts_platform", "item_lifts"},
                                 {"nog_01", "item_nog"},
                                 {"tv_off", "item_tv"},
                                 {"eg_01", "item_start"}};

// The scene sprite a bar icon stands for, tested in this order.
struct IconTarget {
    std::string_view iconPart;
    std::string_view sceneSprite;
};
// The way back from BAR_ICONS. Each scene sprite here contains the spritePart of its row there, so
// an object chosen again from the bar maps to the same icon. A new special item needs a row in
// both tables.
constexpr IconTarget ICON_TARGETS[] = {{"item_conveyor", "conveyor_a_01"},
                                       {"item_lifts", "lifts_platform"},
                                       {"item_nog", "nog_01"},
                                       {"item_start", "eg_01"},
                                       {"item_tv", "tv_off_01"}};

bool Contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    // An empty search text matches at every position, so with an empty replacement the loop would
    // never end.
    if (from.empty()) return text;
    // The search resumes behind the inserted text, so a replacement that contains the searched
    // part is not replaced again.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Returns a reference into the sprite, valid only as long as the sprite lives. The static empty
// string gives a missing sprite something lasting to refer to.
const std::string& NameOf(const UIPageEditorPhone::SpritePtr& sprite) {
    static const std::string NONE;
    return sprite ? sprite->name : NONE;
}

engine::Image* ImageOf(engine::GameObject* object) {
    return object ? object->GetComponent<engine::Image>() : nullptr;
}

void SetActive(engine::GameObject* object, bool active) {
    if (object) object->SetActive(active);
}

// The bar slot's button: the object the slot image hangs under.
engine::GameObject* SlotButton(const engine::Ref<engine::Image>& slot) {
    // Null for an empty reference as well as for a slot without a parent; SetSlotHighlight stops
    // on either.
    return slot ? slot->GetGameObject()->GetParent() : nullptr;
}

void SetSlotHighlight(const engine::Ref<engine::Image>& slot, bool isOn) {
    engine::GameObject* button = SlotButton(slot);
    if (!button) return;
    if (engine::Image* pad = ImageOf(button)) {
        // The highlight wins over the content: a chosen slot gets the "on" pad, and only an
        // unchosen one is told apart by whether it holds a sprite.
        const char* name =
            isOn ? "item_pad_on" : (slot->GetSprite() ? "item_pad_off" : "item_pad_null");
        pad->SetSprite(UIPageEditorPhone::GetPhoneSprite(name));
    }
    SetActive(button->FindChild("ImageChoosedTip"), isOn);
}

// Needs a live slot; both callers skip null ones first.
void SetSlotSize(const engine::Ref<engine::Image>& slot) {
    UIUtils::SetSize(slot->GetGameObject()->GetRectTransform(), SLOT_IMAGE_SIZE, SLOT_IMAGE_SIZE);
}

}  // namespace

// ---- sprites ----

UIPageEditorPhone::SpritePtr UIPageEditorPhone::GetPhoneSprite(std::string_view spriteName) {
    return UIUtils::GetAtlasSprite(AtlasTpye::UIPHONE, spriteName);
}

UIPageEditorPhone::SpritePtr UIPageEditorPhone::GetSceneSprite(std::string_view spriteName) {
    return UIUtils::GetAtlasSprite(AtlasTpye::SCENE, spriteName);
}

UIPageEditorPhone::SpritePtr UIPageEditorPhone::GetAddItemSprite(int32_t indexOfItemsSprite) {
    const auto& items = ItemsData::ItemsOnPhone();
    // An index outside the item list gives no sprite instead of reading past its end.
    if (indexOfItemsSprite < 0 || indexOfItemsSprite >= static_cast<int32_t>(items.size()))
        return nullptr;
    return GetPhoneSprite(items[static_cast<size_t>(indexOfItemsSprite)].name);
}

// Slots are counted from 1 here, while the array starts at 0: slot 3 reads imageItemDown[2]. A
// slot out of range or without a sprite gives null.
UIPageEditorPhone::SpritePtr UIPageEditorPhone::GetDownItemSelectSprite(int32_t slot) const {
    if (slot < 1 || slot > static_cast<int32_t>(imageItemDown.size())) return nullptr;
    const engine::Ref<engine::Image>& image = imageItemDown[static_cast<size_t>(slot - 1)];
    if (!image || !image->GetSprite()) return nullptr;
    const std::string& name = image->GetSprite()->name;
    // The first matching row wins. An icon matching none, such as a plain tile, stands for itself
    // and is returned unchanged.
    for (const IconTarget& target : ICON_TARGETS)
        if (Contains(name, target.iconPart)) return GetSceneSprite(target.sceneSprite);
    return image->GetSprite();
}

// ---- palette ----

void UIPageEditorPhone::ShowItem() {
    // Opening the palette and using the pen exclude each other; HideItem reverses both steps.
    SetButtonSprite("ButtonOpenEditor", "box_on");
    if (imageItemBG) imageItemBG->GetGameObject()->SetActive(true);
    HidePen();
    RefreshItemPackage();
}

void UIPageEditorPhone::HideItem() {
    if (imageItemBG) imageItemBG->GetGameObject()->SetActive(false);
    // While a level is played from the editor only the palette is closed; the box button and the
    // pen stay as they are.
    if (IsPlayingFromEditor) return;
    SetButtonSprite("ButtonOpenEditor", "box_off");
    ShowPen(true);
}

// Works in two passes: the first gives all package buttons their "_on" sprite, the second turns
// only the current one to "_off". The first pass is needed because nothing records which button
// was current before.
void UIPageEditorPhone::RefreshItemPackage() {
    const int count = static_cast<int>(itemPackages.size());
    std::vector<engine::Image*> packageButtons(static_cast<size_t>(count), nullptr);
    for (int k = 1; k <= count; ++k) {
        // Buttons are named from 1 but packages are indexed from 0, so ButtonPackage1 belongs to
        // index 0.
        engine::Image* button = GetButtonImage("ButtonPackage" + std::to_string(k));
        packageButtons[static_cast<size_t>(k - 1)] = button;
        if (!button || !button->GetSprite()) continue;
        // Sprite names can carry a clone suffix, which has to go before the name is used to look
        // up the atlas again.
        const std::string on =
            AtlasHelper::StripClone(ReplaceAll(NameOf(button->GetSprite()), "_off", "_on"));
        button->SetSprite(GetPhoneSprite(on));
    }
    for (int k = 0; k < count; ++k) {
        const bool isCur = k == curItemPackageIndex;
        SetActive(itemPackages[static_cast<size_t>(k)].Get(), isCur);
        engine::Image* button = packageButtons[static_cast<size_t>(k)];
        // Pages are switched even when their button is missing; only the sprite change needs the
        // button.
        if (!isCur || !button || !button->GetSprite()) continue;
        const std::string off =
            AtlasHelper::StripClone(ReplaceAll(NameOf(button->GetSprite()), "_on", "_off"));
        button->SetSprite(GetPhoneSprite(off));
    }
}

// ---- recent-items bar ----

void UIPageEditorPhone::ClearDownItemButton() {
    for (const engine::Ref<engine::Image>& slot : imageItemDown) {
        if (!slot) continue;
        SetSlotHighlight(slot, false);
        SetSlotSize(slot);
    }
}

// Puts a sprite into the bar and lights its slot; null empties all slots. A sprite already there
// is only lit, without reordering. Otherwise the row moves one place right and the new sprite
// takes slot 0: with three slots, A B C plus D becomes D A B, and C drops out.
void UIPageEditorPhone::RefreshDownItem(SpritePtr sprite) {
    // Takes the highlight off all slots first, so that only the slot found below ends up lit.
    ClearDownItemButton();
    const int count = static_cast<int>(imageItemDown.size());
    auto slotAt = [this](int k) -> engine::Image* {
        return imageItemDown[static_cast<size_t>(k)].Get();
    };
    if (!sprite) {
        for (int k = 0; k < count; ++k)
            if (engine::Image* slot = slotAt(k)) slot->SetSprite(nullptr);
    } else {
        const std::string& name = sprite->name;
        // Ground tiles count as one item whatever their variant, and so do stone tiles. Picking
        // another ground variant therefore lights the ground slot already present and does not add
        // a second.
        const bool isGround = Contains(name, "cube_a");
        const bool isStone = Contains(name, "cube_b");
        int found = -1;
        // Runs from the last slot down and stops at the first match, so the rightmost wins if two
        // would match.
        for (int k = count - 1; k >= 0 && found < 0; --k) {
            engine::Image* slot = slotAt(k);
            if (!slot || !slot->GetSprite()) continue;
            const std::string& slotName = slot->GetSprite()->name;
            if (slotName == name || (isGround && Contains(slotName, "cube_a")) ||
                (isStone && Contains(slotName, "cube_b"))) {
                found = k;
            }
        }
        if (found < 0) {
            // The theme's own icons stand for every ground and stone tile.
            auto themed = [this](SpritePtr moved) {
                const std::string& movedName = NameOf(moved);
                // Falls through to the sprite itself when the theme has no icon set, so a slot is
                // not blanked by a missing icon.
                if (Contains(movedName, "cube_a_") && imageItemGround &&
                    imageItemGround->GetSprite())
                    return imageItemGround->GetSprite();
                if (Contains(movedName, "cube_b_") && imageItemStone && imageItemStone->GetSprite())
                    return imageItemStone->GetSprite();
                return moved;
            };
            // Goes from the end so that each sprite is read before its slot is overwritten;
            // running forward would copy slot 0 into the whole row.
            for (int k = count - 1; k >= 1; --k) {
                engine::Image* slot = slotAt(k);
                engine::Image* before = slotAt(k - 1);
                if (slot) slot->SetSprite(before ? themed(before->GetSprite()) : nullptr);
            }
            if (count > 0 && slotAt(0)) slotAt(0)->SetSprite(themed(sprite));
            found = 0;
        }
        // With an empty bar, found is 0 and count is 0, so this test keeps the index inside the
        // array.
        if (found < count) SetSlotHighlight(imageItemDown[static_cast<size_t>(found)], true);
    }
    for (const engine::Ref<engine::Image>& slot : imageItemDown) {
        if (!slot) continue;
        if (!slot->GetSprite()) {
            // An empty slot is made fully transparent and its size left alone; it becomes opaque
            // again on the refresh that finds a sprite in it.
            UIUtils::SetAlpha(slot.Get(), 0.0f);
            continue;
        }
        UIUtils::SetAlpha(slot.Get(), 1.0f);
        SetSlotSize(slot);
    }
}

// Selects a sprite for drawing. The full name is kept on the page and the icon goes to the bar,
// while the model receives the name without its clone suffix. A null sprite leaves the current
// choice in place.
void UIPageEditorPhone::ChangeSelectItem(SpritePtr sprite) {
    if (!sprite) return;
    const std::string name = sprite->name;
    imageSelectSpriteName = name;
    HideItem();
    SpritePtr icon = sprite;
    for (const BarIcon& barIcon : BAR_ICONS) {
        if (!Contains(name, barIcon.spritePart)) continue;
        icon = GetPhoneSprite(barIcon.icon);
        // Stops at the first row that fits, so the order of BAR_ICONS decides when a name contains
        // more than one part.
        break;
    }
    RefreshDownItem(icon);
    if (UIPageEditor* model = GetSceneModel()) {
        std::string_view drawn = name;
        // Cuts at the first bracket: "nog_01(Clone)" becomes "nog_01". The result is a view into
        // the local name, which outlives the call below.
        if (Contains(drawn, "Clone")) drawn = drawn.substr(0, drawn.find('('));
        model->SetCurSpriteName(drawn);
    }
}

// ---- template ----

void UIPageEditorPhone::ShowTemplate() {
    // The panel may hang under a template object, so it goes back to the page before those objects
    // are destroyed.
    ResetAttributeParent();
    HideAttribute();

    UIPageEditor* model = GetSceneModel();
    // The optional is empty until the first call. That call only creates the list and sweeps
    // nothing, so big ground and water already in the scene are left alone.
    if (listTemplate) {
        // The old template, also when it came back as ordinary objects of a level read in.
        std::unordered_set<const engine::Image*> listed;
        for (const engine::Ref<engine::Image>& image : *listTemplate)
            if (image) listed.insert(image.Get());
        ActorManager* manager = ActorManager::GetInstance();
        auto sweep = [&](AbilityType type, bool isThemeTilesOnly) {
            for (const engine::Ref<Actor>& actor : manager->GetAbilityActors(type)) {
                if (!ActorManager::IsLive(actor)) continue;
                engine::Image* image = actor->GetImage();
                if (!image) continue;
                // Grey insides are not all part of the template, so only those with a "w3_" or
                // "w4_" sprite are taken; big ground and water are taken whatever their sprite.
                if (isThemeTilesOnly) {
                    const std::string& spriteName = NameOf(image->GetSprite());
                    if (!Contains(spriteName, "w3_") && !Contains(spriteName, "w4_")) continue;
                }
                // The set starts with the images already listed, so an object known from both
                // sources is deleted only once.
                if (listed.insert(image).second) listTemplate->emplace_back(image);
            }
        };
        sweep(AbilityType::BIGGROUND, false);
        sweep(AbilityType::WATER, false);
        sweep(AbilityType::GREYINSIDE, true);
        // The model lets go of the images while they still exist; the objects themselves are
        // destroyed just after.
        if (model)
            for (const engine::Ref<engine::Image>& image : *listTemplate)
                if (image) model->DeleteImage(image.Get());
        engine::DestroyAll(LevelView::ObjectsOf(*listTemplate));
        listTemplate->clear();
    } else {
        listTemplate.emplace();
    }

    const int mapID = MapDataUtils::MapIDForTopic0 + topicIndex;
    LevelView* view = LevelView::Current();
    std::optional<MapData> map = ReadMapUtils::GetMapData(mapID);  // a bad file logs itself
    // Logged only when the map was read but there is no view to build it in.
    if (!view && map) engine::Log::Error("template " + std::to_string(mapID) + ": no level view");
    if (view && map && map->spriteDatas && !map->spriteDatas->empty()) {
        std::vector<SpriteData>& entries = *map->spriteDatas;
        const int n = static_cast<int>(entries.size());
        // One loop covers both copies. With 100 entries, step 130 takes entry 30 at an offset of
        // 35 cells, while step 30 builds the same entry at offset 0.
        for (int i = 0; i < 2 * n; ++i) {
            Actor* actor = view->ShowImageBySpriteData(entries[static_cast<size_t>(i % n)],
                                                       (i / n) * TEMPLATE_COPY_OFFSET_GIRDS);
            engine::Image* image = actor ? actor->GetImage() : nullptr;
            // An entry that yields no actor or image is left out and the rest are still built.
            if (!image) continue;
            listTemplate->emplace_back(image);
            if (model) model->AddImage(image);
            // Touches pass through template images to whatever lies behind them.
            image->SetRaycastTarget(false);
            actor->SetIsInTemplate(true);
        }
    }

    // Runs whether or not a template was built, so the background follows the topic even when the
    // map is missing or empty.
    UIRoot* root = uiRoot ? uiRoot.Get() : UIRoot::GetInstance();
    if (UIPageScene* levelPage = root ? root->GetUIPageScene() : nullptr)
        levelPage->ShowBackGroundForTopic(topicIndex);
}

}  // namespace twofold
