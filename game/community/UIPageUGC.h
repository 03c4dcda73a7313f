#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "game/content/MapInfo.h"
#include "game/flow/CommonLoadType.h"
#include "game/ui/UIPage.h"

namespace engine {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace engine

namespace twofold {

class MapCover;
class MapCoverBG;
class MyText;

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
    // The level detail dialog's rows of the dispatch (UIPageUGCDetail.cpp).
    void OnClickDetailButton(const std::string& name);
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
    // ==== level detail (UIPageUGCDetail.cpp) ====

    // Opens the start scene's share page for the level detail's cover.
    void OnClickShareMap();

    // Scene wiring: the cover of the level detail shown. TODO(wire): set by the level detail.
    engine::Ref<MapCover> mapCoverMapInfo;
    // The level-detail panel, active while a level's detail shows. TODO(wire): built with the
    // level detail.
    engine::Ref<engine::GameObject> imageMapInfo;
};

}  // namespace twofold
