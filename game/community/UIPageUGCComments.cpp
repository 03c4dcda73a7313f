// The level detail's comments and best-times tabs: the pooled comment rows, writing and answering
// comments on the keyboard, scrolling to a comment, and the best-time rows.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/native/TouchKeyboard.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/community/MapInfoCommentBG.h"
#include "game/community/MapInfoRankBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/community/UserHead.h"
#include "game/content/GameString.h"
#include "game/content/MapCover.h"
#include "game/content/UserInfo.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using engine::Vector2;

// The first `count` characters (UTF-8 code points) of `text`.
std::string FirstChars(const std::string& text, int count) {
    // Each round steps over one leading byte and then over its continuation bytes, so a cut never
    // splits a character. In "aé", bytes 61 C3 A9, a count of 1 gives "a" and a count of 2 gives
    // all three bytes. A count of zero or less gives an empty string, and a short text comes back
    // whole.
    size_t at = 0;
    for (int n = 0; at < text.size() && n < count; ++n) {
        ++at;
        // Continuation bytes have the form 10xxxxxx, so masking the top two bits leaves 0x80 for
        // them and for no other byte.
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0u) == 0x80u)
            ++at;
    }
    return text.substr(0, at);
}

// Counts the bytes that start a character, by the same test as FirstChars, so the two agree on
// well-formed text. "aé" has three bytes and counts as 2.
size_t CharCount(const std::string& text) {
    return static_cast<size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0u) != 0x80u;
    }));
}

// Reads the object's own switch, not that of its parents; a missing object counts as closed.
bool IsActive(const engine::Ref<engine::GameObject>& object) {
    return object && object->ActiveSelf();
}

// For text a player typed: markup goes off before the text is set, so tags show as written.
void SetPlain(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (!text) return;
    text->SetRichText(false);
    text->SetText(shown);
}

}  // namespace

// ---- comments ----

void UIPageUGC::RefreshMapInfoComment() {
    // The row made by BuildCommentTabs becomes entry 0 of the pool on first use, and later rows
    // are copied from it. The empty check makes sure that it is wired and added just once.
    if (listMapInfoComments.empty() && imageCommentBG) {
        imageCommentBG->WireButtons();
        listMapInfoComments.push_back(imageCommentBG);
    }
    // Hidden before the request goes out, so the last level's comments don't stand under the new
    // level while the answer is on its way.
    for (const engine::Ref<MapInfoCommentBG>& row : listMapInfoComments)
        if (row) row->HideGameObject();
    if (const MapInfo* info = GetShownMapInfo())
        NetworkController::GetInstance()->Stage_ListComment(info->sid);
}

void UIPageUGC::OnResponseMapInfoComments(const std::vector<CommentInfo>& comments) {
    // The same first-use step as in RefreshMapInfoComment, so that a reply can fill the list even
    // if no refresh came before it.
    if (listMapInfoComments.empty() && imageCommentBG) {
        imageCommentBG->WireButtons();
        listMapInfoComments.push_back(imageCommentBG);
    }
    // Without the first row there is nothing to copy, so the reply is dropped.
    if (listMapInfoComments.empty() || !listMapInfoComments.front()) return;
    engine::GameObject* first = listMapInfoComments.front()->GetGameObject();
    for (size_t i = 0; i < comments.size(); ++i) {
        // The index rises by one per round, so at most one row is missing here and the push below
        // makes entry i exist. Rows stay in the pool for shorter lists and are hidden, not
        // destroyed.
        if (i >= listMapInfoComments.size()) {
            engine::GameObject* copy = engine::Instantiate(first, first->GetParent());
            // Row 0 already stands at COMMENT_FIRST_Y, and copy i goes i steps below it. The place
            // depends on the index alone, so a reused row needs no moving.
            copy->GetRectTransform()->SetAnchoredPosition(
                {0.0f, COMMENT_FIRST_Y - COMMENT_ROW_STEP * static_cast<float>(i)});
            auto* row = copy->GetComponent<MapInfoCommentBG>();
            // Each row is wired once, when it joins the pool. Doing it in the filling part below
            // would repeat it with each reply.
            row->WireButtons();
            listMapInfoComments.push_back(row);
        }
        MapInfoCommentBG* row = listMapInfoComments[i].Get();
        if (!row) continue;
        const CommentInfo& c = comments[i];
        row->ShowGameObject();
        // The content is optional in the reply; EMPTY_COMMENT stands in when there is none.
        row->SetComment(c.cid, c.uid, c.head, c.content.value_or(EMPTY_COMMENT), c.name, c.time,
                        c.support, c.is_support, c.is_complain);
    }
    // Rows of a longer list shown before go, whichever reply fills the list.
    for (size_t i = comments.size(); i < listMapInfoComments.size(); ++i)
        if (listMapInfoComments[i]) listMapInfoComments[i]->HideGameObject();
    // The scroll range follows the number of comments, with the width untouched. An empty list
    // gives height 0.
    if (comtentMapInfoComment)
        UIUtils::SetSize(comtentMapInfoComment.Get(),
                         UIUtils::GetSize(comtentMapInfoComment.Get()).x,
                         COMMENT_ROW_STEP * static_cast<float>(comments.size()));
}

// Called with the list that includes the new comment. The kept draft is dropped first, so the next
// OnClickComment starts from its prefix again.
void UIPageUGC::OnResponeAddComment(const std::vector<CommentInfo>& comments) {
    const int32_t sid = GetCurMapinfo().sid;
    GAHelper::SendEvent("CommentLevel" + std::to_string(sid));
    unsentComment.clear();
    unsentCommentAtCid = 0;
    OnResponseMapInfoComments(comments);
    // Has to come after the rows are filled: SetToTargetComment counts the visible rows and reads
    // the new content height. The last entry is taken as the comment just written.
    if (!comments.empty()) SetToTargetComment(comments.back().cid, false);
}

// Keeps the text together with the comment it answered, 0 for a plain one. OnClickComment offers
// it again only for that same target.
void UIPageUGC::OnResponseAddCommentFail(int32_t answered, const std::string& content) {
    unsentComment = content;
    unsentCommentAtCid = answered;
    ShowDialog(GameString::GetString(TEXT_COMMENT_NOT_SENT), true);
}

void UIPageUGC::OnResponseDeleteComment(const std::vector<CommentInfo>& comments) {
    for (const engine::Ref<MapInfoCommentBG>& row : listMapInfoComments)
        if (row) row->HideGameObject();
    // An empty reply leaves the whole pool hidden and the content at height 0.
    OnResponseMapInfoComments(comments);
}

// Hidden pool rows can still hold the id of an older comment, so a row must be visible to count.
// Null means the comment is no longer in the list, and the callers then do nothing.
MapInfoCommentBG* UIPageUGC::FindShownComment(int32_t cid) const {
    for (const engine::Ref<MapInfoCommentBG>& row : listMapInfoComments)
        if (row && row->GetGameObject()->ActiveSelf() && row->GetID() == cid) return row.Get();
    return nullptr;
}

void UIPageUGC::OnResponseCommentSupport(int32_t cid, int32_t change) {
    if (MapInfoCommentBG* row = FindShownComment(cid)) row->OnSupportAnswered(change);
}

void UIPageUGC::OnResponseCommentReported(int32_t cid) {
    if (MapInfoCommentBG* row = FindShownComment(cid)) row->OnReportAnswered();
}

void UIPageUGC::SetToTargetComment(int32_t cid, bool isDirect) {
    engine::RectTransform* content = comtentMapInfoComment.Get();
    if (!content) return;
    // Position of the target among the visible rows, counted from 1. If the id isn't found, the
    // loop ends with k at the number of visible rows.
    int k = 0;
    for (const engine::Ref<MapInfoCommentBG>& row : listMapInfoComments) {
        if (!row || !row->GetGameObject()->ActiveSelf()) continue;
        ++k;
        if (row->GetID() == cid) break;
    }
    // AddScrollView nests scroll view, viewport and content, so two steps up is the scroll view
    // itself, whose height is set outright by LIST_SIZE. The viewport in between is stretched over
    // it.
    const engine::GameObject* parent = content->GetGameObject()->GetParent();
    const engine::GameObject* viewport = parent ? parent->GetParent() : nullptr;
    const float viewportHeight = viewport ? UIUtils::GetSize(viewport->GetRectTransform()).y : 0.0f;
    // The content hangs from its top edge, so a positive y moves it up, and this value brings its
    // lower edge to the view's. With 2300 px of rows in a 740 px view it is 1560.
    float y = UIUtils::GetSize(content).y - viewportHeight;
    // Among the first two rows, or a list shorter than its view: the top.
    if (k <= 2 || y < 0.0f) y = 0.0f;
    const Vector2 at = content->GetAnchoredPosition();
    // Direct jumps at once; otherwise the list glides there over SCROLL_TWEEN.
    if (isDirect) {
        content->SetAnchoredPosition({at.x, y});
        return;
    }
    engine::Tweens::AnchorPosY(content, y, SCROLL_TWEEN);
}

// ---- writing ----

void UIPageUGC::OnClickComment(int32_t answered, const std::string& prefix) {
    // One keyboard serves search, renaming and comments, and a set pointer means it is in use.
    // CheckKeyboard clears it when the entry ends.
    if (touchScreenKeyboard) return;
    // Both values are remembered until CheckKeyboard ends the entry: the id goes out with the
    // comment, and the prefix tells whether the player still answers someone. An id of 0 is a
    // plain comment on the level.
    at_cid = answered;
    at_defaultCommentText = prefix;
    // A comment the server did not take comes back for the same answer.
    const bool isUnsent = !unsentComment.empty() && unsentCommentAtCid == answered;
    touchScreenKeyboard = engine::TouchKeyboard::Open(isUnsent ? unsentComment : prefix);
}

// Written to be polled while the keyboard is up. A poll first mirrors the typed text into the
// page, then looks at the status; only a finished, cancelled or vanished keyboard gets as far as
// the reset at the end.
void UIPageUGC::CheckKeyboard() {
    if (!touchScreenKeyboard) return;
    engine::TouchKeyboard& keyboard = *touchScreenKeyboard;
    // The keyboard doesn't record what it was opened for, so the open dialog decides. Search comes
    // before the own profile and that before the detail, since the detail can still be active
    // under the others.
    const bool isSearch = IsActive(imageSearch);
    const bool isMyInfo = !isSearch && IsActive(imageMyInfo);
    const bool isDetail = IsActive(imageMapInfo);
    if (isSearch) {
        SetPlain(textSearch, FirstChars(keyboard.GetText(), SEARCH_MAX_CHARS));
        // The notice of a failed search goes as soon as the player is typing again.
        UIUtils::SetShown(imageSearchFail, false);
    } else if (isMyInfo) {
        SetPlain(textMyInfoName, FirstChars(keyboard.GetText(), NAME_MAX_CHARS));
    } else if (isDetail && at_cid > 0 && !at_defaultCommentText.empty() &&
               CharCount(keyboard.GetText()) < CharCount(at_defaultCommentText)) {
        // The player deleted into the prefix: a plain comment from now on.
        keyboard.SetText("");
        // With a prefix of 6 characters, a text of 5 ends the answer, and the comment goes out
        // with id 0. Clearing the prefix also makes the test above fail at the next poll;
        // otherwise each new short text would be wiped again.
        at_cid = 0;
        at_defaultCommentText.clear();
    }

    switch (keyboard.GetStatus()) {
        case engine::TouchKeyboard::Status::Done:
            if (isSearch) {
                SetPlain(textSearch,
                         FirstChars(textSearch ? textSearch->GetText() : "", SEARCH_MAX_CHARS));
                // Searches for the shortened text on the label, not the raw keyboard text, so the
                // player gets what is on screen.
                SearchMap(textSearch ? textSearch->GetText() : "");
            } else if (isMyInfo) {
                // An empty name is none: the old one stays and nothing is sent.
                const std::string name = textMyInfoName ? textMyInfoName->GetText() : "";
                if (name.empty()) {
                    // The live mirroring has already emptied the label, so the old name must be
                    // written back.
                    SetPlain(textMyInfoName, preUserName);
                } else if (name != preUserName) {
                    // The local nickname changes before the server has answered. The call sends
                    // gender, country and head along with it, so these go out with their current
                    // values. An unchanged name sends nothing.
                    UserInfo::nickname = name;
                    NetworkController::GetInstance()->Common_ModifyUser(
                        UserInfo::nickname, UserInfo::gender, UserInfo::country, UserInfo::head,
                        nullptr);
                }
            } else if (isDetail) {
                const std::string text = keyboard.GetText();
                // An empty comment is only logged; the keyboard still closes and no request is
                // made.
                if (text.empty()) {
                    engine::Log::Info("空评论1");
                } else {
                    const MapInfo& info = GetCurMapinfo();
                    // The id is that of the answered comment, or 0 if there was none or the player
                    // deleted into the prefix.
                    NetworkController::GetInstance()->Stage_AddComment(
                        info.sid, info.author_id, UserInfo::head, UserInfo::nickname, text, at_cid);
                }
            }
            break;
        case engine::TouchKeyboard::Status::Canceled:
            if (isSearch) {
                imageSearch->SetActive(false);
            } else if (isMyInfo) {
                // Polls before the cancel have overwritten the label with the typed text, so the
                // old name is put back. A cancelled comment was not mirrored anywhere and needs no
                // undoing.
                SetPlain(textMyInfoName, preUserName);
            }
            break;
        default:
            // Still up: it stays. Gone otherwise: nothing is sent.
            if (keyboard.GetActive()) return;
            break;
    }
    // From here on OnClickComment can open a keyboard again.
    touchScreenKeyboard.reset();
}

// ---- best times ----

void UIPageUGC::RefreshMapInfoRecord() {
    // Clears the last level's times before the request, as RefreshMapInfoComment does for the
    // comments.
    for (const engine::Ref<MapInfoRankBG>& row : imageMapinfoRanks)
        if (row) row->HideGameObject();
    if (const MapInfo* info = GetShownMapInfo())
        NetworkController::GetInstance()->Stage_ListRecord(info->sid);
}

void UIPageUGC::OnResponseMapInfoRank(const std::vector<BestTimeInfo>& records) {
    // The rows are a fixed set made by BuildCommentTabs, so the loop runs over the rows and not
    // the records. Records beyond the last row are not shown, and rows without a record are
    // hidden.
    for (size_t i = 0; i < imageMapinfoRanks.size(); ++i) {
        MapInfoRankBG* row = imageMapinfoRanks[i].Get();
        if (!row) continue;
        if (i >= records.size()) {
            row->HideGameObject();
            continue;
        }
        row->ShowGameObject();
        row->SetRank(records[i].uid, records[i].head, records[i].name, records[i].time);
    }
    if (contenMapInfoRank) {
        // Up to nine records the content grows by one row height each; from ten on it stays at
        // RANK_MAX_HEIGHT.
        const float height = records.size() <= 9
                                 ? RANK_ROW_HEIGHT * static_cast<float>(records.size())
                                 : RANK_MAX_HEIGHT;
        UIUtils::SetSize(contenMapInfoRank.Get(), UIUtils::GetSize(contenMapInfoRank.Get()).x,
                         height);
    }
}

// ---- the two tabs' views ----

namespace ugc_builder {

namespace {

constexpr Vector2 LIST_SIZE{800.0f, 740.0f};          // px, each tab's scroll view
// 20 px narrower than the list, which leaves 10 px on each side. The offsets below count from the
// row's centre: the head's left edge is at -320 - 55 = -375, inside the row's -390.
constexpr Vector2 COMMENT_ROW_SIZE{780.0f, 230.0f};   // px
constexpr Vector2 COMMENT_HEAD_SIZE{110.0f, 110.0f};  // px
constexpr Vector2 COMMENT_HEAD_AT{-320.0f, 40.0f};    // px, from the row's centre
constexpr Vector2 COMMENT_NAME_SIZE{330.0f, 50.0f};   // px
constexpr Vector2 COMMENT_NAME_AT{-80.0f, 75.0f};     // px
constexpr Vector2 COMMENT_TIME_SIZE{220.0f, 50.0f};   // px
constexpr Vector2 COMMENT_TIME_AT{200.0f, 75.0f};     // px
constexpr Vector2 COMMENT_TEXT_SIZE{600.0f, 100.0f};  // px
constexpr Vector2 COMMENT_TEXT_AT{50.0f, -5.0f};      // px
constexpr Vector2 COMMENT_BUTTON_SIZE{64.0f, 64.0f};  // px
constexpr Vector2 COMMENT_DELETE_AT{350.0f, 75.0f};   // px
constexpr Vector2 COMMENT_LIKE_AT{120.0f, -80.0f};    // px
constexpr Vector2 COMMENT_COUNT_SIZE{110.0f, 50.0f};  // px
constexpr Vector2 COMMENT_COUNT_AT{210.0f, -80.0f};   // px
constexpr Vector2 COMMENT_REPORT_AT{330.0f, -80.0f};  // px
constexpr Vector2 RANK_ROW_SIZE{780.0f, 160.0f};      // px
constexpr Vector2 RANK_HEAD_SIZE{110.0f, 110.0f};     // px
constexpr Vector2 RANK_HEAD_AT{-320.0f, 0.0f};        // px
constexpr Vector2 RANK_NAME_SIZE{360.0f, 60.0f};      // px
constexpr Vector2 RANK_NAME_AT{-40.0f, 0.0f};         // px
constexpr Vector2 RANK_TIME_SIZE{220.0f, 60.0f};      // px
constexpr Vector2 RANK_TIME_AT{260.0f, 0.0f};         // px
constexpr int FONT_SIZE = 34;                         // px

engine::Text* AddText(const char* name, engine::GameObject* parent, Vector2 size, Vector2 at,
                      engine::TextAnchor alignment = engine::TextAnchor::MiddleLeft) {
    auto* text = UIUtils::CreatePlaced(name, parent, size, at)->AddComponent<engine::Text>();
    text->SetFontSize(FONT_SIZE);
    text->SetAlignment(alignment);
    text->SetRichText(false);
    // Texts let taps through to the row's picture, which takes them as a wish to answer the
    // comment.
    text->SetRaycastTarget(false);
    return text;
}

// A vertical scroll view filling the tab; its content (top-anchored) two levels below it.
engine::RectTransform* AddScrollView(const char* name, const char* contentName,
                                     engine::GameObject* tab) {
    engine::GameObject* scroll = UIUtils::CreatePlaced(name, tab, LIST_SIZE, {});
    auto* scrollRect = scroll->AddComponent<engine::ScrollRect>();
    engine::GameObject* viewport = UIUtils::CreateStretched("Viewport", scroll);
    // The viewport's picture catches touches, so the list can also be dragged where no row lies;
    // the mask added next clips the rows to it.
    viewport->AddComponent<engine::Image>()->SetRaycastTarget(true);
    viewport->AddComponent<engine::Mask>();
    // Height 0 for now: the replies set it once the number of rows is known.
    engine::GameObject* content =
        UIUtils::CreatePlaced(contentName, viewport, {LIST_SIZE.x, 0.0f}, {}, {0.5f, 1.0f});
    // With the pivot at the top, a change of height extends the content downwards and the first
    // row keeps its place.
    UIUtils::SetPivot(content->GetRectTransform(), {0.5f, 1.0f});
    UIUtils::SetPosition(content->GetRectTransform(), 0.0f, 0.0f);
    scrollRect->SetViewport(viewport->GetRectTransform());
    scrollRect->SetContent(content->GetRectTransform());
    scrollRect->SetHorizontal(false);
    return content->GetRectTransform();
}

engine::Image* AddHead(engine::GameObject* row, Vector2 size, Vector2 at) {
    engine::Image* head = UIUtils::CreatePhonePicture("ImageHead", row, size, at);
    // The head must catch taps before the row does, or touching it would count as answering. Its
    // UserHead has no player yet.
    head->SetRaycastTarget(true);
    head->GetGameObject()->AddComponent<UserHead>();
    return head;
}

}  // namespace

void BuildCommentTabs(UIPageUGC& page, engine::GameObject* comments, engine::GameObject* records) {
    engine::RectTransform* content =
        AddScrollView("ScrollMapInfoComment", "ContentMapInfoComment", comments);
    page.comtentMapInfoComment = content;
    engine::Image* bg = UIUtils::CreatePhonePicture(
        "ImageCommentBG", content->GetGameObject(), COMMENT_ROW_SIZE,
        {0.0f, UIPageUGC::COMMENT_FIRST_Y}, {0.5f, 1.0f}, "common_tips_bg");
    // The row takes taps outside its buttons: they answer the comment.
    bg->SetRaycastTarget(true);
    engine::GameObject* row = bg->GetGameObject();
    auto* comment = row->AddComponent<MapInfoCommentBG>();
    comment->imageHead = AddHead(row, COMMENT_HEAD_SIZE, COMMENT_HEAD_AT);
    comment->textPlayerName = AddText("TextPlayerName", row, COMMENT_NAME_SIZE, COMMENT_NAME_AT);
    comment->textCommentTime = AddText("TextCommentTime", row, COMMENT_TIME_SIZE, COMMENT_TIME_AT);
    comment->textComment = AddText("TextComment", row, COMMENT_TEXT_SIZE, COMMENT_TEXT_AT,
                                   engine::TextAnchor::UpperLeft);
    comment->textCommentSupport =
        AddText("TextCommentSupport", row, COMMENT_COUNT_SIZE, COMMENT_COUNT_AT);
    // The row's buttons are only created and stored here; WireButtons connects them when the row
    // joins the pool.
    comment->buttonDeleteComment = UIUtils::CreatePhoneButton(
        "ButtonDeleteComment", row, COMMENT_BUTTON_SIZE, COMMENT_DELETE_AT, "btn_close");
    comment->buttonSupportComment = UIUtils::CreatePhoneButton(
        "ButtonSupportComment", row, COMMENT_BUTTON_SIZE, COMMENT_LIKE_AT, "like_off");
    comment->buttonReportComment = UIUtils::CreatePhoneButton(
        "ButtonReportComment", row, COMMENT_BUTTON_SIZE, COMMENT_REPORT_AT, "report");
    // The pattern row: the comment list adopts it as its first entry and copies it for each
    // further comment.
    page.imageCommentBG = comment;
    // Hidden until a reply fills it, so the empty pattern never shows.
    row->SetActive(false);

    engine::RectTransform* ranks =
        AddScrollView("ScrollMapInfoRank", "ContentMapInfoRank", records);
    page.contenMapInfoRank = ranks;
    for (int i = 0; i < UIPageUGC::RANK_ROW_COUNT; ++i) {
        const std::string name = "ImageMapinfoRank" + std::to_string(i);
        // Rows hang from the content's top by their middles, hence the half: row 0 lies half a row
        // height down and row 2 two and a half.
        const Vector2 at{0.0f, -UIPageUGC::RANK_ROW_HEIGHT * (static_cast<float>(i) + 0.5f)};
        engine::GameObject* rankRow =
            UIUtils::CreatePhonePicture(name.c_str(), ranks->GetGameObject(), RANK_ROW_SIZE, at,
                                        {0.5f, 1.0f}, "common_toast_bg")
                ->GetGameObject();
        auto* rank = rankRow->AddComponent<MapInfoRankBG>();
        rank->imageHead = AddHead(rankRow, RANK_HEAD_SIZE, RANK_HEAD_AT);
        rank->textPlayerName = AddText("TextPlayerName", rankRow, RANK_NAME_SIZE, RANK_NAME_AT);
        rank->textTime = AddText("TextTime", rankRow, RANK_TIME_SIZE, RANK_TIME_AT,
                                 engine::TextAnchor::MiddleRight);
        // The position in this array is the place in the ranking, since OnResponseMapInfoRank
        // fills the rows by index.
        page.imageMapinfoRanks[static_cast<size_t>(i)] = rank;
        rankRow->SetActive(false);
    }
}

}  // namespace ugc_builder

}  // namespace twofold
