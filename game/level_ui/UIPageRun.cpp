/*
 * Drives the waiting screen between levels, one step per Tick. InitPage collects the parts, starts
 * the runner's animation and loads the tip for the current level; each Tick then moves the runner,
 * reveals a little more of the tip and, once TIME_WAIT has passed, watches for input. The first
 * input latches isClicked, the mask darkens over the following ticks, and isLoaded makes sure that
 * the next scene is requested once. The tip lives in two parallel vectors, one of letters and one
 * of their alphas, which SetTip must always fill together.
 */
#include "game/level_ui/UIPageRun.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/content/WorldLevel.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/FrameAnimation.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr int FULL_ALPHA = 255;
// Alpha added per call to the letter being revealed. From 0 to 255 a space takes one call, a
// Chinese character three (100, 200, 255) and any other letter two (178, 255).
constexpr int SPACE_STEP = 255;
constexpr int CHINESE_STEP = 100;
constexpr int LETTER_STEP = 178;
constexpr int CHINESE_LANGUAGE = 1;
constexpr int TEXT_CONTINUE = 85;
constexpr float PLAYER_START_X = -960.0f;  // px
constexpr float PLAYER_STEP = 8.0f;        // px per frame
constexpr float MASK_STEP = 0.05f;
// Below 1 on purpose of the comparison in Tick: at 0.05 per tick the load starts after about 19
// ticks, while the mask is still finishing its fade.
constexpr float MASK_LOAD_ALPHA = 0.9f;
constexpr float LOADING_Y = -400.0f;  // px, the prompt below the tip

// Cuts a UTF-8 string into whole characters, so that colour tags are never placed inside a
// multi-byte one. The lead byte gives the length: 0x41 starts one byte, 0xC3 two, 0xE4 three, 0xF0
// four. A stray continuation byte (0x80 to 0xBF) becomes an entry of its own.
std::vector<std::string> SplitLetters(const std::string& text) {
    std::vector<std::string> letters;
    for (size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        size_t length = 1;
        if (lead >= 0xF0)
            length = 4;
        else if (lead >= 0xE0)
            length = 3;
        else if (lead >= 0xC0)
            length = 2;
        // A character cut off at the end of the text is shortened to the bytes that are left, so i
        // never passes the end.
        length = std::min(length, text.size() - i);
        letters.push_back(text.substr(i, length));
        i += length;
    }
    return letters;
}

// Wraps a run in one white colour tag whose last two hex digits are the alpha: 178 gives
// "#FFFFFFb2". An empty run adds nothing, which avoids empty tag pairs.
void AppendRun(std::string& out, const std::string& run, int alpha) {
    if (run.empty()) return;
    // Room for two hex digits and the terminator; the mask to 0xFF below keeps the number from
    // needing more.
    char hex[3];
    std::snprintf(hex, sizeof hex, "%02x", static_cast<unsigned>(alpha) & 0xFFu);
    out += "<color=#FFFFFF";
    out += hex;
    out += ">";
    out += run;
    out += "</color>";
}

// A finger went down this frame; one held since the waiting time does not count.
bool IsTouchBegan() {
    for (int i = 0; i < engine::Input::TouchCount(); ++i)
        if (engine::Input::GetTouch(i).phase == engine::TouchPhase::Began) return true;
    return false;
}

template <class T>
T* FindPart(engine::GameObject* root, std::string_view name) {
    engine::GameObject* child = root ? root->FindChild(name) : nullptr;
    return child ? child->GetComponent<T>() : nullptr;
}

}  // namespace

// The child names used here are the ones InitPage searches for, so renaming one in only one place
// leaves that part null.
void UIPageRun::BuildScene(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject* root = engine::GameObject::CreateUI("UIPageRun");
    root->AddComponent<engine::Canvas>();
    engine::GameObject::CreateUI("ImagePlayer", root)->AddComponent<engine::Image>();
    auto* tip = engine::GameObject::CreateUI("TextTip", root)->AddComponent<engine::Text>();
    tip->SetAlignment(engine::TextAnchor::MiddleCenter);
    auto* loading = engine::GameObject::CreateUI("TextLoading", root)->AddComponent<engine::Text>();
    loading->SetAlignment(engine::TextAnchor::MiddleCenter);
    loading->GetGameObject()->GetRectTransform()->SetAnchoredPosition({0.0f, LOADING_Y});
    engine::GameObject* maskObject = UIUtils::CreateStretched("ImageMask", root);
    // Clear means the mask starts at alpha 0, the value from which Tick fades it in.
    maskObject->AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
    root->AddComponent<UIPageRun>();
}

void UIPageRun::SetParts(engine::Image* player, engine::Image* mask, engine::Text* tip,
                         engine::Text* loading) {
    imagePlayer = player;
    imageMask = mask;
    textTip = tip;
    textLoading = loading;
}

void UIPageRun::SetTip(const std::string& tip) {
    // Both vectors get the same length here; CheckMaskText uses one index for both.
    alphaMaskStrings = SplitLetters(tip);
    alphaMaskText.assign(alphaMaskStrings.size(), 0);
}

void UIPageRun::InitPage() {
    UIPage::InitPage();
    engine::GameObject* root = GetGameObject();
    // Only parts not already supplied through SetParts are searched for. Whatever stays null is
    // skipped by the later code.
    if (!imagePlayer) imagePlayer = FindPart<engine::Image>(root, "ImagePlayer");
    if (!imageMask) imageMask = FindPart<engine::Image>(root, "ImageMask");
    if (!textTip) textTip = FindPart<engine::Text>(root, "TextTip");
    if (!textLoading) textLoading = FindPart<engine::Text>(root, "TextLoading");
    if (engine::Image* player = imagePlayer.Get()) {
        if (auto* rect = player->GetGameObject()->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition({PLAYER_START_X * MathUtil::GetScreenRatio(), 0.0f});
        // The animation is an ability of an Actor, so one is added if the picture has none yet.
        Actor* actor = player->GetGameObject()->GetComponent<Actor>();
        if (!actor) actor = player->GetGameObject()->AddComponent<Actor>();
        if (auto* animation = actor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
            animation->PlayLoopAnimation();
    }
    // Blanks the text until the first CheckMaskText writes the tip, still almost entirely
    // transparent.
    if (engine::Text* tip = textTip.Get()) tip->SetText("");
    isClicked = false;
    isLoaded = false;
    // Loading tips are consecutive language lines, one per level: the start index plus the current
    // level number picks the line.
    SetTip(GameString::GetString(GameString::GetLoadingTipStartIndex() +
                                 WorldLevel::GetWorldCurLevel()));
}

void UIPageRun::Tick() {
    timePassed += TimeHelper::GetDeltaTime();
    if (engine::Image* player = imagePlayer.Get()) {
        if (auto* rect = player->GetGameObject()->GetComponent<engine::RectTransform>()) {
            engine::Vector2 pos = rect->GetAnchoredPosition();
            pos.x += PLAYER_STEP * MathUtil::GetRealScreenRatio();
            rect->SetAnchoredPosition(pos);
        }
    }
    CheckMaskText();
    // Up to and including 4 s the tick ends here, so earlier input is not remembered.
    if (timePassed <= TIME_WAIT) return;
    if (engine::Text* loading = textLoading.Get())
        loading->SetText(GameString::GetString(TEXT_CONTINUE));
    // One press is enough: isClicked stays set and the fade continues without the finger being
    // held.
    if (engine::Input::GetKeyDown(engine::KeyCode::Return) || IsTouchBegan() ||
        engine::Input::GetMouseButtonDown(0))
        isClicked = true;
    engine::Image* mask = imageMask.Get();
    // The mask's alpha triggers the load, so without a mask the next scene is never requested.
    if (!mask) return;
    if (isClicked) mask->SetAlpha(std::min(1.0f, mask->GetAlpha() + MASK_STEP));
    // The mask stays above the threshold on later ticks; isLoaded keeps them from starting the
    // load again.
    if (mask->GetAlpha() > MASK_LOAD_ALPHA && !isLoaded) {
        isLoaded = true;
        // UIPageScene::OnLevelShown reads this flag and shows the home page on the home map only
        // while it is false.
        UIPageScene::IsBornEaglePos = false;
        int next = SceneHelper::GetNextSceneID();
        // Nothing recorded the next scene: a run page always leads into a level.
        if (next < 0) next = SceneHelper::SCENE_GAME;
        engine::Engine::Current().Scenes().LoadSceneAsync(next);
    }
}

// Called once per Tick and advances one letter at most, so the speed of the reveal follows the
// frame rate. Letters are finished strictly from left to right.
void UIPageRun::CheckMaskText() {
    engine::Text* tip = textTip.Get();
    if (alphaMaskText.empty() || !tip) return;
    const auto letter = std::find_if(alphaMaskText.begin(), alphaMaskText.end(),
                                     [](int alpha) { return alpha <= FULL_ALPHA - 1; });
    // Every letter is opaque: the text is already complete and is not rebuilt again.
    if (letter == alphaMaskText.end()) return;
    const std::string& text = alphaMaskStrings[static_cast<size_t>(letter - alphaMaskText.begin())];
    int step = LETTER_STEP;
    if (text.empty() || text == " ")
        step = SPACE_STEP;
    else if (GameData::languageIndex == CHINESE_LANGUAGE)
        step = CHINESE_STEP;
    *letter = std::min(FULL_ALPHA, *letter + step);

    // Since letters finish in order, the tip is always an opaque start, at most one half-shown
    // letter and a transparent rest, so three runs are enough. For "ABC" after three calls the
    // alphas are 255, 178, 0: A is full, B partial, C hidden.
    std::string full;
    std::string partial;
    std::string hidden;
    int partialAlpha = 0;
    for (size_t i = 0; i < alphaMaskText.size(); ++i) {
        // An "&" is left out of the output but still has its own alpha to fill, so it works as a
        // short pause in the reveal.
        if (alphaMaskStrings[i] == "&") continue;
        const int alpha = alphaMaskText[i];
        if (alpha >= FULL_ALPHA) {
            full += alphaMaskStrings[i];
        } else if (alpha > 0) {
            if (partial.empty()) partialAlpha = alpha;
            partial += alphaMaskStrings[i];
        } else {
            hidden += alphaMaskStrings[i];
        }
    }
    stringBuilder.clear();
    AppendRun(stringBuilder, full, FULL_ALPHA);
    AppendRun(stringBuilder, partial, partialAlpha);
    // The transparent rest is written too, so the text holds the whole tip from the first call on
    // and only its colours change.
    AppendRun(stringBuilder, hidden, 0);
    tip->SetText(stringBuilder);
}

}  // namespace twofold
