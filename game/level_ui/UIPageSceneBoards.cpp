// The level page's story presentation: the letterbox and caption of a story scene, the chapter
// board of a completed story level and the short find-yourself board, the black mask with its
// letter-by-letter runs, and the ending of the last story map up to the return to the start
// scene.
#include <algorithm>
#include <cstddef>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/player/InputController.h"
#include "game/player/SuccessPoint.h"
#include "game/story/VideoController.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Used both ways: ShowMovieStyle starts the bars this far outside their place, and HideMovieStyle
// sends them the same distance out again.
constexpr float MOVIE_LINE_OUT = 200.0f;  // px beyond the bar's place
constexpr float MOVIE_LINE_TIME = 1.0f;   // s
constexpr int LINE_CAPTION_FIRST = 10;
constexpr float FLASH_FIRST = 0.2f;   // s
constexpr float FLASH_SLOW = 0.9f;    // s
constexpr float FLASH_FAST = 0.6f;    // s
constexpr float CAPTION_FADE = 0.5f;  // s
// Key shared by the Invoke and CancelInvoke calls below; a flicker started under another name
// would not be cancelled by HideStroyText.
const std::string FLASH = "ShowStroyTextFlash";

constexpr float BOARD_LOW_Y = -1080.0f;   // px, below the screen
// From -1080 the board needs 1080 / 36 = 30 calls of CheckIsMoveCGBG to reach 0, so its speed
// follows the frame rate.
constexpr float BOARD_RISE = 36.0f;       // px a frame
constexpr float BOARD_DROP_DELAY = 3.0f;  // s, find-yourself board
constexpr float BOARD_DROP_TIME = 0.5f;   // s
constexpr int SIX_PIECE_SLOTS = 6;
constexpr float PIECE_START_SCALE = 3.0f;
constexpr float PIECE_LAND_DELAY = 1.0f;   // s
constexpr float PIECE_LAND_TIME = 0.3f;    // s
constexpr float CHECK_ALPHA_DELAY = 1.0f;  // s
constexpr float ON_BG_SOUND_DELAY = 1.3f;  // s
constexpr float KNOCK_SCALE = 0.95f;
constexpr float KNOCK_TIME = 0.1f;        // s
constexpr float KNOCK_DELAY = 1.3f;       // s
constexpr float KNOCK_BACK_DELAY = 1.4f;  // s
constexpr float VIDEO_ZOOM = 10.0f;
constexpr float VIDEO_ZOOM_TIME = 10.0f;  // s
constexpr float VIDEO_ZOOM_DELAY = 2.0f;  // s
constexpr float PIECE_FADE_STEP = 0.1f;   // alpha a frame
constexpr float MASK_FADE_STEP = 0.05f;   // alpha a frame

constexpr int TUTORIAL55_START = 50;
constexpr int TUTORIAL55_LENGTH = 6;
constexpr int LAST_MASK_LINE = 6;
constexpr float MASK_LINE_FADE = 0.01f;  // alpha a frame
constexpr float MASK_LINE_FADED = 0.1f;
constexpr float MASK_LINE_GAP = 1.0f;       // s
constexpr float MASK_TALK_3_HOLD = 2.0f;    // s
constexpr float TALK_GAP = 0.5f;            // s
constexpr float TALK_2_PULSE = 1.2f;        // scale
constexpr float TALK_2_PULSE_TIME = 0.5f;   // s, each way
constexpr float BACK_TO_MAIN_DELAY = 1.5f;  // s
constexpr int LINE_ENDING_TIP = 185;
// Lines that stay on the mask once revealed.
constexpr int HELD_LINES[] = {184, 178, UIPageScene::LINE_TALK_1, UIPageScene::LINE_TALK_2,
                              UIPageScene::LINE_TALK_3};

constexpr int LAST_STORY_MAP = 32;
// The per-map arrays of GameData count from 0, so map 32 is entry 31.
constexpr std::size_t LAST_STORY_ENTRY = LAST_STORY_MAP - 1;
constexpr std::size_t RATE_ENDING = 2;

// An empty reference gives null, so callers test the rect instead of the reference.
template <class T>
engine::RectTransform* RectOf(const engine::Ref<T>& part) {
    return part ? part->GetGameObject()->GetRectTransform() : nullptr;
}

void SetIgnoreAllInput(bool value) {
    if (InputController* input = InputController::GetInstance()) input->SetIsIngoreAllInput(value);
}

AtlasHelper::SpritePtr UICommonSprite(const std::string& name) {
    return AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UICommon, name);
}

// A negative `line` only moves the text: ShowMaskText uses that for the talk about to be revealed,
// whose text it has just emptied. Any other line is written in full at once.
void SetTalk(const engine::Ref<engine::Text>& talk, engine::Vector2 pos, int line) {
    if (!talk) return;
    UIUtils::SetPosition(talk->GetGameObject()->GetRectTransform(), pos);
    if (line < 0) return;
    TextHelper::SetText(talk.Get(), GameString::GetString(line));
    UIUtils::SetAlpha(talk.Get(), 1.0f);
}

// `text` is language line `index`; a line that is empty in this language matches nothing.
bool IsLine(const std::string& text, int index) {
    const std::string line = GameString::GetString(index);
    return !line.empty() && text == line;
}

// Compares wording, not the line number, because FinishMaskLine has only the revealed characters
// at hand. A different line with identical wording is held too.
bool IsHeldLine(const std::string& text) {
    return std::any_of(std::begin(HELD_LINES), std::end(HELD_LINES),
                       [&text](int line) { return IsLine(text, line); });
}

}  // namespace

// ---- letterbox and caption ----

void UIPageScene::ShowMovieStyle() {
    const float y = MathUtil::MOVIE_LINE_POS_Y;
    // The upper bar lies at +y and the lower at -y, so one loop moves both in opposite directions.
    const float sign[] = {1.0f, -1.0f};
    const engine::Ref<engine::Image> bars[] = {imageMovieUpLine, imageMovieDownLine};
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform* rect = RectOf(bars[i]);
        if (!rect) continue;
        UIUtils::SetPosition(rect, UIUtils::GetPosition(rect).x, sign[i] * (y + MOVIE_LINE_OUT));
        UIUtils::SetShown(bars[i], true);
        // A slide still running from an earlier show or hide would otherwise pull the bar against
        // the new one.
        engine::Tweens::Kill(rect);
        engine::Tweens::AnchorPosY(rect, sign[i] * y, MOVIE_LINE_TIME);
    }
    HideDataBG();
    HideTutorialArrow();
}

// True hides the bars at once; false slides them out and leaves their objects shown.
void UIPageScene::HideMovieStyle(bool isSetActive) {
    if (isSetActive) {
        UIUtils::SetShown(imageMovieUpLine, false);
        UIUtils::SetShown(imageMovieDownLine, false);
    } else {
        const float sign[] = {1.0f, -1.0f};
        const engine::Ref<engine::Image> bars[] = {imageMovieUpLine, imageMovieDownLine};
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform* rect = RectOf(bars[i]);
            if (!rect) continue;
            engine::Tweens::Kill(rect);
            // The target counts from where the bar stands now, so a slide-in cut short still moves
            // out by the full 200 px. ShowMovieStyle sets an absolute position, so no offset
            // carries over to the next show.
            engine::Tweens::AnchorPosY(
                rect, UIUtils::GetPosition(rect).y + sign[i] * MOVIE_LINE_OUT, MOVIE_LINE_TIME);
        }
    }
    RefreshData();
}

void UIPageScene::ShowStroyText(int index) {
    UIUtils::SetShown(imageStroyTextBG, true);
    // An index outside 0 to 2 keeps the previous wording, yet the background still appears and the
    // text still fades in.
    if (index >= 0 && index <= 2 && textStroy)
        TextHelper::SetText(textStroy.Get(), GameString::GetString(LINE_CAPTION_FIRST + index));
    if (index == 1) {
        Invoke(
            FLASH, FLASH_FIRST, [this] { ShowStroyTextFlash(); }, FLASH_SLOW);
    } else if (index == 2) {
        // Caption 2 follows the slow flicker of caption 1, which has to end before the faster one
        // starts under the same name.
        CancelInvoke(FLASH);
        Invoke(
            FLASH, FLASH_FIRST, [this] { ShowStroyTextFlash(); }, FLASH_FAST);
    }
    if (textStroy) {
        engine::Tweens::Kill(textStroy.Get());
        // Alpha goes back to 0 so that every caption fades in, also when the text was already
        // fully visible.
        UIUtils::SetAlpha(textStroy.Get(), 0.0f);
        engine::Tweens::Fade(textStroy.Get(), 1.0f, CAPTION_FADE);
    }
}

void UIPageScene::HideStroyText() {
    // While this tutorial step is active the call does nothing at all: caption and flicker both
    // stay.
    if (TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump)) return;
    UIUtils::SetShown(imageStroyTextBG, false);
    CancelInvoke(FLASH);
    // CancelInvoke only prevents further flickers; this ends the effect on the camera.
    StopStroyTextFlash();
}

void UIPageScene::ShowMask(float alpha) {
    if (!imageMask) return;
    UIUtils::SetShown(imageMask, true);
    UIUtils::SetAlpha(imageMask.Get(), std::min(alpha, 1.0f));
}

void UIPageScene::HideMask() {
    // Mask alpha and isShowMask stay as they are; while that flag is set, the next CheckCGAlpha
    // shows the mask again.
    UIUtils::SetShown(imageMask, false);
}

// ---- chapter boards ----

void UIPageScene::ShowCG(bool isShowFindYourSelf) {
    isShowingCG = true;
    UIUtils::SetShown(imageCGBG, true);
    HideDataBG();
    SetIgnoreAllInput(true);
    // ShowChapterPieces only shows the slots it fills, so pieces left from an earlier board must
    // be hidden first.
    for (const engine::Ref<engine::Image>& slot : imageCGs)
        UIUtils::SetShown(slot, false);
    engine::RectTransform* board = RectOf(imageCGBG);
    // This language-dependent picture remains for the find-yourself board and for maps without
    // pieces; for story maps ShowChapterPieces replaces it.
    if (imageCGBG)
        imageCGBG->SetSprite(UICommonSprite(GameData::languageIndex == 1 ? "fy_ch" : "fy_en"));
    if (board) UIUtils::SetPosition(board, 0.0f, BOARD_LOW_Y);
    AudioController::GetInstance()->Play(SoundType::cg_show);
    isMoveCGBG = true;

    // The short board ends here: it gets no pieces, knock, zoom or mask, and HideAllButton is not
    // called.
    if (isShowFindYourSelf) {
        if (!board) return;
        // The callback runs three seconds later, so it holds a reference it can test before
        // touching the page.
        const engine::Ref<UIPageScene> self(this);
        // Clearing isMoveCGBG when the drop starts is essential: while it is set, CheckIsMoveCGBG
        // keeps pushing the board towards 0 and would work against this tween.
        engine::Tweens::AnchorPosY(board, BOARD_LOW_Y, BOARD_DROP_TIME)
            .SetDelay(BOARD_DROP_DELAY)
            .OnStart([self] {
                if (self) self->isMoveCGBG = false;
            });
        return;
    }

    const int mapID = GetCurMapID();
    if (engine::Image* landing = ShowChapterPieces(mapID)) {
        engine::Transform* piece = landing->GetGameObject()->GetTransform();
        // The newest piece is drawn over its neighbours while it is still larger than its slot.
        piece->SetAsLastSibling();
        // Invisible until isCheckAlpha is set; from then on CheckCGAlpha raises it step by step.
        UIUtils::SetAlpha(landing, 0.0f);
        piece->SetLocalScale({PIECE_START_SCALE, PIECE_START_SCALE, 1.0f});
        // The piece lands at 1.0 + 0.3 = 1.3 s, the moment at which the sound and the board's
        // knock start. Change these delays together.
        engine::Tweens::Scale(piece, 1.0f, PIECE_LAND_TIME).SetDelay(PIECE_LAND_DELAY);
    }
    Invoke("SetCheckAlpha", CHECK_ALPHA_DELAY, [this] { SetCheckAlpha(); });
    Invoke("PlayCGOnBGSound", ON_BG_SOUND_DELAY, [this] { PlayCGOnBGSound(); });
    if (board) {
        // The resting scale is read before any tween runs, so the knock returns to it. With q =
        // 0.5 the board shrinks to 0.475 from 1.3 s and is back at 0.5 by 1.5 s, before a zoom
        // begins at 2 s.
        const float q = board->GetLocalScale().x;
        engine::Tweens::Scale(board, KNOCK_SCALE * q, KNOCK_TIME).SetDelay(KNOCK_DELAY);
        engine::Tweens::Scale(board, q, KNOCK_TIME).SetDelay(KNOCK_BACK_DELAY);
        // Without map data the level is treated as a video map, and the map lookup is skipped.
        const bool isVideo = !IsExistMapData() || MapDataUtils::IsVideoMap(mapID);
        if (isVideo) {
            engine::Tweens::Scale(board, VIDEO_ZOOM * q, VIDEO_ZOOM_TIME)
                .SetDelay(VIDEO_ZOOM_DELAY);
            Invoke("SetShowMask", VIDEO_ZOOM_DELAY, [this] { SetShowMask(); });
        }
    }
    HideAllButton();
}

// Fills the board with the pieces of the chapter up to `mapID` and returns the newest one placed,
// or null if none was.
engine::Image* UIPageScene::ShowChapterPieces(int mapID) {
    // Only story maps have pieces.
    if (mapID < 1 || mapID > LAST_STORY_MAP) return nullptr;
    const int k = mapID - 1;
    // Maps 13 to 19 and 26 to 32 form seven-piece chapters; 1 to 6, 7 to 12 and 20 to 25 form
    // six-piece ones.
    const bool isSevenPiece = k > 11 && !(mapID >= 20 && mapID <= 25);
    int base = 0;
    int count = 0;
    int slotOffset = 0;
    if (isSevenPiece) {
        base = k < 19 ? 12 : 25;
        // Map 15 gives 15 - 12 = 3 pieces. Seven-piece chapters use slots 7 to 13, behind the six
        // slots of the other board.
        count = mapID - base;
        slotOffset = SIX_PIECE_SLOTS;
    } else {
        // `base` is the number of maps before the chapter. Map 9 has k = 8, so base 6 and 3
        // pieces; map 20 has k = 19, so base 19 and 1 piece.
        base = k < 19 ? (k / 6) * 6 : 19;
        count = k <= 18 ? (k % 6) + 1 : ((k - 1) % 6) + 1;
    }
    if (imageCGBG) imageCGBG->SetSprite(UICommonSprite(isSevenPiece ? "pic_pad_b" : "pic_pad_a"));
    engine::Image* landing = nullptr;
    // Runs from the newest map back to the chapter's first, for map 15 over 15, 14 and 13, so the
    // first piece placed is the one to land.
    for (int j = mapID; j > mapID - count; --j) {
        const int p = MapDataUtils::GetCGInBGPos(j - 1);
        const int slot = p + slotOffset;
        // Positions and slots count from 1. A map without a position, or with a slot beyond the
        // list, is left out and the others still appear.
        if (p < 1 || slot > static_cast<int>(imageCGs.size())) continue;
        const engine::Ref<engine::Image>& piece = imageCGs[static_cast<std::size_t>(slot - 1)];
        if (!piece) continue;
        // The sprite number is the position plus the maps before the chapter: position 3 with base
        // 12 shows "cg15".
        piece->SetSprite(UICommonSprite("cg" + std::to_string(p + base)));
        UIUtils::SetShown(piece, true);
        if (!landing) landing = piece.Get();
    }
    return landing;
}

void UIPageScene::HideCG() {
    // The input block set by ShowCG, isMoveCGBG and pending Invokes are not touched here.
    isShowingCG = false;
    UIUtils::SetShown(imageCGBG, false);
}

void UIPageScene::PlayCGOnBGSound() {
    AudioController::GetInstance()->Play(SoundType::cg_on_bg);
}

void UIPageScene::CheckIsMoveCGBG() {
    engine::RectTransform* board = RectOf(imageCGBG);
    if (!isMoveCGBG || !board) return;
    const float y = UIUtils::GetPosition(board).y;
    // The minimum prevents overshoot: from -20 the step would reach 16 and is cut to 0. While
    // isMoveCGBG is set the board is then held at 0 on each call.
    UIUtils::SetPosition(board, UIUtils::GetPosition(board).x,
                         y < 0.0f ? std::min(0.0f, y + BOARD_RISE) : 0.0f);
}

void UIPageScene::CheckCGAlpha() {
    if (isCheckAlpha) {
        for (const engine::Ref<engine::Image>& piece : imageCGs) {
            if (!piece || !piece->GetGameObject()->ActiveSelf()) continue;
            const float alpha = UIUtils::GetAlpha(piece.Get());
            // The clamp ends on exactly 1, which makes this exact comparison a reliable stop.
            if (alpha != 1.0f)
                UIUtils::SetAlpha(piece.Get(), std::clamp(alpha + PIECE_FADE_STEP, 0.0f, 1.0f));
        }
    }
    // The mask darkens by 0.05 a call, 20 calls from clear to black; ShowMask caps the sum at 1.
    if (isShowMask && imageMask) ShowMask(UIUtils::GetAlpha(imageMask.Get()) + MASK_FADE_STEP);
}

// ---- mask-text runs ----

void UIPageScene::ShowMaskText(int indexofStart, int length) {
    // Asking for the current run again must not restart its letters, so callers may repeat the
    // request. The pair is not cleared when the run ends.
    if (indexofStart == indexOfMaskText && length == maskTextLength) return;
    if (indexofStart == TUTORIAL55_START && length == TUTORIAL55_LENGTH)
        EventHub::Raise(AnalyticsEvent{"Tutorial55"});
    isMaskShowingTip = false;
    indexOfMaskText = indexofStart;
    maskTextLength = length;
    UIUtils::SetShown(imageMask, true);
    for (const engine::Ref<engine::Text>& talk :
         {textEndingTalk1, textEndingTalk2, textEndingTalk3})
        if (talk) talk->SetText(std::string());
    // The default target; the talk lines below replace it with their own text object.
    textMaskShowing = textMask;

    // Relies on the three talk lines having ascending numbers with no unrelated line between them.
    const bool isTalk = indexofStart >= LINE_TALK_1 && indexofStart <= LINE_TALK_3;
    if (isTalk && textMask) textMask->SetText(std::string());
    if (indexofStart == LINE_TALK_1) {
        SetTalk(textEndingTalk1, {-200.0f, 0.0f}, -1);
        textMaskShowing = textEndingTalk1;
    } else if (indexofStart == LINE_TALK_2) {
        // Earlier talks are shown again in full and moved up 100 px per new line, the first from y
        // 0 to 100 to 200, while the new line starts empty at y 0.
        SetTalk(textEndingTalk1, {-200.0f, 100.0f}, LINE_TALK_1);
        SetTalk(textEndingTalk2, {300.0f, 0.0f}, -1);
        textMaskShowing = textEndingTalk2;
    } else if (indexofStart == LINE_TALK_3) {
        SetTalk(textEndingTalk1, {-200.0f, 200.0f}, LINE_TALK_1);
        SetTalk(textEndingTalk2, {300.0f, 100.0f}, LINE_TALK_2);
        SetTalk(textEndingTalk3, {-150.0f, 0.0f}, -1);
        textMaskShowing = textEndingTalk3;
    }
    if (imageMask) UIUtils::SetAlpha(imageMask.Get(), 1.0f);
    ShowMaskTextAnimation1();
}

engine::Text* UIPageScene::GetTextMaskShowing() const {
    return textMaskShowing.Get();
}

void UIPageScene::ShowMaskTextLine(int n) {
    ShowMaskTextAnimation(GameString::GetString(indexOfMaskText + n - 1), n);
}

// Works over repeated calls: each fades the finished line by one step and returns, until it is
// faint enough to go on to the next line. Held lines skip the fade and go on at once.
void UIPageScene::FinishMaskLine(engine::Text* text) {
    std::string plain;
    for (const std::string& character : alphaMaskStrings)
        plain += character;
    TextHelper::SetText(text, plain);
    if (!IsHeldLine(plain)) {
        const float alpha = std::max(0.0f, UIUtils::GetAlpha(text) - MASK_LINE_FADE);
        UIUtils::SetAlpha(text, alpha);
        // A little slack: ninety steps of 0.01 from 1 land just above 0.1 in floats.
        if (alpha > MASK_LINE_FADED + 1e-4f) return;
    }
    const int n = curMaskTextIndex;
    const auto later = [this](const std::string& name, float delay, void (UIPageScene::*step)()) {
        // This method can run again while the delay is pending; without the test every such call
        // would queue the step once more.
        if (!IsInvoking(name)) Invoke(name, delay, [this, step] { (this->*step)(); });
    };
    static constexpr void (UIPageScene::*LINES[])() = {
        &UIPageScene::ShowMaskTextAnimation2, &UIPageScene::ShowMaskTextAnimation3,
        &UIPageScene::ShowMaskTextAnimation4, &UIPageScene::ShowMaskTextAnimation5,
        &UIPageScene::ShowMaskTextAnimation6,
    };
    if (n == 1) {
        if (maskTextLength > 1)
            later("ShowMaskTextAnimation2", MASK_LINE_GAP, LINES[0]);
        else if (IsLine(plain, LINE_TALK_3))
            later("ShowWorldAfterMaskText", MASK_TALK_3_HOLD, &UIPageScene::ShowWorldAfterMaskText);
        else
            ShowWorldAfterMaskText();
    } else if (n >= 2 && n < LAST_MASK_LINE) {
        if (maskTextLength < n + 1)
            ShowWorldAfterMaskText();
        else
            later("ShowMaskTextAnimation" + std::to_string(n + 1), MASK_LINE_GAP,
                  LINES[static_cast<std::size_t>(n - 1)]);
    } else {
        ShowWorldAfterMaskText();
    }
}

void UIPageScene::ShowWorldAfterMaskText() {
    alphaMaskText.reset();
    // On other maps the finished text simply gives way to the world; only the last story map
    // continues with videos.
    if (GetCurMapID() != LAST_STORY_MAP) {
        ActorManager::ActorList& actors =
            ActorManager::GetInstance()->GetAbilityActors(AbilityType::SUCCESSPOINT);
        // By index against the live count: leaving the level may change the list.
        for (std::size_t i = 0; i < actors.size(); ++i) {
            if (!ActorManager::IsLive(actors[i])) continue;
            if (auto* point = actors[i]->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT))
                point->ShowWorld();
        }
        return;
    }
    // The ending's videos: none to chain outside the game scene.
    VideoController* videos = VideoController::GetInstance();
    if (!videos) return;
    // The video seen last selects the next step. The fake ending plays 5 and 6, the true one 5, 7,
    // the three talks, 8 and 9; both finish with the tip.
    switch (videos->GetPreVideoIndex()) {
        case 5:
            videos->PlayVideo(IsFakeEnding() ? 6 : 7);
            break;
        case 7:
            if (indexOfMaskText == LINE_TALK_1) {
                Invoke("ShowSecondTalk", TALK_GAP, [this] { ShowSecondTalk(); });
            } else if (indexOfMaskText == LINE_TALK_2) {
                if (engine::Transform* talk = textEndingTalk2
                                                  ? textEndingTalk2->GetGameObject()->GetTransform()
                                                  : nullptr)
                    talk2Animation = engine::Tweens::Scale(talk, TALK_2_PULSE, TALK_2_PULSE_TIME)
                                         .SetLoops(2, engine::LoopType::Yoyo);
                // Set even without a text to pulse, so that CheckEndingTalk2 can still bring on
                // the third talk.
                isCheckTextTalk2Animation = true;
            } else {
                videos->PlayVideo(8);
            }
            break;
        case 8:
            videos->PlayVideo(9);
            break;
        case 6:
        case 9:
            if (textEndingTip) {
                TextHelper::SetText(textEndingTip.Get(), GameString::GetString(LINE_ENDING_TIP));
                UIUtils::SetAlpha(textEndingTip.Get(), 1.0f);
            }
            // Input is accepted only after this pause, so a key pressed just as the tip appears
            // does not leave the scene.
            Invoke("SetAnyKeyDownBackToMain", BACK_TO_MAIN_DELAY,
                   [this] { SetAnyKeyDownBackToMain(); });
            break;
        default:
            videos->PlayVideo(5);
            break;
    }
}

// Polls for the end of the pulse, two passes of 0.5 s, and clears its flag so the third talk is
// queued once.
void UIPageScene::CheckEndingTalk2() {
    if (!isCheckTextTalk2Animation || talk2Animation.IsActive()) return;
    Invoke("ShowThirdTalk", TALK_GAP, [this] { ShowThirdTalk(); });
    isCheckTextTalk2Animation = false;
}

// ---- the end of the story ----

void UIPageScene::SetAnyKeyDownBackToMain() {
    isAnyKeyDownBackToMain = true;
    if (GameData::isShowedRate[RATE_ENDING]) return;
    // Marked and saved before the page opens, so the rating is requested only once for this
    // ending.
    GameData::isShowedRate[RATE_ENDING] = true;
    GameData::SaveisShowedRate();
    if (UIRoot* root = UIRoot::GetInstance()) root->ShowUIRate();
}

void UIPageScene::CheckGameEnd() {
    if (!isAnyKeyDownBackToMain) return;
    if (!engine::Input::AnyKeyDown() && engine::Input::TouchCount() == 0) return;
    UIRoot* root = UIRoot::GetInstance();
    const UIPageRate* rate = root ? root->GetPage<UIPageRate>() : nullptr;
    // While the rating page is open, key presses and touches belong to it and must not load the
    // start scene.
    if (rate && rate->IsShowing()) return;
    isShowedLastLevleRateUI = false;
    if (IsFakeEnding())
        GameData::isGetFakeEnding = true;
    else
        GameData::isGetTrueEnding = true;
    GameData::isFinishAllLevel = true;
    GameData::isForbidAutoEnterLevel = true;
    // The last map starts afresh for another playthrough. IsFakeEnding reads only entries 0 to 30
    // of this array, so the reset does not affect its loop.
    GameData::collectCount[LAST_STORY_ENTRY] = 0;
    GameData::isShowedCG[LAST_STORY_ENTRY] = false;
    isLoadingScene = true;
    SceneHelper::LoadScene(SceneHelper::SCENE_START);
}

// One missing collectible on any story map is enough for the fake ending; the true one needs every
// map's full total.
bool UIPageScene::IsFakeEnding() const {
    for (int m = 1; m < LAST_STORY_MAP; ++m) {
        if (GameData::collectCount[static_cast<std::size_t>(m - 1)] <
            MapDataUtils::GetCollectTotalCount(m))
            return true;
    }
    // The last map is judged by the controller's current count, not by its collectCount entry.
    return GameDataController::GetInstance()->GetCollectCount() <
           MapDataUtils::GetCollectTotalCount(LAST_STORY_MAP);
}

}  // namespace twofold
