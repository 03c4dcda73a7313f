// The community page's level detail dialog: opening it, its tabs, the givers list, collect and
// like, tags, report and play.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoadType.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/AchievementController.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Position of a key in its table, or -1 if it isn't there. The position doubles as the tag's
// number for marks, buttons and text lines, so reordering a table changes what those numbers mean.
template <size_t N>
int KeyIndex(const std::array<std::string_view, N>& keys, const std::string& key) {
    const auto found = std::find(keys.begin(), keys.end(), key);
    return found == keys.end() ? -1 : static_cast<int>(found - keys.begin());
}

// A tag's mark has no other state than its object being switched on, so these two helpers read and
// write the choice itself.
bool IsMarked(const engine::Ref<engine::GameObject>& mark) {
    return mark && mark->ActiveSelf();
}

void Mark(const engine::Ref<engine::GameObject>& mark, bool isMarked) {
    if (mark) mark->SetActive(isMarked);
}

// The gift page for the detail's level, behind the main page's full mosaic; at its middle only
// while the start scene is still there.
void OpenGiftPage() {
    // Looks up the root and the page when it runs, not when it is made, because the mosaic calls
    // it later and either could be gone by then.
    const auto open = [] {
        UIRootMain* root = UIRootMain::GetInstance();
        if (UIPageSendGiftAndShop* gifts = root ? root->GetPage<UIPageSendGiftAndShop>() : nullptr)
            gifts->ShowDialog_SendGift();
    };
    // Without a main page there is no mosaic to hide behind, so the gift page opens straight away.
    UIRootMain* root = UIRootMain::GetInstance();
    if (UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr)
        main->AnimateMosaicEffectFull(open, true);
    else
        open();
}

}  // namespace

// The object name of the tapped button picks the action. The names must match those given where
// the buttons are built; a name not listed falls through to the end and does nothing.
void UIPageUGC::OnClickDetailButton(const std::string& name) {
    if (name == "ButtonCloseMapInfo") return HideDialog_MapInfo();
    if (name == "ButtonMapInfoPlay") return OnClickPlayMap();
    if (name == "ButtonMapInfoInfo") return RefreshMapInfoRightItem(0);
    if (name == "ButtonMapInfoComment") return RefreshMapInfoRightItem(1);
    if (name == "ButtonMapInfoRecord") return RefreshMapInfoRightItem(2);
    if (name == "ButtonMapInfoCollection") return OnClickCollectMap();
    if (name == "ButtonMapInfoSupport") return OnClickSupportMap();
    // No answered comment and no prefix: a plain comment on the level.
    if (name == "ButtonMapInfoWriteComment") return OnClickComment(0, "");
    if (name == "ButtonMapInfoShare") return OnClickShareMap();
    if (name == "ButtonMapInfoReport") return OnClickReportMap();
    if (name == "ButtonMapInfoGift") return OpenGiftPage();
    if (name == "ButtonOpenAddTagBG") return ShowAddTagBG();
    if (name == "ButtonCloseAddTag") return HideAddTagBG();
    // The numbers 0 to 2 are positions in MAIN_TAG_KEYS and goMainTags, in the order puzzle,
    // action, bug.
    if (name == "ButtonAddTagPuzzle") return OnClickAddMainTag(0);
    if (name == "ButtonAddTagAction") return OnClickAddMainTag(1);
    if (name == "ButtonAddTagBug") return OnClickAddMainTag(2);
    // The order matters: a name's position here is used as the index into goSubTags and
    // SUB_TAG_KEYS, so all three have to list the sub tags alike.
    static constexpr std::array<std::string_view, SUB_TAG_COUNT> SUB_BUTTONS{
        "ButtonAddTagJump", "ButtonAddTagLaser",    "ButtonAddTagSoul",  "ButtonAddTagEasy",
        "ButtonAddTagHard", "ButtonAddTagPatience", "ButtonAddTagSpeed", "ButtonAddTagBox"};
    if (const int sub = KeyIndex(SUB_BUTTONS, name); sub >= 0) return OnClickAddSubTag(sub);
    if (name == "ButtonOKAddStageTag") return OnClickOKAddTags();
    if (name == "ButtonDialogSure") return OnClickDialogSure();
    if (name == "ButtonDialogOK") return OnClickDialogOK();
}

// Does nothing without a main page, as the waiting panel belongs to that page. The request that
// follows is sent either way.
void UIPageUGC::ShowWaiting(CommonLoadType type, const std::string& text) {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    if (CommonLoading* panel = main ? main->commonLoading.Get() : nullptr)
        panel->Show(type, 1, text, 1.0f);
}

// Points into the detail's own cover, so the level can change under the caller at the next
// SetMapInfo. It also answers while the dialog is closed; use IsShowingMapInfo where that matters.
const MapInfo* UIPageUGC::GetShownMapInfo() const {
    return mapCoverMapInfo ? &mapCoverMapInfo->GetMapInfo() : nullptr;
}

// Replies can arrive after the player has closed the detail or opened another level. This check
// keeps them from changing the wrong one.
bool UIPageUGC::IsShowingMapInfo(int32_t sid) const {
    const MapInfo* info = GetShownMapInfo();
    return info && imageMapInfo && imageMapInfo->ActiveSelf() && info->sid == sid;
}

// ---- opening, tabs, givers, buttons ----

void UIPageUGC::ShowDialog_MapInfo(const MapInfo& info, int index) {
    if (!imageMapInfo || !mapCoverMapInfo) return;
    // The tag panel may still be open from the last level, with that level's marks.
    HideAddTagBG();
    imageMapInfo->SetActive(true);
    // Last among its siblings means drawn over the other dialogs of the page.
    imageMapInfo->SetAsLastSibling();
    // RefreshMapInfoRightItem ignores a request for the tab it already has. The reset to -1 makes
    // it set up the panels again even if the last level was left on the same tab.
    indexOfMapInfoRight = -1;
    RefreshMapInfoRightItem(index);
    MapInfo shown = info;
    // The list cover the detail was asked from shows the counts the player saw; the detail
    // keeps them (a detail opened by search or after play keeps the reply's).
    NetworkController* network = NetworkController::GetInstance();
    // Counts are taken over only from another cover that shows the same level. The detail's own
    // cover is ruled out because it still holds what was shown before.
    if (const MapCover* clicked = network->GetClickedMapCover();
        clicked && clicked != mapCoverMapInfo.Get() && clicked->GetMapInfo().sid == info.sid) {
        shown.support = clicked->GetMapInfo().support;
        shown.played = clicked->GetMapInfo().played;
    }
    // Must come before the calls below: the givers, comments, times and buttons all read the level
    // through GetShownMapInfo and would otherwise work on the previous one.
    mapCoverMapInfo->SetMapInfo(shown);
    RefreshMapInfoPaidList();
    RefreshMapInfoComment();
    RefreshMapInfoRecord();
    SetStageTag(shown.mainTag, shown.subTags);
    EnsureMapInfoButtons();
    // Set both ways on each opening, since the button may be hidden from the last level. It is
    // offered only for another player's level that hasn't been reported yet.
    if (buttonMapInfoReport)
        buttonMapInfoReport->SetActive(!shown.is_complain && shown.author_id != UserInfo::uid);
}

void UIPageUGC::HideDialog_MapInfo() {
    // Hides the dialog but leaves the level in its cover, which OnClickPlayMap relies on after
    // calling this.
    if (imageMapInfo) imageMapInfo->SetActive(false);
}

void UIPageUGC::RefreshMapInfoRightItem(int index) {
    if (index == indexOfMapInfoRight) return;
    indexOfMapInfoRight = index;
    if (index < 0 || index > 2) return;
    // The order info, comments, best times matches the tab numbers from OnClickDetailButton and
    // the order of buttonsMapInfoRight.
    const std::array<engine::GameObject*, 3> panels{
        gameObjectMapInfoInfo.Get(), gameObjectMapInfoComment.Get(), gameObjectMapInfoRecord.Get()};
    for (int k = 0; k < 3; ++k) {
        if (panels[k]) panels[k]->SetActive(k == index);
        engine::Button* button = buttonsMapInfoRight[k].Get();
        if (!button) continue;
        // The buttons of the other tabs are only made transparent, picture and text alike; their
        // objects stay active.
        const float alpha = k == index ? 1.0f : 0.0f;
        if (auto* image = button->GetGameObject()->GetComponent<engine::Image>())
            UIUtils::SetAlpha(image, alpha);
        if (auto* text = button->GetGameObject()->GetComponentInChildren<engine::Text>(true))
            UIUtils::SetAlpha(text, alpha);
    }
}

void UIPageUGC::RefreshMapInfoPaidList() {
    if (!imageMapinfoPaidHeadBG) return;
    // The builder's own item becomes entry 0, the source for the copies made below.
    if (listMapInfoPaidHeadImages.empty())
        listMapInfoPaidHeadImages.push_back(imageMapinfoPaidHeadBG);
    // All items go first, so a shorter list leaves none of the last level's givers behind.
    for (const engine::Ref<engine::Image>& item : listMapInfoPaidHeadImages)
        UIUtils::SetShown(item, false);
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    // The uid list leads: a giver whose head or name the server left out shows an empty one.
    const size_t count = info->reward_list_uid.size();
    if (count == 0) return;
    engine::GameObject* parent = imageMapinfoPaidHeadBG->GetGameObject()->GetParent();
    for (size_t i = 0; i < count; ++i) {
        // Copies are made only when the pool is too short and are kept for later levels. The index
        // rises by one, so one copy is enough to make entry i exist.
        if (i >= listMapInfoPaidHeadImages.size()) {
            engine::GameObject* copy =
                engine::Instantiate(listMapInfoPaidHeadImages[0]->GetGameObject(), parent);
            listMapInfoPaidHeadImages.emplace_back(copy->GetComponent<engine::Image>());
        }
        engine::Image* item = listMapInfoPaidHeadImages[i].Get();
        if (!item) continue;
        engine::GameObject* object = item->GetGameObject();
        // The head and name lists can be shorter than the uid list, so both are checked before
        // reading.
        const std::string head = i < info->reward_list_head.size() ? info->reward_list_head[i] : "";
        const std::string name = i < info->reward_list_name.size() ? info->reward_list_name[i] : "";
        if (engine::GameObject* headObject = object->FindChild("ImageHead")) {
            SetHead(headObject->GetComponent<engine::Image>(), head);
            // A tap on the head opens that player's profile.
            if (auto* user = headObject->GetComponent<UserHead>())
                user->SetID(info->reward_list_uid[i]);
        }
        object->SetActive(true);
        // Three to a row. Giver 4 is in column 1 and row 1, so x is 0 and y is one step below
        // PAID_HEAD_FIRST_Y; columns 0 and 2 lie one step left and right of the middle.
        const auto column = static_cast<float>(i % 3);
        const auto row = static_cast<float>(i / 3);
        UIUtils::SetPosition(object->GetRectTransform(),
                             column * PAID_HEAD_STEP_X - PAID_HEAD_STEP_X,
                             -row * PAID_HEAD_STEP_Y + PAID_HEAD_FIRST_Y);
        if (auto* text = object->GetComponentInChildren<engine::Text>(true)) text->SetText(name);
    }
    if (engine::RectTransform* content = contentMapInfoPaidHead.Get()) {
        // The division drops the remainder and one row is added: 4 givers give 1 + 1 = 2 rows, so
        // the last, partly filled row lies within the scroll range.
        const float height = static_cast<float>(count / 3) * PAID_ROW_HEIGHT + PAID_ROW_HEIGHT;
        UIUtils::SetSize(content, UIUtils::GetSize(content).x, height);
    }
}

// Draws the three buttons from the flags in the detail's cover, so it has to be called again after
// a SetMapInfo that changes one of them.
void UIPageUGC::EnsureMapInfoButtons() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    UIUtils::SetPhoneSprite(imageMapInfoCollection.Get(),
                            info->is_collect ? "collection_btn_on" : "collection_btn");
    UIUtils::SetPhoneSprite(imageMapInfoSupport.Get(),
                            info->is_support ? "like_btn_on" : "like_btn");
    UIUtils::SetPhoneSprite(imageMapInfoGift.Get(),
                            info->is_reward ? "gift_btn_on1" : "gift_btn_off1");
}

// ---- collect and like ----

void UIPageUGC::OnClickCollectMap() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    ShowWaiting(CommonLoadType::CollectInGame, GameString::GetString(TEXT_COLLECTING));
    NetworkController* network = NetworkController::GetInstance();
    // The flag only chooses the request. It is turned over in OnResponseCollectChange, so a
    // request that fails leaves the button as it was.
    if (info->is_collect) {
        network->Stage_Uncollect(info->sid, info->author_id);
    } else {
        network->Stage_Collect(info->sid, info->author_id);
    }
}

void UIPageUGC::OnResponseCollectChange(int collectOffset, int32_t sid) {
    // The collection tab shows again from the list asked for next.
    HideSlots(listMapCoverBgCollection, mapCoverBGCollection.Get());
    // Asked for whatever level the detail shows, because the collection has changed even if the
    // dialog is closed by now.
    NetworkController::GetInstance()->Stage_List_Collection(nullptr);
    if (!IsShowingMapInfo(sid)) return;
    // Works on a copy and hands it back through SetMapInfo, the way the cover takes new data. An
    // offset other than 1 or -1 leaves the flag alone.
    MapInfo info = mapCoverMapInfo->GetMapInfo();
    if (collectOffset == -1) info.is_collect = false;
    if (collectOffset == 1) info.is_collect = true;
    mapCoverMapInfo->SetMapInfo(std::move(info));
    EnsureMapInfoButtons();
}

void UIPageUGC::OnClickSupportMap() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    // Like and unlike show their own waiting panel.
    NetworkController* network = NetworkController::GetInstance();
    if (info->is_support) {
        network->Stage_Unsupport(info->sid, info->author_id);
    } else {
        network->Stage_Support(info->sid, info->author_id);
    }
}

void UIPageUGC::OnResponseSupportChange(int supportOffset, int32_t sid, bool isCountChanged) {
    if (!IsShowingMapInfo(sid)) return;
    MapInfo info = mapCoverMapInfo->GetMapInfo();
    if (supportOffset == -1) info.is_support = false;
    if (supportOffset == 1) info.is_support = true;
    // Never below zero: with a shown count of 0, an unlike gives max(0, -1) = 0.
    if (isCountChanged) info.support = std::max(0, info.support + supportOffset);
    // Read before the move below, after which info's contents can no longer be relied on.
    const int32_t count = info.support;
    mapCoverMapInfo->SetMapInfo(std::move(info));
    EnsureMapInfoButtons();
    if (isCountChanged) RefreshAllMapSupportCount(sid, count);
}

void UIPageUGC::RefreshAllMapSupportCount(int32_t sid, int32_t count) {
    // Every level list of the page holds its covers under the page's object; the detail's own
    // cover already shows the count.
    // The own levels and another player's levels keep the counts of their lists.
    std::vector<MapCover*> covers = GetGameObject()->GetComponentsInChildren<MapCover>(true);
    std::erase(covers, mapCoverMapInfo.Get());
    // Climbs from each cover to the top of the tree and drops those that sit under the own levels
    // or another player's profile. The loop ends at a null parent, so a panel that isn't there
    // matches nothing.
    std::erase_if(covers, [this](const MapCover* cover) {
        for (const engine::GameObject* at = cover->GetGameObject(); at; at = at->GetParent())
            if (at == imageMyMap.Get() || at == imageOtherUserInfo.Get()) return true;
        return false;
    });
    RefrehMapSupportAndPlayed(covers, sid, count);
}

void UIPageUGC::SetCoverSupport(MapCover* cover, int32_t sid, int32_t count) {
    // Changes only a cover that holds this very level; a sid of zero or less stands for no level,
    // so unfilled covers can't match it.
    if (!cover || sid <= 0 || cover->GetMapInfo().sid != sid) return;
    MapInfo info = cover->GetMapInfo();
    info.support = count;
    cover->SetMapInfo(std::move(info));
}

// ---- report ----

void UIPageUGC::OnClickReportMap() {
    // Only asks the question. The report is sent from OnClickDialogSure when the player agrees.
    ShowDialog(GameString::GetString(TEXT_REPORT_ASK), false);
}

void UIPageUGC::OnClickDialogSure() {
    // The dialog is shared. The own-levels part gets the first look, and if it takes the answer,
    // nothing below runs.
    if (OnClickMyMapDialogSure()) return;
    UIUtils::SetShown(imageDialog, false);
    // The question on the dialog tells what was agreed to, so it is compared with the report line
    // in the current language. Showing that line with other wording would stop the report from
    // being sent.
    if (!textDialog || textDialog->GetText() != GameString::GetString(TEXT_REPORT_ASK)) return;
    if (const MapInfo* info = GetShownMapInfo())
        NetworkController::GetInstance()->Stage_Complain(info->sid, info->author_id);
}

void UIPageUGC::OnClickDialogOK() {
    UIUtils::SetShown(imageDialog, false);
    // The same idea as for the question: only the message that the report is done takes the button
    // away, other messages just close.
    if (textDialog && textDialog->GetText() == GameString::GetString(TEXT_REPORT_DONE) &&
        buttonMapInfoReport)
        buttonMapInfoReport->SetActive(false);
}

// ---- tags ----

void UIPageUGC::SetStageTag(const std::string& mainTag, const std::vector<std::string>& subTags) {
    if (textMainTag) {
        engine::GameObject* slot = textMainTag->GetGameObject()->GetParent();
        const int main = KeyIndex(MAIN_TAG_KEYS, mainTag);
        if (main == 0) textMainTag->SetText(GameString::GetString(TEXT_TAG_PUZZLE));
        if (main == 1) textMainTag->SetText(GameString::GetString(TEXT_TAG_ACTION));
        if (main == 2) textMainTag->SetText("BUG");
        if (slot && main >= 0) slot->SetActive(true);
        // "default" is the key OnClickOKAddTags sends when no main tag is marked, so the slot is
        // hidden for it.
        if (slot && mainTag == "default") slot->SetActive(false);
    }
    // Known keys fill the slots in order; a level with more known sub tags than slots shows
    // the first four.
    size_t filled = 0;
    for (const std::string& key : subTags) {
        if (filled == textSubTags.size()) break;
        const int sub = KeyIndex(SUB_TAG_KEYS, key);
        // A key missing from the table takes up no slot: an unknown key followed by a known one
        // puts the known one in slot 0.
        if (sub < 0) continue;
        if (engine::Text* text = textSubTags[filled].Get()) {
            // The captions must follow each other in the string table in the order of
            // SUB_TAG_KEYS, because the key's position is added to the first line's number.
            text->SetText(GameString::GetString(TEXT_FIRST_SUB_TAG + sub));
            if (engine::GameObject* slot = text->GetGameObject()->GetParent())
                slot->SetActive(true);
        }
        ++filled;
    }
    // Slots left over are hidden, or tags of the level shown before would remain.
    for (size_t k = filled; k < textSubTags.size(); ++k) {
        engine::Text* text = textSubTags[k].Get();
        if (engine::GameObject* slot = text ? text->GetGameObject()->GetParent() : nullptr)
            slot->SetActive(false);
    }
}

void UIPageUGC::ShowAddTagBG() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    // Only asks for the level's tags. The panel itself is opened by SetAddTagBG or ClearAddTagBG
    // when called with isShow, so it comes up with its marks already set.
    NetworkController::GetInstance()->Stage_GetTag(info->sid, nullptr);
}

void UIPageUGC::HideAddTagBG() {
    if (goImageAddTagBG) goImageAddTagBG->SetActive(false);
}

void UIPageUGC::SetAddTagBG(const std::string& mainTag, const std::vector<std::string>& subTags,
                            bool isShow) {
    // Cleared without showing, so marks from an earlier level don't mix with the new ones.
    ClearAddTagBG(false);
    if (const int main = KeyIndex(MAIN_TAG_KEYS, mainTag); main >= 0) Mark(goMainTags[main], true);
    for (const std::string& key : subTags) {
        if (const int sub = KeyIndex(SUB_TAG_KEYS, key); sub >= 0) Mark(goSubTags[sub], true);
    }
    if (isShow && goImageAddTagBG) goImageAddTagBG->SetActive(true);
}

void UIPageUGC::ClearAddTagBG(bool isShow) {
    for (const auto& mark : goMainTags)
        Mark(mark, false);
    for (const auto& mark : goSubTags)
        Mark(mark, false);
    if (isShow && goImageAddTagBG) goImageAddTagBG->SetActive(true);
}

void UIPageUGC::OnClickAddMainTag(int index) {
    // Goes over all main tags, so exactly one ends up marked for a valid index. Tapping the marked
    // one again keeps it.
    for (int k = 0; k < MAIN_TAG_COUNT; ++k)
        Mark(goMainTags[k], k == index);
}

void UIPageUGC::OnClickAddSubTag(int index) {
    if (index < 0 || index >= SUB_TAG_COUNT) return;
    // Taking a mark off comes before the limit is tested; otherwise a full choice could not be
    // changed any more.
    if (IsMarked(goSubTags[index])) {
        Mark(goSubTags[index], false);
        return;
    }
    const auto marked = std::count_if(goSubTags.begin(), goSubTags.end(), IsMarked);
    // With the limit reached, a tap on another tag has no effect until one is taken off.
    if (marked < MAX_MARKED_SUB_TAGS) Mark(goSubTags[index], true);
}

void UIPageUGC::OnClickOKAddTags() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    // Sent as it is when the loop finds no marked main tag.
    std::string main = "default";
    for (int k = 0; k < MAIN_TAG_COUNT; ++k) {
        if (IsMarked(goMainTags[k])) {
            main = std::string(MAIN_TAG_KEYS[k]);
            break;
        }
    }
    // Collected in table order, not in the order of tapping. No marks give an empty list, which is
    // sent as well.
    std::vector<std::string> subs;
    for (int k = 0; k < SUB_TAG_COUNT; ++k) {
        if (IsMarked(goSubTags[k])) subs.emplace_back(SUB_TAG_KEYS[k]);
    }
    NetworkController::GetInstance()->Stage_SetTag(info->sid, main, subs);
}

// ---- play and the way back ----

void UIPageUGC::OnClickPlayMap() {
    const MapInfo* info = GetShownMapInfo();
    if (!info) return;
    // Only switches the dialog off; info points into the cover, which stays, so it can still be
    // used below.
    HideDialog_MapInfo();
    NetworkController* network = NetworkController::GetInstance();
    engine::Image* head = mapCoverMapInfo->imageHead.Get();
    // Passes on the author's picture that the detail already shows, or none if the cover has no
    // head image.
    network->authorHeadSprite = head ? head->GetSprite() : nullptr;
    ShowWaiting(CommonLoadType::LoadMap, GameString::GetString(TEXT_LOADING_LEVEL));
    network->GetMapData(*info, nullptr, 0);
}

void UIPageUGC::OnPlayedNetworkMap() {
    // Reset first, so the same return from play isn't handled twice.
    PlayedSid = -1;
    NetworkController* network = NetworkController::GetInstance();
    // Fetches the played level afresh instead of reusing the copy from before play, so the counts
    // come from the server.
    network->Stage_Detail(nullptr, network->GetCurMapInfo().sid, false, 0);
    // The achievement is given only when the player index is not 0.
    if (GameData::indexOfPlayer != 0)
        AchievementController::GetAchievement(AchievementType::UGC_FinishLevelByNewPlayer);
}

}  // namespace twofold
