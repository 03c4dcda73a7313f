// The community page's profiles: the own profile with its head, name, gender and country edits, and
// another player's profile with the follow button and their levels.
#include <algorithm>
#include <charconv>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/native/TouchKeyboard.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// A whole decimal 32-bit number; none for anything else.
std::optional<int32_t> ReadDecimal(std::string_view text) {
    // The three tests below catch different inputs: "" has no digits, "12a" stops before the end,
    // and 99999999999 does not fit 32 bits. "-3" is read as a valid number, so callers check the
    // range themselves.
    int32_t n = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, n);
    if (text.empty() || error != std::errc() || end != last) return std::nullopt;
    return n;
}

bool IsActive(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

void SetShownObject(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

// Other players write these texts: drawn as they stand, never as markup.
void SetPlain(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (!text) return;
    text->SetRichText(false);
    text->SetText(shown);
}

std::string TextOf(const engine::Ref<engine::Text>& text) {
    return text ? text->GetText() : std::string();
}

// 1 is male and every other value reads as female, which agrees with the 1 and 0 that the gender
// buttons store in curGender.
std::string GenderText(int32_t gender) {
    return GameString::GetString(gender == 1 ? UIPageUGC::TEXT_MALE : UIPageUGC::TEXT_FEMALE);
}

// A missing button, image or sprite gives an empty name. OnClickFollowOtherUser then finds no
// "cancel" in it and takes the player as not followed.
std::string SpriteName(const engine::Button* button) {
    const auto* image = button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

// Replies from the network can arrive after the scene has been left, so the callbacks ask this
// before touching the interface.
bool IsStartSceneUp() {
    return UIRootMain::GetInstance() != nullptr;
}

// The four profile fields travel together and are read from UserInfo, so an edit has to be stored
// there before this is called.
void SendProfile() {
    NetworkController::GetInstance()->Common_ModifyUser(UserInfo::nickname, UserInfo::gender,
                                                        UserInfo::country, UserInfo::head, nullptr);
}

}  // namespace

// Returns true when the click was dealt with here. Heads and countries are recognised by a part of
// their name, while the remaining buttons have to match in full.
bool UIPageUGC::OnClickProfileButton(const std::string& name) {
    // The head chooser's heads and the country list's entries.
    if (name.find("ImageHead") != std::string::npos) {
        // The button's place in the list, not a number in its name, becomes the chosen index. The
        // last place is the account picture; see OnClickEditMyHead.
        for (std::size_t j = 0; j < buttonMyInfoHeads.size(); ++j) {
            engine::Button* head = buttonMyInfoHeads[j].Get();
            if (!head || head->GetGameObject()->GetName() != name) continue;
            // A click just moves the frame and notes the index. UserInfo::head stays as it is
            // until OnClickEditHeadSure.
            PutChoiceOn(imageChooseHead, head);
            indexOfCurHead = static_cast<int32_t>(j);
            return true;
        }
        return false;
    }
    if (name.find("TextCountry") != std::string::npos) {
        // An entry outside the list does nothing.
        const std::string_view number = std::string_view(name).substr(
            std::min<std::size_t>(name.size(), std::string_view("TextCountry").size()));
        // What follows the prefix is the entry's number: "TextCountry3" leaves "3" and picks the
        // string TEXT_FIRST_COUNTRY + 3. A name with no clean number yields none and is dropped on
        // the next line.
        const std::optional<int32_t> n = ReadDecimal(number);
        if (!n || *n < 0 || *n >= COUNTRY_COUNT) return true;
        SetShownObject(objCountryList, false);
        const std::string country = GameString::GetString(TEXT_FIRST_COUNTRY + *n);
        // The choice is held in the label alone; OnClickEditCountrySure reads it from there and
        // stores it.
        if (TextOf(textCurCountry) != country) SetPlain(textCurCountry, country);
        return true;
    }

    using Action = void (UIPageUGC::*)();
    struct Row {
        std::string_view name;
        Action action;
    };
    // Buttons that need no argument are bound to their methods here, so a new one of that kind
    // takes just a new row.
    static constexpr Row ROWS[] = {
        {"ButtonMyInfoEditHead", &UIPageUGC::OnClickEditMyHead},
        {"ButtonEditHeadSure", &UIPageUGC::OnClickEditHeadSure},
        {"ButtonMyInfoEditName", &UIPageUGC::OnClickEditMyName},
        {"ButtonMyInfoEditGender", &UIPageUGC::OnClickEditMyGender},
        {"ButtonEditGenderSure", &UIPageUGC::OnClickEditGenderSure},
        {"ButtonMyInfoEditCountry", &UIPageUGC::OnClickEditMyCountry},
        {"ButtonEditCountrySure", &UIPageUGC::OnClickEditCountrySure},
        {"ButtonFollowOtherUser", &UIPageUGC::OnClickFollowOtherUser},
    };
    for (const Row& row : ROWS) {
        if (row.name != name) continue;
        (this->*row.action)();
        return true;
    }
    if (name == "ButtonMale" || name == "ButtonFemale") {
        curGender = name == "ButtonMale" ? 1 : 0;
        PutChoiceOn(imageChooseGender, GetButton(name));
        return true;
    }
    if (name == "ButtonEditShowCountry") {
        if (objCountryList) objCountryList->SetActive(!objCountryList->ActiveSelf());
        return true;
    }
    return false;
}

// One frame serves all the choices of a chooser by being moved under the chosen button. The
// position is set after the change of parent because it is measured relative to the parent.
void UIPageUGC::PutChoiceOn(const engine::Ref<engine::Image>& frame, engine::Button* button) {
    if (!frame || !button) return;
    engine::RectTransform* rect = frame->GetGameObject()->GetRectTransform();
    UIUtils::SetParent(rect, button->GetGameObject()->GetRectTransform(), false);
    rect->SetAnchoredPosition({0.0f, 0.0f});
}

// ---- the own profile ----

void UIPageUGC::ShowDialog_MyInfo(std::function<void()> sucCallBack) {
    // The reference is captured in place of a bare `this`, so that the callback can tell whether
    // the page still exists when the reply comes. The dialog opens, and sucCallBack runs, after
    // the reply and not at the call.
    const engine::Ref<UIPageUGC> self(this);
    NetworkController::GetInstance()->Common_GetMyInfo([self, sucCallBack] {
        if (!IsStartSceneUp() || !self) return;
        self->FillMyInfo();
        if (sucCallBack) sucCallBack();
    });
}

void UIPageUGC::HideDialog_MyInfo() {
    SetShownObject(imageMyInfo, false);
}

// Everything shown is read from UserInfo, so this belongs after the reply that brings the profile.
// It also serves as the refresh of a dialog that is already open.
void UIPageUGC::FillMyInfo() {
    SetShownObject(imageMyInfo, true);
    if (imageMyInfo) imageMyInfo->SetAsLastSibling();
    SetHead(imageTopHead.Get(), UserInfo::head);
    SetHead(imageMyInfoHead.Get(), UserInfo::head);
    SetPlain(textMyInfoName, UserInfo::nickname);
    SetPlain(textMyInfoID, "ID:" + std::to_string(UserInfo::uid));
    SetPlain(textMyInfoFansCount, std::to_string(UserInfo::fans));
    SetPlain(textMyInfoGender, GenderText(UserInfo::gender));
    SetPlain(textMyInfoPlace, UserInfo::country.empty() ? GameString::GetString(TEXT_NO_COUNTRY)
                                                        : UserInfo::country);
    SetPlain(textMyInfoPlayed, std::to_string(UserInfo::played_stage));
    SetPlain(textMyInfoPublished, std::to_string(UserInfo::published_stage));
    SetPlain(textMyInfoFollowedCount, std::to_string(UserInfo::followed));
    // The edit panels are closed on every fill, so the dialog does not come up with an old,
    // unconfirmed choice on top.
    SetShownObject(imageEditCountry, false);
    SetShownObject(imageEditHead, false);
    SetShownObject(imageEditGender, false);
    // Earned achievements fill the first badges, in achievement order.
    std::size_t filled = 0;
    // i walks the achievements and `filled` the badges. With achievements 0 and 4 earned, badge 0
    // gets "cj_icon1" and badge 1 gets "cj_icon5". As `filled` cannot run ahead of i, it stays
    // inside the badge list.
    for (std::size_t i = 0; i < imageAchievement.size(); ++i) {
        if (i >= GameData::isAchievemented.size() || !GameData::isAchievemented[i]) continue;
        if (engine::Image* badge = imageAchievement[filled].Get()) {
            UIUtils::SetPhoneSprite(badge, "cj_icon" + std::to_string(i + 1));
            // White leaves the picture in its own colours, whatever tint the empty badge had.
            badge->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
        }
        ++filled;
    }
}

// Opens the head chooser with the current head framed. The buttons before the last stand for the
// built-in heads, numbered by their place, and the last one is the slot for the account picture.
void UIPageUGC::OnClickEditMyHead() {
    SetShownObject(imageEditHead, true);
    // The lines below take the last button and index the list, which needs at least one button.
    if (buttonMyInfoHeads.empty()) return;
    const int32_t last = static_cast<int32_t>(buttonMyInfoHeads.size()) - 1;
    engine::Button* slot = buttonMyInfoHeads.back().Get();
    const float width = contentMyInfoHead ? UIUtils::GetSize(contentMyInfoHead.Get()).x : 0.0f;
    // The account slot is offered only to players who have logged in, and the grid is made taller
    // to hold it. Otherwise the slot is hidden and the height goes back, as the flag may differ
    // between two openings.
    if (GameData::isEverLogin) {
        if (slot) {
            NetworkController::GetInstance()->SetImageFromUrl(
                slot->GetGameObject()->GetComponent<engine::Image>(), UserInfo::head, 0);
            slot->GetGameObject()->SetActive(true);
        }
        if (contentMyInfoHead)
            UIUtils::SetSize(contentMyInfoHead.Get(), width, HEAD_GRID_HEIGHT_WITH_SLOT);
    } else {
        if (slot) slot->GetGameObject()->SetActive(false);
        if (contentMyInfoHead) UIUtils::SetSize(contentMyInfoHead.Get(), width, HEAD_GRID_HEIGHT);
    }
    // A head that is no built-in one (a picture address, or a number no button has) is the
    // account picture.
    const std::optional<int32_t> n = ReadDecimal(UserInfo::head);
    // With 13 buttons `last` is 12: the head "5" selects button 5, while "12", "-1" or a picture
    // address all select 12, the account slot.
    indexOfCurHead = n && *n >= 0 && *n < last ? *n : last;
    // Kept for OnClickEditHeadSure, which sends nothing if the index is still the same.
    preIndexOfHead = indexOfCurHead;
    PutChoiceOn(imageChooseHead, buttonMyInfoHeads[static_cast<std::size_t>(indexOfCurHead)].Get());
}

void UIPageUGC::OnClickEditHeadSure() {
    SetShownObject(imageEditHead, false);
    if (indexOfCurHead == preIndexOfHead) return;
    const int32_t last = static_cast<int32_t>(buttonMyInfoHeads.size()) - 1;
    // The account-picture slot keeps the head as it is.
    if (indexOfCurHead >= 0 && indexOfCurHead < last)
        UserInfo::head = std::to_string(indexOfCurHead);
    // The new head is already in UserInfo at this point, which SendProfile requires. Both pictures
    // are then redrawn at once, without waiting for the reply.
    SendProfile();
    SetHead(imageTopHead.Get(), UserInfo::head);
    SetHead(imageMyInfoHead.Get(), UserInfo::head);
}

void UIPageUGC::OnClickEditMyName() {
    // The old name is kept so that OnResponseNicknameRefused can put it back. While it is not
    // empty, a rename counts as open.
    preUserName = UserInfo::nickname;
    // Every build types the name on the keyboard; CheckKeyboard takes it from there.
    if (!touchScreenKeyboard) touchScreenKeyboard = engine::TouchKeyboard::Open("");
}

void UIPageUGC::OnClickEditMyGender() {
    SetShownObject(imageEditGender, true);
    // Both values start out equal, so confirming without a click on a gender sends nothing.
    preGender = UserInfo::gender;
    curGender = UserInfo::gender;
    PutChoiceOn(imageChooseGender,
                GetButton(UserInfo::gender == 1 ? "ButtonMale" : "ButtonFemale"));
}

void UIPageUGC::OnClickEditGenderSure() {
    SetShownObject(imageEditGender, false);
    if (curGender == preGender) return;
    UserInfo::gender = curGender;
    SendProfile();
}

void UIPageUGC::OnClickEditMyCountry() {
    SetShownObject(imageEditCountry, true);
    SetShownObject(objCountryList, false);
    // A stored country containing "unknow" is no entry of the list, so the first entry is offered
    // in its place.
    SetPlain(textCurCountry, UserInfo::country.find("unknow") != std::string::npos
                                 ? GameString::GetString(TEXT_FIRST_COUNTRY)
                                 : UserInfo::country);
    // Taken from the label and not from UserInfo, because the confirmation compares label with
    // label. For an unknown country the two sources differ.
    preCountry = TextOf(textCurCountry);
}

void UIPageUGC::OnClickEditCountrySure() {
    SetShownObject(imageEditCountry, false);
    const std::string shown = TextOf(textCurCountry);
    // An untouched choice is normally not sent. The exception is a stored "unknow" country: the
    // first entry, shown in its place, is then saved even though the label did not change.
    if (shown == preCountry && UserInfo::country.find("unknow") == std::string::npos) return;
    UserInfo::country = shown;
    SendProfile();
}

void UIPageUGC::OnResponseModifyUser() {
    if (IsShowing() && IsActive(imageMyInfo)) {
        // With the dialog open the profile is fetched again, and the reply refills every field.
        // Otherwise updating the name label is enough.
        ShowDialog_MyInfo();
        // The change went through, so the old name is dropped; a later refusal must not bring it
        // back.
        preUserName.clear();
        return;
    }
    SetPlain(textMyInfoName, UserInfo::nickname);
}

void UIPageUGC::OnResponseNicknameRefused() {
    // An empty old name means that no rename is open, and there is nothing to undo.
    if (preUserName.empty()) return;
    UserInfo::nickname = preUserName;
    preUserName.clear();
    SetPlain(textMyInfoName, UserInfo::nickname);
}

// ---- another player's profile ----

void UIPageUGC::ShowDialog_OtherUserInfo(int32_t uid, std::function<void()> sucCallBack) {
    // Same guard as in ShowDialog_MyInfo: the page may be gone when the reply arrives. The
    // callback just opens the panel; its contents are written by OnResponseGetOtherInfo.
    const engine::Ref<UIPageUGC> self(this);
    NetworkController::GetInstance()->Common_GetPalyerInfo(uid, [self, sucCallBack] {
        if (!IsStartSceneUp() || !self) return;
        if (self->imageOtherUserInfo) {
            self->imageOtherUserInfo->SetActive(true);
            self->imageOtherUserInfo->SetAsLastSibling();
        }
        if (sucCallBack) sucCallBack();
    });
}

void UIPageUGC::HideDialog_OtherUserInfo() {
    SetShownObject(imageOtherUserInfo, false);
}

void UIPageUGC::OnResponseGetOtherInfo(const PlayerProfile& jsonInfo) {
    SetHead(imageOtherInfoHead.Get(), jsonInfo.head);
    // OnClickFollowOtherUser acts on this uid, so the follow button refers to the profile whose
    // data was filled in last.
    otherUserInfoUid = jsonInfo.uid;
    SetPlain(textOtherUserInfoName, jsonInfo.nickname);
    SetPlain(textOtherUserInfoID, std::to_string(jsonInfo.uid));
    SetPlain(textOtherUserInfoFansCount, std::to_string(jsonInfo.fans));
    SetPlain(textOtherUserInfoPlace, jsonInfo.country);
    SetPlain(textOtherUserInfoGender, GenderText(jsonInfo.gender));
    if (buttonFollowOtherUser) {
        // This picture is more than decoration: "btn_cancel" means followed and "btn_add" not
        // followed, and the click handler reads it back by name.
        UIUtils::SetPhoneSprite(
            buttonFollowOtherUser->GetGameObject()->GetComponent<engine::Image>(),
            jsonInfo.is_follow ? "btn_cancel" : "btn_add");
        // The button disappears on the player's own profile, since nobody can follow themselves.
        buttonFollowOtherUser->GetGameObject()->SetActive(jsonInfo.uid != UserInfo::uid);
    }

    // Their levels side by side; covers are made as needed and kept for the next player.
    MapCoverBG* templ = mapCoverBGOtherUserInfo.Get();
    if (!templ) return;
    // The template itself is the first cover, so one level needs no copy and list index k matches
    // the k-th level.
    if (listMapCoverBGOtherUserInfo.empty()) listMapCoverBGOtherUserInfo.emplace_back(templ);
    // Everything is hidden first; otherwise a player with 2 levels would still show the third
    // cover of a previous player with 3.
    for (const engine::Ref<MapCoverBG>& cover : listMapCoverBGOtherUserInfo)
        if (cover) cover->GetGameObject()->SetActive(false);
    engine::GameObject* original = templ->GetGameObject();
    const engine::Vector2 first = original->GetRectTransform()->GetAnchoredPosition();
    for (std::size_t k = 0; k < jsonInfo.stages.size(); ++k) {
        // Covers are added one at a time, so a new one lands at index k. After a player with 3
        // levels, one with 5 makes two more, at 3 and 4 steps to the right of the template.
        if (listMapCoverBGOtherUserInfo.size() < k + 1) {
            engine::GameObject* copy = engine::Instantiate(original, original->GetParent());
            copy->GetRectTransform()->SetAnchoredPosition(
                {first.x + OTHER_COVER_STEP * static_cast<float>(k), first.y});
            listMapCoverBGOtherUserInfo.emplace_back(copy->GetComponent<MapCoverBG>());
        }
        MapCoverBG* cover = listMapCoverBGOtherUserInfo[k].Get();
        if (!cover) continue;
        cover->GetGameObject()->SetActive(true);
        cover->SetMapInfo(jsonInfo.stages[k]);
    }
    if (contentOtherUserInfo) {
        engine::RectTransform* content = contentOtherUserInfo.Get();
        // Only the width follows the number of levels; the height is kept. With no levels the
        // content shrinks to zero width.
        UIUtils::SetSize(content, OTHER_COVER_STEP * static_cast<float>(jsonInfo.stages.size()),
                         UIUtils::GetSize(content).y);
    }
}

void UIPageUGC::OnClickFollowOtherUser() {
    const int32_t uid = otherUserInfoUid;
    UIRootMain* root = UIRootMain::GetInstance();
    // Each link of this chain may be missing, in which case the panel is null and the tip below is
    // left out.
    UIPageMain* main = root ? root->GetPage<UIPageMain>() : nullptr;
    CommonLoading* panel = main ? main->commonLoading.Get() : nullptr;
    // The button is hidden on the own profile, and this test covers the same case at the click: it
    // shows a tip and sends no request.
    if (uid == UserInfo::uid) {
        engine::Log::Info("不能关注自己");
        if (panel)
            panel->ShowAsTipPanel(CommonLoadType::FOLLOW_PLAYER,
                                  GameString::GetString(TEXT_FOLLOW_SELF), "", "", nullptr, nullptr,
                                  true);
        return;
    }
    ShowWaiting(CommonLoadType::FOLLOW_PLAYER, GameString::GetString(TEXT_FOLLOW_WAIT));
    // Builds the callback that ends the waiting panel with a given text. The text is captured by
    // value because the reply comes after this method has returned. The page is not captured, so
    // the callback does not depend on it still existing.
    const auto finish = [](std::string text) {
        return [text] {
            if (IsStartSceneUp()) FinishLoading(CommonLoadType::FOLLOW_PLAYER, text);
        };
    };
    // The button's picture is the record of whether the player follows the shown one.
    NetworkController* client = NetworkController::GetInstance();
    // "btn_cancel" contains "cancel", so the click unfollows; any other name follows. The picture
    // is not changed here but in OnResponseFollowed and OnResponseUnfollow, so it keeps showing
    // the old state until the response.
    if (SpriteName(buttonFollowOtherUser.Get()).find("cancel") != std::string::npos)
        client->Common_UnfollowPlayer(uid, finish(GameString::GetString(TEXT_UNFOLLOWED)));
    else
        client->Common_FollowPlayer(uid, finish(GameString::GetString(TEXT_FOLLOWED)));
}

// Turns the button into its unfollow form, which makes the next click take the other branch in
// OnClickFollowOtherUser. The lists that depend on whom the player follows are requested again,
// and `followed` is shown as the profile's new fan count.
void UIPageUGC::OnResponseFollowed(int32_t followed) {
    if (buttonFollowOtherUser)
        UIUtils::SetPhoneSprite(
            buttonFollowOtherUser->GetGameObject()->GetComponent<engine::Image>(), "btn_cancel");
    NetworkController* client = NetworkController::GetInstance();
    client->Stage_List_Followed(nullptr);
    client->Common_FollowedAndFriendsList();
    client->Common_FriendUpdates();
    SetPlain(textOtherUserInfoFansCount, std::to_string(followed));
}

// The mirror of OnResponseFollowed: "btn_add" makes the next click follow again. The same three
// requests are needed, as the followed player's entries have to leave those lists.
void UIPageUGC::OnResponseUnfollow(int32_t followed) {
    if (buttonFollowOtherUser)
        UIUtils::SetPhoneSprite(
            buttonFollowOtherUser->GetGameObject()->GetComponent<engine::Image>(), "btn_add");
    NetworkController* client = NetworkController::GetInstance();
    client->Stage_List_Followed(nullptr);
    client->Common_FollowedAndFriendsList();
    client->Common_FriendUpdates();
    SetPlain(textOtherUserInfoFansCount, std::to_string(followed));
}

}  // namespace twofold
