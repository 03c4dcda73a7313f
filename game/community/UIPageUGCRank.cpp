// The community page's player rank boards: the rich and score boards with the own rows.
#include <array>
#include <charconv>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCBuilder.h"
#include "game/community/UserHead.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/UserInfo.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// A row of the boards, as the boards' grids lay them out.
constexpr engine::Vector2 CELL{640.0f, 120.0f};

// The look of a rank: the row's background, the rank's text size and colour.
struct RankStyle {
    // Handed by name to SetPhoneSprite when FillPlayerRank dresses a row.
    const char* sprite;
    int fontSize;
    // Eight hex digits in the order red, green, blue, alpha, the form HexToColor reads: FEEA89FF
    // gives the bytes 254, 234, 137 and 255. A text without the last pair would come out white.
    const char* colour;
};
// The order matters: StyleOf takes entries 0 to 2 for ranks 1 to 3 and the last entry for the
// rest.
constexpr std::array<RankStyle, 4> RANK_STYLES{{
    {"board_rank_1", 66, "FEEA89FF"},
    {"board_rank_2", 66, "9DCBEEFF"},
    {"board_rank_3", 66, "F8B687FF"},
    {"board_rank_other", 44, "FFFBD4FF"},
}};

// Ranks count from 1, so rank 1 takes entry 0 and rank 3 entry 2. Rank 4 and up, and a zero or
// negative rank, take entry 3, which keeps the index inside the table whatever is passed.
const RankStyle& StyleOf(int rank) {
    return RANK_STYLES[static_cast<std::size_t>(rank >= 1 && rank <= 3 ? rank - 1 : 3)];
}

// Null when the row has no such child or the child carries no text. SetText skips a null, so a row
// lacking one column still gets its others filled.
engine::Text* TextOf(engine::GameObject* row, const char* name) {
    engine::GameObject* child = row->FindChild(name);
    return child ? child->GetComponent<engine::Text>() : nullptr;
}

void SetText(engine::Text* text, const std::string& shown) {
    if (text) text->SetText(shown);
}

engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 size, float x,
                    int fontSize) {
    return UIUtils::CreateLabel(name, parent, size, {x, 0.0f}, fontSize);
}

// The row template of the boards: its background, the rank, the head (a tap opens the player's
// profile), the name, the board's value and the player's id.
engine::GameObject* RankBoard(engine::GameObject* parent) {
    // FillPlayerRank finds the columns again by the names given here. A child renamed only here
    // would no longer be found, and its column would stay unfilled without a word.
    engine::GameObject* row = UIUtils::CreatePlaced("RankBoard", parent, CELL);
    auto* background = row->AddComponent<engine::Image>();
    UIUtils::SetPhoneSprite(background, "board_rank_other");
    background->SetRaycastTarget(false);
    Label("TextRank", row, {100.0f, 110.0f}, -265.0f, 44);
    engine::Image* head =
        UIUtils::CreatePhonePicture("ImageHead", row, {90.0f, 90.0f}, {-170.0f, 0.0f});
    // The head must be a raycast target, or the click never reaches the UserHead added to it.
    head->SetRaycastTarget(true);
    head->GetGameObject()->AddComponent<UserHead>();
    // Nicknames are the players' own text: with rich text off, markup typed into a name shows as
    // plain characters.
    Label("TextNickName", row, {200.0f, 80.0f}, -25.0f, 30)->SetRichText(false);
    Label("TextScore", row, {130.0f, 80.0f}, 145.0f, 30);
    Label("TextUID", row, {110.0f, 80.0f}, 265.0f, 24);
    return row;
}

}  // namespace

// Answers whether the name was this button's; false means that nothing was touched. The panels do
// not change here: the map panel stays up until the first board is filled in FillPlayerRank.
bool UIPageUGC::OnClickRankButton(const std::string& name) {
    if (name != "ButtonRankPlayer") return false;
    if (engine::Button* map = GetButton("ButtonRankMap"))
        UIUtils::SetPhoneSprite(map->GetGameObject()->GetComponent<engine::Image>(),
                                "board_nav_1_normal");
    if (engine::Button* player = GetButton("ButtonRankPlayer"))
        UIUtils::SetPhoneSprite(player->GetGameObject()->GetComponent<engine::Image>(),
                                "board_nav_1_selected");
    ShowLoading(CommonLoadType::LOAD_RANK, "加载玩家排行...");
    RefreshRichInfoRecord();
    RefreshScoreInfoRecord();
    return true;
}

// Only sends the request. The rows change when the entries are handed to OnRefreshRichInfoRecord.
void UIPageUGC::RefreshRichInfoRecord() {
    NetworkController::GetInstance()->Common_GetRankRich();
}

void UIPageUGC::RefreshScoreInfoRecord() {
    NetworkController::GetInstance()->Common_GetRankScore();
}

// Both boards share FillPlayerRank; the flag picks the scroll content and the own row's texts.
void UIPageUGC::OnRefreshRichInfoRecord(const std::vector<PlayerRankEntry>& jsonRank) {
    FillPlayerRank(jsonRank, true);
}

void UIPageUGC::OnRefreshScoreInfoRecord(const std::vector<PlayerRankEntry>& jsonRank) {
    FillPlayerRank(jsonRank, false);
}

// Fills one board from entries that are already in rank order: an entry's rank is its index plus
// one, and the values are not compared. Rows are reused: with 5 rows there and 3 entries, rows 0
// to 2 are refilled and rows 3 and 4 hidden; 7 entries later on refill all 5 and add 2.
void UIPageUGC::FillPlayerRank(const std::vector<PlayerRankEntry>& rank, bool isRich) {
    // Whichever board is filled first brings up the player panel, even if its own content turns
    // out to be missing.
    if (panelMapRank) panelMapRank->SetActive(false);
    if (panelPlayerRank) panelPlayerRank->SetActive(true);
    engine::RectTransform* content = isRich ? contentRichRank.Get() : contentScoreRank.Get();
    if (!content) return;
    engine::GameObject* board = content->GetGameObject();
    const int n = static_cast<int>(rank.size());
    const auto* grid = board->GetComponent<engine::GridLayoutGroup>();
    // The content is made as high as its rows, so that the scroll can reach the last one: 50
    // entries of 120 make 6000, and an empty list makes 0.
    const float cellHeight = grid ? grid->GetCellSize().y : CELL.y;
    content->SetSizeDelta({content->GetSizeDelta().x, cellHeight * static_cast<float>(n)});

    // Counted before the loop, since each RankBoard call adds a child. This count separates the
    // old rows from the ones made below and bounds the hiding loop.
    const int c = board->ChildCount();
    // Stays as it is when the player is not among the entries.
    std::string myRank = RANK_NOT_LISTED;
    const std::string myUid = std::to_string(UserInfo::uid);
    for (int k = 0; k < n; ++k) {
        const PlayerRankEntry& entry = rank[static_cast<std::size_t>(k)];
        const int r = k + 1;
        engine::GameObject* row = k < c ? board->GetChild(k) : RankBoard(board);
        // A reused row may have been hidden by an earlier, shorter list.
        row->SetActive(true);
        const RankStyle& style = StyleOf(r);
        // RankBoard builds a row in the look of the lower ranks, so the first three get their own
        // look only here.
        UIUtils::SetPhoneSprite(row->GetComponent<engine::Image>(), style.sprite);
        if (engine::Text* textRank = TextOf(row, "TextRank")) {
            textRank->SetFontSize(style.fontSize);
            textRank->SetColor(HexToColor(style.colour));
            textRank->SetText(std::to_string(r));
        }
        engine::GameObject* head = row->FindChild("ImageHead");
        if (head) SetHead(head->GetComponent<engine::Image>(), entry.head);
        if (engine::Text* name = TextOf(row, "TextNickName")) {
            name->SetRichText(false);
            name->SetText(entry.nickname);
        }
        SetText(TextOf(row, "TextScore"), entry.value);
        const std::string uidText = std::to_string(entry.uid);
        SetText(TextOf(row, "TextUID"), uidText);
        // Should the own id be listed twice, the later and lower place is the one shown.
        if (uidText == myUid) myRank = std::to_string(r);
        // Set on each fill because the row may have stood for another player before; a stale id
        // would open that player's profile.
        if (UserHead* userHead = head ? head->GetComponent<UserHead>() : nullptr)
            userHead->SetID(entry.uid);
    }
    // Surplus rows are hidden, not destroyed, and wait for a longer list. With no fewer entries
    // than old rows, the loop does nothing.
    for (int k = n; k < c; ++k)
        board->GetChild(k)->SetActive(false);
    // Laid out once, after all rows have been added, shown or hidden.
    if (auto* layout = board->GetComponent<engine::GridLayoutGroup>()) layout->Layout();

    // The own row once the own profile is fresh; a failed profile keeps the row as it was.
    const engine::Ref<UIPageUGC> self(this);
    // The rank and the id are copied now, from this list; the nickname and the amount are read
    // from UserInfo only when the callback runs. By then the start scene or the page may be gone,
    // so both are tested before the page is touched.
    NetworkController::GetInstance()->Common_GetMyInfo([self, isRich, myRank, myUid] {
        if (!UIRootMain::GetInstance() || !self) return;
        UIPageUGC& page = *self;
        SetText((isRich ? page.textMyRichRank : page.textMyScoreRank).Get(), myRank);
        if (engine::Text* name =
                (isRich ? page.textMyRichNickName : page.textMyScoreNickName).Get()) {
            name->SetRichText(false);
            name->SetText(UserInfo::nickname);
        }
        SetText((isRich ? page.textMyRichUid : page.textMyScoreUid).Get(), myUid);
        SetText((isRich ? page.textMyRichNum : page.textMyScoreNum).Get(),
                std::to_string(isRich ? UserInfo::rich : UserInfo::score));
    });
}

// Reads two hex digits per channel; 80 becomes 128 / 255, about 0.5. Any fault gives opaque white
// for the whole colour, so FF0000, which lacks the alpha pair, is white and not red. Digits after
// the eighth are ignored.
engine::Color UIPageUGC::HexToColor(std::string_view hex) {
    std::array<uint8_t, 4> bytes{};
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // A pair that is not wholly there becomes empty and fails below, so substr is never asked
        // for a start past the end.
        const std::string_view pair = hex.size() >= 2 * (i + 1) ? hex.substr(2 * i, 2) : "";
        const char* first = pair.data();
        const char* last = first + pair.size();
        // from_chars stops at the first character that is no hex digit and still reports success:
        // for "F_" it reads F. Comparing the end with the pair's end catches that.
        const auto [end, error] = std::from_chars(first, last, bytes[i], 16);
        if (pair.empty() || error != std::errc() || end != last) return {1.0f, 1.0f, 1.0f, 1.0f};
    }
    return {bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f};
}

// Hidden surplus rows remain children of the board, so the child count alone would be too high.
// The row's own active flag is read, whether or not the panel around it is shown.
int UIPageUGC::CountShownRankRows(const engine::RectTransform* content) {
    if (!content) return 0;
    const engine::GameObject* board = content->GetGameObject();
    int shown = 0;
    for (int k = 0; k < board->ChildCount(); ++k)
        if (board->GetChild(k)->ActiveSelf()) ++shown;
    return shown;
}

// ---- the panel's objects ----

namespace {

// A board's own row: the own rank, name, value and id, in the columns of the board's rows.
struct OwnRow {
    engine::Text* rank;
    engine::Text* name;
    engine::Text* num;
    engine::Text* uid;
};

OwnRow MakeOwnRow(const char* name, engine::GameObject* panel, float x) {
    engine::GameObject* row = UIUtils::CreatePlaced(name, panel, CELL, {x, -300.0f});
    auto* background = row->AddComponent<engine::Image>();
    UIUtils::SetPhoneSprite(background, "board_rank_other");
    background->SetRaycastTarget(false);
    // The own row has no head, which leaves the name 290 wide instead of 200. The value and the id
    // keep the offsets 145 and 265 that RankBoard uses, and must move together with them.
    OwnRow own{Label("TextMyRank", row, {120.0f, 110.0f}, -255.0f, 36),
               Label("TextMyNickName", row, {290.0f, 80.0f}, -70.0f, 30),
               Label("TextMyNum", row, {130.0f, 80.0f}, 145.0f, 30),
               Label("TextMyUid", row, {110.0f, 80.0f}, 265.0f, 24)};
    own.name->SetRichText(false);
    return own;
}

// A board's scroll content: one column of rows, each a cell of the grid.
engine::RectTransform* Board(const char* name, engine::GameObject* panel, float x) {
    UIUtils::CreatePhonePicture("ImageBoardBG", panel, {680.0f, 760.0f}, {x, 0.0f}, {0.5f, 0.5f},
                                "panel_board");
    // The window is 600 high, room for five rows of 120 at a time.
    engine::RectTransform* content =
        ugc_builder::VerticalScroll(name, panel, {CELL.x, 600.0f}, {x, 70.0f}, 0.0f);
    auto* grid = content->GetGameObject()->AddComponent<engine::GridLayoutGroup>();
    // FillPlayerRank reads this cell size back to work out the content's height.
    grid->SetCellSize(CELL);
    grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid->SetConstraintCount(1);
    grid->SetChildAlignment(engine::GridLayoutGroup::Alignment::UpperCenter);
    return content;
}

}  // namespace

// The player panel must exist before this runs. Without it the page's board fields are left as
// they were, and FillPlayerRank returns early for a board whose content is null.
void ugc_builder::BuildPlayerRank(UIPageUGC& page, engine::GameObject*) {
    if (!page.panelPlayerRank) return;
    engine::GameObject* panel = page.panelPlayerRank.Get();
    // The backgrounds are 680 wide and the two centres 680 apart, so the boards meet without
    // overlapping.
    constexpr float RICH_X = -340.0f;
    constexpr float SCORE_X = 340.0f;
    // The boards start without rows; FillPlayerRank makes them as entries come in.
    page.contentRichRank = Board("ScrollViewRichRank", panel, RICH_X);
    page.contentScoreRank = Board("ScrollViewScoreRank", panel, SCORE_X);
    const OwnRow rich = MakeOwnRow("ImageMyRichRank", panel, RICH_X);
    page.textMyRichRank = rich.rank;
    page.textMyRichNickName = rich.name;
    page.textMyRichNum = rich.num;
    page.textMyRichUid = rich.uid;
    const OwnRow score = MakeOwnRow("ImageMyScoreRank", panel, SCORE_X);
    page.textMyScoreRank = score.rank;
    page.textMyScoreNickName = score.name;
    page.textMyScoreNum = score.num;
    page.textMyScoreUid = score.uid;
}

}  // namespace twofold
