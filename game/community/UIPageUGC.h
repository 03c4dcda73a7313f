#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/content/CommunityEvents.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/MapInfo.h"
#include "game/flow/CommonLoadType.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class Image;
class InputField;
class RectTransform;
class Text;
class TouchKeyboard;
}  // namespace engine

namespace twofold {

class EmailInfo;
class MapCover;
class MapCoverBG;
class MapInfoCommentBG;
class MapInfoRankBG;
class MyText;
class NoticeInfo;

// The lists of the community page's tabs 2 to 5.
enum class MapCoverBGType : int32_t { Followed = 0, Collection = 1, History = 2, AllMap = 3 };

// The start scene's community page: six top tabs of level covers, the dialogs on top of them,
// and the one click handler that sends each button of the page to its operation.
class UIPageUGC : public UIPage {
  public:
    UIPageUGC() = default;
    UIPageUGC(const UIPageUGC& other) = default;
    ENGINE_CLONEABLE(UIPageUGC)

    // ---- covers per step of a list ----
    static constexpr int OffsetCount = 12;
    static constexpr int litlleRecommondCount = 9;
    // Grid steps of the tab lists and of the little recommended grid (px).
    static constexpr float LIST_X_OFFSET = 481.0f;
    static constexpr float LIST_Y_OFFSET = 580.0f;
    static constexpr float LITTLE_Y_OFFSET = 364.0f;
    static constexpr float LITTLE_BASE_HEIGHT = 1550.0f;
    // A pull counts once the content is dragged this far past its end (px).
    static constexpr float PULL_DISTANCE = 200.0f;
    // Paged orders: each page asks this much further than the last, and 100 levels long.
    static constexpr int32_t PAGE_STEP = 96;
    static constexpr int32_t PAGE_LENGTH = 100;

    // ---- the return path: set by the scenes that load the start scene ----
    static inline int MaxLittleRecommondCount = 120;
    // The community level whose start the server confirmed; above 0 when the start scene loads,
    // the player comes back from playing it.
    static inline int PlayedSid = -1;
    // Publishing succeeded: the page reopens on the player's own levels.
    static inline bool isPublishedMap = false;
    // The player left the editor: the page reopens.
    static inline bool isExistFromEditor = false;
    // The language changed: every later Show applies the page's texts again.
    static inline bool languageChanged = false;
    static void ResetToDefaults() {
        MaxLittleRecommondCount = 120;
        PlayedSid = -1;
        isPublishedMap = false;
        isExistFromEditor = false;
        languageChanged = false;
    }
    TWOFOLD_REGISTER_RESET(UIPageUGC, Statics, &UIPageUGC::ResetToDefaults);

    // Makes the page under `parent` (the start scene's UI root) with its whole object tree.
    static UIPageUGC* CreatPage(engine::GameObject* parent);

    // ==== frame, tabs and lists (UIPageUGC.cpp, UIPageUGCLists.cpp) ====

    // Gathers the page's language texts.
    void OnCreate() override;
    // Set-up, then records where the corner buttons were laid out.
    void OnBegin() override;
    // While shown: the notch shift.
    void Tick() override;
    // Wires the buttons, hides the dialogs, takes the return path (or closes) and, logged in,
    // fetches the four orders, the mail and the notices.
    void InitPage() override;
    // A player without a name gets the set-name dialog instead; otherwise the page opens with
    // its head picture, on the recommend tab the first time.
    void Show() override;
    // Moves the corner buttons clear of a notch on Android.
    void CheckOrientation();
    // The page's message dialog: one OK button, or Sure and Cancel.
    void ShowDialog(const std::string& text, bool isSingleButton);
    void HideDialog();
    // Every button of the page, by its object name.
    void OnClick(engine::Button* button) override;
    MapCover* GetCurMapCover() const;
    // The level of the open level detail.
    const MapInfo& GetCurMapinfo() const;
    // Shows the menu-star red dot when notices or mail wait.
    void EnsureMenuStarRedTip();
    // A player's head on `image`: a decimal number is a built-in head (out of range: head 1),
    // anything else a picture address.
    void SetHead(engine::Image* image, const std::string& head);

    // Tabs.
    void RefreshTopItems(int index);
    void ShowItemRecommond();
    void OnResponseRecommend(const std::vector<MapInfo>& big, const std::vector<MapInfo>& small);
    void OnRecommondScrollViewValueChange();
    void GetNewLittleRecommond();
    void ShowMapRank();
    std::vector<MapInfo> GetRankTopTenMapInfo() const;
    void ShowItemThings(MapCoverBGType mapCoverBgType, int orderType, bool isPullNew);
    void ListMap(const std::vector<MapInfo>& mapInfos, engine::RectTransform* content,
                 MapCoverBG* mapCoverBg, std::vector<engine::Ref<MapCoverBG>>& listMapCoverBgs,
                 bool isAddNew, float xOffset, float yOffset);
    void CheckGetNewThings(MapCoverBGType mapCoverBgType);
    void OnFollowedScrollViewValueChange() { CheckGetNewThings(MapCoverBGType::Followed); }
    void OnCollectionScrollViewValueChange() { CheckGetNewThings(MapCoverBGType::Collection); }
    void OnHistoryScrollViewValueChange() { CheckGetNewThings(MapCoverBGType::History); }
    void OnAllMapScrollViewValueChange() { CheckGetNewThings(MapCoverBGType::AllMap); }
    void OnClickAllMapNewest();
    void OnClickAllMapHotest();
    void OnClickAllMapBestSupport();
    void OnClickAllMapRandom();
    // Replies. A stage_listAll page replaces its order's cache; a page from start 0 also sets
    // the order's start back and lets it page again after its end was reached.
    void SetAllMapInfos(const std::vector<MapInfo>& mapInfos, const std::string& order,
                        int32_t start = 0);
    void SetRadomMapInfos(const std::vector<MapInfo>& mapInfos);
    void OnResponseListFollowed(const std::vector<MapInfo>& mapInfos);
    void OnResponseListCollection(const std::vector<MapInfo>& mapInfos);
    void OnResponseListHistory(const std::vector<MapInfo>& mapInfos);
    // A load-more request failed; `isNoMoreContent` (the server's 644) marks its order's end:
    // no further page is asked for until a start-0 page replaces the cache.
    void OnLoadMoreFail(bool isNoMoreContent);
    // The order's end was reached (after a 644).
    bool IsEndReached(const std::string& order) const;

    // ---- frame ----
    std::vector<engine::Ref<engine::Image>> imageItems;
    engine::Vector2 preimageRankPos;
    engine::Vector2 preimageAllMapPos;
    engine::Ref<engine::GameObject> imageMyMap;
    engine::Ref<engine::GameObject> imageMyInfo;
    engine::Ref<engine::GameObject> imageMyFriends;
    engine::Ref<engine::GameObject> imageSearch;
    engine::Ref<engine::GameObject> imageOtherUserInfo;
    engine::Ref<engine::GameObject> imageNotice;
    engine::Ref<engine::GameObject> imageEmail;
    engine::Ref<engine::Image> imageDialog;
    engine::Ref<engine::Text> textDialog;
    engine::Ref<engine::GameObject> objDialogButtonSure;
    engine::Ref<engine::GameObject> objDialogButtonCancel;
    engine::Ref<engine::GameObject> objDialogButtonOK;
    engine::Ref<engine::Image> imageNoticeRedTip;
    engine::Ref<engine::Image> imageEmailRedTip;
    engine::Ref<engine::Image> imageMenuStarRedTip;
    engine::Ref<engine::RectTransform> buttonShop;
    engine::Vector2 prebuttonShopPos;
    engine::Ref<engine::RectTransform> buttonMenuStar;
    engine::Vector2 prebuttonMenuStarPos;
    engine::Ref<engine::RectTransform> menuStarBG;
    engine::Vector2 preButtonEndLessPos;
    engine::Ref<engine::RectTransform> buttonEndLess;
    engine::Ref<engine::Button> buttonEditor;
    engine::Ref<engine::Button> buttonMyMap;
    engine::Ref<engine::RectTransform> buttonSearchMap;
    engine::Vector2 prebuttonSearchMapPos;
    std::vector<engine::Ref<engine::Button>> buttonTops;
    engine::Ref<engine::Image> imageTopHead;
    int indexOfTopItems = -1;
    // The built-in heads, in head-number order (the own profile's head chooser).
    std::vector<engine::Ref<engine::Button>> buttonMyInfoHeads;
    std::vector<engine::Ref<MyText>> _myTexts;

    // ---- recommend and rank tabs ----
    std::vector<engine::Ref<MapCover>> mapCoverBigRecommond;
    engine::Ref<MapCoverBG> mapCoverBGLittleRecommond;
    engine::Ref<engine::RectTransform> contentRecommond;
    int curLittleRecommondCount = 1;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBgLittleRecommond;
    engine::Ref<engine::GameObject> panelMapRank;
    engine::Ref<engine::GameObject> panelPlayerRank;
    std::vector<engine::Ref<MapCover>> mapCoverRankTopTen;

    // ---- tabs 2 to 5 ----
    engine::Ref<MapCoverBG> mapCoverBGFollowed;
    engine::Ref<engine::RectTransform> contentFollowed;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBgFollowed;
    engine::Ref<MapCoverBG> mapCoverBGCollection;
    engine::Ref<engine::RectTransform> contentCollection;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBgCollection;
    engine::Ref<MapCoverBG> mapCoverBGHistory;
    engine::Ref<engine::RectTransform> contentHistory;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBgHistory;
    engine::Ref<MapCoverBG> mapCoverBGAllMap;
    engine::Ref<engine::RectTransform> contentAllMap;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBgAllMap;
    // 0: the first view (random), 1 newest, 2 hottest, 3 most liked, 4 random.
    int curOrderType = 0;

    // ---- caches, each replaced whole by its reply ----
    std::vector<MapInfo> allMapInfos_Random;
    std::vector<MapInfo> allMapInfos_Time;
    std::vector<MapInfo> allMapInfos_Played;
    std::vector<MapInfo> allMapInfos_Support;
    std::vector<MapInfo> allMapInfos_Reward;
    std::vector<MapInfo> allMapInfos_BigRecommond;
    std::vector<MapInfo> allMapInfos_LittleRecommond;
    std::vector<MapInfo> allMapInfos_Followed;
    std::vector<MapInfo> allMapInfos_Collection;
    std::vector<MapInfo> allMapInfos_History;

    // ---- paging of the all-levels orders ----
    int32_t curNewestStart = 0;
    int32_t curHotsetListStart = 0;
    int32_t curSupportListStart = 0;
    bool isDownDroping = false;
    // Kept for a detail-less page; the detail's cover holds the shown level otherwise.
    MapInfo curMapInfo;

  private:
    // The order a paged cache belongs to ("" for none), its start and its end mark.
    std::string OrderOf(const std::vector<MapInfo>& mapInfos) const;
    int32_t* StartOf(const std::string& order);
    bool* EndOf(const std::string& order);
    // Shows the waiting panel of the start scene's main page; finishes it.
    static void ShowLoading(CommonLoadType type, const std::string& text);
    static void FinishLoading(CommonLoadType type, const std::string& text);
    // A copy of the template slot at grid place k, under the template's parent.
    static MapCoverBG* CopySlot(MapCoverBG* templ, int k, float xOffset, float yOffset);
    std::vector<engine::Ref<MapCoverBG>>* SlotsOf(MapCoverBGType type);
    void HideSlots(std::vector<engine::Ref<MapCoverBG>>& slots, MapCoverBG* templ);
    // A paged order whose end was reached.
    bool isNewestEnd = false;
    bool isHotsetEnd = false;
    bool isSupportEnd = false;
    // The order of the load-more request under way.
    std::string downDropOrder;
    // The reward and random lists were asked for since their tab was selected: an empty
    // reply is not asked again.
    bool isRewardAsked = false;
    bool isRandomAsked = false;
    bool isRecommendAsked = false;

  public:
    // ==== level detail (UIPageUGCDetail.cpp, UIPageUGCBuilderDetail.cpp, UIPageUGCShare.cpp) ====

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

  public:
    // ==== my levels and the level search (UIPageUGCMyMap.cpp, UIPageUGCBuilderMyMap.cpp) ====

    // The buttons of the two dialogs, by object name; false for a name they do not have.
    bool OnClickMyMapButton(const std::string& name);
    // Opens the my-levels dialog and asks for the player's levels; `action` runs once they are
    // shown (not after a failure).
    void ShowDialog_MyMap(std::function<void()> action = {});
    void HideDialog_MyMap();
    // Both tabs filled from a list reply; delete mode off, the published tab newest first.
    void OnResponseMyMapList(const std::vector<MapInfo>& published,
                             const std::vector<MapInfo>& drafts);
    // The drafts laid out three to a row; a tap on one opens it in the editor.
    void ListUnUpLoadMap(const std::vector<MapInfo>& mapInfos, engine::RectTransform* content,
                         MapCoverBG* mapCoverBg,
                         std::vector<engine::Ref<MapCoverBG>>& listMapCoverBgs, bool isAddNew,
                         float xOffset, float yOffset);
    // The published tab in order 0 (newest), 1 (most played) or 2 (most liked).
    void ShowMyMapUploaded(int orderType);
    void ShowMyMapUnupload();
    void OnClickDeleteMyMap();
    void ShowDeleteMyMapButton();
    void HideDeleteMyMapButton();
    // Opens the editor on a new level.
    void OnClickEnterEditor();
    // A cover's delete button in delete mode: asks first (text 860 for a draft, 861 for a
    // published level); Sure deletes or withdraws it.
    void AskDeleteMyMap(const MapInfo& info);
    // The message dialog's Sure after that question; false when the dialog asked something else.
    bool OnClickMyMapDialogSure();
    // The current tab and mode, as the widgets show them; the frames shown of a tab.
    bool IsMyMapUploadedTab() const;
    bool IsMyMapDeleteMode() const;
    int CountShownMyMaps(bool isUploaded) const;

    void ShowDialog_Search();
    void HideDialog_Search();
    // Asks for the level whose id is typed; an empty text or one that is no 32-bit id fails at
    // once, without a request.
    void SearchMap(const std::string& text);
    void SearchSuccess();
    void SearchFail();
    // The typed id as a level id: decimal digits (leading zeros allowed) up to 2147483647.
    static std::optional<int32_t> ReadSearchId(std::string_view text);

    static constexpr int SEARCH_LENGTH = 10;
    static constexpr float MY_MAP_STEP = 460.0f;
    static constexpr engine::Vector2 MY_MAP_FIRST{-460.0f, -192.0f};
    static constexpr int TEXT_SEARCH_FAIL = 231;
    static constexpr int TEXT_LOADING_MY_MAPS = 522;
    static constexpr int TEXT_ASK_DELETE_DRAFT = 860;
    static constexpr int TEXT_ASK_RECALL = 861;
    static constexpr int TEXT_MY_MAP_PUBLISHED = 862;
    static constexpr int TEXT_MY_MAP_DRAFTS = 863;
    // The typed id as the dialog keeps it: its first 10 characters.
    static std::string CutSearchText(std::string_view typed);

    engine::Ref<engine::GameObject> gameObjectMyMapUploaded;
    engine::Ref<engine::GameObject> gameObjectMyMapUnupload;
    engine::Ref<engine::RectTransform> contentMyMapUploaded;
    engine::Ref<engine::RectTransform> contentMyMapUnupload;
    engine::Ref<MapCoverBG> mapCoverBGMyMapUploaded;
    engine::Ref<MapCoverBG> mapCoverBGMyMapUnupload;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBGMyMapUploaded;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBGMyMapUnupload;
    std::array<engine::Ref<engine::Button>, 3> buttonMyMapRank;
    engine::Ref<engine::Text> textSearch;
    engine::Ref<engine::Image> imageSearchFail;
    // The search dialog's number pad: a digits-only entry line whose typing the dialog mirrors.
    engine::Ref<engine::InputField> inputFieldSearch;
    // The level the delete question is about.
    std::optional<MapInfo> myMapToDelete;

  private:
    // Shows a waiting panel of the main page (none without one).
    static void ShowWaiting(CommonLoadType type, const std::string& text);

  public:
    // ==== comments, the keyboard and best times (UIPageUGCComments.cpp) ====

    // Hides every comment row and asks for the shown level's comments.
    void RefreshMapInfoComment();
    // Fills one row per comment, 245 px apart; rows beyond the list hide.
    void OnResponseMapInfoComments(const std::vector<CommentInfo>& comments);
    // Starts writing a comment (at_cid 0) or an answer to comment at_cid, the keyboard opened
    // with `prefix` (a comment the server did not take comes back instead). One keyboard at a
    // time: a press while one is up does nothing.
    void OnClickComment(int32_t at_cid, const std::string& prefix);
    // Once a frame: mirrors the keyboard's text and acts on how it closed.
    void CheckKeyboard();
    // The list after an add: refilled, and scrolled to the new (last) comment.
    void OnResponeAddComment(const std::vector<CommentInfo>& comments);
    // The add was not taken: the player is told and the text is kept for the next write.
    void OnResponseAddCommentFail(int32_t at_cid, const std::string& content);
    // Scrolls the list for comment `cid`: among the first two rows, to the top; else to its end
    // (never above the top). isDirect: at once, else in SCROLL_TWEEN s.
    void SetToTargetComment(int32_t cid, bool isDirect);
    void OnResponseDeleteComment(const std::vector<CommentInfo>& comments);
    // The server took a like (+1) or unlike (-1), or the report, of comment `cid`.
    void OnResponseCommentSupport(int32_t cid, int32_t change);
    void OnResponseCommentReported(int32_t cid);
    // Hides every best-time row and asks for the shown level's best times.
    void RefreshMapInfoRecord();
    // Fills the best-time rows in order; records beyond the rows are dropped.
    void OnResponseMapInfoRank(const std::vector<BestTimeInfo>& records);
    // The shown row of comment `cid`; null without.
    MapInfoCommentBG* FindShownComment(int32_t cid) const;

    static constexpr float COMMENT_ROW_STEP = 245.0f;
    static constexpr float COMMENT_FIRST_Y = -130.0f;
    static constexpr float RANK_ROW_HEIGHT = 170.0f;
    static constexpr float RANK_MAX_HEIGHT = 1700.0f;
    static constexpr float SCROLL_TWEEN = 0.5f;  // s
    static constexpr int RANK_ROW_COUNT = 10;
    static constexpr int SEARCH_MAX_CHARS = 10;
    static constexpr int NAME_MAX_CHARS = 12;
    static constexpr int TEXT_COMMENT_NOT_SENT = 890;
    static inline const std::string EMPTY_COMMENT = "空评论";

    // The template row (row 0) and the list's content; its parent's parent is the viewport.
    engine::Ref<MapInfoCommentBG> imageCommentBG;
    engine::Ref<engine::RectTransform> comtentMapInfoComment;
    // Made on first use, the template first; rows are hidden, never destroyed.
    std::vector<engine::Ref<MapInfoCommentBG>> listMapInfoComments;
    std::array<engine::Ref<MapInfoRankBG>, RANK_ROW_COUNT> imageMapinfoRanks;
    engine::Ref<engine::RectTransform> contenMapInfoRank;
    std::shared_ptr<engine::TouchKeyboard> touchScreenKeyboard;
    int32_t at_cid = 0;
    std::string at_defaultCommentText;
    // A comment the server did not take, and what it answered; the next write starts with it.
    std::string unsentComment;
    int32_t unsentCommentAtCid = 0;
    // The own profile's name, for the keyboard's mirror (the search box's text and failure
    // picture are the search dialog's).
    engine::Ref<engine::Text> textMyInfoName;
    std::string preUserName;

  public:
    // ==== own and other players' profiles (UIPageUGCProfile.cpp) ====

    // The profile dialogs' buttons, by object name; false for a name they do not have. A head
    // of the head chooser ("ImageHead" n) and a country entry ("TextCountry" n) count as theirs.
    bool OnClickProfileButton(const std::string& name);
    // Asks for player `uid`'s profile; its dialog opens once it arrived, then sucCallBack runs.
    void ShowDialog_OtherUserInfo(int32_t uid, std::function<void()> sucCallBack = {});
    void HideDialog_OtherUserInfo();
    // Asks for the own profile; the dialog opens filled once it arrived, then sucCallBack runs.
    void ShowDialog_MyInfo(std::function<void()> sucCallBack = {});
    void HideDialog_MyInfo();
    // Another player's profile arrived: their values, the follow button and their levels.
    void OnResponseGetOtherInfo(const PlayerProfile& jsonInfo);
    // The edits of the own profile: opening a panel keeps the value it shows, its confirm sends
    // the profile only when the value changed.
    void OnClickEditMyHead();
    void OnClickEditHeadSure();
    void OnClickEditMyName();
    void OnClickEditMyGender();
    void OnClickEditGenderSure();
    void OnClickEditMyCountry();
    void OnClickEditCountrySure();
    // Follows the shown player, or stops following when the button shows the cancel picture.
    void OnClickFollowOtherUser();
    // The follow or unfollow was taken; `followed` is the shown player's fan count now.
    void OnResponseFollowed(int32_t followed);
    void OnResponseUnfollow(int32_t followed);
    // The server stored the profile: the open dialog is filled again (the name kept before the
    // edit is dropped), else only the name text follows.
    void OnResponseModifyUser();
    // The server refused the nickname: the name kept before the edit comes back.
    void OnResponseNicknameRefused();
    // The uid the other-player dialog shows; 0 before the first.
    int32_t GetOtherUserInfoUid() const { return otherUserInfoUid; }

    static constexpr int TEXT_NO_COUNTRY = 223;
    static constexpr int TEXT_MALE = 277;
    static constexpr int TEXT_FEMALE = 278;
    static constexpr int TEXT_FOLLOW_SELF = 530;
    static constexpr int TEXT_FOLLOW_WAIT = 531;
    static constexpr int TEXT_UNFOLLOWED = 532;
    static constexpr int TEXT_FOLLOWED = 533;
    static constexpr int TEXT_LOADING_PROFILE = 576;
    // The country list: entry n shows line FIRST_COUNTRY + n.
    static constexpr int TEXT_FIRST_COUNTRY = 676;
    static constexpr int COUNTRY_COUNT = 20;
    // The head grid's height with the account-picture slot and without (px).
    static constexpr float HEAD_GRID_HEIGHT_WITH_SLOT = 640.0f;
    static constexpr float HEAD_GRID_HEIGHT = 480.0f;
    // The other player's levels, side by side (px).
    static constexpr float OTHER_COVER_STEP = 480.0f;

    // Own profile, made by ugc_builder::BuildProfile.
    engine::Ref<engine::Image> imageMyInfoHead;
    engine::Ref<engine::Text> textMyInfoID;
    engine::Ref<engine::Text> textMyInfoFansCount;
    engine::Ref<engine::Text> textMyInfoGender;
    engine::Ref<engine::Text> textMyInfoPlace;
    engine::Ref<engine::Text> textMyInfoPlayed;
    engine::Ref<engine::Text> textMyInfoPublished;
    engine::Ref<engine::Text> textMyInfoFollowedCount;
    // The badges, in achievement order.
    std::vector<engine::Ref<engine::Image>> imageAchievement;
    engine::Ref<engine::GameObject> imageEditHead;
    engine::Ref<engine::GameObject> imageEditGender;
    engine::Ref<engine::GameObject> imageEditCountry;
    engine::Ref<engine::RectTransform> contentMyInfoHead;
    engine::Ref<engine::Image> imageChooseHead;
    engine::Ref<engine::Image> imageChooseGender;
    int32_t indexOfCurHead = 0;
    int32_t preIndexOfHead = 0;
    int32_t curGender = 0;
    int32_t preGender = 0;
    engine::Ref<engine::GameObject> objCountryList;
    engine::Ref<engine::Text> textCurCountry;
    std::string preCountry;

    // Another player's profile.
    engine::Ref<engine::Image> imageOtherInfoHead;
    engine::Ref<engine::Text> textOtherUserInfoName;
    engine::Ref<engine::Text> textOtherUserInfoID;
    engine::Ref<engine::Text> textOtherUserInfoFansCount;
    engine::Ref<engine::Text> textOtherUserInfoPlace;
    engine::Ref<engine::Text> textOtherUserInfoGender;
    engine::Ref<engine::Button> buttonFollowOtherUser;
    engine::Ref<engine::RectTransform> contentOtherUserInfo;
    // The strip's first cover, the template of the others; the list holds it first once made.
    engine::Ref<MapCoverBG> mapCoverBGOtherUserInfo;
    std::vector<engine::Ref<MapCoverBG>> listMapCoverBGOtherUserInfo;

  private:
    // The uid the other-player dialog shows (its text is only shown, never read back).
    int32_t otherUserInfoUid = 0;
    // Fills the own profile dialog from UserInfo.
    void FillMyInfo();
    // Moves a choice frame onto `button` at its middle.
    static void PutChoiceOn(const engine::Ref<engine::Image>& frame, engine::Button* button);

  public:
    // ---- end of profiles ----

  public:
    // ==== friends and their news (UIPageUGCFriends.cpp) ====

    // The friends dialog's buttons, by object name; false for a name they do not have.
    bool OnClickFriendsButton(const std::string& name);
    // Opens the dialog and asks for the friends list and the news; the rows of the last replies
    // show until the new ones arrive.
    void ShowDialog_MyFriends();
    void HideDialog_MyFriends();
    // The two tabs: the followed players with their news, the friends with theirs.
    void ShowMyFriendsFollowed();
    void ShowMyFriendsFriends();
    // Player rows 170 px apart, reused by place and trimmed to the reply; the followed tab shows.
    void OnResponseFriendList(const std::vector<struct FriendPlayer>& jsonFollowed,
                              const std::vector<struct FriendPlayer>& jsonFriends);
    // News rows 110 px apart, the friends' news by the uids of the friends' rows; both lists are
    // trimmed to the reply.
    void OnResponseFriendsUpdate(const std::vector<struct FriendUpdate>& jsonFollowed);
    // Every child of the player column, or of the news column, hidden.
    void HideAllFriends();
    void HideAllFriendsMessage();
    // Whether the followed tab is the current one (its button's alpha).
    bool IsMyFriendsFollowedTab() const;
    // The player rows, or the news rows, of the followed (or the friends') lists shown.
    int CountShownFriendRows(bool isFollowed) const;
    int CountShownFriendMessages(bool isFollowed) const;
    // The typed player id: decimal digits only, at most 2147483647; none otherwise.
    static std::optional<int32_t> ReadPlayerId(std::string_view text);

    static constexpr float FRIEND_ROW_STEP = 170.0f;
    static constexpr float FRIEND_MESSAGE_STEP = 110.0f;
    static constexpr int PLAYER_ID_MAX_CHARS = 10;
    static constexpr int TEXT_FINDING_PLAYER = 904;

    engine::Ref<engine::RectTransform> contentFriends;
    engine::Ref<engine::RectTransform> contentMessages;
    // The template rows; hidden while the dialog is open, copied for every row.
    engine::Ref<class FriendInfo> friendInfo;
    engine::Ref<class FriendMessageInfo> friendMessageInfo;
    engine::Ref<engine::InputField> inputFieldSearchPlayer;
    // Made by the first replies; rows are hidden and dropped, never destroyed.
    std::optional<std::vector<engine::Ref<FriendInfo>>> listFriendInfo_Followed;
    std::optional<std::vector<engine::Ref<FriendInfo>>> listFriendInfo_Friends;
    std::optional<std::vector<engine::Ref<FriendMessageInfo>>> listFriendMessage_Followed;
    std::optional<std::vector<engine::Ref<FriendMessageInfo>>> listFriendMessage_Friends;
    // ---- end of friends ----

  public:
    // ==== notices (UIPageUGCNotice.cpp) ====

    // The notice dialog's buttons, by object name; false for a name they do not have.
    bool OnClickNoticeButton(const std::string& name);
    // The four red tips of the notices; whether any tab has unseen notices.
    bool EnsureNoticeRedTip();
    // Fills the three tabs from a notices reply, its five lists in this order: the gift tab,
    // the reply tab (answers to levels, then to comments), the like tab (likes of levels, then of
    // comments). Rows of an earlier, longer reply go. Grants the gift-coin and like achievements
    // of one level, and shows the gift tab without marking it seen.
    void OnResponseNotice(const std::vector<NoticeEntry>& jsonGift,
                          const std::vector<NoticeEntry>& jsonReplyStage,
                          const std::vector<NoticeEntry>& jsonReplyComment,
                          const std::vector<NoticeEntry>& jsonSupportStage,
                          const std::vector<NoticeEntry>& jsonSupportComment);
    // Opens the dialog on the tab selected last; closes it.
    void ShowDialog_Notice();
    void HideDialog_Notice();
    // Select a tab: its rows show, the others' hide. The reply and like tabs mark their rows seen
    // (common_gotNotifies for each) and put out their tips; the gift tab does so only `hideRed`.
    void ShowNotice_Gift(bool hideRed);
    void ShowNotice_Message();
    void ShowNotice_Support();
    // The tab the dialog shows, as its tab buttons show it: "gift", "reply" or "like".
    std::string GetNoticeTab() const;
    // The rows of a tab's list that show now.
    static int CountShownNotices(const std::vector<engine::Ref<NoticeInfo>>& rows);

    static constexpr float NOTICE_ROW_STEP = 150.0f;
    // Progress texts the reply tab empties, "listNoticeComment0" on.
    static constexpr int NOTICE_PROGRESS_KEYS = 15;

    engine::Ref<engine::RectTransform> contentNotice;
    // The template row: hidden, copied for every row.
    engine::Ref<NoticeInfo> noticeInfo;
    // The rows of the latest reply, per tab.
    std::vector<engine::Ref<NoticeInfo>> listNoticeGift;
    std::vector<engine::Ref<NoticeInfo>> listNoticeComment;
    std::vector<engine::Ref<NoticeInfo>> listNoticeSupport;
    bool isExistNewNoticeGift = false;
    bool isExistNewNoticeComment = false;
    bool isExistNewNoticeSupport = false;
    engine::Ref<engine::Image> imageNoticeGiftRedTip;
    engine::Ref<engine::Image> imageNoticeCommentRedTip;
    engine::Ref<engine::Image> imageNoticeSupportRedTip;
    // The tab buttons: gift, reply, like.
    std::array<engine::Ref<engine::Button>, 3> buttonNoticeTabs;

  private:
    // Puts `entries` into `rows` (reused by place, made from the template when missing, surplus
    // rows destroyed from `first` on) and fills each with `fill`; the rows show.
    void FillNoticeRows(std::vector<engine::Ref<NoticeInfo>>& rows, size_t first,
                        const std::vector<NoticeEntry>& entries,
                        const std::function<void(NoticeInfo&, const NoticeEntry&)>& fill);
    void TrimNoticeRows(std::vector<engine::Ref<NoticeInfo>>& rows, size_t count);
    // The tab's sprites, its rows shown (the others' hidden), the content at its top.
    void SelectNoticeTab(int tab, bool isMarkSeen);

  public:
    // ---- end of notices ----

  public:
    // ==== mail (UIPageUGCMail.cpp) ====

    // The mail dialog's buttons, by object name; false for a name they do not have.
    bool OnClickMailButton(const std::string& name);
    // The mail button's red tip; whether unread mail exists.
    bool EnsureEmailRedTip();
    // Rebuilds the list from a mail reply (the template row first) and opens the first mail; a
    // reply without mail leaves the empty state.
    void OnResponseEmail(const std::vector<MailEntry>& jsonEmails);
    // Opens the dialog on the mail of the latest reply (or the empty state); closes it.
    void ShowDialog_Email();
    void HideDialog_Email();
    // Collects the attachments of every mail of the list; once the server took it, the list is
    // asked for again and the dialog shows it.
    void OnClickEmailRewardAll();
    // The star and collect buttons of the open mail.
    void OnClickEmailStar();
    void OnClickEmailReward();
    // There is no deleting of mail.
    void OnClickEmailDeleteAll();
    void SetCurEmailInfo(EmailInfo* email);
    EmailInfo* GetCurEmailInfo() const;
    const std::vector<engine::Ref<EmailInfo>>& GetAllEamilInfo() const { return listEmailInfos; }
    // Rows of the latest reply, and those of them not read.
    int CountEmails() const;
    int CountUnreadEmails() const;
    // The open mail as the pane shows it: its title, star, collected state and the collect
    // button's caption; none before a mail was opened.
    struct ShownEmail {
        std::string title;
        bool isStar = false;
        bool isGot = false;
        std::string reward;
    };
    std::optional<ShownEmail> GetShownEmail() const;

    static constexpr float EMAIL_ROW_STEP = 130.0f;

    engine::Ref<engine::GameObject> gameObjectEmailEmptyThings;
    engine::Ref<engine::GameObject> gameObjectEmailThings;
    engine::Ref<engine::RectTransform> contentEmail;
    // The template row, always the first of the list.
    engine::Ref<EmailInfo> emailInfo;
    std::vector<engine::Ref<EmailInfo>> listEmailInfos;
    bool isExistEmail = false;
    // The open mail; none before a reply with mail.
    engine::Ref<EmailInfo> curEmainInfo;

  private:
    // The pane of the open dialog: the empty state or the mail and the rows.
    void EnsureEmailPane();

  public:
    // ---- end of mail ----

  public:
    // ==== player rank boards (UIPageUGCRank.cpp) ====

    // The player-rank buttons, by object name; false for a name they do not have.
    bool OnClickRankButton(const std::string& name);
    // Ask for the rich and the score board.
    void RefreshRichInfoRecord();
    void RefreshScoreInfoRecord();
    // A board filled from its reply, best first: rows reused by place, the rest hidden, the
    // first three ranks in their own style; then the own row after the own profile's reply.
    void OnRefreshRichInfoRecord(const std::vector<struct PlayerRankEntry>& jsonRank);
    void OnRefreshScoreInfoRecord(const std::vector<struct PlayerRankEntry>& jsonRank);
    // A colour from "RRGGBBAA" (hexadecimal bytes over 255); opaque white for anything else.
    static engine::Color HexToColor(std::string_view hex);
    // The rows a board shows.
    static int CountShownRankRows(const engine::RectTransform* content);

    // The own rank while the player is not on the board.
    static inline const std::string RANK_NOT_LISTED = "100+";

    engine::Ref<engine::RectTransform> contentRichRank;
    engine::Ref<engine::RectTransform> contentScoreRank;
    engine::Ref<engine::Text> textMyRichRank;
    engine::Ref<engine::Text> textMyRichNickName;
    engine::Ref<engine::Text> textMyRichUid;
    engine::Ref<engine::Text> textMyRichNum;
    engine::Ref<engine::Text> textMyScoreRank;
    engine::Ref<engine::Text> textMyScoreNickName;
    engine::Ref<engine::Text> textMyScoreUid;
    engine::Ref<engine::Text> textMyScoreNum;

  private:
    // Fills one board; `isRich` picks the board, its value and its own row.
    void FillPlayerRank(const std::vector<PlayerRankEntry>& rank, bool isRich);
    // ---- end of rank boards ----
};

}  // namespace twofold
