#pragma once

#include <string>
#include <string_view>
#include <vector>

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

    // Closes unless the desktop editor is open (IS_OPEN_EDITOR without IS_USE_FOR_PHONE_EDITOR).
    void InitPage() override;
    // The next placement's sprite; "(Clone)" names are cut before their first "(".
    void SetCurSpriteName(std::string_view spriteName);
    const std::string& GetCurSpriteName() const { return curSpriteName; }
    // Closes the item picker and puts this page's canvas just below the level page.
    void CloseUIPageItem();
    // Creates an object of the current sprite at canvas position (x, y) px with everything that
    // comes with it; the older object of a one-per-level kind goes. Null without a sprite name.
    Actor* AddSpriteInScene(float x, float y);
    // Re-tiles one ground tile by its neighbours and, unless isStop, its two neighbours.
    void EnsureGroundSprite(Actor* actor, bool isStop);
    // Deletes the older object of the new actor's one-per-level kind (inside, success, portal,
    // eagle).
    void DeleteExistActor(Actor* actor);
    // One random decoration of the theme on the top edge of a tile.
    void CreatRandomThingOnActor(Actor* actorPre);
    void RefreshTopic();
    void RefreshGround();
    void RefreshStone();
    void EnsureAllGround();
    void EnsureAllStone();
    void RefreshRandomThing();
    // The level to save: the live, shown images in list order, one of each one-per-level name.
    std::vector<SpriteData> GetAllSpriteDatas() const;
    void AddImage(engine::Image* image);
    void DeleteImage(engine::Image* image);
    // Makes `list` (the level view's, shared, not copied) the editor's scene model.
    void SetImages(std::vector<engine::Ref<engine::Image>>& list);
    // The scene model (the level view's list once SetImages ran); null before InitPage.
    std::vector<engine::Ref<engine::Image>>* GetImages() const { return images; }
    void ClearImages();
    void OnClickClearEditor();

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
