// The community page's my-levels dialog (the player's published levels and drafts, their order,
// withdrawal and deletion, and the way into the editor) and the level search by id.
#include <algorithm>
#include <charconv>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Runs the dialog of the player's own levels and the search for a level by its number.
// ShowDialog_MyMap asks the server for the list, and OnResponseMyMapList fills one grid with
// published levels and one with drafts, then opens the published tab, newest first. The open tab
// and the delete mode have no fields of their own: they are read back from a tab button's alpha
// and from a sprite's name, so code that changes those looks also changes the state. Deleting
// takes two steps, AskDeleteMyMap to remember the level and OnClickMyMapDialogSure to send the
// request.
constexpr const char* SORT_BUTTONS[3] = {"ButtonMyMapNewest", "ButtonMyMapHotest",
                                         "ButtonMyMapLikest"};

// Null if the root, the main page or its panel is absent, so callers must check the result.
CommonLoading* MainPanel() {
    UIRootMain* root = UIRootMain::GetInstance();
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    return main ? main->commonLoading.Get() : nullptr;
}

engine::Image* ImageOf(const UIPageUGC& page, const char* name) {
    engine::Button* button = page.GetButton(name);
    return button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
}

// A missing image or sprite gives an empty name. No state suffix is found in it, so
// IsMyMapDeleteMode then answers false.
std::string SpriteNameOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// Calls one member function on each cover there is; empty slots and slots without a cover are
// skipped.
void ForEachCover(const std::vector<engine::Ref<MapCoverBG>>& slots, void (MapCover::*act)()) {
    for (const engine::Ref<MapCoverBG>& slot : slots)
        if (slot && slot->GetMapCover()) (slot->GetMapCover()->*act)();
}

int ShownIn(const std::vector<engine::Ref<MapCoverBG>>& slots) {
    int n = 0;
    for (const engine::Ref<MapCoverBG>& slot : slots)
        if (slot && slot->GetGameObject()->ActiveSelf()) ++n;
    return n;
}

// Whether frame `a` goes behind frame `b` in `order` (the bubble passes' swap rule).
bool IsSwapped(int order, const MapInfo& a, const MapInfo& b) {
    switch (order) {
        case 0:
            // Equal or unknown times swap too: only a strictly later level stays in front.
            return !MathUtil::CompareTime(a.time_publish, b.time_publish);
        case 1:
            // The strict comparison leaves equal counts in their order: levels played 5, 9 and 5
            // times become 9, 5, 5, with the first 5 still ahead of the second.
            return a.played < b.played;
        case 2:
            return a.support < b.support;
        default:
            return false;
    }
}

}  // namespace

// Returns false for a name it does not know, so the caller can tell that the click was not
// handled. The published tab shares its branch with the newest order and therefore opens sorted by
// time.
bool UIPageUGC::OnClickMyMapButton(const std::string& name) {
    if (name == "ButtonMyMap") {
        // The loading panel goes up before ShowDialog_MyMap sends the request it covers.
        if (CommonLoading* panel = MainPanel())
            panel->Show(CommonLoadType::MY_STAGE_LIST, 1,
                        GameString::GetString(TEXT_LOADING_MY_MAPS), 1.0f);
        ShowDialog_MyMap();
    } else if (name == "ButtonCloseMyMap") {
        HideDialog_MyMap();
    } else if (name == "ButtonMyUploadedMap" || name == "ButtonMyMapNewest") {
        ShowMyMapUploaded(0);
    } else if (name == "ButtonMyMapHotest") {
        ShowMyMapUploaded(1);
    } else if (name == "ButtonMyMapLikest") {
        ShowMyMapUploaded(2);
    } else if (name == "ButtonMyUnuploadMap") {
        ShowMyMapUnupload();
    } else if (name == "ButtonDeleteMymap") {
        OnClickDeleteMyMap();
    } else if (name == "ButtonEditor") {
        OnClickEnterEditor();
    } else if (name == "ButtonSearch" || name == "ImageSearchBGBtn") {
        ShowDialog_Search();
    } else if (name == "ButtonCloseSearch" || name == "TextSearchFail") {
        HideDialog_Search();
    } else {
        return false;
    }
    return true;
}

// ---- my levels ----

void UIPageUGC::ShowDialog_MyMap(std::function<void()> action) {
    if (imageMyMap) imageMyMap->SetActive(true);
    // Both buttons are hidden while the dialog is open; HideDialog_MyMap brings them back.
    UIUtils::SetShown(buttonEditor, false);
    UIUtils::SetShown(buttonMyMap, false);
    NetworkController::GetInstance()->MyStage_List(std::move(action));
    // The last sibling is drawn on top, so the dialog covers the rest of its parent's content.
    if (imageMyMap) imageMyMap->SetAsLastSibling();
}

void UIPageUGC::HideDialog_MyMap() {
    if (imageMyMap) imageMyMap->SetActive(false);
    UIUtils::SetShown(buttonEditor, true);
    UIUtils::SetShown(buttonMyMap, true);
}

void UIPageUGC::OnResponseMyMapList(const std::vector<MapInfo>& published,
                                    const std::vector<MapInfo>& drafts) {
    // Sorting moves covers between cells, so the template is put back in the first cell before the
    // new list is laid out.
    if (mapCoverBGMyMapUploaded)
        mapCoverBGMyMapUploaded->GetRectTransform()->SetAnchoredPosition(MY_MAP_FIRST);
    ListMap(published, contentMyMapUploaded.Get(), mapCoverBGMyMapUploaded.Get(),
            listMapCoverBGMyMapUploaded, false, MY_MAP_STEP, MY_MAP_STEP);
    ListUnUpLoadMap(drafts, contentMyMapUnupload.Get(), mapCoverBGMyMapUnupload.Get(),
                    listMapCoverBGMyMapUnupload, false, MY_MAP_STEP, MY_MAP_STEP);
    // A new list starts outside delete mode. This has to come before ShowMyMapUploaded, which
    // keeps the state it finds: delete_btn_on becomes delete_btn_off here and to_back_btn_off
    // there.
    HideDeleteMyMapButton();
    ShowMyMapUploaded(0);
}

// Lays the drafts out in rows of three, reusing slots and copying the template only when they run
// out. With isAddNew the grid grows by up to OffsetCount covers; without it every draft is listed.
void UIPageUGC::ListUnUpLoadMap(const std::vector<MapInfo>& mapInfos,
                                engine::RectTransform* content, MapCoverBG* mapCoverBg,
                                std::vector<engine::Ref<MapCoverBG>>& listMapCoverBgs,
                                bool isAddNew, float xOffset, float yOffset) {
    if (!mapCoverBg) return;
    // On the first call the template itself becomes slot 0, so the first draft needs no copy.
    if (listMapCoverBgs.empty()) {
        listMapCoverBgs.emplace_back(mapCoverBg);
        mapCoverBg->GetGameObject()->SetActive(false);
    }
    const int length = static_cast<int>(mapInfos.size());
    int n = length;
    // The shown covers are counted before the loop below hides them all; afterwards the count
    // would be 0.
    if (isAddNew) n = std::min(ShownIn(listMapCoverBgs) + OffsetCount, length);
    for (const engine::Ref<MapCoverBG>& slot : listMapCoverBgs)
        if (slot) slot->GetGameObject()->SetActive(false);
    if (mapInfos.empty()) return;
    engine::GameObject* templ = mapCoverBg->GetGameObject();
    // The template is slot 0 and lands on this same position again, so the origin does not drift
    // from one reply to the next.
    const engine::Vector2 origin = templ->GetRectTransform()->GetAnchoredPosition();
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(listMapCoverBgs.size())) {
            engine::GameObject* copy = engine::Instantiate(templ, templ->GetParent());
            MapCoverBG* slot = copy->GetComponent<MapCoverBG>();
            if (!slot) slot = copy->AddComponent<MapCoverBG>();
            listMapCoverBgs.emplace_back(slot);
        }
        MapCoverBG* slot = listMapCoverBgs[static_cast<std::size_t>(i)].Get();
        if (!slot) continue;
        const MapInfo& info = mapInfos[static_cast<std::size_t>(i)];
        slot->GetGameObject()->SetActive(true);
        slot->SetMapInfo(info);
        // Column is i % 3 and row is i / 3: i = 4 gives column 1 and row 1, one step right and one
        // step down from the origin.
        slot->GetRectTransform()->SetAnchoredPosition(
            {origin.x + static_cast<float>(i % 3) * xOffset,
             origin.y - static_cast<float>(i / 3) * yOffset});
        if (MapCover* cover = slot->GetMapCover()) {
            // The level is captured by value because the click comes long after the caller's list
            // may be gone. The static fields are set before LoadScene, as they carry the draft
            // into the game scene.
            cover->onClickCover = [info] {
                GameSetting::IS_OPEN_EDITOR = true;
                GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
                UIPageEditorPhone::IsInitMap = true;
                UIPageEditorPhone::initMapInfo = info;
                SceneHelper::LoadScene(SceneHelper::SCENE_GAME);
            };
        }
    }
    // The height rounds up to whole rows: 3 drafts give (3 - 1) / 3 + 1 = 1 row, and 4 drafts give
    // 2.
    if (content)
        content->SetSizeDelta(
            {content->GetSizeDelta().x, static_cast<float>((n - 1) / 3 + 1) * yOffset});
}

// Shows the published tab and arranges its covers: 0 is newest, 1 most played, 2 most supported.
// Only positions change, not the order of the slot list.
void UIPageUGC::ShowMyMapUploaded(int orderType) {
    engine::Image* mode = ImageOf(*this, "ButtonDeleteMymap");
    // Keeps the on or off state and changes only the picture, as this tab withdraws levels while
    // the drafts tab deletes them.
    UIUtils::SetPhoneSprite(mode, SpriteNameOf(mode).find("_off") != std::string::npos
                                      ? "to_back_btn_off"
                                      : "to_back_btn_on");
    if (gameObjectMyMapUploaded) gameObjectMyMapUploaded->SetActive(true);
    if (gameObjectMyMapUnupload) gameObjectMyMapUnupload->SetActive(false);
    // These alphas are also the record of the open tab: IsMyMapUploadedTab tests for exactly 1.
    UIUtils::SetButtonAlpha(GetButton("ButtonMyUploadedMap"), 1.0f);
    UIUtils::SetButtonAlpha(GetButton("ButtonMyUnuploadMap"), 0.0f);
    for (const engine::Ref<engine::Button>& button : buttonMyMapRank)
        UIUtils::SetShown(button, true);

    if (listMapCoverBGMyMapUploaded.size() <= 1) return;
    // Sorting starts from the slot order each time, not from what is on screen, so choosing the
    // same order again gives the same arrangement.
    std::vector<MapCoverBG*> shown;
    for (const engine::Ref<MapCoverBG>& slot : listMapCoverBGMyMapUploaded)
        if (slot && slot->GetGameObject()->ActiveSelf() && slot->GetMapCover())
            shown.push_back(slot.Get());
    if (orderType < 0 || orderType > 2) return;
    const int m = static_cast<int>(shown.size());
    // std::sort cannot take the rule for times, because it answers true for equal values as well.
    // These passes still end, as their number is fixed; three levels A, B, C with equal times come
    // out as C, B, A.
    for (int p = 0; p + 1 < m; ++p) {
        for (int j = 1; j < m - p; ++j) {
            const MapInfo& a = shown[static_cast<std::size_t>(j - 1)]->GetMapCover()->GetMapInfo();
            const MapInfo& b = shown[static_cast<std::size_t>(j)]->GetMapCover()->GetMapInfo();
            if (IsSwapped(orderType, a, b))
                std::swap(shown[static_cast<std::size_t>(j - 1)],
                          shown[static_cast<std::size_t>(j)]);
        }
    }
    // The sorted covers fill the grid again from MY_MAP_FIRST: k = 5 goes to column 2 of row 1.
    for (int k = 0; k < m; ++k)
        shown[static_cast<std::size_t>(k)]->GetRectTransform()->SetAnchoredPosition(
            {MY_MAP_FIRST.x + static_cast<float>(k % 3) * MY_MAP_STEP,
             MY_MAP_FIRST.y - static_cast<float>(k / 3) * MY_MAP_STEP});
    // The position in SORT_BUTTONS equals the order type, so exactly one button gets the selected
    // sprite.
    for (int i = 0; i < 3; ++i)
        UIUtils::SetPhoneSprite(ImageOf(*this, SORT_BUTTONS[i]),
                                i == orderType ? "board_nav_1_selected" : "board_nav_1_normal");
}

// Counterpart of ShowMyMapUploaded for drafts. The sort buttons are hidden, since drafts keep the
// order of the reply.
void UIPageUGC::ShowMyMapUnupload() {
    engine::Image* mode = ImageOf(*this, "ButtonDeleteMymap");
    UIUtils::SetPhoneSprite(mode, SpriteNameOf(mode).find("_off") != std::string::npos
                                      ? "delete_btn_off"
                                      : "delete_btn_on");
    if (gameObjectMyMapUploaded) gameObjectMyMapUploaded->SetActive(false);
    if (gameObjectMyMapUnupload) gameObjectMyMapUnupload->SetActive(true);
    UIUtils::SetButtonAlpha(GetButton("ButtonMyUploadedMap"), 0.0f);
    UIUtils::SetButtonAlpha(GetButton("ButtonMyUnuploadMap"), 1.0f);
    for (const engine::Ref<engine::Button>& button : buttonMyMapRank)
        UIUtils::SetShown(button, false);
}

// Switches delete mode on or off. On the published tab, switching it on also returns the covers to
// newest first.
void UIPageUGC::OnClickDeleteMyMap() {
    if (IsMyMapDeleteMode()) {
        HideDeleteMyMapButton();
        return;
    }
    ShowDeleteMyMapButton();
    if (!IsMyMapUploadedTab())
        ShowMyMapUnupload();
    else
        ShowMyMapUploaded(0);
}

// Works on both grids, so changing tabs needs no update of the covers. Here the picture is kept
// and the state changes, the reverse of what the two tab methods do.
void UIPageUGC::HideDeleteMyMapButton() {
    ForEachCover(listMapCoverBGMyMapUploaded, &MapCover::HideDeleteButton);
    ForEachCover(listMapCoverBGMyMapUnupload, &MapCover::HideDeleteButton);
    engine::Image* mode = ImageOf(*this, "ButtonDeleteMymap");
    UIUtils::SetPhoneSprite(mode, SpriteNameOf(mode).find("delete_btn") != std::string::npos
                                      ? "delete_btn_off"
                                      : "to_back_btn_off");
}

void UIPageUGC::ShowDeleteMyMapButton() {
    ForEachCover(listMapCoverBGMyMapUploaded, &MapCover::ShowDeleteButton);
    ForEachCover(listMapCoverBGMyMapUnupload, &MapCover::ShowDeleteButton);
    engine::Image* mode = ImageOf(*this, "ButtonDeleteMymap");
    UIUtils::SetPhoneSprite(mode, SpriteNameOf(mode).find("delete_btn") != std::string::npos
                                      ? "delete_btn_on"
                                      : "to_back_btn_on");
}

bool UIPageUGC::IsMyMapUploadedTab() const {
    const engine::Image* tab = ImageOf(*this, "ButtonMyUploadedMap");
    return tab && tab->GetColor().a == 1.0f;
}

// The off names contain "_off" and never "_on", so this search tells the two states apart on
// either tab.
bool UIPageUGC::IsMyMapDeleteMode() const {
    return SpriteNameOf(ImageOf(*this, "ButtonDeleteMymap")).find("_on") != std::string::npos;
}

// Counts covers by their own active flag, so the tab that is not open can be counted too.
int UIPageUGC::CountShownMyMaps(bool isUploaded) const {
    return ShownIn(isUploaded ? listMapCoverBGMyMapUploaded : listMapCoverBGMyMapUnupload);
}

// Enters the editor with the same two flags as a draft's cover, but hands over no level.
void UIPageUGC::OnClickEnterEditor() {
    GameSetting::IS_OPEN_EDITOR = true;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = true;
    SceneHelper::LoadScene(SceneHelper::SCENE_GAME);
}

// The level is kept until the player confirms, and isPublished picks the question: withdraw a
// published level or delete a draft.
void UIPageUGC::AskDeleteMyMap(const MapInfo& info) {
    myMapToDelete = info;
    ShowDialog(GameString::GetString(info.isPublished ? TEXT_ASK_RECALL : TEXT_ASK_DELETE_DRAFT),
               false);
}

// The dialog also serves other questions, so its text decides whether this confirmation belongs
// here. On false nothing is sent and the remembered level stays, which lets the caller treat the
// click as meant for something else.
bool UIPageUGC::OnClickMyMapDialogSure() {
    if (!myMapToDelete || !textDialog) return false;
    const std::string& shown = textDialog->GetText();
    const bool isRecall = myMapToDelete->isPublished;
    if (shown != GameString::GetString(isRecall ? TEXT_ASK_RECALL : TEXT_ASK_DELETE_DRAFT))
        return false;
    HideDialog();
    // The id is copied out before reset, which destroys the stored level; isRecall was read
    // earlier for the same reason.
    const int32_t sid = myMapToDelete->sid;
    myMapToDelete.reset();
    NetworkController* client = NetworkController::GetInstance();
    if (isRecall)
        client->MyStage_Recall(sid);
    else
        client->MyStage_Delete(sid);
    return true;
}

// ---- search ----

void UIPageUGC::ShowDialog_Search() {
    if (imageSearch) {
        imageSearch->SetActive(true);
        imageSearch->SetAsLastSibling();
    }
    UIUtils::SetShown(imageSearchFail, false);
    // The prompt replaces the failure message, which SearchFail writes into this same label.
    if (textSearch) textSearch->SetText("请输入关卡ID");
    // A field that already has the focus keeps what was typed. Otherwise it is emptied without
    // notifying, so that clearing it does not count as typing.
    if (inputFieldSearch && !inputFieldSearch->IsFocused()) {
        inputFieldSearch->SetTextWithoutNotify("");
        inputFieldSearch->ActivateInputField();
    }
}

void UIPageUGC::HideDialog_Search() {
    // The field gives up its focus while its dialog is still active, before the dialog is hidden.
    if (inputFieldSearch && inputFieldSearch->IsFocused()) inputFieldSearch->DeactivateInputField();
    if (imageSearch) imageSearch->SetActive(false);
}

std::string UIPageUGC::CutSearchText(std::string_view typed) {
    // Characters, not bytes: a lead byte starts each one.
    int count = 0;
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // In UTF-8 the bytes after a character's first have the form 10xxxxxx; skipping them means
        // that a cut never splits a character.
        if ((static_cast<unsigned char>(typed[i]) & 0xC0) == 0x80) continue;
        // The cut falls where the first surplus character starts. With a limit of 2, "a关b" is cut
        // at byte 4, before the b, and keeps both the a and the three bytes of 关.
        if (count++ == SEARCH_LENGTH) return std::string(typed.substr(0, i));
    }
    return std::string(typed);
}

// The whole text must be one number that fits: "12a" stops before the a and is refused, " 12"
// fails on the space, and 2147483648 is out of range.
std::optional<int32_t> UIPageUGC::ReadSearchId(std::string_view text) {
    if (text.empty()) return std::nullopt;
    int32_t sid = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, sid);
    if (error != std::errc() || end != last) return std::nullopt;
    return sid;
}

void UIPageUGC::SearchMap(const std::string& text) {
    const std::optional<int32_t> sid = ReadSearchId(text);
    // An id that is no level id (empty, not digits, above 2147483647) is never asked for.
    if (!sid) {
        SearchFail();
        return;
    }
    NetworkController::GetInstance()->Stage_Detail(nullptr, *sid, false, 0);
}

void UIPageUGC::SearchSuccess() {
    HideDialog_Search();
}

// The dialog stays open with the message, so the player can try another id at once.
void UIPageUGC::SearchFail() {
    UIUtils::SetShown(imageSearchFail, true);
    if (textSearch) textSearch->SetText(GameString::GetString(TEXT_SEARCH_FAIL));
}

}  // namespace twofold
