#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/content/MapInfo.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace twofold {

class MapCover;
enum class CommonLoadType;

// The start scene's community page: the page (closed once set up) and its share button.
// TODO(wire): its lists and dialogs, with the community pages.
class UIPageUGC : public UIPage {
  public:
    UIPageUGC() = default;
    UIPageUGC(const UIPageUGC& other) = default;
    ENGINE_CLONEABLE(UIPageUGC)

    // ---- editor: where the page reopens after the editor ----
    // Set when the player left the editor: the page reopens on the player's own levels.
    // TODO(wire): read and cleared by the page's set-up, with the community pages.
    static inline bool isExistFromEditor = false;
    static void ResetToDefaults() { isExistFromEditor = false; }
    TWOFOLD_REGISTER_RESET(UIPageUGC, Statics, &UIPageUGC::ResetToDefaults);

    void InitPage() override {
        UIPage::InitPage();
        Close();
    }

    // ButtonExit closes the page.
    void OnClick(engine::Button* button) override;

    // Makes the page under `parent` (the start scene's UI root) with its whole object tree.
    static UIPageUGC* CreatPage(engine::GameObject* parent);

    // ==== frame, tabs and lists (UIPageUGC.cpp, UIPageUGCLists.cpp) ====

    // The level shown in the detail panel. TODO(wire): set by the level detail.
    const MapInfo& GetCurMapinfo() const { return curMapInfo; }
    MapInfo curMapInfo;

    // ==== level detail (UIPageUGCDetail.cpp, UIPageUGCBuilderDetail.cpp, UIPageUGCShare.cpp) ====

    // Sid of the community level whose play the server took (-1 none); the page reopens that
    // level's detail when the start scene comes back.
    static inline int32_t PlayedSid = -1;
    static void ResetDetailStatics() { PlayedSid = -1; }
    TWOFOLD_REGISTER_RESET(UIPageUGCDetail, Statics, &UIPageUGC::ResetDetailStatics);

    // The detail dialog's buttons, by object name; other names do nothing.
    void OnClickDetailButton(const std::string& name);

    // Opens the dialog on `info` with tab `index` (0 givers and tags, 1 comments, 2 best times).
    void ShowDialog_MapInfo(const MapInfo& info, int index);
    void HideDialog_MapInfo();
    // The level the dialog shows, and whether it shows level `sid` now. A reply about another
    // level, or one that lands after the dialog closed, leaves the dialog alone: the collect and
    // like answers check it themselves, the tag answers are passed on only while it holds.
    const MapInfo* GetShownMapInfo() const;
    bool IsShowingMapInfo(int32_t sid) const;
    // Shows the tab `index` (the same index again: nothing; outside 0..2 it is only kept).
    void RefreshMapInfoRightItem(int index);
    // The givers of the shown level, three to a row, from the pooled items.
    void RefreshMapInfoPaidList();
    // The collect, like and gift pictures from the shown level.
    void EnsureMapInfoButtons();

    void OnClickCollectMap();
    void OnClickSupportMap();
    // Collect (+1) or uncollect (-1) of level `sid` was taken.
    void OnResponseCollectChange(int collectOffset, int32_t sid);
    // Like (+1) or unlike (-1) of level `sid` was taken. isCountChanged false: the server had it
    // so already (629, 630), so only the flag follows and the count stays.
    void OnResponseSupportChange(int supportOffset, int32_t sid, bool isCountChanged = true);
    // Every list cover of level `sid` on the page shows `count` likes.
    void RefreshAllMapSupportCount(int32_t sid, int32_t count);
    // One container's share of that: a list of cover frames (anything whose GetMapCover gives
    // the cover), an array or list of covers. Missing frames, covers and levels are skipped.
    template <class Container>
    static void RefrehMapSupportAndPlayed(const Container& container, int32_t sid, int32_t count) {
        for (const auto& entry : container) {
            if (!entry) continue;
            if constexpr (requires { entry->GetMapCover(); }) {
                SetCoverSupport(entry->GetMapCover(), sid, count);
            } else {
                SetCoverSupport(&*entry, sid, count);
            }
        }
    }
    // A cover (null: nothing) holding level `sid` shows `count` likes.
    static void SetCoverSupport(MapCover* cover, int32_t sid, int32_t count);

    void OnClickShareMap();
    // Asks whether to report the shown level (text 263, Sure and Cancel).
    void OnClickReportMap();
    // The message dialog: Sure sends the report it asked about, OK after the report's answer
    // hides the report button.
    void OnClickDialogSure();
    void OnClickDialogOK();

    // The info tab's tags: main "puzzle", "action", "BUG" show, "default" hides the slot (others
    // leave it); known sub keys fill the four slots in order, others are skipped.
    void SetStageTag(const std::string& mainTag, const std::vector<std::string>& subTags);
    // Asks the server for this player's tags of the shown level; its reply opens the panel.
    void ShowAddTagBG();
    void HideAddTagBG();
    // Marks the add-tag panel from keys; `isShow` opens it.
    void SetAddTagBG(const std::string& mainTag, const std::vector<std::string>& subTags,
                     bool isShow);
    void ClearAddTagBG(bool isShow);
    // The main marks are a radio group: `index` marked, the other two not.
    void OnClickAddMainTag(int index);
    // Toggles sub mark `index`; a fifth mark is refused.
    void OnClickAddSubTag(int index);
    // Sends the marked tags of the shown level.
    void OnClickOKAddTags();

    // Play: downloads the shown level and goes to the game scene with it.
    void OnClickPlayMap();
    // The start scene came back after a community level was played: its detail reopens.
    void OnPlayedNetworkMap();

    // The tag keys, in the order of the add-tag marks.
    static constexpr int MAIN_TAG_COUNT = 3;
    static constexpr int SUB_TAG_COUNT = 8;
    static constexpr int SHOWN_SUB_TAG_COUNT = 4;
    static constexpr int MAX_MARKED_SUB_TAGS = 4;
    static constexpr std::array<std::string_view, MAIN_TAG_COUNT> MAIN_TAG_KEYS{"puzzle", "action",
                                                                                "BUG"};
    static constexpr std::array<std::string_view, SUB_TAG_COUNT> SUB_TAG_KEYS{
        "jump", "laser", "soul", "simple", "hard", "patience", "speed", "box"};
    // Text lines of the tags: 562 puzzle, 563 action, 564.. the sub tags in key order.
    static constexpr int TEXT_TAG_PUZZLE = 562;
    static constexpr int TEXT_TAG_ACTION = 563;
    static constexpr int TEXT_FIRST_SUB_TAG = 564;
    static constexpr int TEXT_REPORT_ASK = 263;
    static constexpr int TEXT_REPORT_DONE = 264;
    static constexpr int TEXT_LOADING_LEVEL = 523;
    static constexpr int TEXT_COLLECTING = 655;
    // Givers: three to a row, 242 px apart from -242; rows 225 px apart from -130; the list grows
    // 227 px a row.
    static constexpr float PAID_HEAD_STEP_X = 242.0f;
    static constexpr float PAID_HEAD_STEP_Y = 225.0f;
    static constexpr float PAID_HEAD_FIRST_Y = -130.0f;
    static constexpr float PAID_ROW_HEIGHT = 227.0f;

    // Scene wiring, made by ugc_builder::BuildDetail.
    engine::Ref<MapCover> mapCoverMapInfo;
    // The dialog, active while a level's detail shows.
    engine::Ref<engine::GameObject> imageMapInfo;
    engine::Ref<engine::GameObject> gameObjectMapInfoInfo;
    engine::Ref<engine::GameObject> gameObjectMapInfoComment;
    engine::Ref<engine::GameObject> gameObjectMapInfoRecord;
    // The tab buttons, in tab order.
    std::array<engine::Ref<engine::Button>, 3> buttonsMapInfoRight;
    engine::Ref<engine::GameObject> buttonMapInfoReport;
    engine::Ref<engine::Image> imageMapInfoCollection;
    engine::Ref<engine::Image> imageMapInfoSupport;
    engine::Ref<engine::Image> imageMapInfoGift;
    int indexOfMapInfoRight = -1;
    // The givers' template item (child "ImageHead", a name text) and the list's content.
    engine::Ref<engine::Image> imageMapinfoPaidHeadBG;
    engine::Ref<engine::RectTransform> contentMapInfoPaidHead;
    // Made on first use, the template's image first; items are hidden, never destroyed.
    std::vector<engine::Ref<engine::Image>> listMapInfoPaidHeadImages;
    // The add-tag panel and its marks: main 0 puzzle, 1 action, 2 BUG; sub in key order.
    std::array<engine::Ref<engine::GameObject>, MAIN_TAG_COUNT> goMainTags;
    std::array<engine::Ref<engine::GameObject>, SUB_TAG_COUNT> goSubTags;
    engine::Ref<engine::GameObject> goImageAddTagBG;
    // The info tab's main tag (its parent is the slot) and the four sub-tag texts.
    engine::Ref<engine::Text> textMainTag;
    std::array<engine::Ref<engine::Text>, SHOWN_SUB_TAG_COUNT> textSubTags;

    // ---- frame parts the detail uses ----
    // Stand-ins until the frame's own message dialog and head pictures land (UIPageUGCFrame
    // StandIn.cpp); the frame's declarations replace this block.
    engine::Ref<engine::Image> imageDialog;
    engine::Ref<engine::Text> textDialog;
    engine::Ref<engine::GameObject> objDialogButtonOK;
    engine::Ref<engine::GameObject> objDialogButtonSure;
    engine::Ref<engine::GameObject> objDialogButtonCancel;
    void ShowDialog(const std::string& text, bool isSingleButton);
    void SetHead(engine::Image* image, const std::string& head);

  private:
    // Shows a waiting panel of the main page (none without one).
    static void ShowWaiting(CommonLoadType type, const std::string& text);
};

}  // namespace twofold
