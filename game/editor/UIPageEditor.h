#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/content/SpriteData.h"
#include "game/ui/UIPage.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace twofold {

class Actor;
class UIPageItem;

// The level editor's scene model: the placed images in placement order (what is saved), with
// the placement of one object from a sprite name, ground auto-tiling, stone tiles and random
// decorations, the one-per-level kinds and clearing. The actor registry is the other view of
// the same objects (what blocks, tiles and replaces). In the phone editor this page is never
// shown: the phone page uses it as its scene-model service. Entries may refer to destroyed
// images; every reader skips them. Main thread only.
class UIPageEditor : public UIPage {
  public:
    UIPageEditor() = default;
    UIPageEditor(const UIPageEditor& other) = default;
    ENGINE_CLONEABLE(UIPageEditor)

    // Finds the item picker and the background sheet (hidden), starts an empty scene model and
    // closes the picker; closes itself unless the desktop editor is open (IS_OPEN_EDITOR without
    // IS_USE_FOR_PHONE_EDITOR).
    void InitPage() override;
    // The next placement's sprite; "(Clone)" names are cut before their first "(". Shows the
    // background sheet.
    void SetCurSpriteName(std::string_view spriteName);
    const std::string& GetCurSpriteName() const { return curSpriteName; }
    // Captions the picker toggle "Open", closes the item picker and puts this page's canvas just
    // below the level page.
    void CloseUIPageItem();
    // Creates an object of the current sprite at canvas position (x, y) px with everything that
    // comes with it; the older object of a one-per-level kind goes. Null without a sprite name.
    Actor* AddSpriteInScene(float x, float y);
    // Re-tiles one ground tile by its neighbours and, unless isStop, its two neighbours: variant
    // 1 alone, 2 with a right neighbour only, 3 with both, 4 with a left neighbour only.
    void EnsureGroundSprite(Actor* actor, bool isStop);
    // The live ground tiles one column left and right of `actor` in its row (registry order,
    // first found); stone tiles and other objects are no neighbours. Nulls when none.
    static std::pair<Actor*, Actor*> FindGroundNeighbours(Actor* actor);
    // Deletes the older object of the new actor's one-per-level kind (inside, success, portal,
    // eagle).
    void DeleteExistActor(Actor* actor);
    // One random decoration of the theme on the top edge of a tile, destroyed with the tile.
    // Nothing in a theme without decorations.
    void CreatRandomThingOnActor(Actor* actorPre);
    // RefreshGround, then RefreshStone.
    void RefreshTopic();
    // Every ground tile keeps its variant and takes the current theme's picture.
    void RefreshGround();
    // Every stone tile takes a random picture of the current theme (EnsureAllStone the same).
    void RefreshStone();
    // Every ground tile re-tiled by its neighbours, in registry order.
    void EnsureAllGround();
    void EnsureAllStone();
    // The decorations of the scene are hidden (they stay listed) and new ones are rolled on
    // every ground and stone tile.
    void RefreshRandomThing();
    // The level to save: the live, shown images in list order, one of each one-per-level name.
    std::vector<SpriteData> GetAllSpriteDatas() const;
    void AddImage(engine::Image* image);
    void DeleteImage(engine::Image* image);
    // Makes `list` (the level view's, shared, not copied) the editor's scene model.
    void SetImages(std::vector<engine::Ref<engine::Image>>& list);
    // The scene model (the level view's list once SetImages ran); null before InitPage.
    std::vector<engine::Ref<engine::Image>>* GetImages() const { return images; }
    // Deletes every placed object and empties the model and the registry.
    void ClearImages();
    // The editor's clear-all: bar highlights off, ClearImages, the level flow idle without a
    // player, the level view's map dropped.
    void OnClickClearEditor();
    // Places the current sprite at the pen cell when the cell takes it; null otherwise.
    Actor* OnClickGird();
    // The canvas centre of the whole pen cell.
    engine::Vector2 CalcInputPosToUIPos() const;
    // The phone page's real-valued pen cell.
    engine::Vector2 GetInputGirdPos() const;
    // The background sheet's press or drag: places at the pen cell while the sheet shows.
    void OnClickUIPageEditorBG(bool isDrag);
    UIPageItem* GetUIPageItem() const;
    engine::Image* GetImageBg() const;

    engine::Ref<engine::Text> textOpenEditor;
    engine::Ref<engine::Text> textCloseEditor;

  private:
    std::string curSpriteName;
    engine::Ref<UIPageItem> uiPageItem;
    // Points at ownImages, or at the level view's list after SetImages.
    std::vector<engine::Ref<engine::Image>>* images = nullptr;
    std::vector<engine::Ref<engine::Image>> ownImages;
    engine::Ref<engine::Image> imageBg;
};

}  // namespace twofold
