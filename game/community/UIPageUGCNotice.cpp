// The community page's notices: gifts, replies and likes of the player's levels and comments, with
// their red tips.
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/NoticeInfo.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/level_ui/AchievementController.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The tabs in their order: gift, reply, like; their buttons and sprites.
constexpr int GIFT_TAB = 0;
// These numbers index TAB_BUTTONS, TAB_SPRITES, TAB_NAMES, the page's buttonNoticeTabs and the
// list array in SelectNoticeTab, so a change of order has to be made in each of them.
constexpr int REPLY_TAB = 1;
constexpr int LIKE_TAB = 2;
constexpr std::array<std::string_view, 3> TAB_NAMES{"gift", "reply", "like"};
constexpr std::array<const char*, 3> TAB_BUTTONS{"ButtonNoticeGift", "ButtonNoticeMessage",
                                                 "ButtonNoticeSupport"};
constexpr std::array<std::string_view, 3> TAB_SPRITES{"nav_gift", "nav_reply", "nav_like"};
// The suffix marks the open tab, and GetNoticeTab finds that tab again by looking for it in the
// sprite's name. "nav_like" closed becomes "nav_like_selected" open.
constexpr std::string_view SELECTED = "_selected";

// The one-level achievements: a level's gift coins or likes of at least `atLeast` grant `type`.
struct Step {
    // The bound is inclusive: exactly 100 coins reaches the 100 step.
    int32_t atLeast;
    AchievementType type;
};
constexpr Step GIFT_STEPS[] = {{100, AchievementType::UGC_Get100GiftCoin_OneMap},
                               {500, AchievementType::UGC_Get500GiftCoin_OneMap},
                               {1500, AchievementType::UGC_Get1500GiftCoin_OneMap},
                               {4000, AchievementType::UGC_Get4000GiftCoin_OneMap}};
constexpr Step SUPPORT_STEPS[] = {{10, AchievementType::UGC_Get10Support_OneMap},
                                  {100, AchievementType::UGC_Get100Support_OneMap},
                                  {600, AchievementType::UGC_Get600Support_OneMap},
                                  {1000, AchievementType::UGC_Get1000Support_OneMap}};

// Every step the value reaches is granted, not just the highest: 600 gift coins pass the steps of
// 100 and 500 and miss those of 1500 and 4000. Nothing here remembers earlier grants, so the same
// achievements are asked for again with the next response.
template <size_t N>
void Grant(const Step (&steps)[N], int32_t value) {
    for (const Step& step : steps)
        if (value >= step.atLeast) AchievementController::GetAchievement(step.type);
}

// A missing button, image or sprite gives an empty name, which cannot end in SELECTED, so such a
// tab counts as not open.
std::string SpriteOf(const engine::Ref<engine::Button>& button) {
    const auto* image = button ? button->GetGameObject()->GetComponent<engine::Image>() : nullptr;
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

}  // namespace

// The result tells the caller whether the name belonged to the notices; false leaves the click to
// other handlers. The gift tab passes true because a click by the player marks its notices seen,
// unlike the automatic selection in OnResponseNotice.
bool UIPageUGC::OnClickNoticeButton(const std::string& name) {
    if (name == "ButtonNotice") {
        ShowDialog_Notice();
    } else if (name == "ButtonNoticeGift") {
        ShowNotice_Gift(true);
    } else if (name == "ButtonNoticeMessage") {
        ShowNotice_Message();
    } else if (name == "ButtonNoticeSupport") {
        ShowNotice_Support();
    } else {
        return false;
    }
    return true;
}

// The three flags are the source and the tips just mirror them, so a flag has to be changed before
// this runs. The notice button's own tip is lit while at least one tab has news, and that same
// answer is returned.
bool UIPageUGC::EnsureNoticeRedTip() {
    UIUtils::SetShown(imageNoticeGiftRedTip, isExistNewNoticeGift);
    UIUtils::SetShown(imageNoticeCommentRedTip, isExistNewNoticeComment);
    UIUtils::SetShown(imageNoticeSupportRedTip, isExistNewNoticeSupport);
    const bool isAny = isExistNewNoticeGift || isExistNewNoticeComment || isExistNewNoticeSupport;
    UIUtils::SetShown(imageNoticeRedTip, isAny);
    return isAny;
}

// Writes entries into rows starting at index `first`, reusing rows that exist and making the rest.
// The offset lets two entry lists share one row list: 2 level replies take rows 0 and 1, then 3
// comment replies with first = 2 take rows 2 to 4. The rows before `first` must already be there,
// since a new row is appended at the end.
void UIPageUGC::FillNoticeRows(std::vector<engine::Ref<NoticeInfo>>& rows, size_t first,
                               const std::vector<NoticeEntry>& entries,
                               const std::function<void(NoticeInfo&, const NoticeEntry&)>& fill) {
    if (!noticeInfo) return;
    engine::GameObject* templ = noticeInfo->GetGameObject();
    // New rows are placed relative to the template, so it has to stay where the builder put it.
    // Row 0 lands exactly on it and row 3 lies three steps lower.
    const engine::Vector2 origin = UIUtils::GetPosition(templ->GetRectTransform());
    for (size_t k = 0; k < entries.size(); ++k) {
        const size_t index = first + k;
        if (index >= rows.size()) {
            engine::GameObject* copy = engine::Instantiate(templ, templ->GetParent());
            UIUtils::SetPosition(copy->GetRectTransform(), origin.x,
                                 origin.y - NOTICE_ROW_STEP * static_cast<float>(index));
            // The reference is stored even if the copy has no NoticeInfo, which keeps a row's
            // place in the list equal to its place on screen. The null test below then skips it.
            rows.emplace_back(copy->GetComponent<NoticeInfo>());
        }
        NoticeInfo* row = rows[index].Get();
        if (!row) continue;
        fill(*row, entries[k]);
        // A reused row may have been hidden by a tab change, so it is shown again here.
        // OnResponseNotice ends by selecting a tab, which hides the rows of the others.
        row->ShowGameObject();
    }
}

void UIPageUGC::TrimNoticeRows(std::vector<engine::Ref<NoticeInfo>>& rows, size_t count) {
    // Rows beyond the latest reply go, so that they are neither shown nor marked seen again.
    for (size_t i = count; i < rows.size(); ++i) {
        if (!rows[i]) continue;
        rows[i]->HideGameObject();
        engine::Destroy(rows[i]->GetGameObject());
    }
    // The size test makes this a shrink only; without it a list shorter than count, as when there
    // is no template, would be padded with empty references.
    if (rows.size() > count) rows.resize(count);
}

// Each response replaces the previous notices completely: rows are refilled and trimmed,
// achievements granted and the three flags set anew. The gift tab is selected last, because that
// step needs the finished lists and flags.
void UIPageUGC::OnResponseNotice(const std::vector<NoticeEntry>& jsonGift,
                                 const std::vector<NoticeEntry>& jsonReplyStage,
                                 const std::vector<NoticeEntry>& jsonReplyComment,
                                 const std::vector<NoticeEntry>& jsonSupportStage,
                                 const std::vector<NoticeEntry>& jsonSupportComment) {
    FillNoticeRows(listNoticeGift, 0, jsonGift, [](NoticeInfo& row, const NoticeEntry& n) {
        row.SetNotice_Gift(n.sid, n.stage_name, n.author_id, "gift");
    });
    TrimNoticeRows(listNoticeGift, jsonGift.size());
    // Each level is judged by its own coins, not by the sum: two levels with 60 coins each grant
    // nothing, while one with 120 grants the step of 100.
    for (const NoticeEntry& n : jsonGift)
        Grant(GIFT_STEPS, n.s_gold);
    // The flag is assigned rather than only raised, so a response without gifts also puts the tip
    // out.
    isExistNewNoticeGift = !jsonGift.empty();

    FillNoticeRows(listNoticeComment, 0, jsonReplyStage, [](NoticeInfo& row, const NoticeEntry& n) {
        // A reply to a level has no comment to name, so 0 stands in the place where the replies to
        // comments below pass their cid. The type string differs too, and SelectNoticeTab sends
        // the row's type back when marking it seen.
        row.SetNotice_Comment(n.sid, n.stage_name, n.author_id, 0, 1, "reply_stage");
    });
    // Comment replies go on where the level replies ended, so both kinds form one unbroken column.
    FillNoticeRows(listNoticeComment, jsonReplyStage.size(), jsonReplyComment,
                   [](NoticeInfo& row, const NoticeEntry& n) {
                       row.SetNotice_Comment(n.sid, n.stage_name, n.author_id, n.cid, 0,
                                             "reply_comment");
                   });
    // Trimming waits for both fills and uses their joint count. Trimming after the first one would
    // destroy rows that the second could reuse.
    TrimNoticeRows(listNoticeComment, jsonReplyStage.size() + jsonReplyComment.size());
    isExistNewNoticeComment = !jsonReplyStage.empty() || !jsonReplyComment.empty();

    FillNoticeRows(
        listNoticeSupport, 0, jsonSupportStage, [](NoticeInfo& row, const NoticeEntry& n) {
            row.SetNotice_Support(n.sid, n.stage_name, n.author_id, 0, 1, "support_stage");
        });
    FillNoticeRows(listNoticeSupport, jsonSupportStage.size(), jsonSupportComment,
                   [](NoticeInfo& row, const NoticeEntry& n) {
                       row.SetNotice_Support(n.sid, n.stage_name, n.author_id, n.cid, 0,
                                             "support_comment");
                   });
    TrimNoticeRows(listNoticeSupport, jsonSupportStage.size() + jsonSupportComment.size());
    // Likes of levels count towards the achievements; likes of comments are shown as rows but
    // grant nothing.
    for (const NoticeEntry& n : jsonSupportStage)
        Grant(SUPPORT_STEPS, n.supportTotal);
    isExistNewNoticeSupport = !jsonSupportStage.empty() || !jsonSupportComment.empty();

    // With false the gift rows are shown without being reported as seen and the gift flag stays
    // up, so the tip remains until the player opens the tab. This call also hides the reply and
    // like rows that the fills above have just shown.
    ShowNotice_Gift(false);
}

// Opening the dialog keeps the tab that was last selected and marks nothing as seen; that takes a
// click on a tab.
void UIPageUGC::ShowDialog_Notice() {
    if (imageNotice) imageNotice->SetActive(true);
    if (noticeInfo) noticeInfo->HideGameObject();
    EnsureMenuStarRedTip();
}

void UIPageUGC::HideDialog_Notice() {
    if (imageNotice) imageNotice->SetActive(false);
}

// Shows one tab's rows and hides those of the other two. `tab` must be 0, 1 or 2, as it indexes
// the lists without a check. With isMarkSeen one request goes out per row, and it is sent again
// whenever the tab is reopened while the rows exist.
void UIPageUGC::SelectNoticeTab(int tab, bool isMarkSeen) {
    for (int i = 0; i < static_cast<int>(buttonNoticeTabs.size()); ++i) {
        const engine::Ref<engine::Button>& button = buttonNoticeTabs[static_cast<size_t>(i)];
        if (!button) continue;
        std::string sprite(TAB_SPRITES[static_cast<size_t>(i)]);
        if (i == tab) sprite += SELECTED;
        UIUtils::SetPhoneSprite(button->GetGameObject()->GetComponent<engine::Image>(), sprite);
    }
    std::array<std::vector<engine::Ref<NoticeInfo>>*, 3> lists{&listNoticeGift, &listNoticeComment,
                                                               &listNoticeSupport};
    NetworkController* client = NetworkController::GetInstance();
    const std::vector<engine::Ref<NoticeInfo>>& rows = *lists[static_cast<size_t>(tab)];
    for (const engine::Ref<NoticeInfo>& row : rows) {
        if (!row) continue;
        row->ShowGameObject();
        if (isMarkSeen)
            client->Common_GotNotifies(row->GetNoticeType(), row->GetSID(), row->GetAuthorID());
    }
    // The list jumps back to its top, and its height follows the number of rows: 5 rows make it 5
    // steps high.
    if (contentNotice) {
        const engine::Vector2 at = UIUtils::GetPosition(contentNotice.Get());
        UIUtils::SetPosition(contentNotice.Get(), at.x, 0.0f);
        UIUtils::SetSize(contentNotice.Get(), UIUtils::GetSize(contentNotice.Get()).x,
                         NOTICE_ROW_STEP * static_cast<float>(rows.size()));
    }
    // Each list starts at the template's position, so rows of two tabs would lie on top of each
    // other if the others were not hidden.
    for (size_t i = 0; i < lists.size(); ++i) {
        if (static_cast<int>(i) == tab) continue;
        for (const engine::Ref<NoticeInfo>& row : *lists[i])
            if (row) row->HideGameObject();
    }
}

// hideRed decides two things together: whether the rows are reported as seen and whether the gift
// flag drops. The tips are refreshed last so that they show the new flag.
void UIPageUGC::ShowNotice_Gift(bool hideRed) {
    SelectNoticeTab(GIFT_TAB, hideRed);
    if (hideRed) isExistNewNoticeGift = false;
    EnsureMenuStarRedTip();
}

void UIPageUGC::ShowNotice_Message() {
    SelectNoticeTab(REPLY_TAB, true);
    isExistNewNoticeComment = false;
    engine::ProgressStore& progress = engine::Engine::Current().Progress();
    // Opening the replies also blanks the stored entries "listNoticeComment0" up to
    // NOTICE_PROGRESS_KEYS - 1, however many rows are on show.
    for (int i = 0; i < NOTICE_PROGRESS_KEYS; ++i)
        progress.SetString("listNoticeComment" + std::to_string(i), "");
    EnsureMenuStarRedTip();
}

void UIPageUGC::ShowNotice_Support() {
    SelectNoticeTab(LIKE_TAB, true);
    isExistNewNoticeSupport = false;
    EnsureMenuStarRedTip();
}

// There is no separate field for the open tab; the button sprites are the record. If none carries
// the suffix, the answer is "gift", which is also the tab the builder selects.
std::string UIPageUGC::GetNoticeTab() const {
    for (size_t i = 0; i < buttonNoticeTabs.size(); ++i)
        if (SpriteOf(buttonNoticeTabs[i]).ends_with(SELECTED)) return std::string(TAB_NAMES[i]);
    return std::string(TAB_NAMES[GIFT_TAB]);
}

int UIPageUGC::CountShownNotices(const std::vector<engine::Ref<NoticeInfo>>& rows) {
    int count = 0;
    for (const engine::Ref<NoticeInfo>& row : rows)
        if (row && row->GetGameObject()->ActiveSelf()) ++count;
    return count;
}

// ---- the dialog ----

namespace {

constexpr engine::Color ROW_COLOUR{0.2f, 0.24f, 0.35f, 1.0f};
constexpr engine::Vector2 BOARD{1200.0f, 860.0f};
constexpr engine::Vector2 TAB_SIZE{240.0f, 100.0f};
constexpr float TAB_Y = 350.0f;
constexpr float TAB_STEP_X = 300.0f;
constexpr engine::Vector2 VIEW_SIZE{1100.0f, 640.0f};
constexpr engine::Vector2 VIEW_AT{0.0f, -60.0f};
constexpr engine::Vector2 ROW_SIZE{1060.0f, 140.0f};
constexpr float FIRST_ROW_Y = -75.0f;  // from the content's top
constexpr int TEXT_SIZE = 30;

}  // namespace

void ugc_builder::BuildNotice(UIPageUGC& page, engine::GameObject*) {
    // The notice button's tip waits for the first notices.
    UIUtils::SetShown(page.imageNoticeRedTip, false);
    // Without the dialog's picture there is nothing to build on. noticeInfo is then not set here,
    // a case FillNoticeRows handles by making no rows.
    if (!page.imageNotice) return;
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageNoticeBoard", page.imageNotice.Get(), BOARD, {},
                                    {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    // Addresses of the page's own references, so the loop can fill them in by index. Their order
    // has to match TAB_BUTTONS.
    std::array<engine::Ref<engine::Image>*, 3> tips{&page.imageNoticeGiftRedTip,
                                                    &page.imageNoticeCommentRedTip,
                                                    &page.imageNoticeSupportRedTip};
    static constexpr std::array<const char*, 3> TIP_NAMES{
        "ImageNoticeGiftRedTip", "ImageNoticeCommentRedTip", "ImageNoticeSupportRedTip"};
    for (size_t i = 0; i < TAB_BUTTONS.size(); ++i) {
        std::string sprite(TAB_SPRITES[i]);
        if (i == 0) sprite += SELECTED;
        // Subtracting 1 centres the three tabs: they sit at x = -300, 0 and 300, and with a width
        // of 240 there are 60 units between neighbours.
        engine::Button* tab = UIUtils::CreatePhoneButton(
            TAB_BUTTONS[i], board, TAB_SIZE, {TAB_STEP_X * (static_cast<float>(i) - 1.0f), TAB_Y},
            sprite);
        page.buttonNoticeTabs[i] = tab;
        engine::Image* tip =
            UIUtils::CreatePhonePicture(TIP_NAMES[i], tab->GetGameObject(), {30.0f, 30.0f},
                                        {105.0f, 35.0f}, {0.5f, 0.5f}, "red_tip");
        tip->GetGameObject()->SetActive(false);
        *tips[i] = tip;
    }
    UIUtils::CreatePhoneButton("ButtonCloseNotice", board, {100.0f, 100.0f}, {540.0f, 370.0f},
                               "btn_back");

    page.contentNotice = VerticalScroll("ScrollViewNotice", board, VIEW_SIZE, VIEW_AT, 0.0f);
    // The template is a child of the scroll content, and its copies get the same parent, so they
    // scroll with it and share its coordinates.
    engine::GameObject* row =
        UIUtils::CreatePlaced("NoticeInfo", page.contentNotice->GetGameObject(), ROW_SIZE,
                              {0.0f, FIRST_ROW_Y}, {0.5f, 1.0f});
    auto* face = row->AddComponent<engine::Image>();
    face->SetColor(ROW_COLOUR);
    face->SetRaycastTarget(true);
    engine::Text* text = UIUtils::CreateLabel(
        "TextNotice", row, {ROW_SIZE.x - 60.0f, ROW_SIZE.y - 20.0f}, {}, TEXT_SIZE);
    // Level names appear in this text, so any markup tags in them are drawn as typed.
    text->SetRichText(false);
    auto* notice = row->AddComponent<NoticeInfo>();
    notice->textNotice = text;
    page.noticeInfo = notice;
    // The template only lends its shape to the rows.
    row->SetActive(false);
}

}  // namespace twofold
