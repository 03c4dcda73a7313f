#pragma once

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// The result page of a finished chapter-pack level: the level within its pack, the time since
// the level started, the pack's best time for it (bettered here), the pack's name and the
// level's backdrop. It freezes the level; its close button returns to the pack's hub.
class UIPageDLCSuccess : public UIPage {
  public:
    UIPageDLCSuccess() = default;
    UIPageDLCSuccess(const UIPageDLCSuccess& other) = default;
    ENGINE_CLONEABLE(UIPageDLCSuccess)

    static constexpr int PACK_COUNT = 9;

    // The page with "ImageTopic", "TextDLCName", "TextDLCLevel", "TextTime", "TextRecord" on
    // the sliding panel "ImageBG", and the buttons "ButtonCloseDLCSuccess" and
    // "ButtonDLCShare", under `parent`.
    static UIPageDLCSuccess* CreatPage(engine::GameObject* parent);

    void InitPage() override;
    // Notes the real time since start-up (s) as the level's start.
    static void OnGameStateEnterStart();
    static double GetTimeStart() { return timeStart; }

    void SetMapIDForDLCPortal(int id) { mapIDForDLCPortal = id; }
    int GetMapIDForDLCPortal() const { return mapIDForDLCPortal; }
    bool IsDLC1() const;
    bool IsDLC2() const;
    bool IsDLC3() const;
    bool IsDLC4() const;
    bool IsDLC5() const;
    bool IsDLC6() const;
    bool IsDLC7() const;
    bool IsDLC8() const;
    bool IsDLC9() const;
    // The pack 1..9 of the portal id; 0 when it names none.
    int GetPack() const;
    // The current level's index within its pack (the level page's map id minus the pack's first
    // map id); 0 when the portal id names no pack.
    int GetIndexInDLC() const;
    // Shows the result of the run that just ended.
    void Show() override;
    void OnClick(engine::Button* button) override;

    engine::Ref<engine::Image> imageTopic;
    engine::Ref<engine::Text> textDLCName;
    engine::Ref<engine::Text> textDLCLevel;
    engine::Ref<engine::Text> textTime;
    engine::Ref<engine::Text> textRecord;
    engine::Ref<engine::Image> imageBG;
    // The hub map (401..409) of the pack, which the close button loads.
    int mapIDForDLCPortal = 0;

  private:
    // The real time since start-up (s) when the level started.
    inline static double timeStart = 0.0;
    static void ResetToDefaults() { timeStart = 0.0; }
    TWOFOLD_REGISTER_RESET(UIPageDLCSuccess, Statics, &UIPageDLCSuccess::ResetToDefaults);
};

}  // namespace twofold
