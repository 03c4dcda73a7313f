#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"
#include "game/content/AbilityType.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AtlasTpye.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/player/Player.h"
#include "game/story/StroyController.h"
#include "game/story/TownGod.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// ---- the town's first visit ----

// Story texts 0, 1 and 2 of the level page.
constexpr int STROY_TEXT_FIRST = 0;
constexpr int STROY_TEXT_SECOND = 1;
constexpr int STROY_TEXT_THIRD = 2;
// Lines of the language file shown when play comes back.
constexpr int LINE_TIP_FIRST = 13;
constexpr int LINE_TIP_SECOND = 14;
constexpr int LINE_DIALOG = 15;

// After the second text's stay: the pan back, then the god's shine, then the third text (s).
constexpr float PAN_BACK_TIME = 3.0f;
constexpr float GOD_SHINE_AFTER = 4.5f;
constexpr float THIRD_TEXT_AFTER = 6.6f;
// Where the player stands while the world flickers (canvas px, times the screen ratio).
constexpr float PLAYER_STAND_X = 1600.0f;
// The world flips, in seconds from the end of the third text's stay: ten of them, quicker and
// quicker, so the level ends in the world it started in.
constexpr float WORLD_FLIPS[] = {1.5f, 3.5f, 4.2f, 4.9f, 5.4f, 5.9f, 6.2f, 6.5f, 6.6f, 6.7f};
constexpr const char* WORLD_FLIP_CALL = "OnTouchChangeWorld";
// The question bubble's window, the town's clearing and the end (s after the third text's stay).
constexpr float QUESTION_FROM = 2.0f;
constexpr float QUESTION_UNTIL = 2.1f;
constexpr float CLEAR_TOWN_AFTER = 6.8f;
constexpr float SCENE_ONE_END_AFTER = 8.7f;

// ---- the god's star ----

constexpr float RUN_TIME = 1.0f;  // s the player runs left at the start
constexpr const char* STAR_OBJECT_NAME = "shine_2_01";
constexpr const char* STAR_APPEAR_FRAMES = "shine_";
constexpr const char* STAR_BURST_FRAMES = "shine_over_";
constexpr const char* SPARKLE_SPRITE = "shine_b_01";
constexpr const char* SPARKLE_FRAMES = "shine_b_";
constexpr const char* WHITE_PLAYER_SPRITE = "player_white";
constexpr float WHITE_FADE_PER_FRAME = 0.05f;
// The flight's curve bends two cells right of and above the god; it lasts 1 / FLIGHT_RATE s.
constexpr float CURVE_CELLS = 2.0f;
constexpr float FLIGHT_RATE = 0.5f;
constexpr float FLIGHT_TIME = 2.0f;
constexpr float SPARKLE_EVERY = 0.1f;  // s
// From the flight's start (s): the burst on the player, its last sparkle, the collapse, the
// black screen and the home.
constexpr float BURST_AFTER = 2.5f;
constexpr float BURST_SPARKLES_UNTIL = 3.5f;
constexpr float COLLAPSE_AFTER = 4.0f;
constexpr float MASK_AFTER = 8.0f;
constexpr float MASK_PER_SECOND = 8.0f;
constexpr float SCENE_TWO_END_AFTER = 8.25f;

// The collapse. The view's centre on the canvas, whose cell everything is pulled into.
constexpr engine::Vector2 VIEW_CENTRE{480.0f, 270.0f};
constexpr float BROKEN_OUT = 320.0f;  // px
constexpr float BROKEN_OUT_TIME = 0.8f;
constexpr float BROKEN_OUT_SCALE = 0.5f;
constexpr float GROUND_OUT = 1080.0f;  // px
constexpr float OTHER_OUT_TIME = 0.5f;
constexpr float OTHER_OUT_SCALE = 1.5f;
constexpr float DRIFT_AFTER = 0.8f;
constexpr float DRIFT_TIME = 3.0f;
constexpr float DRIFT = 540.0f;  // px, times the screen ratio
constexpr float PULL_IN_AFTER = 4.0f;
constexpr float PULL_IN_TIME_MAX = 0.2f;

// The first live actor of the type.
Actor* FirstOf(AbilityType type) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (ActorManager::IsLive(entry)) return entry.Get();
    }
    return nullptr;
}

TownGod* TheGod() {
    Actor* actor = FirstOf(AbilityType::TOWNGOD);
    return actor ? actor->GetAbility<TownGod>(AbilityType::TOWNGOD) : nullptr;
}

void SetShownAll(AbilityType type, bool isShown) {
    for (const engine::Ref<Actor>& entry : ActorManager::GetInstance()->GetAbilityActors(type)) {
        if (!ActorManager::IsLive(entry)) continue;
        if (isShown)
            entry->ShowGameObject();
        else
            entry->HideGameObject();
    }
}

engine::Vector2 PositionOf(Actor* actor) {
    return actor ? UIUtils::GetPosition(actor->GetRectTransform()) : engine::Vector2{};
}

engine::Transform* ParentOf(const engine::Component* component) {
    return component ? UIUtils::GetParent(component->GetTransform()) : nullptr;
}

bool IsShown(const engine::Image* image) {
    return image && image->GetGameObject()->ActiveSelf();
}

// A new picture of a scene sprite under `parent` at `pos`, at its native size.
engine::Image* CreatPicture(const char* sprite, engine::Transform* parent, engine::Vector2 pos) {
    engine::Image* image = UIUtils::CreatImage();
    image->GetGameObject()->SetName(sprite);
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, sprite));
    image->SetRaycastTarget(false);
    if (parent) UIUtils::SetParent(image->GetGameObject()->GetTransform(), parent, false);
    UIUtils::SetNativeSize(image);
    UIUtils::SetPosition(image->GetGameObject()->GetRectTransform(), pos);
    return image;
}

// The unit vector of v; zero for a zero vector.
engine::Vector2 Unit(engine::Vector2 v) {
    const float length = v.Magnitude();
    return length > 1e-6f ? v / length : engine::Vector2{};
}

// A sparkle's offset from where it is shed: up to a cell either way.
engine::Vector2 SparkleOffset() {
    engine::Random& random = engine::Random::Shared();
    const float cell = static_cast<float>(MathUtil::GIRD_LENGTH);
    const float x = random.Range(-cell, cell) * MathUtil::GetScreenRatio();
    const float y = static_cast<float>(random.Range(-MathUtil::GIRD_LENGTH, MathUtil::GIRD_LENGTH));
    return {x, y};
}

// The point everything is pulled into: the centre of the cell under the view's centre.
engine::Vector2 CollapsePoint() {
    const CameraConreoller* camera = CameraConreoller::GetInstance();
    const engine::Vector2 offset = camera ? camera->GetOffsetWithOrigin() : engine::Vector2{};
    const engine::Vector3 cell = MathUtil::GetGirdByUIPos(VIEW_CENTRE - offset);
    return MathUtil::GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x),
                                           engine::Mathf::TruncToInt(cell.y))
        .XY();
}

// One actor's flight out of the town and its fall into `centre`.
void SendFlying(Actor* actor, engine::Vector2 centre) {
    engine::RectTransform* rect = actor->GetRectTransform();
    if (!rect) return;
    engine::Random& random = engine::Random::Shared();
    const engine::Vector2 p = UIUtils::GetPosition(rect);
    const engine::Vector3 scale = rect->GetLocalScale();
    const float ratio = MathUtil::GetScreenRatio();
    if (actor->IsExistAbility(AbilityType::BROKENTHING)) {
        engine::Tweens::AnchorPos(rect, p + Unit(p - centre) * BROKEN_OUT, BROKEN_OUT_TIME);
        engine::Tweens::Scale(rect, scale * BROKEN_OUT_SCALE, BROKEN_OUT_TIME);
        engine::Tweens::AnchorPos(rect, {p.x - DRIFT * ratio, p.y}, DRIFT_TIME)
            .SetDelay(DRIFT_AFTER);
    } else if (actor->IsExistAbility(AbilityType::GROUND)) {
        engine::Tweens::AnchorPos(rect, p + Unit(p - centre) * GROUND_OUT, OTHER_OUT_TIME);
    } else {
        UIUtils::SetAngle(rect, static_cast<float>(random.Range(0, 360)));
        const float a = static_cast<float>(random.Range(-100, 100));
        const float b = static_cast<float>(random.Range(540, 1080));
        const engine::Vector2 direction = Unit(p + engine::Vector2{a, b});
        const int reach = p.x > centre.x ? random.Range(0, 960) : random.Range(-960, 0);
        engine::Tweens::AnchorPos(rect, p + direction * static_cast<float>(reach), OTHER_OUT_TIME);
        engine::Tweens::Scale(rect, scale * OTHER_OUT_SCALE, OTHER_OUT_TIME);
        engine::Tweens::AnchorPos(rect, {p.x + DRIFT * ratio, p.y}, DRIFT_TIME)
            .SetDelay(DRIFT_AFTER);
    }
    const float pullIn = random.Range(0.0f, PULL_IN_TIME_MAX);
    engine::Tweens::AnchorPos(rect, centre, pullIn).SetDelay(PULL_IN_AFTER);
    engine::Tweens::Scale(rect, 0.0f, pullIn).SetDelay(PULL_IN_AFTER);
}

// Every actor of the town but the god, the player and the stars flies apart and stops: no
// frames, boxes gone, nothing collides.
void BreakTheTown(const Actor* god) {
    const ActorManager::ActorList* all = ActorManager::GetInstance()->GetAllActors();
    if (!all) return;
    const engine::Vector2 centre = CollapsePoint();
    // A copy: removing colliders and hiding boxes must not disturb the walk.
    const ActorManager::ActorList actors = *all;
    for (const engine::Ref<Actor>& entry : actors) {
        Actor* actor = entry.Get();
        if (!actor || actor == god || actor->IsNullActor() || actor->IsPlayer()) continue;
        if (actor->GetGameObject()->GetName().find("star") != std::string::npos) continue;
        SendFlying(actor, centre);
        if (auto* frames = actor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
            frames->StopAnimation();
        if (actor->IsExistAbility(AbilityType::PUSHABLE)) actor->HideGameObject();
        actor->GetGameObject()->RemoveComponent<engine::BoxCollider2D>();
    }
}

// The star out of the god at `at`: it appears, then loops its own frames and starts to fly.
void StartTheStar(StroyController& stroy, engine::Vector2 at, engine::Transform* parent) {
    engine::Image* star = stroy.imageBall.Get();
    if (!star) return;
    engine::GameObject* object = star->GetGameObject();
    star->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, stroy.nameSpriteBall));
    star->SetRaycastTarget(false);
    object->SetName(STAR_OBJECT_NAME);
    if (parent) UIUtils::SetParent(object->GetTransform(), parent, false);
    UIUtils::SetNativeSize(star);
    UIUtils::SetPosition(object->GetRectTransform(), at);
    object->SetActive(true);
    FrameAnimation* frames = FrameAnimation::OfPagePicture(star);
    if (!frames) return;
    frames->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), STAR_APPEAR_FRAMES, true,
                          false, false);
    frames->OnStop([frames] {
        // The flight begins: the star loops its own frames.
        frames->PlayLoopAnimation();
        StroyController* self = StroyController::GetInstance();
        self->isCanMoveBall = true;
        self->timeStamp = self->timeInStroy;
        AudioController::GetInstance()->Play(SoundType::stroy_star_move);
    });
}

// The star bursts on the player at `at`, then shrinks away with every sparkle.
void BurstTheStar(StroyController& stroy, engine::Vector2 at, engine::Transform* parent) {
    engine::Image* star = stroy.imageBall.Get();
    if (!star) return;
    engine::GameObject* object = star->GetGameObject();
    if (parent) UIUtils::SetParent(object->GetTransform(), parent, false);
    UIUtils::SetPosition(object->GetRectTransform(), at);
    FrameAnimation* frames = FrameAnimation::OfPagePicture(star);
    if (!frames) return;
    const auto atlas = AtlasHelper::GetInstance()->GetSceneAtlas();
    frames->PlayAnimation(atlas, STAR_BURST_FRAMES, true, false, false);
    frames->OnStop([frames, atlas] {
        // Back the same way, gone at the end, and the sparkles with it.
        frames->PlayAnimation(atlas, STAR_BURST_FRAMES, true, false, true);
        frames->PlayReverse(false);
        frames->OnStop([] { StroyController::GetInstance()->HideAllShine(); });
    });
}

}  // namespace

// ---- scene 1: the town, the god's shine and the flickering world ----

void StroyController::OnEnterStroy1() {
    Record("OnEnterStroy1");
    timeInStroy = 0.0f;
    if (UIPageScene* page = Page()) page->ShowStroyText(STROY_TEXT_FIRST);
    isShowFirstText = true;
    isShowedQuestion = false;
    isShowSecondText = false;
    isShowThirdText = false;
    isChangeWorld = false;
    isHideWorld = false;
    SetShownAll(AbilityType::PORTAL, false);
    AudioController::GetInstance()->Play(MusicType::stroy_1);
}

void StroyController::OnUpdateStroy1() {
    Record("OnUpdateStroy1");
    UpdateTimeInStroy();
    Player* player = ThePlayer();
    if (player) player->HideGameObject();
    if (timeInStroy <= timeStroyTextShow) return;
    UIPageScene* page = Page();
    CameraConreoller* camera = CameraConreoller::GetInstance();

    if (!isShowSecondText) {
        // Out over the town.
        if (page) page->HideStroyText();
        if (!camera || camera->ScanMap(false)) {
            if (page) page->ShowStroyText(STROY_TEXT_SECOND);
            isShowSecondText = true;
            timeStamp = timeInStroy;
        }
        return;
    }

    if (!isShowThirdText) {
        // Back, and the god shines.
        const float s = timeStamp + timeStroyTextShow;
        if (timeInStroy <= s) return;
        if (timeInStroy < s + PAN_BACK_TIME) {
            if (page) page->HideStroyText();
            if (camera) camera->ScanMap(true);
        }
        TownGod* god = TheGod();
        if (timeInStroy > s + GOD_SHINE_AFTER && god) god->PlayAnimation(true);
        if (timeInStroy > s + THIRD_TEXT_AFTER) {
            if (page) page->ShowStroyText(STROY_TEXT_THIRD);
            isShowThirdText = true;
            timeStamp = timeInStroy;
            if (god) god->StopAnimation();
        }
        return;
    }

    // The player at the town's far right, and the world flickers.
    if (player && !player->GetGameObject()->ActiveSelf()) {
        player->ShowGameObject();
        engine::RectTransform* rect = player->GetRectTransform();
        UIUtils::SetPosition(rect, PLAYER_STAND_X * MathUtil::GetScreenRatio(),
                             UIUtils::GetPosition(rect).y);
    }
    if (timeInStroy <= timeStamp + timeStroyTextShow) return;
    if (page) page->HideStroyText();
    const float u = timeInStroy - timeStamp - timeStroyTextShow;
    if (!isChangeWorld) {
        isChangeWorld = true;
        if (InputController* input = InputController::GetInstance()) {
            for (float delay : WORLD_FLIPS)
                input->Invoke(WORLD_FLIP_CALL, delay, [input] { input->OnTouchChangeWorld(); });
        }
        return;
    }
    if (u > QUESTION_FROM && u < QUESTION_UNTIL && !isShowedQuestion) {
        ShowQuestionOverPlayer();
        isShowedQuestion = true;
    }
    if (u > CLEAR_TOWN_AFTER) {
        for (AbilityType type : {AbilityType::TOWNTHING, AbilityType::LASER,
                                 AbilityType::PRESSSWITCH, AbilityType::PRESSSWITCHBASE})
            SetShownAll(type, false);
        SetShownAll(AbilityType::PORTAL, true);
        if (!isHideWorld) {
            ShowSurpriseOverPlayer();
            isHideWorld = true;
        }
    }
    // The bubble's frames run at twice their pace.
    if (engine::Image* bubble = page ? page->GetEventBG() : nullptr) {
        if (Actor* actor = bubble->GetGameObject()->GetComponent<Actor>()) actor->Tick();
    }
    if (u > SCENE_ONE_END_AFTER) {
        if (page) page->HideEventBG();
        OnStroy1End();
    }
}

void StroyController::OnStroy1End() {
    Record("OnStroy1End");
    TryPlaying();
    if (UIPageScene* page = Page()) {
        page->ShowTip(
            {GameString::GetString(LINE_TIP_FIRST), GameString::GetString(LINE_TIP_SECOND)});
        page->ShowDialog(GameString::GetString(LINE_DIALOG));
    }
    AudioController* audio = AudioController::GetInstance();
    if (!audio->IsPlaying(MusicType::outside_scene1)) audio->Play(MusicType::outside_scene1);
    ShowActionAndPad();
}

// ---- scene 2: the god's star and the collapse of the town ----

void StroyController::OnEnterStroy2() {
    Record("OnEnterStroy2");
    timeInStroy = 0.0f;
    if (UIPageScene* page = Page()) {
        page->HideEventBG();
        page->HideDialog(false);
    }
    if (TownGod* god = TheGod()) god->PlayAnimation(false);
    isPlayAwake = false;
    isCreatHitEffect = false;
    isBroken = false;
    isShowedQuestion = false;
    isCanMoveBall = false;
    passedTime = 0.0f;
    // timeStamp keeps scene 1's value: far above this clock until the star flies.
}

void StroyController::OnUpdateStroy2() {
    Record("OnUpdateStroy2");
    UpdateTimeInStroy();
    if (engine::Image* white = imageWhitePlayer.Get())
        UIUtils::SetAlpha(white, std::max(0.0f, UIUtils::GetAlpha(white) - WHITE_FADE_PER_FRAME));
    if (!imageBall) {
        imageBall = UIUtils::CreatImage();
        imageBall->GetGameObject()->SetActive(false);
    }
    Player* player = ThePlayer();
    if (!player) return;
    if (timeInStroy < RUN_TIME) {
        player->SetForward({-1.0f, 0.0f});
        player->TryRun();
        player->MoveHorizontal();
        return;
    }
    player->TryIdle();

    TownGod* god = TheGod();
    Actor* godActor = god ? god->GetActor() : nullptr;
    if (god && !god->IsAnimating()) {
        if (isPlayAwake) {
            god->StopAnimation();
        } else {
            god->PlayWakeAnimation();
            isPlayAwake = true;
            StartTheStar(*this, PositionOf(godActor), ParentOf(player));
        }
    }
    if (!isPlayAwake) return;

    const float d = timeInStroy - timeStamp;
    engine::Image* star = imageBall.Get();
    const engine::Vector2 q = PositionOf(player);
    if (isCanMoveBall && star) {
        const engine::Vector3 g = PositionOf(godActor);
        const float ratio = MathUtil::GetScreenRatio();
        const float bend = CURVE_CELLS * static_cast<float>(MathUtil::GIRD_LENGTH);
        const engine::Vector3 k{g.x + bend * ratio, g.y + bend, 0.0f};
        const engine::Vector2 at = MathUtil::Bezier(d * FLIGHT_RATE, g, q, k).XY();
        UIUtils::SetPosition(star->GetGameObject()->GetRectTransform(), at);
        if (d - passedTime > SPARKLE_EVERY) {
            const engine::Vector2 sparkle = at + SparkleOffset();
            CreatLittleShine(sparkle.x, sparkle.y);
            passedTime = d;
        }
        if (d >= FLIGHT_TIME) {
            UIUtils::SetPosition(star->GetGameObject()->GetRectTransform(), q);
            isCanMoveBall = false;
        }
    }
    if (d > BURST_AFTER && !isCanMoveBall && star) {
        if (!isCreatHitEffect) {
            BurstTheStar(*this, q, ParentOf(player));
            CreatWhitePlayer();
            isCreatHitEffect = true;
        }
        if (IsShown(star) && d < BURST_SPARKLES_UNTIL && timeInStroy > passedTime + SPARKLE_EVERY) {
            const engine::Vector2 sparkle = q + SparkleOffset();
            CreatLittleShine(sparkle.x, sparkle.y);
            passedTime = timeInStroy;
        }
    }
    if (d > COLLAPSE_AFTER) {
        if (!isBroken) {
            AudioController::GetInstance()->Play(SoundType::stroy_2_broken);
            isBroken = true;
            BreakTheTown(godActor);
        } else {
            player->HideGameObject();
            if (d > MASK_AFTER) {
                if (UIPageScene* page = Page())
                    page->ShowMask(std::min(1.0f, (d - MASK_AFTER) * MASK_PER_SECOND));
            }
        }
    }
    if (d > SCENE_TWO_END_AFTER) OnStroy2End();
}

void StroyController::OnStroy2End() {
    Record("OnStroy2End");
    // The home starts with the player in the house, not at the eagle.
    UIPageScene::IsBornEaglePos = false;
    SceneHelper::LoadScene(SceneHelper::SCENE_GAME, MapDataUtils::GetHomeMapID());
}

void StroyController::CreatLittleShine(float x, float y) {
    if (!imageShines) imageShines.emplace();
    engine::Image* sparkle = nullptr;
    for (const engine::Ref<engine::Image>& pooled : *imageShines) {
        if (pooled && !pooled->GetGameObject()->ActiveSelf()) {
            sparkle = pooled.Get();
            break;
        }
    }
    if (sparkle) {
        sparkle->GetGameObject()->SetActive(true);
        UIUtils::SetPosition(sparkle->GetGameObject()->GetRectTransform(), x, y);
    } else {
        engine::Image* star = imageBall.Get();
        sparkle = CreatPicture(SPARKLE_SPRITE, star ? ParentOf(star) : nullptr, {x, y});
        imageShines->emplace_back(sparkle);
    }
    if (FrameAnimation* frames = FrameAnimation::OfPagePicture(sparkle))
        frames->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), SPARKLE_FRAMES, true,
                              false, true);
}

void StroyController::CreatWhitePlayer() {
    Player* player = ThePlayer();
    if (!player) return;
    imageWhitePlayer = CreatPicture(WHITE_PLAYER_SPRITE, ParentOf(player), PositionOf(player));
}

void StroyController::HideAllShine() {
    if (!imageShines) imageShines.emplace();
    for (const engine::Ref<engine::Image>& pooled : *imageShines) {
        if (!IsShown(pooled.Get())) continue;
        if (FrameAnimation* frames = FrameAnimation::Existing(pooled.Get()))
            frames->StopAnimation();
        pooled->GetGameObject()->SetActive(false);
    }
}

}  // namespace twofold
