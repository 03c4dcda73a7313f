// The level page's texts for the player: the tip panel with its letter-by-letter reveal and the
// tutorial follow-ups of its last answer, the speech dialog, the text tip over the player on the
// first level and the help pad of a tip trigger.
#include <algorithm>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameEvents.h"
#include "game/content/GameString.h"
#include "game/content/HelpTipText.h"
#include "game/content/ItemsData.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/core/StringHelper.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/flow/GameControllerStateCG.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FontHelper.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 TIP_START{0.0f, 880.0f};  // px, above the screen
// The slide ends here, 5 px under TIP_OVER_Y, so IsTipShowOver already turns true shortly before
// the tween has finished.
constexpr float TIP_SHOWN_Y = 380.0f;               // px
constexpr float TIP_OVER_Y = 385.0f;                // px: below it the tip has slid in
constexpr float TIP_LOW_Y = 500.0f;                 // px: below it the dialog makes way
// Added to the current height when the tip leaves: from the resting 380 px this gives 880 px, the
// height the next tip starts from.
constexpr float TIP_RISE = 500.0f;                  // px
constexpr float TIP_SLIDE_TIME = 0.5f;              // s
// The LINE_ values are indices into the GameString table. IsLine compares a text with the entry in
// the current language, so they must move along if the table is renumbered.
constexpr int LINE_TUTORIAL13 = 17;
constexpr int LINE_TUTORIAL14 = 18;
constexpr int LINE_RESTART = 97;
constexpr int LINE_TOUCH_CONTINUE = 85;
constexpr int LINE_TRANSIENT = 110;
// How long LINE_TRANSIENT holds the dialog before ResumeDialogText puts back the earlier text or
// lets the dialog sink.
constexpr float TRANSIENT_TIME = 1.5f;  // s

constexpr float DIALOG_PARK_Y = -2120.0f;  // px, below the screen
constexpr float DIALOG_SHOW_Y = -1020.0f;  // px
constexpr float DIALOG_UP_Y = -520.0f;     // px
// One MoveDialog call moves the dialog this far. From -1020 to -520 it takes seven calls (six
// reach -540, the seventh is clamped), and from -520 down to -2120 it takes twenty.
constexpr float DIALOG_STEP = 80.0f;       // px a frame
constexpr float DIALOG_PADDING = 10.0f;    // px
constexpr float DIALOG_MIN_HEIGHT = 33.86956f;

constexpr int TEXT_TIP_LINE_BASE = 403;
constexpr int TEXT_TIP_LAST_INDEX = 4;
constexpr float TEXT_TIP_RAISE = 1.3f * MathUtil::MULTCOUNT;  // px: 1.3 units
constexpr float TEXT_TIP_WIDTH_CHINESE = 27.0f;
constexpr float TEXT_TIP_WIDTH = 43.0f;
constexpr float TEXT_TIP_FADE_IN_DELAY = 0.2f;  // s

// Two invisible characters that indent a help pad's first line.
constexpr const char* HELP_PAD_INDENT = "<color=#FFFFFF00>sj</color>";
constexpr engine::Vector2 HELP_PAD_OFFSET{0.0f, 20.0f};  // px

constexpr float MASK_PAUSE_TIP = 0.5f;  // s at an "&"
constexpr float MASK_PAUSE = 1.2f;      // s
constexpr int MASK_SHOWN = 255;
// The MASK_STEP values are alpha added to one character in one call, up to 255. A step of 20 needs
// 13 calls for a character, 50 needs 6 and 178 needs 2.
constexpr int MASK_STEP_CHINESE_TALK = 20;
constexpr int MASK_STEP_CHINESE = 50;
constexpr int MASK_STEP = 178;
constexpr int FIRST_TALK_LINE = 179;
constexpr int LAST_TALK_LINE = 181;

const engine::Vector2 RIGHT{1.0f, 0.0f};
const engine::Vector2 LEFT{-1.0f, 0.0f};
const engine::Vector2 DOWN{0.0f, -1.0f};

// `text` is language line `index`; a line that is empty in this language matches nothing.
bool IsLine(const std::string& text, int index) {
    // The empty check matters because an untranslated entry would otherwise equal an empty text,
    // such as a dialogText that was not set yet, and trigger that line's special handling.
    const std::string line = GameString::GetString(index);
    return !line.empty() && text == line;
}

bool IsChinese() {
    return GameData::languageIndex == static_cast<int>(Language::Chinese);
}

bool IsTutorial(TutorialType type) {
    return TutorialState::IsInTutorialNow(type);
}

InputController* Input() {
    return InputController::GetInstance();
}

bool IsIgnoringAllInput() {
    const InputController* input = Input();
    return input && input->GetIsIngoreAllInput();
}

// The level flow shows the chapter board: input stays locked there, and the board's "touch to
// continue" prompt is a dialog that must come up all the same.
bool IsLevelFlowInCG() {
    GameController* controller = GameController::GetInstance();
    return controller && controller->IsInState(GameControllerStateCG::GetInstance());
}

void PlayTipSound() {
    AudioController::GetInstance()->Play(SoundType::tip);
}

engine::Vector2 CellCentre(int col, int row) {
    // The depth of the cell's position is dropped, as the arrows take flat positions.
    const engine::Vector3 pos = MathUtil::GetScreenPosByGirdPos(col, row);
    return {pos.x, pos.y};
}

// One new touch and no other, or Return, this frame.
bool IsAnswerInput() {
    // The touch must have begun in this frame, so a finger still held from speeding up the reveal
    // does not count as an answer.
    const bool isTouch = engine::Input::TouchCount() == 1 &&
                         engine::Input::GetTouch(0).phase == engine::TouchPhase::Began;
    return isTouch || engine::Input::GetKeyDown(engine::KeyCode::Return);
}

bool IsHoldingDown() {
    return engine::Input::TouchCount() > 0 || engine::Input::GetMouseButton(0);
}

// Wraps the characters in a white colour tag whose last two hex digits are the alpha: 178 is
// written as b2, 50 as 32. An empty run adds no tag at all.
void AppendGroup(std::string& out, const std::string& chars, int alpha) {
    if (chars.empty()) return;
    // Two digits and the terminator. The mask in the next line keeps the value to two digits, so
    // nothing is cut off.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(alpha & 0xff));
    out += "<color=#FFFFFF";
    out += hex;
    out += '>';
    out += chars;
    out += "</color>";
}

UIPageDetail* DetailPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<UIPageDetail>() : nullptr;
}

void ShowDetail(std::initializer_list<DetailType> types) {
    if (UIPageDetail* detail = DetailPage()) detail->ShowDetail(types);
}

// Returns the first live actor in the manager's list order, or null when none is live, so callers
// have to test the result.
Actor* FirstLive(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (ActorManager::IsLive(entry)) return entry.Get();
    }
    return nullptr;
}

template <class T>
bool IsShownSelf(const engine::Ref<T>& part) {
    // Tests the object's own switch and not its parents', unlike the ActiveInHierarchy test that
    // IsTipShowOver uses for the panel.
    return part && part->GetGameObject()->ActiveSelf();
}

engine::RectTransform* RectOf(engine::Component* part) {
    engine::GameObject* object = part ? part->GetGameObject() : nullptr;
    return object ? object->GetRectTransform() : nullptr;
}

// The rectangle of the tip panel's parent, which is what slides.
engine::RectTransform* ParentRectOf(const engine::Ref<engine::Image>& image) {
    engine::GameObject* parent = image ? image->GetGameObject()->GetParent() : nullptr;
    return parent ? parent->GetRectTransform() : nullptr;
}

// A text magnified with its picture is drawn at 1 / its own scale; it spans the picture.
void FitTextToPicture(engine::Text* text, const engine::RectTransform* picture) {
    engine::RectTransform* rect = RectOf(text);
    if (!rect || !picture) return;
    const engine::Vector3 scale = rect->GetLocalScale();
    const engine::Vector2 size = UIUtils::GetSize(picture);
    // Dividing by the scale makes up for the shrinking: a picture 43 wide and a text at scale 0.1
    // give the text a width of 430, which is drawn 43 wide. An axis with scale zero takes the
    // picture's size undivided.
    UIUtils::SetSize(rect, scale.x != 0.0f ? size.x / scale.x : size.x,
                     scale.y != 0.0f ? size.y / scale.y : size.y);
}

}  // namespace

// ---- tip panel ----

void UIPageScene::ShowTip(std::initializer_list<std::string> textTips) {
    // The queue is filled first and then passed on itself. The other overload recognises it by its
    // address and skips the copy.
    listTips.assign(textTips.begin(), textTips.end());
    ShowTip(listTips);
}

// Starts the first text of the queue: the panel jumps above the screen and slides down, input is
// locked and the reveal begins. CheckTip later takes the player's answer and works through the
// rest. An empty list changes nothing, so front() below has an element to read.
void UIPageScene::ShowTip(const std::vector<std::string>& textTips) {
    if (RunMode::isPlayingFromEditor || textTips.empty()) return;
    if (&textTips != &listTips) listTips = textTips;
    UIUtils::SetShown(imageTip, true);
    // This has to come before ShowTipSlow, which reads the text back from the panel to find its
    // language line.
    TextHelper::SetText(textTip.Get(), listTips.front());
    if (engine::RectTransform* rect = ParentRectOf(imageTip)) {
        UIUtils::SetPosition(rect, TIP_START);
        // The callback may run after this method has returned, so it keeps a Ref and tests it
        // instead of using the raw pointer.
        const engine::Ref<engine::RectTransform> target(rect);
        engine::Tweens::AnchorPosY(rect, TIP_SHOWN_Y, TIP_SLIDE_TIME).OnComplete([target] {
            if (target) engine::Tweens::Kill(target.Get());
        });
    }
    // The lock also tells HideTip(false) that a tip is up and has to slide out, and it makes
    // MoveDialog park the speech dialog while the tip is still high above the screen.
    if (InputController* input = Input()) input->SetIsIngoreAllInput(true);
    PlayTipSound();
    if (IsTutorial(TutorialType::EnterTheDoor)) {
        if (Player* player = GameController::GetCurPlayer()) player->TryIdle();
    }
    // The data panel makes way for the tip. The flag remembers that it was open, so that HideTip
    // brings it back and a panel that was closed stays closed.
    if (IsDataBGShowing()) {
        HideDataBG();
        isWillShowDataBG = true;
    }
    ShowTipSlow();
    if (IsLine(listTips.front(), LINE_TUTORIAL13)) EventHub::Raise(AnalyticsEvent{"Tutorial13"});
    if (IsLine(listTips.front(), LINE_TUTORIAL14)) EventHub::Raise(AnalyticsEvent{"Tutorial14"});
}

void UIPageScene::ShowTip(const std::string& tip) {
    if (RunMode::isPlayingFromEditor) return;
    // A slide that is still running would otherwise go on moving the panel after the new tip has
    // set its start position.
    if (engine::RectTransform* rect = ParentRectOf(imageTip)) engine::Tweens::Kill(rect);
    // The one text shows, but the queue stays empty: its answer runs the follow-ups.
    std::vector<std::string> one{tip};
    ShowTip(one);
    // Clearing has to wait until ShowTip has returned, since that call reads listTips.front().
    // With the queue empty, CheckTip finds no second text and goes to RunTipFollowUps.
    listTips.clear();
}

// Prepares the reveal of the text on the panel; CheckMaskText then advances it call by call. The
// text's language index is kept because the speed in Chinese depends on it.
void UIPageScene::ShowTipSlow() {
    const std::string text = textTip ? textTip->GetText() : listTips.front();
    textMaskShowing = textTip;
    indexOfMaskText = GameString::GetIndex(text);
    // A tip is a single line, so the count starts and ends at 1 and CheckMaskText gets the line
    // number as index + 1 - 1, the index itself.
    maskTextLength = 1;
    isMaskShowingTip = true;
    if (textTipTip) textTipTip->SetText(GameString::GetString(LINE_TOUCH_CONTINUE));
    // The prompt stays hidden until the last character is shown. CheckTip accepts an answer only
    // while it is visible, so a tip cannot be dismissed half revealed.
    UIUtils::SetShown(textTipTip, false);
    // A text that is no language line is revealed as it is.
    ShowMaskTextAnimation(indexOfMaskText >= 0 ? GameString::GetString(indexOfMaskText) : text, 1);
}

// With true the panel is switched off on the spot; with false it slides up and stays active. Both
// ways release the input lock and give back a data panel that was set aside for the tip.
void UIPageScene::HideTip(bool isSetActive) {
    if (isSetActive) {
        UIUtils::SetShown(imageTip, false);
        if (InputController* input = Input(); input && input->GetIsIngoreAllInput())
            input->SetIsIngoreAllInput(false);
    } else if (IsIgnoringAllInput()) {
        if (engine::RectTransform* rect = ParentRectOf(imageTip)) {
            // The old tween is stopped before the height is read, so the target is measured from
            // where the panel really stands: 380 becomes 880.
            engine::Tweens::Kill(rect);
            engine::Tweens::AnchorPosY(rect, UIUtils::GetPosition(rect).y + TIP_RISE,
                                       TIP_SLIDE_TIME);
        }
        Input()->SetIsIngoreAllInput(false);
        PlayTipSound();
    }
    if (isWillShowDataBG) {
        ShowDataBG();
        isWillShowDataBG = false;
    }
}

// True once the panel is active and has come below 385 px. While it slides in from 880 or out
// again it is higher, so CheckTip takes no answer then.
bool UIPageScene::IsTipShowOver() const {
    if (!imageTip || !imageTip->GetGameObject()->ActiveInHierarchy()) return false;
    const engine::RectTransform* rect = ParentRectOf(imageTip);
    return rect && UIUtils::GetPosition(rect).y < TIP_OVER_Y;
}

// Handles the player's answer to a tip that has arrived, then moves the dialog. It is meant to run
// once a frame, as both the key press test and the dialog's step count in frames.
void UIPageScene::CheckTip() {
    if (IsTipShowOver()) {
        // The data panel may have been opened after the tip came up, so it is set aside here as
        // well as in ShowTip.
        if (IsDataBGShowing()) {
            HideDataBG();
            isWillShowDataBG = true;
        }
        if (IsAnswerInput() && IsShownSelf(textTipTip)) {
            HideTip(false);
            // With two or more texts the answered one is dropped and the next shown. A queue of
            // one, or the empty queue left by the single-text overload, means that this was the
            // last answer.
            if (listTips.size() > 1) {
                listTips.erase(listTips.begin());
                ShowTip(listTips);
                // These events mark that a further text of the tutorial was reached; the ones for
                // its end are raised in RunTipFollowUps.
                if (IsTutorial(TutorialType::Home_Move))
                    EventHub::Raise(AnalyticsEvent{"Tutorial4"});
                if (IsTutorial(TutorialType::Stroy_1))
                    EventHub::Raise(AnalyticsEvent{"Tutorial10"});
                if (IsTutorial(TutorialType::Stroy_3) && !IsInHomeInside())
                    EventHub::Raise(AnalyticsEvent{"Tutorial19"});
                if (IsTutorial(TutorialType::Stroy_4))
                    EventHub::Raise(AnalyticsEvent{"Tutorial22"});
                if (IsTutorial(TutorialType::EnterTheDoor))
                    EventHub::Raise(AnalyticsEvent{"Tutorial24"});
                if (IsTutorial(TutorialType::PutMemory))
                    EventHub::Raise(AnalyticsEvent{"Tutorial31"});
                if (IsTutorial(TutorialType::PutMemory_2))
                    EventHub::Raise(AnalyticsEvent{"Tutorial34"});
            } else if (!RunTipFollowUps()) {
                // A scene is being loaded, so the dialog is not moved any more.
                return;
            }
        }
    }
    MoveDialog();
}

// Runs what the current tutorial does after its last tip: arrows, locks, details, events. The
// tests are separate and ask the tutorial state anew, so a change made by an event raised further
// up is seen by the tests below it. Returns false just when a scene load was started, which tells
// CheckTip to stop.
bool UIPageScene::RunTipFollowUps() {
    if (IsTutorial(TutorialType::Home_Eagle)) ShowDetail({DetailType::eagle});
    if (IsTutorial(TutorialType::Stroy_3) && !IsInHomeInside()) {
        EventHub::Raise(TutorialTried{TutorialType::Home_Eagle_2});
        EventHub::Raise(AnalyticsEvent{"Tutorial20"});
    }
    if (IsTutorial(TutorialType::Home_Eagle_2)) {
        // Without a live marker there is nothing to hide, and the event is not raised with a null
        // actor.
        if (Actor* marker = FirstLive(AbilityType::HOMEFINDYOURSELF))
            EventHub::Raise(FindYourSelfHideEvent{marker});
    }
    if (IsTutorial(TutorialType::Home_Move)) {
        EventHub::Raise(TutorialAwakeDue{2.0f});
        EventHub::Raise(AnalyticsEvent{"Tutorial5"});
    }
    if (IsTutorial(TutorialType::Stroy_5)) EventHub::Raise(StoryFiveEndedEvent{});
    if (IsTutorial(TutorialType::Stroy_4)) EventHub::Raise(AnalyticsEvent{"Tutorial23"});
    if (IsTutorial(TutorialType::PutMemory)) EventHub::Raise(AnalyticsEvent{"Tutorial32"});
    if (IsTutorial(TutorialType::PutMemory_2)) {
        bool isBoxPastColumn17 = false;
        for (const engine::Ref<Actor>& box :
             ActorManager::GetInstance()->GetAbilityActors(AbilityType::PUSHABLE)) {
            // The comparison is strict: a box in column 17 does not count, one in column 18 does.
            // One such box is enough to leave out the arrows that show the way for pushing.
            if (ActorManager::IsLive(box) && MathUtil::GetGirdByImage(box->GetImage()).x > 17.0f)
                isBoxPastColumn17 = true;
        }
        if (!isBoxPastColumn17) {
            ShowTutorialUnLockAll();
            // The three lists belong together by position: shown or not, place, direction. The
            // third arrow is off here, so its place and direction merely fill the slot.
            ShowTutorialArrow({true, true, false},
                              {CellCentre(16, 8), CellCentre(18, 5), CellCentre(16, 8)},
                              {RIGHT, DOWN, RIGHT});
        }
        ShowDetail({DetailType::memory_outside});
        int shownPoints = 0;
        int points = 0;
        for (const engine::Ref<Actor>& point :
             ActorManager::GetInstance()->GetAbilityActors(AbilityType::MEMORYPOINT)) {
            if (!ActorManager::IsLive(point)) continue;
            ++points;
            if (point->IsShowingGameObject()) ++shownPoints;
        }
        Actor* portal = FirstLive(AbilityType::PORTAL);
        // The arrow over the portal appears when the level has exactly two live memory points and
        // both are showing. One point still hidden, or no live portal, leaves it out.
        if (points == 2 && shownPoints == 2 && portal) {
            // The column comes from the portal itself and the height from row 6 of the grid, so
            // the arrow follows a portal that stands elsewhere in the level.
            const engine::Vector2 at{UIUtils::GetPosition(portal->GetRectTransform()).x,
                                     CellCentre(21, 6).y};
            ShowTutorialArrow({true, false, false}, {at, at, at}, {DOWN, DOWN, RIGHT});
        }
        EventHub::Raise(AnalyticsEvent{"Tutorial35"});
        EventHub::Raise(AnalyticsEvent{"Tutorial37"});
    }
    if (IsTutorial(TutorialType::EagleBack)) {
        Actor* exit = FirstLive(AbilityType::SUCCESSPOINT);
        auto* point = exit ? exit->GetAbility<SuccessPoint>(AbilityType::SUCCESSPOINT) : nullptr;
        // An exit that is ready finishes the level now; one that is not gets the detail on
        // pickable things instead. With no live exit neither happens.
        if (point && point->IsWillSuccess())
            point->OnSuccess();
        else if (point)
            ShowDetail({DetailType::pickable});
    }
    if (IsTutorial(TutorialType::Home_SecondJump)) {
        // Set before the load is requested. The return below skips the remaining follow-ups, which
        // would act on the level being left.
        isLoadingScene = true;
        SceneHelper::LoadScene(SceneHelper::SCENE_WORLD);
        EventHub::Raise(AnalyticsEvent{"Tutorial8"});
        return false;
    }
    if (IsTutorial(TutorialType::EnterTheDoor)) {
        ShowTutorialArrow({true, true, false},
                          {CellCentre(8, 4), CellCentre(12, 5), CellCentre(8, 4)},
                          {RIGHT, DOWN, RIGHT});
        ShowTutorialUnLockAll();
        // The lock positions are passed as plain number pairs, while the arrows above go through
        // CellCentre first.
        ShowTutorialLock({true, true, false}, {{14.0f, 7.0f}, {17.0f, 8.0f}, {14.0f, 7.0f}});
        EventHub::Raise(AnalyticsEvent{"Tutorial25"});
    }
    if (IsTutorial(TutorialType::GetPiece)) {
        ShowTutorialArrow({true, true, false},
                          {CellCentre(15, 8), CellCentre(18, 7), CellCentre(15, 8)},
                          {DOWN, LEFT, RIGHT});
        ShowDetail({DetailType::memory_inside, DetailType::pushable});
    }
    if (IsTutorial(TutorialType::Stroy_1)) {
        const engine::Vector2 at = CellCentre(27, 8);
        ShowTutorialArrow({true, false, false}, {at, at, at}, {RIGHT, LEFT, RIGHT});
        EventHub::Raise(AnalyticsEvent{"Tutorial11"});
    }
    if (isWillShowDataBG) {
        ShowDataBG();
        isWillShowDataBG = false;
    }
    return true;
}

// ---- the letter-by-letter reveal ----

void UIPageScene::ShowMaskTextAnimation(const std::string& line, int n) {
    // The line is split into characters with one alpha level each, starting at 0. The two lists
    // must keep the same length, as CheckMaskText uses one index for both.
    alphaMaskStrings = StringHelper::SpiltEachCharToString(line);
    alphaMaskText.emplace(alphaMaskStrings.size(), 0);
    if (textMaskShowing) {
        // The text as a whole is opaque, because the fading is done by the alpha in the colour
        // tags. Its old content is emptied so that it does not stand there until the first step.
        UIUtils::SetAlpha(textMaskShowing.Get(), 1.0f);
        textMaskShowing->SetText(std::string());
    }
    // Counts lines from 1 on from indexOfMaskText; CheckMaskText uses it to find out which
    // language line is being revealed.
    curMaskTextIndex = n;
}

// One call is one step: it finds the first character that is not fully shown, raises its alpha and
// rebuilds the whole tagged text. Pauses are counted down by the fixed time step, so the method
// has to be called once per fixed update. Before ShowMaskTextAnimation has run there are no levels
// and it does nothing.
void UIPageScene::CheckMaskText(engine::Text* text) {
    if (!alphaMaskText || !text) return;
    std::vector<int>& levels = *alphaMaskText;
    const auto next =
        std::find_if(levels.begin(), levels.end(), [](int level) { return level < MASK_SHOWN; });
    if (next == levels.end()) {
        // A finished tip keeps its levels, so later calls end here again and just keep the prompt
        // visible. Other texts go on through FinishMaskLine.
        if (isMaskShowingTip) {
            UIUtils::SetShown(textTipTip, true);
            return;
        }
        FinishMaskLine(text);
        return;
    }
    const size_t i = static_cast<size_t>(next - levels.begin());
    std::string& character = alphaMaskStrings[i];
    const float fixedStep = TimeHelper::GetFixedDeltaTime();
    // The marker is emptied but its level stays 0, so the next calls find it again and wait below.
    // This call's own step is taken off at once: with a step of 0.02 s a tip's 0.5 s leaves 0.48 s
    // to count down.
    if (character == "&") {
        character.clear();
        timeStopAtMaskTextThis = (isMaskShowingTip ? MASK_PAUSE_TIP : MASK_PAUSE) - fixedStep;
        return;
    }
    if (timeStopAtMaskTextThis > 0.0f) {
        timeStopAtMaskTextThis -= fixedStep;
        return;
    }
    int step = MASK_STEP;
    // Blanks and used-up pause markers have nothing to fade, so they are completed in one call.
    if (character.empty() || character == " ") {
        step = MASK_SHOWN;
    } else if (isMaskShowingTip && IsHoldingDown()) {
        // Holding a finger or the mouse button speeds a tip up to one character per call. Pauses
        // are still waited for, since they return further up.
        step = MASK_SHOWN;
    } else if (IsChinese()) {
        // The first line is number 1, hence the minus one: a talk that starts at 179 and is at its
        // third line gives 179 + 3 - 1 = 181, which still gets the slow step.
        const int line = indexOfMaskText + curMaskTextIndex - 1;
        step = line >= FIRST_TALK_LINE && line <= LAST_TALK_LINE ? MASK_STEP_CHINESE_TALK
                                                                 : MASK_STEP_CHINESE;
    }
    // The cap is needed as the steps do not divide 255: 178 + 178 would be 356. A level above 255
    // would also break the two-digit alpha.
    levels[i] = std::min(MASK_SHOWN, levels[i] + step);

    // Shown, appearing and hidden characters in three colour runs: the hidden ones keep their
    // place, so the line never moves while it is revealed.
    std::string shown, appearing, hidden;
    int appearingAlpha = 0;
    for (size_t j = 0; j < levels.size(); ++j) {
        // A pause marker not yet reached still holds its character; leaving it out keeps the sign
        // from being laid out with the text.
        if (alphaMaskStrings[j] == "&") continue;
        if (levels[j] >= MASK_SHOWN) {
            shown += alphaMaskStrings[j];
        } else if (levels[j] > 0) {
            appearing += alphaMaskStrings[j];
            // One value is enough for the run: a character is raised only when those before it are
            // complete, so at most one is partly shown. For "abc" with levels 255, 178 and 0 the
            // runs get the alphas ff, b2 and 00.
            appearingAlpha = levels[j];
        } else {
            hidden += alphaMaskStrings[j];
        }
    }
    stringBuilder.clear();
    AppendGroup(stringBuilder, shown, MASK_SHOWN);
    AppendGroup(stringBuilder, appearing, appearingAlpha);
    AppendGroup(stringBuilder, hidden, 0);
    TextHelper::SetText(text, stringBuilder);
}

// ---- speech dialog ----

void UIPageScene::ShowDialog(const std::string& text) {
    if (RunMode::isPlayingFromEditor) return;
    const bool isTransient = IsLine(text, LINE_TRANSIENT);
    // The pending timer is the sign that the transient line is up. ResumeDialogText calls back
    // into this method, and its text gets through because the timer is no longer pending by then.
    if (IsInvoking("ResumeDialogText")) {
        // The transient line holds the dialog; a later text waits for it to end.
        if (!isTransient) temDialogStr = text;
        return;
    }
    if (isTransient) {
        // A dialog that showed nothing gets nothing back.
        temDialogStr = isShowDialogText ? dialogText : std::string();
        Invoke("ResumeDialogText", TRANSIENT_TIME, [this] { ResumeDialogText(); });
    }
    // The state is set before the picture is tested, so ShowRestartDialog can rely on dialogText
    // even on a page without a dialog picture.
    dialogText = text;
    isShowDialogText = true;
    if (!imageDialog) return;
    UIUtils::SetShown(imageDialog, true);
    engine::RectTransform* rect = imageDialog->GetGameObject()->GetRectTransform();
    // The dialog starts part of the way up, not at the parking height, and MoveDialog covers the
    // last 500 px.
    UIUtils::SetPosition(rect, 0.0f, DIALOG_SHOW_Y);
    if (textDialog) {
        TextHelper::SetText(textDialog.Get(), text);
        // The text has to be set first, as its preferred height depends on it. A preferred height
        // of 40 gives a box of 50; one of 20 gives 30, which is raised to the minimum of about
        // 33.87.
        const float height =
            std::max(textDialog->GetPreferredHeight() + DIALOG_PADDING, DIALOG_MIN_HEIGHT);
        UIUtils::SetSize(rect, UIUtils::GetSize(rect).x, height);
        UIUtils::SetAlpha(textDialog.Get(), 1.0f);
    }
    UIUtils::SetAlpha(imageDialog.Get(), 1.0f);
}

// Ends the transient line. An empty stored text means that no dialog was showing before and none
// was asked for since, so the dialog sinks away.
void UIPageScene::ResumeDialogText() {
    if (temDialogStr.empty()) {
        HideDialog(true);
        return;
    }
    ShowDialog(temDialogStr);
}

void UIPageScene::HideDialog(bool isFade) {
    // With isFade the picture stays active and MoveDialog lowers it step by step because this flag
    // is down. Without it the picture is switched off at once.
    isShowDialogText = false;
    if (!isFade) UIUtils::SetShown(imageDialog, false);
}

void UIPageScene::ShowRestartDialog() {
    // Repeated calls stop here. Going on would send ShowDialog through its start height again and
    // make the dialog jump.
    if (IsLine(dialogText, LINE_RESTART)) return;
    ShowDialog(GameString::GetString(LINE_RESTART));
    if (InputController* input = Input()) input->SetIsQuickReplayAvailable(true);
}

// Moves the dialog by one step, up while it has a text and down otherwise. A low tip or locked
// input sends it straight to the parking height, without steps.
void UIPageScene::MoveDialog() {
    engine::RectTransform* rect = RectOf(imageDialog.Get());
    if (!rect) return;
    const engine::RectTransform* tipRect = ParentRectOf(imageTip);
    // A tip that slides away has already released the input, so its height keeps the dialog parked
    // until the panel has passed 500 px. tipRect is null when imageTip is, which makes the use of
    // imageTip here valid.
    const bool isTipLow = tipRect && imageTip->GetGameObject()->ActiveInHierarchy() &&
                          UIUtils::GetPosition(tipRect).y < TIP_LOW_Y;
    if (isTipLow || (IsIgnoringAllInput() && !IsLevelFlowInCG())) {
        UIUtils::SetPosition(rect, 0.0f, DIALOG_PARK_Y);
        return;
    }
    const float y = UIUtils::GetPosition(rect).y;
    if (!isShowDialogText) {
        UIUtils::SetPosition(rect, 0.0f, std::max(y - DIALOG_STEP, DIALOG_PARK_Y));
        return;
    }
    UIUtils::SetPosition(rect, 0.0f, std::min(y + DIALOG_STEP, DIALOG_UP_Y));
    // Raised on each call while a text is up, also after the dialog has reached its top position,
    // so handlers must cope with repeats.
    EventHub::Raise(TutorialDialogUp{textDialog.Get()});
}

// ---- text tip over the player ----

void UIPageScene::PlaceTextTip() {
    Player* player = GameController::GetCurPlayer();
    engine::Transform* tip = imageTipForLevel1 ? imageTipForLevel1->GetTransform() : nullptr;
    if (!player || !tip) return;
    const engine::Vector2 at = UIUtils::GetWorldPosition(player->GetTransform());
    UIUtils::SetWorldPosition(tip, {at.x, at.y + TEXT_TIP_RAISE});
}

void UIPageScene::ShowTextTip(int posIndex) {
    // Placed before the early return, so the tip keeps following the player on calls that change
    // nothing else.
    PlaceTextTip();
    // Nothing to do when this text is already visible, when the tip was hidden for good
    // (curPosIndex is -1), or when the current text is asked for before one was chosen.
    if ((posIndex == curPosIndex && !isTextHided) || curPosIndex == -1 ||
        (curPosIndex == 0 && posIndex == -1))
        return;
    isTextTipShown = true;
    UIUtils::SetShown(imageTipForLevel1, true);
    if (engine::RectTransform* rect = RectOf(imageTipForLevel1.Get())) {
        UIUtils::SetSize(rect, IsChinese() ? TEXT_TIP_WIDTH_CHINESE : TEXT_TIP_WIDTH,
                         UIUtils::GetSize(rect).y);
        FitTextToPicture(textTipForLevel1.Get(), rect);
    }
    const auto fadeIn = [this](bool isFresh) {
        if (textTipForLevel1) UIUtils::SetAlpha(textTipForLevel1.Get(), 0.0f);
        // A new text restarts the delay, so it stays transparent for the full 0.2 s even if the
        // last text's timer was about to fire.
        if (isFresh) CancelInvoke("TextTipAlphaSet1");
        // Asked every frame while hidden: the first call's time counts.
        if (!IsInvoking("TextTipAlphaSet1"))
            Invoke("TextTipAlphaSet1", TEXT_TIP_FADE_IN_DELAY, [this] { TextTipAlphaSet1(); });
    };
    const auto setLine = [this](int index) {
        if (textTipForLevel1)
            textTipForLevel1->SetText(GameString::GetString(TEXT_TIP_LINE_BASE + index));
    };
    // Indices outside 1 to 4 have no line in the table and leave the text and curPosIndex as they
    // are.
    if (posIndex >= 1 && posIndex <= TEXT_TIP_LAST_INDEX && posIndex != curPosIndex) {
        setLine(posIndex);
        curPosIndex = posIndex;
        fadeIn(true);
    } else if (posIndex == -1) {
        if (curPosIndex >= 1 && curPosIndex <= TEXT_TIP_LAST_INDEX) setLine(curPosIndex);
        if (isTextHided) fadeIn(false);
    }
    // For a text set just above, its timer is already pending and this starts no second one. It
    // matters when the same index is asked for again after HideTextTip.
    if (isTextHided) fadeIn(false);
}

void UIPageScene::TextTipAlphaSet1() {
    // Cleared only when the text becomes visible. From then on a repeated ShowTextTip with the
    // same index returns early.
    isTextHided = false;
    if (textTipForLevel1) UIUtils::SetAlpha(textTipForLevel1.Get(), 1.0f);
}

void UIPageScene::HideTextTip(bool hidefoever) {
    // With curPosIndex at -1 ShowTextTip returns early for any index, and in the code here nothing
    // sets it back.
    if (hidefoever) curPosIndex = -1;
    isTextHided = true;
    isTextTipShown = false;
    UIUtils::SetShown(imageTipForLevel1, false);
}

int UIPageScene::GetTextTipIndex() const {
    // Gives -1 both for a hidden tip and for index 0, where no text was chosen yet.
    return isTextTipShown && curPosIndex > 0 ? curPosIndex : -1;
}

// ---- help pad ----

void UIPageScene::ShowTipHelpPad(Actor* tipTrigger, int helpTextIndex, bool isInside) {
    if (!imageTipHelpPad) return;
    imageTipHelpPad->SetSprite(AtlasHelper::GetInstance()->GetSprite(
        AtlasTpye::SCENE, isInside ? "help_text_b" : "help_text_a"));
    const int mapID = GetCurMapID();
    const std::vector<HelpTipText>& rows = ItemsData::HelpTipTexts();
    const auto row = std::find_if(rows.begin(), rows.end(),
                                  [mapID](const HelpTipText& r) { return r.level == mapID; });
    // Level data may name a text, or a language, the row lacks: no pad then (not a stale one).
    const int index = helpTextIndex == 0 ? 0 : helpTextIndex - 1;
    const int language = GameData::languageIndex;
    // The order of the tests counts: the row is read only after it was found, and the numbers are
    // cast to size_t only after they proved not negative.
    const bool isKnown =
        row != rows.end() && tipTrigger && index >= 0 &&
        static_cast<size_t>(index) < row->textIndex.size() &&
        static_cast<size_t>(index) < row->padSizes.size() && language >= 0 &&
        static_cast<size_t>(language) < row->padSizes[static_cast<size_t>(index)].size();
    if (!isKnown) {
        UIUtils::SetShown(imageTipHelpPad, false);
        return;
    }
    const size_t entry = static_cast<size_t>(index);
    if (textTiphelp) {
        if (std::shared_ptr<engine::Font> font = FontHelper::GetInstance()->GetChineseFont())
            textTiphelp->SetFont(std::move(font));
        textTiphelp->SetText(HELP_PAD_INDENT + GameString::GetString(row->textIndex[entry]));
    }
    engine::Transform* pad = imageTipHelpPad->GetTransform();
    // The pad is first hung on the trigger so that the offset below is measured from it. It moves
    // under the common part afterwards; done the other way round, the offset would be measured
    // from the common part.
    UIUtils::SetParent(pad, tipTrigger->GetTransform(), false);
    pad->SetLocalScale({1.0f, 1.0f, 1.0f});
    engine::RectTransform* rect = imageTipHelpPad->GetGameObject()->GetRectTransform();
    UIUtils::SetSize(rect, row->padSizes[entry][static_cast<size_t>(language)]);
    FitTextToPicture(textTiphelp.Get(), rect);
    UIUtils::SetPosition(rect, HELP_PAD_OFFSET);
    if (uICommonPart) {
        UIUtils::SetParent(pad, uICommonPart.Get(), true);
        // As the last sibling the pad is drawn over the other children of the common part.
        pad->SetAsLastSibling();
    }
    UIUtils::SetShown(imageTipHelpPad, true);
}

void UIPageScene::HideTipHelpPad() {
    UIUtils::SetShown(imageTipHelpPad, false);
}

}  // namespace twofold
