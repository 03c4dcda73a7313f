// The community page's friends dialog: the followed players and friends with their news, and the
// player search by id.
#include <algorithm>
#include <charconv>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/community/FriendInfo.h"
#include "game/community/FriendMessageInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/community/UserHead.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/GameString.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Builds and runs a dialog with two tabs, each with a column of players and a column of news.
// Opening it sends two requests; their replies fill one row list per tab and column, and the tab
// methods then choose which lists are active. The lists of both tabs share the same two scroll
// contents, so a switch hides every child before it shows its own rows. The highlight's alpha is
// the only record of the current tab. BuildFriends must have made the template rows before a reply
// can fill anything.
constexpr const char* TAB_FOLLOWED = "ButtonMyFriendsFollowed";
// Both tab names serve as object names in BuildFriends, as click names in OnClickFriendsButton and
// as keys for GetButton, so they must stay the same in all three uses.
constexpr const char* TAB_FRIENDS = "ButtonMyFriendsFriends";

// Hides direct children whether or not a list holds them, so the template row goes too.
void HideChildren(engine::RectTransform* content) {
    if (!content) return;
    engine::GameObject* object = content->GetGameObject();
    for (int i = 0; i < object->ChildCount(); ++i)
        object->GetChild(i)->SetActive(false);
}

template <class Row>
void SetRowsShown(const std::optional<std::vector<engine::Ref<Row>>>& rows, bool isShown) {
    // No value means that no reply has filled this list yet, which differs from a reply with no
    // entries.
    if (!rows) return;
    for (const engine::Ref<Row>& row : *rows)
        if (row) row->GetGameObject()->SetActive(isShown);
}

// Counts by each row's own active flag, so the rows of the current tab count even while the dialog
// around them is hidden.
template <class Row>
int CountShown(const std::optional<std::vector<engine::Ref<Row>>>& rows) {
    if (!rows) return 0;
    return static_cast<int>(std::count_if(
        rows->begin(), rows->end(),
        [](const engine::Ref<Row>& row) { return row && row->GetGameObject()->ActiveSelf(); }));
}

// The column's content back at its top, `rows` rows of `step` tall.
void FitContent(engine::RectTransform* content, std::size_t rows, float step) {
    if (!content) return;
    // Only y and the height change; x and the width stay as laid out. Three rows with a step of
    // 150 give a height of 450, and no rows give 0.
    content->SetAnchoredPosition({content->GetAnchoredPosition().x, 0.0f});
    content->SetSizeDelta({content->GetSizeDelta().x, step * static_cast<float>(rows)});
}

// Row k of `rows` for each item: reused by place, or a copy of `templ` under its parent at the
// template's position moved k steps down. Rows beyond the items are hidden and dropped.
template <class Row, class Item, class Fill>
void FillRows(Row* templ, float step, std::vector<engine::Ref<Row>>& rows,
              const std::vector<Item>& items, Fill fill) {
    // The template is never a row itself: row 0 is a copy at the template's own place. With the
    // template at y -50 and a step of 100, row 2 lands at -250.
    const engine::Vector2 origin =
        templ->GetGameObject()->GetRectTransform()->GetAnchoredPosition();
    for (std::size_t k = 0; k < items.size(); ++k) {
        // A reused row keeps its place and active state and only gets new content. An empty
        // reference falls through and is replaced by a new copy.
        if (k < rows.size() && rows[k]) {
            fill(*rows[k], items[k]);
            continue;
        }
        Row* copy = engine::Instantiate(templ, templ->GetGameObject()->GetParent());
        if (!copy) continue;
        copy->GetGameObject()->GetRectTransform()->SetAnchoredPosition(
            {origin.x, origin.y - step * static_cast<float>(k)});
        if (k < rows.size())
            rows[k] = copy;
        else
            rows.emplace_back(copy);
        fill(*copy, items[k]);
    }
    // Surplus rows are hidden before the resize because SetRowsShown can't reach them once they
    // leave the list. With five rows and three items, rows 3 and 4 go.
    for (std::size_t k = items.size(); k < rows.size(); ++k)
        if (rows[k]) rows[k]->GetGameObject()->SetActive(false);
    if (rows.size() > items.size()) rows.resize(items.size());
}

}  // namespace

// Returns true when the name belongs to this dialog, even if the click led to nothing, and false
// so that the caller can try other handlers.
bool UIPageUGC::OnClickFriendsButton(const std::string& name) {
    if (name == "ButtonFriend") {
        ShowDialog_MyFriends();
    } else if (name == TAB_FOLLOWED) {
        ShowMyFriendsFollowed();
    } else if (name == TAB_FRIENDS) {
        ShowMyFriendsFriends();
    } else if (name == "ButtonFindPlayer") {
        const std::string typed = inputFieldSearchPlayer ? inputFieldSearchPlayer->GetText() : "";
        // An empty or missing field still counts as handled, but without a log line.
        if (typed.empty()) return true;
        const std::optional<int32_t> uid = ReadPlayerId(typed);
        // Only a player id is ever asked for: signs, letters and ids beyond 32 bits send nothing.
        if (!uid) {
            engine::Log::Warning("find player: \"" + typed + "\" is no player id");
            return true;
        }
        // The loading notice goes up before the request, so the callback finds it there however
        // soon it runs. Both calls must name the same load type.
        ShowLoading(CommonLoadType::FIND_PLAYER, GameString::GetString(TEXT_FINDING_PLAYER));
        ShowDialog_OtherUserInfo(*uid, [] {
            // The callback captures nothing and first checks that the root UI still exists, as the
            // reply may come after it is gone.
            if (!UIRootMain::GetInstance()) return;
            FinishLoading(CommonLoadType::FIND_PLAYER, "查找玩家成功");
        });
    } else {
        return false;
    }
    return true;
}

// Turns the typed text into an id, or gives no value unless the whole text is a decimal number
// that fits. Leading zeros are accepted: "007" gives 7.
std::optional<int32_t> UIPageUGC::ReadPlayerId(std::string_view text) {
    if (text.empty() || text.size() > static_cast<std::size_t>(PLAYER_ID_MAX_CHARS))
        return std::nullopt;
    // from_chars would read a leading minus for a signed type, so "-5" has to be turned away here.
    if (!std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int32_t uid = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    const auto [end, error] = std::from_chars(first, last, uid);
    // Too large a number shows up as an error: 2147483648 is one above the int32_t maximum and
    // gives no value.
    if (error != std::errc() || end != last) return std::nullopt;
    return uid;
}

void UIPageUGC::ShowDialog_MyFriends() {
    if (imageMyFriends) imageMyFriends->SetActive(true);
    // The templates lie in the same contents as the rows and must be hidden, or they would show as
    // blank entries.
    if (friendInfo) friendInfo->GetGameObject()->SetActive(false);
    if (friendMessageInfo) friendMessageInfo->GetGameObject()->SetActive(false);
    NetworkController* client = NetworkController::GetInstance();
    // Both requests go out on each opening. Rows from an earlier opening stay in view until the
    // replies overwrite them.
    client->Common_FollowedAndFriendsList();
    client->Common_FriendUpdates();
}

void UIPageUGC::HideDialog_MyFriends() {
    // Typing is ended while the field is still active, before its parent is hidden.
    if (inputFieldSearchPlayer && inputFieldSearchPlayer->IsFocused())
        inputFieldSearchPlayer->DeactivateInputField();
    if (imageMyFriends) imageMyFriends->SetActive(false);
}

// Makes the followed tab current. It sends no request and works on the rows already there, so it
// can be called at any time, also before the first reply.
void UIPageUGC::ShowMyFriendsFollowed() {
    UIUtils::SetButtonAlpha(GetButton(TAB_FOLLOWED), 1.0f);
    UIUtils::SetButtonAlpha(GetButton(TAB_FRIENDS), 0.0f);
    // Hiding all children comes first; the other order would hide the rows just shown.
    HideAllFriends();
    HideAllFriendsMessage();
    // Without a list the content keeps its size and scroll position; with an empty one it shrinks
    // to zero height.
    if (listFriendInfo_Followed) {
        SetRowsShown(listFriendInfo_Followed, true);
        FitContent(contentFriends.Get(), listFriendInfo_Followed->size(), FRIEND_ROW_STEP);
    }
    SetRowsShown(listFriendInfo_Friends, false);
    if (listFriendMessage_Followed) {
        SetRowsShown(listFriendMessage_Followed, true);
        FitContent(contentMessages.Get(), listFriendMessage_Followed->size(), FRIEND_MESSAGE_STEP);
    }
    SetRowsShown(listFriendMessage_Friends, false);
}

// Mirror of ShowMyFriendsFollowed with the lists swapped. A change to one nearly always has to be
// made in the other, since both share the contents.
void UIPageUGC::ShowMyFriendsFriends() {
    UIUtils::SetButtonAlpha(GetButton(TAB_FRIENDS), 1.0f);
    UIUtils::SetButtonAlpha(GetButton(TAB_FOLLOWED), 0.0f);
    HideAllFriends();
    HideAllFriendsMessage();
    if (listFriendInfo_Friends) {
        SetRowsShown(listFriendInfo_Friends, true);
        FitContent(contentFriends.Get(), listFriendInfo_Friends->size(), FRIEND_ROW_STEP);
    }
    SetRowsShown(listFriendInfo_Followed, false);
    if (listFriendMessage_Friends) {
        SetRowsShown(listFriendMessage_Friends, true);
        FitContent(contentMessages.Get(), listFriendMessage_Friends->size(), FRIEND_MESSAGE_STEP);
    }
    SetRowsShown(listFriendMessage_Followed, false);
}

bool UIPageUGC::IsMyFriendsFollowedTab() const {
    const engine::Button* button = GetButton(TAB_FOLLOWED);
    const engine::Image* image =
        button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    // The exact comparison holds because the tab methods set the alpha to just 1 or 0. If the
    // button or its image is missing, the followed tab counts as current.
    return !image || image->GetColor().a == 1.0f;
}

int UIPageUGC::CountShownFriendRows(bool isFollowed) const {
    return CountShown(isFollowed ? listFriendInfo_Followed : listFriendInfo_Friends);
}

int UIPageUGC::CountShownFriendMessages(bool isFollowed) const {
    return CountShown(isFollowed ? listFriendMessage_Followed : listFriendMessage_Friends);
}

// Fills both player lists from one reply, then turns to the followed tab, even if the other one
// was in view.
void UIPageUGC::OnResponseFriendList(const std::vector<FriendPlayer>& jsonFollowed,
                                     const std::vector<FriendPlayer>& jsonFriends) {
    if (!friendInfo) return;
    // Created even for an empty reply, so that the tab then fits its content to zero rows.
    if (!listFriendInfo_Followed) listFriendInfo_Followed.emplace();
    if (!listFriendInfo_Friends) listFriendInfo_Friends.emplace();
    const auto fill = [](FriendInfo& row, const FriendPlayer& player) {
        row.SetInfo(player.uid, player.head, player.nickname);
    };
    FillRows(friendInfo.Get(), FRIEND_ROW_STEP, *listFriendInfo_Followed, jsonFollowed, fill);
    FillRows(friendInfo.Get(), FRIEND_ROW_STEP, *listFriendInfo_Friends, jsonFriends, fill);
    ShowMyFriendsFollowed();
}

// Followed rows take every update; friends' rows take the subset that matches a friend. With
// friends 7 and 9 and updates for 9, 4 and 7, the friends' tab gets 9, then 7.
void UIPageUGC::OnResponseFriendsUpdate(const std::vector<FriendUpdate>& jsonFollowed) {
    if (!friendMessageInfo) return;
    if (!listFriendMessage_Followed) listFriendMessage_Followed.emplace();
    if (!listFriendMessage_Friends) listFriendMessage_Friends.emplace();
    // The friends' news: the updates about a player of the friends' rows (the latest player
    // reply), in the reply's order.
    std::vector<FriendUpdate> friendsNews;
    // Before the first player reply there are no friends to match, so the friends' news stays
    // empty.
    if (listFriendInfo_Friends) {
        for (const FriendUpdate& update : jsonFollowed) {
            const bool isFriend =
                std::any_of(listFriendInfo_Friends->begin(), listFriendInfo_Friends->end(),
                            [&update](const engine::Ref<FriendInfo>& row) {
                                return row && row->GetUID() == update.uid;
                            });
            if (isFriend) friendsNews.push_back(update);
        }
    }
    const auto fill = [](FriendMessageInfo& row, const FriendUpdate& update) {
        row.SetInfo(update);
    };
    FillRows(friendMessageInfo.Get(), FRIEND_MESSAGE_STEP, *listFriendMessage_Followed,
             jsonFollowed, fill);
    FillRows(friendMessageInfo.Get(), FRIEND_MESSAGE_STEP, *listFriendMessage_Friends, friendsNews,
             fill);
    // The tab in view shows its new rows at once.
    if (IsMyFriendsFollowedTab())
        ShowMyFriendsFollowed();
    else
        ShowMyFriendsFriends();
}

void UIPageUGC::HideAllFriends() {
    HideChildren(contentFriends.Get());
}

void UIPageUGC::HideAllFriendsMessage() {
    HideChildren(contentMessages.Get());
}

// ---- the dialog's objects ----

namespace {

constexpr engine::Color SLOT_COLOUR{0.2f, 0.24f, 0.35f, 1.0f};
constexpr engine::Vector2 BOARD{1640.0f, 960.0f};
constexpr float TOP_Y = 400.0f;  // px: the tabs, the id field and the close button
constexpr engine::Vector2 TAB_SIZE{300.0f, 90.0f};
constexpr engine::Vector2 ICON{64.0f, 64.0f};
// The columns span x -780 to -160 and -100 to 760, so 60 px lie between them. Both reach up to y
// 330, below the tabs' lower edge at 355.
constexpr engine::Vector2 PLAYERS_SIZE{620.0f, 760.0f};
constexpr engine::Vector2 PLAYERS_AT{-470.0f, -50.0f};
constexpr engine::Vector2 NEWS_SIZE{860.0f, 760.0f};
constexpr engine::Vector2 NEWS_AT{330.0f, -50.0f};
constexpr engine::Vector2 PLAYER_ROW{580.0f, 150.0f};
constexpr engine::Vector2 NEWS_ROW{820.0f, 100.0f};
constexpr int TEXT_SIZE = 32;

// A tab: a plain face with its icon under the highlight button, whose image shows only while the
// tab is current.
engine::Button* Tab(const char* name, engine::GameObject* parent, engine::Vector2 position,
                    const char* icon) {
    // The face is made before the button and so lies beneath it. The icon is made twice because
    // the highlight covers the face's one when opaque.
    engine::Image* face = UIUtils::CreatePhonePicture("ImageTabFace", parent, TAB_SIZE, position,
                                                      {0.5f, 0.5f}, "board_nav_1_normal");
    UIUtils::CreatePhonePicture("ImageIcon", face->GetGameObject(), ICON, {}, {0.5f, 0.5f}, icon);
    engine::Button* button =
        UIUtils::CreatePhoneButton(name, parent, TAB_SIZE, position, "board_nav_1_selected");
    UIUtils::CreatePhonePicture("ImageIcon", button->GetGameObject(), ICON, {}, {0.5f, 0.5f}, icon);
    return button;
}

// Builds the template that FillRows copies. Its centre at y -150 / 2 - 10 = -85 leaves 10 px above
// the first row, and every copy's position is counted from there.
FriendInfo* PlayerRow(engine::GameObject* content) {
    engine::GameObject* row = UIUtils::CreatePlaced(
        "FriendInfo", content, PLAYER_ROW, {0.0f, -PLAYER_ROW.y / 2 - 10.0f}, {0.5f, 1.0f});
    row->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    engine::Image* head =
        UIUtils::CreatePhonePicture("ImageHead", row, {120.0f, 120.0f}, {-210.0f, 0.0f});
    // The picture must take raycasts for taps to reach the UserHead on it.
    head->SetRaycastTarget(true);
    head->GetGameObject()->AddComponent<UserHead>();
    engine::Text* name =
        UIUtils::CreateLabel("TextName", row, {380.0f, 80.0f}, {70.0f, 0.0f}, TEXT_SIZE);
    // Nicknames are players' own text, so markup in them is shown as typed.
    name->SetRichText(false);
    auto* info = row->AddComponent<FriendInfo>();
    info->imageHead = head;
    info->textName = name;
    return info;
}

// The news template, placed like the player row: -100 / 2 - 5 = -55 leaves 5 px at the top.
FriendMessageInfo* NewsRow(engine::GameObject* content) {
    engine::GameObject* row = UIUtils::CreatePlaced("FriendMessageInfo", content, NEWS_ROW,
                                                    {0.0f, -NEWS_ROW.y / 2 - 5.0f}, {0.5f, 1.0f});
    row->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    engine::Text* text =
        UIUtils::CreateLabel("TextMessage", row, {NEWS_ROW.x - 20.0f, NEWS_ROW.y - 10.0f}, {}, 28);
    text->SetRichText(false);
    auto* info = row->AddComponent<FriendMessageInfo>();
    info->textMessage = text;
    return info;
}

}  // namespace

void ugc_builder::BuildFriends(UIPageUGC& page, engine::GameObject*) {
    if (!page.imageMyFriends) return;
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageMyFriendsBoard", page.imageMyFriends.Get(), BOARD, {},
                                    {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    Tab(TAB_FOLLOWED, board, {-620.0f, TOP_Y}, "icon_tab_followed");
    engine::Button* friends = Tab(TAB_FRIENDS, board, {-300.0f, TOP_Y}, "head_2");
    // Starts with the followed tab current, the state that IsMyFriendsFollowedTab reads back.
    UIUtils::SetAlpha(friends->GetGameObject()->GetComponent<engine::Image>(), 0.0f);
    UIUtils::CreatePhoneButton("ButtonFindPlayer", board, {160.0f, 90.0f}, {500.0f, TOP_Y},
                               "board_nav_1_normal");
    UIUtils::CreatePhoneButton("ButtonCloseMyFriends", board, {100.0f, 100.0f}, {720.0f, TOP_Y},
                               "btn_back");

    // The id field: a tap starts the typing, digits only; Return looks the player up.
    engine::GameObject* field =
        UIUtils::CreatePlaced("InputFieldSearchPlayer", board, {420.0f, 90.0f}, {180.0f, TOP_Y});
    auto* fieldImage = field->AddComponent<engine::Image>();
    UIUtils::SetPhoneSprite(fieldImage, "input_bg");
    fieldImage->SetRaycastTarget(true);
    auto* input = field->AddComponent<engine::InputField>();
    engine::Text* typed = UIUtils::CreateLabel("Text", field, {400.0f, 80.0f}, {}, 40);
    typed->SetRichText(false);
    input->SetTextComponent(typed);
    input->SetContentType(engine::InputField::ContentType::IntegerNumber);
    // The same limit that ReadPlayerId checks, so the field can't take an id that would fail for
    // its length alone.
    input->SetCharacterLimit(UIPageUGC::PLAYER_ID_MAX_CHARS);
    page.inputFieldSearchPlayer = input;
    input->OnEndEdit().AddListener(
        [self = engine::Ref<UIPageUGC>(&page),
         keyboard = engine::Ref<engine::InputField>(input)](const std::string&) {
            // Editing also ends without Return, and only the Done status starts a search. The
            // references are tested first, since the event may outlive the page or the field. The
            // call goes through the button's name, so both ways share one check of the id.
            if (self && keyboard && keyboard->GetStatus() == engine::InputField::Status::Done)
                self->OnClickFriendsButton("ButtonFindPlayer");
        });

    page.contentFriends = VerticalScroll("ScrollViewFriends", board, PLAYERS_SIZE, PLAYERS_AT,
                                         UIPageUGC::FRIEND_ROW_STEP);
    // The content has to exist first, as the row is made its child and FillRows puts the copies
    // under that same parent.
    page.friendInfo = PlayerRow(page.contentFriends->GetGameObject());
    page.contentMessages = VerticalScroll("ScrollViewMessages", board, NEWS_SIZE, NEWS_AT,
                                          UIPageUGC::FRIEND_MESSAGE_STEP);
    page.friendMessageInfo = NewsRow(page.contentMessages->GetGameObject());
}

}  // namespace twofold
