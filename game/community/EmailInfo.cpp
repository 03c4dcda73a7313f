/*
 * Fills one mail row, opens its mail in the shared pane and sends the read, star and collect
 * requests. Read and star change on screen at once and fall back to isReadTaken or isStarTaken
 * when refused, while a collect waits for the server's answer. Answers arrive later, when the row
 * may be gone or hold another mail, so their callbacks capture a Ref and the time stamp and check
 * StillAbout before touching the row.
 */
#include "game/community/EmailInfo.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameString.h"
#include "game/core/MathUtil.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

void ShowPlain(const engine::Ref<engine::Text>& text, const std::string& shown) {
    if (!text) return;
    text->SetRichText(false);
    text->SetText(shown);
}

// A request's answer about `row` still concerns the mail it was sent for: the start scene is
// there, the row lives and holds that mail.
bool StillAbout(const engine::Ref<EmailInfo>& row, int64_t ts) {
    // If a request went out for stamp 100 and the row was refilled with stamp 200, the answer is
    // dropped.
    return UIRootMain::GetInstance() && row && row->ts_create == ts;
}

}  // namespace

UIPageUGC* EmailInfo::Page() const {
    return GetGameObject()->GetComponentInParent<UIPageUGC>();
}

void EmailInfo::SetEmailInfo(int64_t ts, const std::string& mailTitle,
                             const std::string& mailContent, bool read, bool star, bool got,
                             const std::map<int32_t, int32_t>* giftAttach) {
    ShowPlain(textTitleInButton, mailTitle);
    title = mailTitle;
    content = mailContent;
    ts_create = ts;
    isRead = read;
    isStar = star;
    isGot = got;
    isReadTaken = read;
    isStarTaken = star;
    // Answers to requests about the mail the row held before change nothing now.
    ++readTicket;
    ++starTicket;
    // An answer about the former mail is stopped by StillAbout and would not clear this flag,
    // leaving the new mail impossible to collect.
    isCollecting = false;
    // Cleared even when giftAttach is null, so a reused row does not keep the former mail's gifts.
    hashGift.clear();
    if (giftAttach)
        for (int32_t i = 0; i < MathUtil::GiftCount; ++i)
            if (const auto it = giftAttach->find(i); it != giftAttach->end())
                hashGift[i] = it->second;
    EnsureGiftIcon();
}

void EmailInfo::EnsureGiftIcon() {
    UIUtils::SetShown(imageGift, !isGot);
}

void EmailInfo::EnsureStar() {
    if (imageEmailStar)
        UIUtils::SetPhoneSprite(imageEmailStar.Get(), isStar ? "icon_sign_pressed" : "icon_sign");
}

void EmailInfo::EnsureReward() {
    ShowPlain(textReward, GameString::GetString(isGot ? TEXT_COLLECTED : TEXT_COLLECT));
}

void EmailInfo::OnTap() {
    ShowPlain(textTitle, title);
    ShowPlain(textContent, content);
    if (imageSelected) {
        // The one selection frame is moved under the tapped row, which also takes it off the row
        // selected before.
        engine::GameObject* frame = imageSelected->GetGameObject();
        UIUtils::SetParent(frame->GetTransform(), GetGameObject()->GetTransform(), false);
        UIUtils::SetPosition(frame->GetRectTransform(), 0.0f, 0.0f);
        frame->SetActive(true);
    }
    UIPageUGC* page = Page();
    // Each other row is repainted from its own isRead. This also corrects a row whose read was
    // refused while it was open, since the refusal leaves the open row's sprite alone.
    if (page)
        for (const engine::Ref<EmailInfo>& row : page->GetAllEamilInfo())
            if (row && row.Get() != this)
                UIUtils::SetPhoneSprite(row->GetGameObject()->GetComponent<engine::Image>(),
                                        row->isRead ? "board_mail_open" : "board_mail");
    UIUtils::SetPhoneSprite(GetGameObject()->GetComponent<engine::Image>(), "board_mail_open");
    isRead = true;

    UIUtils::SetShown(buttonEmailReward, !hashGift.empty());
    size_t shown = 0;
    // The map runs in ascending kind, so kinds 0 and 3 fill the first two slots with "icon1" and
    // "icon4". Kinds beyond the available slots are not shown.
    for (const auto& [gift, count] : hashGift) {
        if (shown >= imageGiftIcons.size()) break;
        if (const engine::Ref<engine::Image>& icon = imageGiftIcons[shown++]) {
            UIUtils::SetPhoneSprite(icon.Get(), "icon" + std::to_string(gift + 1));
            icon->GetGameObject()->SetActive(true);
        }
    }
    // Hides slots that a previously opened mail with more gifts may have left visible.
    for (size_t i = shown; i < imageGiftIcons.size(); ++i)
        UIUtils::SetShown(imageGiftIcons[i], false);
    if (!hashGift.empty()) EnsureReward();
    EnsureStar();

    if (page) page->SetCurEmailInfo(this);
    EnsureGiftIcon();
    if (page) page->EnsureMenuStarRedTip();

    // Sent every time a mail is opened. Refused, the mail counts as unread again, unless the
    // server had it read already or a later read is on its way.
    const engine::Ref<EmailInfo> self(this);
    const int64_t ts = ts_create;
    const int32_t ticket = ++readTicket;
    NetworkController::GetInstance()->Common_EmailRead(
        ts,
        [self, ts] {
            // No ticket check: once one read is accepted the mail is read, even if a later request
            // is refused.
            if (StillAbout(self, ts)) self->isReadTaken = true;
        },
        [self, ts, ticket] {
            // If the mail is opened twice, a refusal of ticket 1 finds readTicket at 2 and is
            // ignored; the second request decides.
            if (!StillAbout(self, ts) || self->readTicket != ticket || self->isReadTaken) return;
            self->isRead = false;
            UIPageUGC* owner = self->Page();
            if (!owner) return;
            if (owner->GetCurEmailInfo() != self.Get())
                UIUtils::SetPhoneSprite(self->GetGameObject()->GetComponent<engine::Image>(),
                                        "board_mail");
            owner->EnsureMenuStarRedTip();
        });
}

void EmailInfo::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

void EmailInfo::OnClickStar() {
    isStar = !isStar;
    EnsureStar();
    const engine::Ref<EmailInfo> self(this);
    const int64_t ts = ts_create;
    const bool sent = isStar;
    const int32_t ticket = ++starTicket;
    NetworkController::GetInstance()->Common_EmailStar(
        ts, sent,
        [self, ts, sent] {
            // Records the value this request sent, not the current isStar, which further taps may
            // have flipped.
            if (StillAbout(self, ts)) self->isStarTaken = sent;
        },
        [self, ts, ticket] {
            if (!StillAbout(self, ts) || self->starTicket != ticket) return;
            // Two quick taps on an unstarred mail send true, then false. If the first is accepted
            // and the second refused, the star returns to true, the last state the server took.
            self->isStar = self->isStarTaken;
            const UIPageUGC* owner = self->Page();
            // The star image belongs to the shared pane, so it is repainted only while this mail
            // is the open one.
            if (owner && owner->GetCurEmailInfo() == self.Get()) self->EnsureStar();
        });
}

void EmailInfo::OnClickGetAttach() {
    if (isGot || isCollecting) return;
    // Set before sending so that a second tap cannot send another collect; either answer clears
    // it, and a refusal thus allows a retry.
    isCollecting = true;
    const engine::Ref<EmailInfo> self(this);
    const int64_t ts = ts_create;
    NetworkController::GetInstance()->Common_EmailGetAttach(
        ts,
        [self, ts] {
            if (!StillAbout(self, ts)) return;
            self->isCollecting = false;
            self->OnAttachCollected();
        },
        [self, ts] {
            if (StillAbout(self, ts)) self->isCollecting = false;
        });
}

void EmailInfo::OnAttachCollected() {
    isGot = true;
    const UIPageUGC* page = Page();
    // The caption is in the shared pane and changes only for the open mail; the gift marker is the
    // row's own and is refreshed regardless.
    if (page && page->GetCurEmailInfo() == this) EnsureReward();
    EnsureGiftIcon();
}

}  // namespace twofold
