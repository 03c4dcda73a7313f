/*
 * Fills one comment row and passes on its like, report, delete and reply taps. SetComment stores
 * the comment's id and flags, which the click handlers combine with the level held by the page
 * above the row. A like or report click only sends a request; the flags and pictures follow when
 * OnSupportAnswered or OnReportAnswered is called. Without a UIPageUGC among the parents the click
 * handlers do nothing.
 */
#include "game/community/MapInfoCommentBG.h"

#include <algorithm>
#include <charconv>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/UserInfo.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

void ShowPlain(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (!text) return;
    text->SetRichText(false);
    text->SetText(shown);
}

}  // namespace

void MapInfoCommentBG::OnBegin() {
    BaseBehaviour::OnBegin();
    WireButtons();
}

void MapInfoCommentBG::WireButtons() {
    // WireButtons is public and also runs from OnBegin. A second set of listeners would send every
    // request twice for one click.
    if (isWired) return;
    isWired = true;
    // The listeners hold a reference they can test before use, not a bare pointer.
    const engine::Ref<MapInfoCommentBG> self(this);
    if (buttonDeleteComment)
        buttonDeleteComment->OnClick().AddListener([self] {
            if (self) self->OnClickDeleteCommet();
        });
    if (buttonSupportComment)
        buttonSupportComment->OnClick().AddListener([self] {
            if (self) self->OnClickSupportCommet();
        });
    if (buttonReportComment)
        buttonReportComment->OnClick().AddListener([self] {
            if (self) self->OnClickReportCommet();
        });
}

// Looked up on each call and not stored, so a cloned or moved row finds the page it now sits
// under.
UIPageUGC* MapInfoCommentBG::Page() const {
    return GetGameObject()->GetComponentInParent<UIPageUGC>();
}

void MapInfoCommentBG::SetComment(int32_t commentId, int32_t uid, const std::string& head,
                                  const std::string& comment, const std::string& playerName,
                                  const std::string& commentTime, int32_t commentSupport,
                                  bool isSupport, bool isReport) {
    if (UIPageUGC* page = Page()) page->SetHead(imageHead.Get(), head);
    ShowPlain(textComment, comment);
    ShowPlain(textPlayerName, playerName);
    ShowPlain(textCommentSupport, std::to_string(commentSupport));
    // The date: the first ten characters of the time (a shorter time shows whole).
    ShowPlain(textCommentTime, commentTime.substr(0, std::min<size_t>(10, commentTime.size())));
    // The UserHead sits on the same object as the head picture, so a row without the picture sets
    // no user id.
    if (UserHead* userHead =
            imageHead ? imageHead->GetGameObject()->GetComponent<UserHead>() : nullptr)
        userHead->SetID(uid);
    cid = commentId;
    is_support = isSupport;
    is_report = isReport;
    // Players delete their own comments only.
    UIUtils::SetShown(buttonDeleteComment, uid == UserInfo::uid);
    // Both calls read the flags, so they must come after the flags are stored.
    EnsureSupportedButton();
    EnsureReportedButton();
}

void MapInfoCommentBG::EnsureSupportedButton() {
    if (buttonSupportComment)
        UIUtils::SetPhoneSprite(
            buttonSupportComment->GetGameObject()->GetComponent<engine::Image>(),
            is_support ? "like_on" : "like_off");
}

void MapInfoCommentBG::EnsureReportedButton() {
    if (buttonReportComment)
        UIUtils::SetPhoneSprite(buttonReportComment->GetGameObject()->GetComponent<engine::Image>(),
                                is_report ? "reported" : "report");
}

// Reads the count back from the label, since the row keeps no number of its own. "12" gives 12; a
// missing label, or a text that is empty or does not start with a number, gives 0.
int32_t MapInfoCommentBG::ShownSupport() const {
    if (!textCommentSupport) return 0;
    const std::string& shown = textCommentSupport->GetText();
    int32_t n = 0;
    const auto [end, error] = std::from_chars(shown.data(), shown.data() + shown.size(), n);
    return error == std::errc() ? n : 0;
}

void MapInfoCommentBG::OnSupportAnswered(int32_t change) {
    // An answer that matches the current flag is ignored, so a repeated +1 on a liked row does not
    // count twice.
    if (change == 0 || (change > 0) == is_support) return;
    const int32_t shown = ShownSupport();
    // A like turns "7" into "8"; an unlike on "0" stays at 0 because max(0, -1) is 0.
    ShowPlain(textCommentSupport, std::to_string(change > 0 ? shown + 1 : std::max(0, shown - 1)));
    is_support = change > 0;
    EnsureSupportedButton();
}

void MapInfoCommentBG::OnReportAnswered() {
    is_report = true;
    EnsureReportedButton();
}

// The row changes when the server has taken the like, unlike or report (OnSupportAnswered,
// OnReportAnswered); a failed request leaves it as it was.
void MapInfoCommentBG::OnClickSupportCommet() {
    UIPageUGC* page = Page();
    if (!page) return;
    const int32_t sid = page->GetCurMapinfo().sid;
    // The flag still holds the last confirmed state, which decides between like and unlike.
    if (is_support)
        NetworkController::GetInstance()->Stage_UnsupportComment(sid, cid);
    else
        NetworkController::GetInstance()->Stage_SupportComment(sid, cid);
}

void MapInfoCommentBG::OnClickReportCommet() {
    UIPageUGC* page = Page();
    // A row already marked as reported sends no second report.
    if (!page || is_report) return;
    NetworkController::GetInstance()->Stage_ReportComment(page->GetCurMapinfo().sid, cid);
}

void MapInfoCommentBG::OnClickDeleteCommet() {
    UIPageUGC* page = Page();
    if (!page) return;
    const MapInfo& info = page->GetCurMapinfo();
    // The third value is the author of the level, not the writer of the comment.
    NetworkController::GetInstance()->Stage_DeleteComment(info.sid, cid, info.author_id);
}

void MapInfoCommentBG::OnTap() {
    UIPageUGC* page = Page();
    if (!page) return;
    // Without a name label the reply starts with "@ ".
    const std::string name = textPlayerName ? textPlayerName->GetText() : std::string();
    page->OnClickComment(cid, "@" + name + " ");
}

void MapInfoCommentBG::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

}  // namespace twofold
