#pragma once

#include <cstdint>
#include <memory>
#include <utility>

#include "engine/core/Object.h"
#include "engine/ui/Slider.h"
#include "game/content/GameSetting.h"
#include "game/content/RunMode.h"
#include "game/ui/UIPage.h"

namespace engine {
class GameObject;
class Texture;
}  // namespace engine

namespace twofold {

class Actor;

// The phone level editor page. Set up, it closes unless the phone editor is open
// (IS_OPEN_EDITOR and IS_USE_FOR_PHONE_EDITOR). For now only the attribute-panel resets the
// level clearing calls; TODO(wire): the editor arrives with its own subsystem.
class UIPageEditorPhone : public UIPage {
  public:
    UIPageEditorPhone() = default;
    UIPageEditorPhone(const UIPageEditorPhone& other) = default;
    ENGINE_CLONEABLE(UIPageEditorPhone)

    void InitPage() override {
        UIPage::InitPage();
        if (!GameSetting::IS_OPEN_EDITOR || !GameSetting::IS_USE_FOR_PHONE_EDITOR) Close();
    }

    // An editor test play of the edited level is running; lives in RunMode.
    inline static bool& IsPlayingFromEditor = RunMode::isPlayingFromEditor;
    // Ends the editor test play. For now it only clears IsPlayingFromEditor; TODO(wire): the return
    // to the edited level arrives with the editor.
    static void StopPlay() { IsPlayingFromEditor = false; }
    // The selection move has been let go; lives in RunMode. TODO(wire): nothing starts a move
    // until the editor's selection exists.
    static bool IsRealseSelectMove() { return RunMode::isRealseSelectMove; }

    // Puts the attribute selection image back under the editor page.
    void ResetAttributeParent() {}
    // Hides the attribute panel and returns the selected actor to its own layer.
    void HideAttribute() {}
    // Clears the editor before a built-in level is shown; the editor's own work fills it in.
    void OnRead() {}
    // For now the count lives in the run mode, where the level builder reads it. TODO(wire): the
    // count text field arrives with the editor.
    int32_t GetMemoryCount() const { return RunMode::editorMemoryCount; }
    void SetMemoryCount(int32_t count) { RunMode::editorMemoryCount = count; }
    // Puts the id badge on a switch or trigger in phone-editor mode; for now it shows nothing.
    // TODO(wire): the badges arrive with the editor.
    void ShowSwitchTriggerID(Actor*) {}
    // The edited level's theme, as the backdrop last showed it; for now only kept. TODO(wire): the
    // theme picker arrives with the editor.
    void SetTopicIndex(int32_t topic) { topicIndex = topic; }
    int32_t GetTopicIndex() const { return topicIndex; }

    // The zoom slider; the level camera writes its row count into it.
    engine::Slider* GetCameraViewSlider() const { return sliderCameraView.Get(); }
    // The level camera moved.
    void OnCameraPosChange() {
        // TODO(wire): repeats the pen drag at the new view position (OnDragPenMove(true)).
    }
    // The save panel's cover picture shrinks (in) or grows (out) by one pinch step.
    void On_PinchInMapCover() {
        // TODO(wire): the cover shrinks by 40 px times its aspect, within its limits.
    }
    void On_PinchOutMapCover() {
        // TODO(wire): the cover grows by 40 px times its aspect, within its limits.
    }

    // Panels the level camera's pinch handling looks at (shown: active); the editor makes them.
    engine::Ref<engine::GameObject> gameObjectMenu;
    engine::Ref<engine::GameObject> gameObjectSaveMap;
    engine::Ref<engine::GameObject> gameObjectReadMap;
    engine::Ref<engine::GameObject> gameObjectReadTopic;
    engine::Ref<engine::Slider> sliderCameraView;

    // A picture picked from the album for the level's cover; a missing one is ignored.
    void OnMapCoverLoaded(std::shared_ptr<engine::Texture> texture) {
        if (!texture) return;
        // TODO(wire): the save panel's cover shows it at native size, records that size as the
        // cover's starting size and recentres the cover.
        mapCoverTexture = std::move(texture);
    }
    // The cover picture last picked; null before any.
    const std::shared_ptr<engine::Texture>& GetMapCoverTexture() const { return mapCoverTexture; }

  private:
    std::shared_ptr<engine::Texture> mapCoverTexture;
    int32_t topicIndex = 0;
};

}  // namespace twofold
