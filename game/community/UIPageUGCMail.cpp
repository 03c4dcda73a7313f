// The community page's mail: the list, the open mail, its star and its attachments.
#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/EmailInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/core/MathUtil.h"
#include "game/online/NetworkController.h"
#include "game/ui/MyText.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

// Shows the player's mail as a list of rows, with the chosen mail in a detail pane beside it.
// BuildMail has to run first, since it makes the widgets and the template row. Each reply from the
// server then goes through OnResponseEmail, which reuses the rows it has, copies or destroys to
// match the number of mails, and taps the first row. The star and attachment buttons act on the
// row held in curEmainInfo, while collecting everything works on the whole list. The template
// stays in the list even without mail, so isExistEmail decides whether the rows count.
bool UIPageUGC::OnClickMailButton(const std::string& name) {
    if (name == "ButtonEmail") {
        ShowDialog_Email();
    } else if (name == "ButtonEmailStar") {
        OnClickEmailStar();
    } else if (name == "ButtonEmailRewardAll") {
        OnClickEmailRewardAll();
    } else if (name == "ButtonEmailReward") {
        OnClickEmailReward();
    } else if (name == "ButtonEmailDeleteAll") {
        OnClickEmailDeleteAll();
    } else {
        return false;
    }
    return true;
}

// The tip is hidden first and shown again only when at least one mail is unread; the result tells
// the caller whether it is lit.
bool UIPageUGC::EnsureEmailRedTip() {
    UIUtils::SetShown(imageEmailRedTip, false);
    if (CountUnreadEmails() == 0) return false;
    UIUtils::SetShown(imageEmailRedTip, true);
    return true;
}

// Refills the list in place. With 3 rows held and 1 mail in the reply, rows 1 and 2 are destroyed
// and the template takes the mail; with 4 mails the 3 rows are reused and one copy is added.
// Without a template there is nothing to fill or copy, so the reply is dropped.
void UIPageUGC::OnResponseEmail(const std::vector<MailEntry>& jsonEmails) {
    if (!emailInfo) return;
    EmailInfo* templ = emailInfo.Get();
    for (const engine::Ref<EmailInfo>& row : listEmailInfos)
        if (row) row->HideGameObject();
    // The template serves as row 0. Checking the front keeps later replies from inserting it a
    // second time.
    if (listEmailInfos.empty() || listEmailInfos.front() != templ)
        listEmailInfos.insert(listEmailInfos.begin(), emailInfo);
    // Rows beyond this reply go; the template stays the first row, emptied when no mail came.
    const size_t count = std::max<size_t>(1, jsonEmails.size());
    // The objects are destroyed before the resize below, which drops the list's references to
    // them. The template is spared because further rows are copied from it.
    for (size_t i = count; i < listEmailInfos.size(); ++i)
        if (listEmailInfos[i] && listEmailInfos[i] != templ)
            engine::Destroy(listEmailInfos[i]->GetGameObject());
    if (listEmailInfos.size() > count) listEmailInfos.resize(count);

    // The pane forgets the mail it showed; the selection frame goes home, out of the template,
    // whose copies must not carry it.
    isExistEmail = false;
    curEmainInfo = nullptr;
    if (templ->imageSelected && contentEmail) {
        engine::GameObject* frame = templ->imageSelected->GetGameObject();
        UIUtils::SetParent(frame->GetTransform(), contentEmail->GetGameObject()->GetTransform(),
                           false);
        frame->SetActive(false);
    }
    UIUtils::SetShown(templ->buttonEmailReward, false);
    for (const engine::Ref<engine::Image>& icon : templ->imageGiftIcons)
        UIUtils::SetShown(icon, false);
    // The pane's labels are cleared here so that the previous mail's text does not remain when the
    // reply is empty.
    if (templ->textTitle) templ->textTitle->SetText("");
    if (templ->textContent) templ->textContent->SetText("");
    // The blank mail is marked read, not starred and already collected, so the template asks for
    // no attention when it stands for no mail.
    templ->SetEmailInfo(0, "", "", true, false, true, nullptr);

    engine::GameObject* first = templ->GetGameObject();
    // The template keeps its place, so its position is the origin for the copies: the row for k =
    // 2 sits two steps below it.
    const engine::Vector2 origin = UIUtils::GetPosition(first->GetRectTransform());
    for (size_t k = 0; k < jsonEmails.size(); ++k) {
        isExistEmail = true;
        // Row 0 exists by now, so a copy is made at k = 1 at the earliest, from a template already
        // filled with the first mail. SetEmailInfo below then gives the copy its own mail.
        if (k >= listEmailInfos.size()) {
            engine::GameObject* copy = engine::Instantiate(first, first->GetParent());
            UIUtils::SetPosition(copy->GetRectTransform(), origin.x,
                                 origin.y - EMAIL_ROW_STEP * static_cast<float>(k));
            listEmailInfos.emplace_back(copy->GetComponent<EmailInfo>());
        }
        EmailInfo* row = listEmailInfos[k].Get();
        if (!row) continue;
        const MailEntry& mail = jsonEmails[k];
        std::map<int32_t, int32_t> attach;
        // A gift that appears twice in one mail keeps the last count; the counts are not added up.
        for (const MailGift& gift : mail.attach)
            attach[gift.gift] = gift.count;
        row->SetEmailInfo(mail.ts_create, mail.title, mail.content, mail.is_read, mail.is_star,
                          mail.is_got, mail.hasAttach ? &attach : nullptr);
        row->ShowGameObject();
    }
    // With mail, the list holds exactly one entry per mail, so 5 mails give a height of five
    // steps. Without mail the template is still in the list, which is why the height is set to 0
    // instead of one step.
    if (contentEmail)
        UIUtils::SetSize(
            contentEmail.Get(), UIUtils::GetSize(contentEmail.Get()).x,
            isExistEmail ? EMAIL_ROW_STEP * static_cast<float>(listEmailInfos.size()) : 0.0f);
    // An open dialog shows the new list at once.
    if (imageEmail && imageEmail->ActiveSelf()) EnsureEmailPane();
    // With mail, the first row is opened through the same call as a tap. Without mail there is no
    // row to tap, so the red tip check is called directly.
    if (isExistEmail && listEmailInfos.front())
        listEmailInfos.front()->OnTap();
    else
        EnsureMenuStarRedTip();
}

void UIPageUGC::EnsureEmailPane() {
    if (gameObjectEmailEmptyThings) gameObjectEmailEmptyThings->SetActive(!isExistEmail);
    if (gameObjectEmailThings) gameObjectEmailThings->SetActive(isExistEmail);
    // Returning here keeps the emptied template row hidden when there is no mail.
    if (!isExistEmail) return;
    for (const engine::Ref<EmailInfo>& row : listEmailInfos)
        if (row) row->ShowGameObject();
}

// Shows what the last reply left behind; no new list is requested here.
void UIPageUGC::ShowDialog_Email() {
    if (imageEmail) imageEmail->SetActive(true);
    EnsureEmailPane();
}

void UIPageUGC::HideDialog_Email() {
    if (imageEmail) imageEmail->SetActive(false);
}

void UIPageUGC::OnClickEmailRewardAll() {
    // Only the mail of the latest reply: a list without mail asks nothing.
    if (!isExistEmail) return;
    std::vector<int64_t> list;
    // A mail is identified by its ts_create. Every row goes into the request, also those without
    // attachments; the reply sorts these out by hashGift.
    for (const engine::Ref<EmailInfo>& row : listEmailInfos)
        if (row) list.push_back(row->ts_create);
    const engine::Ref<UIPageUGC> self(this);
    // The callback holds its own copy of the ids and does nothing if the page or the root is gone
    // by then. Another list may have arrived in the meantime, so rows are matched by ts_create and
    // not by index.
    NetworkController::GetInstance()->Common_EmailGetAll(list, [self, list] {
        if (!UIRootMain::GetInstance() || !self) return;
        // The mails of the request with attachments count as collected until the list asked for
        // again shows the server's state.
        for (const engine::Ref<EmailInfo>& row : self->listEmailInfos)
            if (row && !row->hashGift.empty() &&
                std::find(list.begin(), list.end(), row->ts_create) != list.end())
                row->OnAttachCollected();
    });
}

void UIPageUGC::OnClickEmailStar() {
    if (curEmainInfo) curEmainInfo->OnClickStar();
}

void UIPageUGC::OnClickEmailReward() {
    if (curEmainInfo) curEmainInfo->OnClickGetAttach();
}

void UIPageUGC::OnClickEmailDeleteAll() {}

void UIPageUGC::SetCurEmailInfo(EmailInfo* email) {
    curEmainInfo = email;
}

EmailInfo* UIPageUGC::GetCurEmailInfo() const {
    return curEmainInfo.Get();
}

// An empty box still has the template in its list, which would otherwise count as one mail.
int UIPageUGC::CountEmails() const {
    return isExistEmail ? static_cast<int>(listEmailInfos.size()) : 0;
}

int UIPageUGC::CountUnreadEmails() const {
    if (!isExistEmail) return 0;
    int count = 0;
    for (const engine::Ref<EmailInfo>& row : listEmailInfos)
        if (row && !row->isRead) ++count;
    return count;
}

// Reports the open mail as the pane shows it: the title comes from the label if there is one,
// otherwise from the row's own field. With no open mail the result is nullopt.
std::optional<UIPageUGC::ShownEmail> UIPageUGC::GetShownEmail() const {
    const EmailInfo* shown = curEmainInfo.Get();
    if (!shown) return std::nullopt;
    ShownEmail out;
    out.title = shown->textTitle ? shown->textTitle->GetText() : shown->title;
    out.isStar = shown->isStar;
    out.isGot = shown->isGot;
    // The reward text counts only while its button is active, because a hidden button's label can
    // still hold earlier text.
    if (shown->textReward && shown->buttonEmailReward &&
        shown->buttonEmailReward->GetGameObject()->ActiveSelf())
        out.reward = shown->textReward->GetText();
    return out;
}

// ---- the dialog ----

namespace {

constexpr engine::Color SELECTED_COLOUR{1.0f, 1.0f, 1.0f, 0.25f};
constexpr engine::Color EMPTY_COLOUR{1.0f, 1.0f, 1.0f, 0.4f};
constexpr engine::Vector2 BOARD{1500.0f, 860.0f};
constexpr engine::Vector2 LIST_SIZE{440.0f, 660.0f};
constexpr engine::Vector2 LIST_AT{-480.0f, 30.0f};
constexpr engine::Vector2 ROW_SIZE{400.0f, 110.0f};
constexpr float FIRST_ROW_Y = -65.0f;  // from the content's top
constexpr float ICON_STEP_X = 100.0f;
constexpr engine::Vector2 ICON_SIZE{80.0f, 80.0f};
constexpr int TEXT_SIZE = 30;

// The text shows line `textId` in the player's language.
void Caption(engine::Text* text, int textId) {
    // The index must be set before OnChangeLanguage, which is called by hand here so that the
    // caption does not have to wait for a change of language.
    auto* line = text->GetGameObject()->AddComponent<MyText>();
    line->IndexOfGameString = textId;
    line->OnChangeLanguage();
}

}  // namespace

// Builds the parts first and the EmailInfo that refers to them last. A page without imageEmail
// only has its tip hidden, and emailInfo is not set.
void ugc_builder::BuildMail(UIPageUGC& page, engine::GameObject*) {
    // The mail button's tip waits for the first mail.
    UIUtils::SetShown(page.imageEmailRedTip, false);
    if (!page.imageEmail) return;
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageEmailBoard", page.imageEmail.Get(), BOARD, {},
                                    {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    UIUtils::CreatePhoneButton("ButtonCloseEmail", board, {100.0f, 100.0f}, {690.0f, 370.0f},
                               "btn_back");

    // Without mail: an empty mail row stands for the empty box.
    page.gameObjectEmailEmptyThings = UIUtils::CreateStretched("GameObjectEmailEmptyThings", board);
    UIUtils::CreatePhonePicture("ImageEmailEmpty", page.gameObjectEmailEmptyThings.Get(),
                                {600.0f, 120.0f}, {}, {0.5f, 0.5f}, "board_mail")
        ->SetColor(EMPTY_COLOUR);

    page.gameObjectEmailThings = UIUtils::CreateStretched("GameObjectEmailThings", board);
    engine::GameObject* things = page.gameObjectEmailThings.Get();
    page.contentEmail = VerticalScroll("ScrollViewEmail", things, LIST_SIZE, LIST_AT, 0.0f);
    engine::GameObject* content = page.contentEmail->GetGameObject();
    engine::Button* all = UIUtils::CreatePhoneButton(
        "ButtonEmailRewardAll", things, {300.0f, 90.0f}, {-480.0f, -370.0f}, "board_nav_1_normal");
    Caption(UIUtils::CreateLabel("Text", all->GetGameObject(), {300.0f, 90.0f}, {}, TEXT_SIZE),
            EmailInfo::TEXT_COLLECT);

    // The detail pane.
    engine::Text* title =
        UIUtils::CreateLabel("TextTitle", things, {700.0f, 70.0f}, {120.0f, 300.0f}, 36);
    engine::Button* star = UIUtils::CreatePhoneButton("ButtonEmailStar", things, {80.0f, 80.0f},
                                                      {560.0f, 300.0f}, "icon_sign");
    engine::Text* text =
        UIUtils::CreateLabel("TextContent", things, {900.0f, 400.0f}, {200.0f, 40.0f}, TEXT_SIZE);
    std::vector<engine::Ref<engine::Image>> icons;
    // Icons 80 wide at a step of 100 leave gaps of 20: i = 0, 1 and 2 land at x = -100, 0 and 100.
    // They start hidden, and OnResponseEmail hides them again for each new list.
    for (int i = 0; i < MathUtil::GiftCount; ++i) {
        const std::string name = "ImageGiftIcon" + std::to_string(i);
        engine::Image* icon = UIUtils::CreatePhonePicture(
            name.c_str(), things, ICON_SIZE,
            {-100.0f + ICON_STEP_X * static_cast<float>(i), -240.0f}, {0.5f, 0.5f}, "icon1");
        icon->GetGameObject()->SetActive(false);
        icons.emplace_back(icon);
    }
    engine::Button* reward = UIUtils::CreatePhoneButton(
        "ButtonEmailReward", things, {240.0f, 90.0f}, {450.0f, -360.0f}, "board_nav_1_normal");
    engine::Text* rewardText =
        UIUtils::CreateLabel("TextReward", reward->GetGameObject(), {240.0f, 90.0f}, {}, TEXT_SIZE);

    // The template row, with the selection frame beside it in the list.
    engine::GameObject* row =
        UIUtils::CreatePlaced("EmailInfo", content, ROW_SIZE, {0.0f, FIRST_ROW_Y}, {0.5f, 1.0f});
    auto* face = row->AddComponent<engine::Image>();
    face->SetRaycastTarget(true);
    UIUtils::SetPhoneSprite(face, "board_mail");
    engine::Text* rowTitle =
        UIUtils::CreateLabel("TextTitleInButton", row, {300.0f, 90.0f}, {-30.0f, 0.0f}, TEXT_SIZE);
    engine::Image* gift = UIUtils::CreatePhonePicture("ImageGift", row, {40.0f, 40.0f},
                                                      {165.0f, 0.0f}, {0.5f, 0.5f}, "icon1");
    engine::Image* selected = UIUtils::CreatePhonePicture("ImageSelected", content, ROW_SIZE,
                                                          {0.0f, FIRST_ROW_Y}, {0.5f, 1.0f});
    selected->SetColor(SELECTED_COLOUR);
    selected->GetGameObject()->SetActive(false);

    // Only the button title and the gift mark are children of the row. The title, content, star,
    // reward and icons belong to the one detail pane, so the row writes to widgets outside itself.
    auto* mail = row->AddComponent<EmailInfo>();
    mail->textTitleInButton = rowTitle;
    mail->textTitle = title;
    mail->textContent = text;
    mail->imageEmailStar = star->GetGameObject()->GetComponent<engine::Image>();
    mail->buttonEmailReward = reward;
    mail->textReward = rewardText;
    mail->imageGift = gift;
    mail->imageSelected = selected;
    mail->imageGiftIcons = std::move(icons);
    // With rich text off, markup in a mail appears as plain characters instead of changing how the
    // text looks.
    for (engine::Text* shown : {rowTitle, title, text, rewardText})
        shown->SetRichText(false);
    page.emailInfo = mail;
    // The buttons stay active until the page has wired them; the dialog shows its pane by the
    // mail it got.
    row->SetActive(false);
}

}  // namespace twofold
