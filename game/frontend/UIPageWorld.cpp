/*
 * Runs the world map page, where one shared level index drives the stage pads, the map pan, the
 * backdrop and the level list. GameData::isForbidAutoEnterLevel picks the mode: when false, Tick
 * counts time and enters the current level unasked; when true, the rows stay visible and scrolling
 * or keys change the index. Both modes lead to SelectLevel, which stores the next map and scene,
 * sets isSelectedLevel to lock out further choices and starts the eagle's flight.
 * OnFlyAnimationEnd runs when the flight is over and reads those stored IDs to load.
 */
#include "game/frontend/UIPageWorld.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_set>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/content/PlatformHelper.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/TimeHelper.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/Level.h"
#include "game/frontend/LevelNotInBuild.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/AudioController.h"
#include "game/look/MaterialHelper.h"
#include "game/online/GAHelper.h"
#include "game/player/CameraConreoller.h"
#include "game/ui/MyButton.h"

namespace twofold {

namespace {

constexpr int LEVEL_COUNT = GameData::STORY_LEVEL_COUNT;
// The town, chosen while the home tutorial's second jump runs.
constexpr int TOWN_INDEX = 33;
constexpr std::string_view ROW_PREFIX = "ImageLevelBG";
// Rows of the list: the first row's y, the row pitch, and the list's half height.
constexpr float ROW_TOP_Y = 2100.0f;
constexpr float ROW_HEIGHT = 135.0f;
// Shifts the content's y to the middle of the list: content at 0 gives 540, which at a pitch of
// 135 is row index 4.
constexpr float LIST_HALF_HEIGHT = 540.0f;
constexpr float ROW_OFF_X = 200.0f;
constexpr float LIST_TWEEN = 0.5f;
constexpr float MAP_TWEEN = 1.0f;
// The map's pads are drawn at this scale inside their container.
constexpr float MAP_SCALE = 4.0f;
constexpr float FLY_PAUSE = 0.5f;
constexpr float FLY_END_EXTRA = 1.0f;
constexpr float MASK_START = 2.0f;
constexpr float MASK_SPEED = 2.0f;
constexpr engine::Color CAMERA_COLOR{0.3882353f, 0.6745098f, 1.0f, 1.0f};

// The whole of `text` as a decimal integer, or nothing.
std::optional<int> ParseRow(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // from_chars stops at the first character it cannot use, so stop must reach the end: "12"
    // gives 12, while "12a", an empty text or a number too big for int give nothing. A minus sign
    // is accepted, so the caller still has to check the range.
    if (text.empty() || error != std::errc() || stop != end) return std::nullopt;
    return value;
}

template <typename T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    // An index outside the list gives null, so callers need a single test for a list wired too
    // short and for an empty entry.
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<size_t>(index)].Get();
}

void PlayButtonSound() {
    AudioController::GetInstance()->Play(SoundType::button);
}

bool IsKeyDown(int first, int second) {
    return engine::Input::GetKeyDown(first) || engine::Input::GetKeyDown(second);
}

bool IsKey(int first, int second) {
    return engine::Input::GetKey(first) || engine::Input::GetKey(second);
}

// Counts on from A, which relies on the engine numbering its letter keys alphabetically: W is A +
// 22 and S is A + 18.
constexpr int KEY_W = engine::KeyCode::A + ('w' - 'a');
constexpr int KEY_S = engine::KeyCode::A + ('s' - 'a');

}  // namespace

int UIPageWorld::CurIndex() const {
    // Brings a stored level outside the list back to its nearest end, so the result can index pads
    // and rows directly.
    return std::clamp(GetWorldCurLevel(), 0, LEVEL_COUNT - 1);
}

void UIPageWorld::InitPage() {
    UIPage::InitPage();
    HideAllLevels();
    RefreshAllLevels();
    FocusOnCurLevel();

    // Emptied first so that a second InitPage refills these lists instead of appending to them.
    imageLevel1.clear();
    imageLevel2.clear();
    textCollectCounts.clear();
    AtlasHelper* atlases = AtlasHelper::GetInstance();
    for (size_t i = 0; i < imageLevelBGs.size(); ++i) {
        engine::Image* row = imageLevelBGs[i].Get();
        const int mapID = static_cast<int>(i) + 1;
        engine::Image* big = nullptr;
        engine::Image* small = nullptr;
        engine::Text* count = nullptr;
        if (row) {
            engine::GameObject* object = row->GetGameObject();
            if (engine::GameObject* child = object->FindChild("ImageLevel1"))
                big = child->GetComponent<engine::Image>();
            if (engine::GameObject* child = object->FindChild("ImageLevel2"))
                small = child->GetComponent<engine::Image>();
            if (engine::GameObject* child = object->FindChild("TextCollectCount"))
                count = child->GetComponent<engine::Text>();
        }
        // Added even when null, so that entry i of these three lists belongs to row i of
        // imageLevelBGs.
        imageLevel1.emplace_back(big);
        imageLevel2.emplace_back(small);
        textCollectCounts.emplace_back(count);
        if (big)
            big->SetSprite(atlases->GetSprite(
                AtlasTpye::UICommon,
                "stage_nb_" + std::to_string(MapDataUtils::GetBigLevelFromMapID(mapID))));
        if (small)
            small->SetSprite(atlases->GetSprite(
                AtlasTpye::UICommon,
                "stage_nb_" + std::to_string(MapDataUtils::GetSmallLevelFromMapID(mapID))));
        const int total = MapDataUtils::GetCollectTotalCount(mapID);
        if (i < GameData::collectCount.size()) {
            // A reference, so the cap is written back to GameData and not just to the label: 5
            // saved with a total of 3 becomes 3 and reads "3  3". It is applied even if the row or
            // its text is missing.
            int& saved = GameData::collectCount[i];
            if (saved > total) saved = total;
            if (count) count->SetText(std::to_string(saved) + "  " + std::to_string(total));
        }
        if (!row) continue;
        engine::RectTransform* rect = row->GetGameObject()->GetRectTransform();
        const float x = rect->GetAnchoredPosition().x;
        // Places the rows from the top down: row 0 at 2100, row 1 at 1965, row 31 at -2085. Only y
        // changes; x stays as the scene set it.
        rect->SetAnchoredPosition({x, ROW_TOP_Y - ROW_HEIGHT * static_cast<float>(i)});
        // Overwritten by each row in turn, so the last row's x remains and the rows are expected
        // to share one x.
        imageLevelBGOriginX = x;
    }
    ChangeImageLevelBGs();
    // With automatic entry there is nothing to pick, so the rows go, and the back button with
    // them.
    if (!GameData::isForbidAutoEnterLevel) HideAllLevelBGs();
}

void UIPageWorld::OnBegin() {
    UIPage::OnBegin();
    AudioController* audio = AudioController::GetInstance();
    // Music that is already playing goes on without starting again.
    if (!audio->IsPlaying(MusicType::outside_scene0)) audio->Play(MusicType::outside_scene0);
    // A nonzero id means the listener is bound; the test keeps a repeated OnBegin from binding it
    // twice.
    if (pauseListener.id == 0) {
        engine::Ref<UIPageWorld> self(this);
        pauseListener.id = engine::Engine::Current().GetDevice().OnPause([self](bool paused) {
            if (!self) return;
            if (paused)
                self->OnPause();
            else
                self->OnResume();
        });
    }
}

void UIPageWorld::OnDestroyed() {
    if (pauseListener.id != 0) {
        // TryCurrent allows for the engine being gone already, in which case there is no device
        // left to unsubscribe from.
        if (engine::Engine* engine = engine::Engine::TryCurrent())
            engine->GetDevice().Unsubscribe(pauseListener.id);
        pauseListener.id = 0;
    }
    UIPage::OnDestroyed();
}

void UIPageWorld::Tick() {
    UIPage::Tick();
    // The order matters: a level chosen by either of the first two calls starts its mask clock in
    // this same tick.
    CheckAutoEnterLevel();
    CheckInput();
    if (isSelectedLevel) ShowMask();
}

void UIPageWorld::OnClick(engine::Button* button) {
    UIPage::OnClick(button);
    if (!button || isSelectedLevel) return;
    const std::string& name = button->GetGameObject()->GetName();
    if (name.find(ROW_PREFIX) == std::string::npos || name.size() <= ROW_PREFIX.size()) return;
    // Parsing starts right after the prefix's length, so a name with the prefix further in leaves
    // letters here and fails. "ImageLevelBG12" gives 12, which is level index 11.
    const std::optional<int> row = ParseRow(std::string_view(name).substr(ROW_PREFIX.size()));
    if (!row || *row < 1 || *row > LEVEL_COUNT) return;
    // The first click on a row makes it current; a click on the row that is already current enters
    // its level.
    if (*row - 1 != CurIndex()) {
        SetWorldCurLevel(*row - 1);
        RefreshAllLevels();
        FocusOnCurLevel();
        ChangeImageLevelBGs();
    } else {
        Select();
    }
    PlayButtonSound();
}

void UIPageWorld::OnClickMyButton(MyButton* myButton) {
    UIPage::OnClickMyButton(myButton);
    if (!myButton || isSelectedLevel || myButton->GetGameObject()->GetName() != "ButtonBack")
        return;
    PlayButtonSound();
    const int homeMapID = MapDataUtils::GetHomeMapID();
    if (!LevelNotInBuild::IsMapInBuild(homeMapID)) {
        engine::Log::Info("world map: no home level in this build, back to the menu");
        SceneHelper::LoadScene(SceneHelper::SCENE_START);
        return;
    }
    // The switch takes effect at the end of the frame, so the birth set after it is kept.
    if (SceneHelper::LoadScene(SceneHelper::SCENE_GAME, homeMapID)) RunMode::isBornEaglePos = true;
}

void UIPageWorld::OnScrollValueChange() {
    if (!GameData::isForbidAutoEnterLevel || !rectScroll) return;
    // Drops reports from the frame in which the list's tween ended and from the next one: settled
    // in frame 10, the player's scrolling counts from frame 12. Otherwise choosing row 0, which
    // parks the content at 0, would be read back as row 4.
    if (engine::Time::FrameCount() <= listSettledFrame + 1) return;
    // Content at 270 gives 810, and 810 / 135 is index 6.
    const float y = rectScroll->GetAnchoredPosition().y + LIST_HALF_HEIGHT;
    int index = 0;
    if (y >= 0.0f && y < ROW_HEIGHT * static_cast<float>(LEVEL_COUNT))
        index = static_cast<int>(y / ROW_HEIGHT);
    if (index == GetWorldCurLevel()) return;
    SetWorldCurLevel(index);
    // Only the rows react here; the pads and the map keep the former level until RefreshAllLevels
    // and FocusOnCurLevel run, as in PlayMovePartAnimation.
    ChangeSelectBGPosX();
}

void UIPageWorld::PlayMovePartAnimation() {
    RefreshAllLevels();
    FocusOnCurLevel();
}

void UIPageWorld::OnPause() {
    std::shared_ptr<engine::Material> main = MaterialHelper::GetInstance()->GetMainMaterial();
    // The map container may lie inside the page's own tree, so images already handled are
    // remembered and not set twice.
    std::unordered_set<engine::Image*> seen;
    auto paint = [&](engine::GameObject* root, const std::shared_ptr<engine::Material>& m) {
        if (!root) return;
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>())
            if (seen.insert(image).second) image->SetMaterial(m);
    };
    paint(GetGameObject(), main);
    if (transMovePart) paint(transMovePart->GetGameObject(), main);
    if (camera) camera->SetBackgroundColor(CameraConreoller::colorPause);
    TimeHelper::SetTimeScale(0);
}

void UIPageWorld::OnResume() {
    std::unordered_set<engine::Image*> seen;
    auto reset = [&](engine::GameObject* root) {
        if (!root) return;
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>())
            if (seen.insert(image).second) image->SetMaterial(nullptr);
    };
    reset(GetGameObject());
    if (transMovePart) reset(transMovePart->GetGameObject());
    if (camera) camera->SetBackgroundColor(CAMERA_COLOR);
    TimeHelper::SetTimeScale(1);
}

void UIPageWorld::Select() {
    int index = CurIndex();
    // The town's index, 33, lies beyond the list's 0..31, so it replaces the clamped index here
    // and is not stored as the current level.
    if (TutorialState::IsInTutorialNow(TutorialType::Home_SecondJump)) index = TOWN_INDEX;
    SelectLevel(index);
}

void UIPageWorld::SelectLevel(int level) {
    const int mapID = MapDataUtils::GetMapIDFromLevelIndex(level);
    // Tested before any state changes: on this path isSelectedLevel stays false, so the page keeps
    // taking input.
    if (!LevelNotInBuild::IsMapInBuild(mapID)) {
        // Nothing to fly to: the player may go back instead, whatever the story's state.
        LevelNotInBuild::Show(commonLoading.Get(), mapID, "world map");
        SetButtonBackShown(true);
        return;
    }
    // Both IDs must be set before the flight starts, because OnFlyAnimationEnd takes its map and
    // scene from them.
    SceneHelper::SetNextMapID(mapID);
    SceneHelper::SetNextSceneID(SceneHelper::SCENE_GAME);
    isSelectedLevel = true;
    HideAllLevels();
    HideAllLevelBGs();
    PlayFlyAnimation();
}

void UIPageWorld::RefreshAllLevels() {
    const int index = CurIndex();
    ShowImageScene(MapDataUtils::GetSceneIndex(MapDataUtils::GetMapIDFromLevelIndex(index)));
    for (int i = 0; i < static_cast<int>(levels.size()); ++i) {
        Level* pad = At(levels, i);
        if (!pad) continue;
        if (i == index)
            pad->Show();
        else
            pad->Hide();
    }
}

void UIPageWorld::FocusOnCurLevel() {
    Level* pad = At(levels, CurIndex());
    if (!pad || !transMovePart) return;
    engine::GameObject* object = pad->GetGameObject();
    // The pad's position is scaled up to container units, the parent's offset added and the sum
    // negated: a pad at (100, 50) under a parent at (10, 0) gives (410, 200), so the map moves to
    // (-410, -200).
    engine::Vector2 p = object->GetRectTransform()->GetAnchoredPosition() * MAP_SCALE;
    if (engine::GameObject* parent = object->GetParent())
        if (engine::RectTransform* rect = parent->GetRectTransform())
            p = p + rect->GetAnchoredPosition();
    engine::Tweens::LocalMove(transMovePart.Get(), {-p.x, -p.y, 0.0f}, MAP_TWEEN);
}

void UIPageWorld::ChangeImageLevelBGs() {
    const int index = CurIndex();
    // Row 10 gives 1350 - 477.5 = 872.5, which OnScrollValueChange would map back to index 10.
    // Near the ends the list stops at fixed places: rows 0 to 3 use 0, rows 28 to 31 use 3270.
    float target = ROW_HEIGHT * static_cast<float>(index) - 477.5f;
    if (index > 27)
        target = 3270.0f;
    else if (index < 4)
        target = 0.0f;
    if (rectScroll) {
        // The scroll view would fight the tween and report its steps as choices.
        if (scrollrect) scrollrect->SetEnabled(false);
        // The tween ends half a second later, when the page or the scroll view may be gone, so the
        // callback holds Refs and tests them.
        engine::Ref<engine::ScrollRect> scroll = scrollrect;
        engine::Ref<UIPageWorld> page(this);
        engine::Tweens::LocalMoveY(rectScroll.Get(), target, LIST_TWEEN).OnComplete([scroll, page] {
            if (scroll) scroll->SetEnabled(true);
            // Back on, the scroll view reports the tween's move once: that is no choice.
            if (page) page->listSettledFrame = engine::Time::FrameCount();
        });
    }
    ChangeSelectBGPosX();
}

void UIPageWorld::ChangeSelectBGPosX() {
    for (const engine::Ref<engine::Image>& row : imageLevelBGs) {
        if (!row) continue;
        engine::RectTransform* rect = row->GetGameObject()->GetRectTransform();
        if (rect->GetAnchoredPosition().x != imageLevelBGOriginX)
            engine::Tweens::LocalMoveX(rect, imageLevelBGOriginX + ROW_OFF_X, LIST_TWEEN);
    }
    if (engine::Image* row = At(imageLevelBGs, CurIndex())) {
        engine::RectTransform* rect = row->GetGameObject()->GetRectTransform();
        // Ends a tween still running on this row, including one the loop above may just have
        // started, so that two moves do not compete for its x.
        engine::Tweens::Kill(rect);
        engine::Tweens::LocalMoveX(rect, imageLevelBGOriginX, LIST_TWEEN);
    }
}

void UIPageWorld::HideAllLevels() {
    for (const engine::Ref<Level>& pad : levels)
        if (pad) pad->Hide();
}

void UIPageWorld::HideAllLevelBGs() {
    for (const engine::Ref<engine::Image>& row : imageLevelBGs)
        if (row) row->GetGameObject()->SetActive(false);
    SetButtonBackShown(false);
}

void UIPageWorld::SetButtonBackShown(bool isShown) {
    if (MyButton* back = GetMyButton("ButtonBack")) back->GetGameObject()->SetActive(isShown);
}

void UIPageWorld::ShowImageScene(int index) {
    // An index with no backdrop hides them all.
    for (int i = 0; i < static_cast<int>(imageScene.size()); ++i)
        if (engine::Image* image = At(imageScene, i)) image->GetGameObject()->SetActive(i == index);
}

void UIPageWorld::ShowMask() {
    timePassed += TimeHelper::GetDeltaTime();
    if (timePassed <= MASK_START || !imageMask) return;
    // Invisible for the first 2 s, then 0.5 at 2.25 s and opaque from 2.5 s. With the default
    // flight times that is the moment OnFlyAnimationEnd is due.
    imageMask->SetAlpha(std::min(1.0f, (timePassed - MASK_START) * MASK_SPEED));
}

void UIPageWorld::PlayFlyAnimation() {
    // The default legs put the sound and the second leg at 0.5 + 0.5 = 1 s, and the end at 0.5 + 1
    // + 1 = 2.5 s. Both calls are scheduled even without an eagle image, so the level still loads.
    const float soundAt = flyVerticalTime + FLY_PAUSE;
    if (imageEagle) {
        engine::Transform* eagle = imageEagle->GetGameObject()->GetTransform();
        engine::Tweens::LocalMove(eagle, {300.0f, -500.0f, 0.0f}, flyVerticalTime);
        engine::Tweens::LocalMove(eagle, {-2500.0f, 1500.0f, 0.0f}, flyHorziontalTime)
            .SetDelay(soundAt);
    }
    Invoke("PlayFlySound", soundAt, [this] { PlayFlySound(); });
    Invoke("OnFlyAnimationEnd", flyHorziontalTime + soundAt + FLY_END_EXTRA,
           [this] { OnFlyAnimationEnd(); });
}

void UIPageWorld::PlayFlySound() {
    AudioController::GetInstance()->Play(SoundType::eagle_fly_animation);
}

void UIPageWorld::OnFlyAnimationEnd() {
    GAHelper::SendEvent(MapDataUtils::GetLevelEventName(SceneHelper::GetNextMapID(), "C"));
    engine::SceneManager& scenes = engine::Engine::Current().Scenes();
    // With the tutorials finished the run scene is loaded in place of the stored next scene;
    // otherwise the stored scene is loaded directly.
    if (GameData::isFinishAllTutorial) {
        scenes.LoadSceneAsync(SceneHelper::GetRunSceneID());
        return;
    }
    // This load skips the black scene and the run page, the two places that clear the eagle
    // birth; a birth left from a way home would put the level's player at the home's eagle.
    RunMode::isBornEaglePos = false;
    scenes.LoadSceneAsync(SceneHelper::GetNextSceneID());
}

void UIPageWorld::CheckAutoEnterLevel() {
    if (GameData::isForbidAutoEnterLevel) return;
    passedTime += TimeHelper::GetDeltaTime();
    if (passedTime > static_cast<float>(AutoEnterLevelTime)) {
        // Pushes the next attempt more than 10000 s away, so a level missing from the build is
        // announced once and not again in every tick.
        passedTime = -10000.0f;
        Select();
    }
}

void UIPageWorld::Step(int d) {
    // Callers check the range first: stepping up from 0 would store -1, which asks for a fresh
    // read of the saved progress.
    SetWorldCurLevel(CurIndex() + d);
    RefreshAllLevels();
    FocusOnCurLevel();
    ChangeImageLevelBGs();
    PlayButtonSound();
}

void UIPageWorld::CheckInput() {
    if (!PlatformHelper::IsPC() || isSelectedLevel || !GameData::isForbidAutoEnterLevel) return;
    using namespace engine::KeyCode;
    const int current = CurIndex();
    const float now = static_cast<float>(TimeHelper::GetCurTime());
    if (IsKeyDown(KEY_W, UpArrow)) {
        if (current > 0) Step(-1);
        // Stamped even when the list is at its end. The held-key check below sees the same press
        // in this frame, and the fresh stamp keeps it from stepping twice.
        timeStamp = now;
        changeIntervel = MaxChangeIntervel;
    } else if (IsKeyDown(KEY_S, DownArrow)) {
        if (current <= LEVEL_COUNT - 2) Step(1);
        timeStamp = now;
        changeIntervel = MaxChangeIntervel;
    } else if (IsKeyDown(GameData::KeyCode_Left, LeftArrow)) {
        if (current > 0) Step(-1);
    } else if (IsKeyDown(GameData::KeyCode_Right, RightArrow)) {
        if (current <= LEVEL_COUNT - 2) Step(1);
    } else if (IsKeyDown(GameData::KeyCode_Action, Return)) {
        Select();
        PlayButtonSound();
        // Leaves before the repeat check, so a held key cannot move the index after the choice.
        return;
    }

    int d = 0;
    // Reads the index again, since a press handled above may have moved it to an end of the list.
    if (IsKey(KEY_W, UpArrow)) {
        if (CurIndex() > 0) d = -1;
    } else if (IsKey(KEY_S, DownArrow) && CurIndex() <= LEVEL_COUNT - 2) {
        d = 1;
    }
    if (d == 0 || now - timeStamp <= changeIntervel) return;
    Step(d);
    timeStamp = now;
    // Repeats speed up: 0.12 s, then 0.117, then 0.114. Holding a key from one end to the other
    // takes one press and 30 repeats, which brings the interval to about 0.03 s. A new up or down
    // press resets it.
    changeIntervel -= DecayIntervel;
}

}  // namespace twofold
