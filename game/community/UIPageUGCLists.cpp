// The community page's top tabs and level lists: the caches, the grids of covers, pulling a list
// past its end and the pages of the all-levels orders.
#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/MapCover.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// These texts serve both as the order sent with Stage_List_All and as the key that SetAllMapInfos,
// OrderOf, StartOf and EndOf match against, so they must stay the same in both uses. The first
// three orders can load further pages; the reward order has a cache but no start or end flag, so
// just its first page is asked for.
constexpr const char* ORDER_NEWEST = "time_publish";
constexpr const char* ORDER_HOTTEST = "played";
constexpr const char* ORDER_LIKED = "support";
constexpr const char* ORDER_REWARD = "reward";

// Picks the text of a waiting panel: the foreign version shows the same English text for all of
// them, other versions the given one.
std::string Loading(const char* chinese) {
    return GameUtils::IsForeignVersion() ? "Loading..." : chinese;
}

// Replies can arrive after the start scene has been left, so the callbacks here test this before
// they touch a page or a panel.
bool IsStartSceneUp() {
    return UIRootMain::GetInstance() != nullptr;
}

// The number of covers on view is counted from the active slots and not stored anywhere. Hiding
// the slots therefore also sets a list back to its beginning: the next ListMap with isAddNew
// counts 0 and shows the first OffsetCount levels.
int ShownCount(const std::vector<engine::Ref<MapCoverBG>>& slots) {
    return static_cast<int>(std::count_if(slots.begin(), slots.end(), [](const auto& slot) {
        return slot && slot->GetGameObject()->ActiveSelf();
    }));
}

// Three columns, filled row by row, with rows going down as y falls. Place 4 is column 1 of row 1,
// so it lies at origin.x + xOffset and origin.y - yOffset; place 0 is the origin itself.
engine::Vector2 GridPlace(engine::Vector2 origin, int k, float xOffset, float yOffset) {
    return {origin.x + static_cast<float>(k % 3) * xOffset,
            origin.y - static_cast<float>(k / 3) * yOffset};
}

// The width stays as it is; scrolling depends on the height alone.
void SetHeight(engine::RectTransform* content, float height) {
    if (!content) return;
    content->SetSizeDelta({content->GetSizeDelta().x, height});
}

// The content has been dragged more than the pull distance past its end: its anchored y is
// past its height less the scroll view's (the content's grandparent) height.
bool IsPulledPastEnd(const engine::RectTransform* content) {
    if (!content) return false;
    const engine::GameObject* parent = content->GetGameObject()->GetParent();
    const engine::GameObject* view = parent ? parent->GetParent() : nullptr;
    // A missing scroll view counts as height 0, which makes the whole content height the limit.
    // With a content of 2000 and a view of 800, the pull starts once y is more than 1200 plus
    // PULL_DISTANCE.
    const float viewHeight =
        view && view->GetRectTransform() ? view->GetRectTransform()->GetSize().y : 0.0f;
    return content->GetAnchoredPosition().y >
           content->GetSize().y - viewHeight + UIPageUGC::PULL_DISTANCE;
}

}  // namespace

// Does nothing without the start scene's root, its main page or the panel. The type given here has
// to be given to FinishLoading as well, so each path that shows the panel needs a matching finish
// once its data is there.
void UIPageUGC::ShowLoading(CommonLoadType type, const std::string& text) {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    if (CommonLoading* panel = main ? main->commonLoading.Get() : nullptr)
        panel->Show(type, 1, text, 1.0f);
}

void UIPageUGC::FinishLoading(CommonLoadType type, const std::string& text) {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    if (CommonLoading* panel = main ? main->commonLoading.Get() : nullptr)
        panel->FinishAllTask(type, text, true);
}

// The copy goes under the template's own parent and is placed relative to it, so the template has
// to stay at place 0 of its grid. Callers turn the copy on themselves, as the template may be
// hidden when it is copied.
MapCoverBG* UIPageUGC::CopySlot(MapCoverBG* templ, int k, float xOffset, float yOffset) {
    engine::GameObject* original = templ->GetGameObject();
    engine::GameObject* copy = engine::Instantiate(original, original->GetParent());
    copy->GetRectTransform()->SetAnchoredPosition(
        GridPlace(original->GetRectTransform()->GetAnchoredPosition(), k, xOffset, yOffset));
    return copy->GetComponent<MapCoverBG>();
}

// ---- tabs ----

void UIPageUGC::RefreshTopItems(int index) {
    // Choosing the tab already open does nothing, so it neither asks the server again nor clears
    // the "asked" flags.
    if (index == indexOfTopItems) return;
    indexOfTopItems = index;
    // The first and last items are the marks the buttons are ordered against, so without either of
    // them the whole reordering is skipped, while the tab's list is still loaded.
    if (!imageItems.empty() && imageItems.front() && imageItems.back()) {
        const engine::GameObject* first = imageItems.front()->GetGameObject();
        const engine::GameObject* last = imageItems.back()->GetGameObject();
        for (std::size_t i = 0; i < imageItems.size(); ++i) {
            const bool isSelected = static_cast<int>(i) == index;
            UIUtils::SetShown(imageItems[i], isSelected);
            if (i >= buttonTops.size() || !buttonTops[i]) continue;
            // The selected tab's button goes just above the last tab item, the others just
            // below the first, so they stay over the page's background. The places are read
            // afresh for each button: a button taken out from before an item moves it down one.
            engine::GameObject* button = buttonTops[i]->GetGameObject();
            const int from = button->GetSiblingIndex();
            const int at = (isSelected ? last : first)->GetSiblingIndex();
            // Taking the button out first shifts the marks behind it. With the last item at 5, a
            // button from 2 goes to 5, because the item has moved to 4, and a button from 7 goes
            // to 6. For an unselected button with the first item at 5, a button from 2 goes to 4
            // and one from 7 goes to 5, pushing the item up.
            if (isSelected)
                button->SetSiblingIndex(from < at ? at : at + 1);
            else
                button->SetSiblingIndex(from < at ? at - 1 : at);
        }
    }
    NetworkController* client = NetworkController::GetInstance();
    const engine::Ref<UIPageUGC> self(this);
    // Each selection may ask an empty list once.
    const auto whenUp = [self](void (*then)(UIPageUGC&)) {
        // Both captures are copies, because this callback runs long after RefreshTopItems has
        // returned and the page may be gone by then.
        return [self, then] {
            if (IsStartSceneUp() && self) then(*self);
        };
    };
    // Tabs 0, 1 and 5 show their cache when it has levels and ask when it is empty. Tabs 2 to 4
    // ask on each selection: the OnResponseList methods store and draw the reply, while the
    // callback given here just finishes the waiting panel.
    switch (index) {
        case 0:
            isRecommendAsked = false;
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("推荐界面加载中,请稍后"));
            ShowItemRecommond();
            break;
        case 1:
            isRewardAsked = false;
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("热榜界面加载中,请稍后"));
            ShowMapRank();
            break;
        case 2:
            // Hiding the old covers keeps a stale list from view during the wait and makes the
            // reply start again from the first OffsetCount levels. The next two tabs do the same.
            HideSlots(listMapCoverBgFollowed, mapCoverBGFollowed.Get());
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("关注界面加载中,请稍后"));
            client->Stage_List_Followed(whenUp([](UIPageUGC&) {
                FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载关注界面数据成功");
            }));
            break;
        case 3:
            HideSlots(listMapCoverBgCollection, mapCoverBGCollection.Get());
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("收藏界面加载中,请稍后"));
            client->Stage_List_Collection(whenUp([](UIPageUGC&) {
                FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载收藏界面数据成功");
            }));
            break;
        case 4:
            HideSlots(listMapCoverBgHistory, mapCoverBGHistory.Get());
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("最近游玩加载中,请稍后"));
            client->Stage_History(whenUp([](UIPageUGC&) {
                FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载最近游玩数据成功");
            }));
            break;
        case 5:
            isRandomAsked = false;
            // Goes back to the first view, so that a pull, which passes curOrderType on, continues
            // that view and not the order chosen on an earlier visit.
            curOrderType = 0;
            ShowItemThings(MapCoverBGType::AllMap, 0, false);
            break;
        default:
            break;
    }
}

// The template is hidden by itself because it joins the slots only at the first ListMap; pass null
// once it is surely among them. The slots are kept for reuse, not destroyed.
void UIPageUGC::HideSlots(std::vector<engine::Ref<MapCoverBG>>& slots, MapCoverBG* templ) {
    if (templ) templ->GetGameObject()->SetActive(false);
    for (const engine::Ref<MapCoverBG>& slot : slots)
        if (slot) slot->GetGameObject()->SetActive(false);
}

// ---- recommend tab ----

void UIPageUGC::ShowItemRecommond() {
    const engine::Ref<UIPageUGC> self(this);
    // Until community levels can be opened, the whole method is put off and run again when the
    // cover list has loaded; the waiting panel stays up meanwhile.
    if (!NetworkController::GetInstance()->IsCanOpenUGC()) {
        MapCover::WhenFinishedListLoaded([self] {
            if (IsStartSceneUp() && self) self->ShowItemRecommond();
        });
        return;
    }
    if (allMapInfos_BigRecommond.empty()) {
        // An empty reply is not asked again within the same selection.
        if (!isRecommendAsked) {
            // Set before asking, because OnResponseRecommend calls this method again: with an
            // empty reply and no flag the two would go on asking for ever.
            isRecommendAsked = true;
            NetworkController::GetInstance()->Stage_Recommend([] {
                if (IsStartSceneUp())
                    FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载大小推荐数据完成");
            });
            return;
        }
        // The reply was empty, so the big covers are hidden, but the method goes on, since the
        // small list may still have levels.
        for (const engine::Ref<MapCover>& cover : mapCoverBigRecommond)
            if (cover) cover->GetGameObject()->SetActive(false);
    }
    // Covers beyond the number of levels are hidden by the loop; levels beyond the number of
    // covers are left out.
    const std::size_t big = std::min(allMapInfos_BigRecommond.size(), mapCoverBigRecommond.size());
    for (std::size_t i = 0; i < mapCoverBigRecommond.size(); ++i) {
        if (!mapCoverBigRecommond[i]) continue;
        mapCoverBigRecommond[i]->GetGameObject()->SetActive(i < big);
        if (i < big) mapCoverBigRecommond[i]->SetMapInfo(allMapInfos_BigRecommond[i]);
    }
    // Builds the first block of small covers, and just once: when the count reaches
    // litlleRecommondCount, this is skipped on later visits.
    if (curLittleRecommondCount <= litlleRecommondCount - 1 && mapCoverBGLittleRecommond) {
        const std::vector<MapInfo>& small = allMapInfos_LittleRecommond;
        if (small.empty()) {
            // Nothing to show: no cover, and the grid waits for a list with levels.
            mapCoverBGLittleRecommond->GetGameObject()->SetActive(false);
        } else {
            mapCoverBGLittleRecommond->GetGameObject()->SetActive(true);
            mapCoverBGLittleRecommond->SetMapInfo(small.front());
            // Fixed before the loop, as each copy raises curLittleRecommondCount. With a block of
            // 9 and a count of 1 for the template, last is 8, the copies take places 1 to 8 and
            // the count ends at 9.
            const int last = litlleRecommondCount - curLittleRecommondCount;
            for (int k = 1; k <= last; ++k) {
                MapCoverBG* slot =
                    CopySlot(mapCoverBGLittleRecommond.Get(), k, LIST_X_OFFSET, LITTLE_Y_OFFSET);
                ++curLittleRecommondCount;
                slot->GetGameObject()->SetActive(true);
                // A list shorter than the block repeats its last level: with 3 levels, places 2 to
                // 8 all show the level at index 2.
                slot->SetMapInfo(small[std::min(static_cast<std::size_t>(k), small.size() - 1)]);
                listMapCoverBgLittleRecommond.emplace_back(slot);
            }
        }
    }
    FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载大小推荐数据完成");
}

void UIPageUGC::OnResponseRecommend(const std::vector<MapInfo>& big,
                                    const std::vector<MapInfo>& small) {
    allMapInfos_BigRecommond = MathUtil::Clone(big);
    allMapInfos_LittleRecommond = MathUtil::Clone(small);
    // The covers are drawn here just while the first block is incomplete; after that a reply
    // changes the caches alone.
    if (curLittleRecommondCount <= litlleRecommondCount - 1) ShowItemRecommond();
}

void UIPageUGC::OnRecommondScrollViewValueChange() {
    if (IsPulledPastEnd(contentRecommond.Get())) GetNewLittleRecommond();
}

void UIPageUGC::GetNewLittleRecommond() {
    // The limit is checked once before the block, so a block begun below it is added in full. A
    // drag reports again and again, and this check together with the list's size stops the growth.
    if (curLittleRecommondCount >= MaxLittleRecommondCount || !mapCoverBGLittleRecommond) return;
    const std::vector<MapInfo>& small = allMapInfos_LittleRecommond;
    // Kept apart because the count grows inside the loop. Here k is both the grid place and the
    // level's index, so unlike in the first block no level is repeated.
    const int from = curLittleRecommondCount;
    for (int k = from; k < static_cast<int>(small.size()) && k < from + litlleRecommondCount; ++k) {
        MapCoverBG* slot =
            CopySlot(mapCoverBGLittleRecommond.Get(), k, LIST_X_OFFSET, LITTLE_Y_OFFSET);
        ++curLittleRecommondCount;
        slot->GetGameObject()->SetActive(true);
        slot->SetMapInfo(small[static_cast<std::size_t>(k)]);
        listMapCoverBgLittleRecommond.emplace_back(slot);
    }
    // The base height holds the first block, and each further three covers add a row: with a block
    // of 9 and 18 covers shown, 9 / 3 gives 3 more rows.
    SetHeight(
        contentRecommond.Get(),
        static_cast<float>((curLittleRecommondCount - litlleRecommondCount) / 3) * LITTLE_Y_OFFSET +
            LITTLE_BASE_HEIGHT);
}

// ---- rank tab ----

void UIPageUGC::ShowMapRank() {
    if (panelPlayerRank) panelPlayerRank->SetActive(false);
    if (panelMapRank) panelMapRank->SetActive(true);
    const std::vector<MapInfo> rank = GetRankTopTenMapInfo();
    if (rank.empty()) {
        // The reward list is asked once per selection of the tab; an empty one shows no cover.
        if (!isRewardAsked) {
            // The request's callback runs this method again, by which time the reply should be in
            // allMapInfos_Reward. If that is still empty, the flag sends the second pass on to
            // hide the covers and finish the panel instead of asking once more.
            isRewardAsked = true;
            const engine::Ref<UIPageUGC> self(this);
            NetworkController::GetInstance()->Stage_List_All(
                ORDER_REWARD,
                [self] {
                    if (IsStartSceneUp() && self) self->ShowMapRank();
                },
                0, PAGE_LENGTH);
            return;
        }
        for (const engine::Ref<MapCover>& cover : mapCoverRankTopTen)
            if (cover) cover->GetGameObject()->SetActive(false);
        FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载热榜数据成功");
        return;
    }
    for (std::size_t i = 0; i < mapCoverRankTopTen.size(); ++i) {
        if (!mapCoverRankTopTen[i]) continue;
        mapCoverRankTopTen[i]->GetGameObject()->SetActive(true);
        // With fewer levels than covers the last level fills the rest: 4 levels on 10 covers put
        // the one at index 3 on covers 3 to 9.
        mapCoverRankTopTen[i]->SetMapInfo(rank[std::min(i, rank.size() - 1)]);
    }
    FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载热榜数据成功");
}

std::vector<MapInfo> UIPageUGC::GetRankTopTenMapInfo() const {
    // Takes the front of the reward cache in the order it was received, without sorting. The
    // smaller of the two sizes keeps the range inside the cache.
    const std::size_t count = std::min(allMapInfos_Reward.size(), mapCoverRankTopTen.size());
    return {allMapInfos_Reward.begin(), allMapInfos_Reward.begin() + static_cast<long>(count)};
}

// ---- tabs 2 to 5 ----

std::vector<engine::Ref<MapCoverBG>>* UIPageUGC::SlotsOf(MapCoverBGType type) {
    switch (type) {
        case MapCoverBGType::Followed:
            return &listMapCoverBgFollowed;
        case MapCoverBGType::Collection:
            return &listMapCoverBgCollection;
        case MapCoverBGType::History:
            return &listMapCoverBgHistory;
        case MapCoverBGType::AllMap:
            return &listMapCoverBgAllMap;
    }
    return nullptr;
}

// isPullNew tells a drag past the end from a press or a fresh reply: a pull extends what is shown,
// anything else starts the view over. It and orderType matter to the all-levels list alone; the
// other three lists ignore both.
void UIPageUGC::ShowItemThings(MapCoverBGType mapCoverBgType, int orderType, bool isPullNew) {
    if (!IsStartSceneUp()) return;
    const auto list = [&](const std::vector<MapInfo>& cache,
                          engine::Ref<engine::RectTransform>& content,
                          engine::Ref<MapCoverBG>& templ) {
        if (!templ) return;
        // A list of up to OffsetCount levels is shown whole at once; a longer one grows by
        // OffsetCount with each call. With an OffsetCount of 9 and 20 levels, the calls after a
        // HideSlots show 9, 18 and then 20.
        ListMap(cache, content.Get(), templ.Get(), *SlotsOf(mapCoverBgType),
                static_cast<int>(cache.size()) > OffsetCount, LIST_X_OFFSET, LIST_Y_OFFSET);
    };
    switch (mapCoverBgType) {
        case MapCoverBGType::Followed:
            list(allMapInfos_Followed, contentFollowed, mapCoverBGFollowed);
            return;
        case MapCoverBGType::Collection:
            list(allMapInfos_Collection, contentCollection, mapCoverBGCollection);
            return;
        case MapCoverBGType::History:
            list(allMapInfos_History, contentHistory, mapCoverBGHistory);
            return;
        case MapCoverBGType::AllMap:
            break;
    }
    if (!mapCoverBGAllMap) return;
    NetworkController* client = NetworkController::GetInstance();
    const engine::Ref<UIPageUGC> self(this);
    // Callback R: the first view again once a random list arrived.
    const auto afterRandom = [self] {
        // Runs when the random list has been stored, and goes through order 0 again to draw it. An
        // empty list does not lead to another request there, because askRandom has already set
        // isRandomAsked.
        if (!IsStartSceneUp() || !self) return;
        self->curOrderType = 0;
        self->ShowItemThings(MapCoverBGType::AllMap, 0, false);
        FinishLoading(CommonLoadType::UGCTopItemRefresh, "加载随机关卡完成");
    };
    const auto askRandom = [&]() {
        isRandomAsked = true;
        client->Stage_ListRandom(afterRandom);
    };
    switch (orderType) {
        case 1:
        case 2:
        case 3: {
            const char* order = orderType == 1   ? ORDER_NEWEST
                                : orderType == 2 ? ORDER_HOTTEST
                                                 : ORDER_LIKED;
            const std::vector<MapInfo>& cache = orderType == 1   ? allMapInfos_Time
                                                : orderType == 2 ? allMapInfos_Played
                                                                 : allMapInfos_Support;
            if (cache.empty()) {
                // A drag past the end reports every frame: only a press of the order asks.
                if (!isPullNew) client->Stage_List_All(order, nullptr, 0, PAGE_LENGTH);
                return;
            }
            // A press hides the covers so that counting starts from 0 and the first block is
            // shown; a pull leaves them, and ListMap adds the next block after them.
            if (!isPullNew) HideSlots(listMapCoverBgAllMap, nullptr);
            ListMap(cache, contentAllMap.Get(), mapCoverBGAllMap.Get(), listMapCoverBgAllMap,
                    static_cast<int>(cache.size()) > OffsetCount, LIST_X_OFFSET, LIST_Y_OFFSET);
            return;
        }
        case 4:
            if (allMapInfos_Random.empty()) {
                // An empty random reply is not asked again within the same selection.
                if (!isRandomAsked)
                    askRandom();
                else
                    HideSlots(listMapCoverBgAllMap, mapCoverBGAllMap.Get());
                return;
            }
            // Shows the whole list first, which decides what the second call does. After a press
            // the slots are hidden again and just the first block returns. On a pull they stay, so
            // with 30 levels the second call counts 30 shown, finds nothing left to add and asks
            // for a new random list.
            ListMap(allMapInfos_Random, contentAllMap.Get(), mapCoverBGAllMap.Get(),
                    listMapCoverBgAllMap, false, LIST_X_OFFSET, LIST_Y_OFFSET);
            if (!isPullNew) HideSlots(listMapCoverBgAllMap, nullptr);
            ListMap(allMapInfos_Random, contentAllMap.Get(), mapCoverBGAllMap.Get(),
                    listMapCoverBgAllMap, true, LIST_X_OFFSET, LIST_Y_OFFSET);
            return;
        case 0:
            if (isPullNew) {
                // Pulling the first view shows more of its random list; the refresh of the
                // orders belongs to the tab's opening (a drag reports every frame).
                ListMap(allMapInfos_Random, contentAllMap.Get(), mapCoverBGAllMap.Get(),
                        listMapCoverBgAllMap, true, LIST_X_OFFSET, LIST_Y_OFFSET);
                return;
            }
            ShowLoading(CommonLoadType::UGCTopItemRefresh, Loading("总榜界面加载中,请稍后"));
            // Refreshes the first page of all four orders in the background. No callback is
            // needed, as SetAllMapInfos puts each reply into its cache for a later press or for
            // the rank tab.
            for (const char* order : {ORDER_NEWEST, ORDER_HOTTEST, ORDER_LIKED, ORDER_REWARD})
                client->Stage_List_All(order, nullptr, 0, PAGE_LENGTH);
            if (allMapInfos_Random.empty()) {
                if (!isRandomAsked) {
                    // Returns with the waiting panel still up; afterRandom draws the view and
                    // finishes the panel.
                    askRandom();
                    return;
                }
                HideSlots(listMapCoverBgAllMap, mapCoverBGAllMap.Get());
                FinishLoading(CommonLoadType::UGCTopItemRefresh, "已经加载总榜1");
                return;
            }
            FinishLoading(CommonLoadType::UGCTopItemRefresh, "已经加载总榜1");
            ListMap(allMapInfos_Random, contentAllMap.Get(), mapCoverBGAllMap.Get(),
                    listMapCoverBgAllMap, true, LIST_X_OFFSET, LIST_Y_OFFSET);
            return;
        default:
            return;
    }
}

// The cache is recognised by its address, not its content, so ListMap has to be given the member
// itself; a copy would yield the empty text and never load a further page. The random, followed,
// collection and history lists also yield it.
std::string UIPageUGC::OrderOf(const std::vector<MapInfo>& mapInfos) const {
    if (&mapInfos == &allMapInfos_Time) return ORDER_NEWEST;
    if (&mapInfos == &allMapInfos_Played) return ORDER_HOTTEST;
    if (&mapInfos == &allMapInfos_Support) return ORDER_LIKED;
    return "";
}

// Null for the reward order, the empty text and anything else without pages, so a caller that may
// hold such an order has to check.
int32_t* UIPageUGC::StartOf(const std::string& order) {
    if (order == ORDER_NEWEST) return &curNewestStart;
    if (order == ORDER_HOTTEST) return &curHotsetListStart;
    if (order == ORDER_LIKED) return &curSupportListStart;
    return nullptr;
}

bool* UIPageUGC::EndOf(const std::string& order) {
    if (order == ORDER_NEWEST) return &isNewestEnd;
    if (order == ORDER_HOTTEST) return &isHotsetEnd;
    if (order == ORDER_LIKED) return &isSupportEnd;
    return nullptr;
}

// The casts just allow the non-const EndOf to be reused; nothing is written. An order without an
// end flag counts as not ended.
bool UIPageUGC::IsEndReached(const std::string& order) const {
    return const_cast<UIPageUGC*>(this)->EndOf(order) &&
           *const_cast<UIPageUGC*>(this)->EndOf(order);
}

// Draws the first n levels into the slots, where n is the whole list or, with isAddNew, one block
// more than is now shown. When the list is already shown whole, a further pull may instead start a
// request and return with the covers untouched.
void UIPageUGC::ListMap(const std::vector<MapInfo>& mapInfos, engine::RectTransform* content,
                        MapCoverBG* mapCoverBg,
                        std::vector<engine::Ref<MapCoverBG>>& listMapCoverBgs, bool isAddNew,
                        float xOffset, float yOffset) {
    if (!mapCoverBg) return;
    // The template becomes slot 0, so that a slot's index is also its grid place and its level's
    // index. It is hidden at once, or ShownCount would take it for a level already shown.
    if (listMapCoverBgs.empty()) {
        listMapCoverBgs.emplace_back(mapCoverBg);
        mapCoverBg->GetGameObject()->SetActive(false);
    }
    const int length = static_cast<int>(mapInfos.size());
    int n = length;
    if (isAddNew) {
        const int shown = ShownCount(listMapCoverBgs);
        n = shown + OffsetCount;
        if (length < n) {
            n = length;
            // The levels held are laid out to their end first; only a pull on a list shown
            // whole asks for more.
            if (shown >= length && !isDownDroping) {
                const std::string order = OrderOf(mapInfos);
                NetworkController* client = NetworkController::GetInstance();
                const engine::Ref<UIPageUGC> self(this);
                // EndOf cannot give null here, since each order that OrderOf names has an end
                // flag.
                if (!order.empty() && !*EndOf(order)) {
                    ShowLoading(CommonLoadType::LOAD_MORE_STAGELIST, Loading("加载更多关卡"));
                    // Blocks further requests while this one runs, since a drag reports every
                    // frame. The flag comes down in the callback or in OnLoadMoreFail, and
                    // downDropOrder tells the latter which order has run out.
                    isDownDroping = true;
                    downDropOrder = order;
                    // Worked out now but stored in the callback, so a failed request leaves the
                    // start where it was and the next pull asks for the same page. From a start of
                    // 0 with a step of 30, next is 30.
                    const int32_t next = *StartOf(order) + PAGE_STEP;
                    client->Stage_List_All(
                        order,
                        [self, order, next] {
                            if (!IsStartSceneUp() || !self) return;
                            // The new page has replaced the cache, so the view is redrawn from the
                            // top as if the order's button had been pressed. It goes by the order
                            // that was asked for, even when another one was chosen during the
                            // wait.
                            if (order == ORDER_NEWEST) self->OnClickAllMapNewest();
                            if (order == ORDER_HOTTEST) self->OnClickAllMapHotest();
                            if (order == ORDER_LIKED) self->OnClickAllMapBestSupport();
                            *self->StartOf(order) = next;
                            FinishLoading(CommonLoadType::LOAD_MORE_STAGELIST, "加载成功");
                            self->isDownDroping = false;
                            self->downDropOrder.clear();
                        },
                        next, next + PAGE_LENGTH);
                    return;
                }
                // The random list has no pages or end: each pull past its end asks for another
                // list. downDropOrder stays empty here, so a failure marks no order as ended.
                if (&mapInfos == &allMapInfos_Random) {
                    ShowLoading(CommonLoadType::LOAD_MORE_STAGELIST, Loading("加载更多关卡"));
                    isDownDroping = true;
                    // Keeps the redraw in the callback from asking yet again if the new random
                    // list comes back empty.
                    isRandomAsked = true;
                    client->Stage_ListRandom([self] {
                        if (!IsStartSceneUp() || !self) return;
                        self->OnClickAllMapRandom();
                        FinishLoading(CommonLoadType::LOAD_MORE_STAGELIST, "加载成功");
                        self->isDownDroping = false;
                    });
                    return;
                }
            }
        }
    }
    // All slots are turned off first, so those left from a longer list stay hidden and ready for
    // reuse when this one is shorter.
    for (const engine::Ref<MapCoverBG>& slot : listMapCoverBgs)
        if (slot) slot->GetGameObject()->SetActive(false);
    if (mapInfos.empty()) return;
    // Read once before the loop. Slot 0 is the template and is put back at this same origin, so
    // the grid does not drift from call to call.
    const engine::Vector2 origin =
        mapCoverBg->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
    for (int k = 0; k < n; ++k) {
        // k rises by one, so a single copy is enough to make slot k exist. Slots made for earlier
        // calls are filled again instead of being copied anew.
        if (k >= static_cast<int>(listMapCoverBgs.size()))
            listMapCoverBgs.emplace_back(CopySlot(mapCoverBg, k, xOffset, yOffset));
        MapCoverBG* slot = listMapCoverBgs[static_cast<std::size_t>(k)].Get();
        if (!slot) continue;
        slot->GetGameObject()->SetActive(true);
        slot->SetMapInfo(mapInfos[static_cast<std::size_t>(k)]);
        slot->GetGameObject()->GetRectTransform()->SetAnchoredPosition(
            GridPlace(origin, k, xOffset, yOffset));
    }
    // Counts the started rows: 9 covers need 3 rows and 10 need 4. An empty list has returned
    // above and leaves the height as it was.
    SetHeight(content, static_cast<float>((n - 1) / 3 + 1) * yOffset);
}

// Meant to be called as the list scrolls, so it may run many times during one drag. A tab without
// its content object never counts as pulled.
void UIPageUGC::CheckGetNewThings(MapCoverBGType mapCoverBgType) {
    engine::RectTransform* content = nullptr;
    switch (mapCoverBgType) {
        case MapCoverBGType::Followed:
            content = contentFollowed.Get();
            break;
        case MapCoverBGType::Collection:
            content = contentCollection.Get();
            break;
        case MapCoverBGType::History:
            content = contentHistory.Get();
            break;
        case MapCoverBGType::AllMap:
            content = contentAllMap.Get();
            break;
    }
    if (IsPulledPastEnd(content)) ShowItemThings(mapCoverBgType, curOrderType, true);
}

namespace {

// Marks one of the four order buttons as selected, comparing the names as text, and scrolls the
// shared content back to its top, because all the orders draw into the same slots.
void SelectOrderButton(UIPageUGC& page, std::string_view selected) {
    for (const char* name :
         {"ButtonAllMapNewest", "ButtonAllMapHotest", "ButtonAllMapLikest", "ButtonAllMapRandom"}) {
        if (engine::Button* button = page.GetButton(name))
            UIUtils::SetPhoneSprite(
                button->GetGameObject()->GetComponent<engine::Image>(),
                name == selected ? "board_nav_1_selected" : "board_nav_1_normal");
    }
    if (page.contentAllMap) page.contentAllMap->SetAnchoredPosition({0.0f, 0.0f});
}

}  // namespace

// Serves both the order's button and the callback of a loaded page in ListMap. The order is drawn
// from the argument; curOrderType is what later pulls will go by.
void UIPageUGC::OnClickAllMapNewest() {
    SelectOrderButton(*this, "ButtonAllMapNewest");
    ShowItemThings(MapCoverBGType::AllMap, 1, false);
    curOrderType = 1;
}

void UIPageUGC::OnClickAllMapHotest() {
    SelectOrderButton(*this, "ButtonAllMapHotest");
    ShowItemThings(MapCoverBGType::AllMap, 2, false);
    curOrderType = 2;
}

void UIPageUGC::OnClickAllMapBestSupport() {
    SelectOrderButton(*this, "ButtonAllMapLikest");
    ShowItemThings(MapCoverBGType::AllMap, 3, false);
    curOrderType = 3;
}

// When the random list is empty and has not been asked for yet, the reply leads back to the first
// view through afterRandom, which sets curOrderType to 0 again.
void UIPageUGC::OnClickAllMapRandom() {
    SelectOrderButton(*this, "ButtonAllMapRandom");
    ShowItemThings(MapCoverBGType::AllMap, 4, false);
    curOrderType = 4;
}

// ---- replies ----

void UIPageUGC::SetAllMapInfos(const std::vector<MapInfo>& mapInfos, const std::string& order,
                               int32_t start) {
    std::vector<MapInfo>* cache = order == ORDER_NEWEST    ? &allMapInfos_Time
                                  : order == ORDER_HOTTEST ? &allMapInfos_Played
                                  : order == ORDER_LIKED   ? &allMapInfos_Support
                                  : order == ORDER_REWARD  ? &allMapInfos_Reward
                                                           : nullptr;
    // A reply for an unknown order is dropped. For a known one the page replaces the cached levels
    // and is not added to them, so a cache holds a single page at a time.
    if (!cache) return;
    *cache = MathUtil::Clone(mapInfos);
    // A first page starts the order over: its start goes back, and it may page again. A later
    // page's start is set by its own request's callback.
    if (start == 0) {
        if (int32_t* at = StartOf(order)) *at = 0;
        if (bool* end = EndOf(order)) *end = false;
    }
}

// Stores the list without drawing it; the callback given to Stage_ListRandom does that, so the
// list must be stored before that callback runs.
void UIPageUGC::SetRadomMapInfos(const std::vector<MapInfo>& mapInfos) {
    allMapInfos_Random = MathUtil::Clone(mapInfos);
}

// Stores and draws in one step, unlike the all-levels replies. RefreshTopItems has hidden the old
// covers by then, so the new list begins with its first block; the collection and history replies
// work the same way.
void UIPageUGC::OnResponseListFollowed(const std::vector<MapInfo>& mapInfos) {
    allMapInfos_Followed = MathUtil::Clone(mapInfos);
    ShowItemThings(MapCoverBGType::Followed, 0, false);
}

void UIPageUGC::OnResponseListCollection(const std::vector<MapInfo>& mapInfos) {
    allMapInfos_Collection = MathUtil::Clone(mapInfos);
    ShowItemThings(MapCoverBGType::Collection, 0, false);
}

void UIPageUGC::OnResponseListHistory(const std::vector<MapInfo>& mapInfos) {
    allMapInfos_History = MathUtil::Clone(mapInfos);
    ShowItemThings(MapCoverBGType::History, 0, false);
}

// The counterpart of the success callbacks in ListMap: without it isDownDroping would stay set
// after a failure and no pull could load again. With isNoMoreContent the order stops paging until
// a new first page clears its end flag; after any other failure the next pull tries again.
void UIPageUGC::OnLoadMoreFail(bool isNoMoreContent) {
    if (isNoMoreContent)
        if (bool* end = EndOf(downDropOrder)) *end = true;
    isDownDroping = false;
    downDropOrder.clear();
}

}  // namespace twofold
