/*
 * Scrolls the level by moving a UI container, while the camera object itself moves only for
 * zooming and for home visits. A level start takes the bounds from the actors, then sets the zoom,
 * then places the container. From then on LateTick lets FollowPlayer choose targetPos inside those
 * bounds and eases the container toward it, one axis at a time. Scrolling, zooming and panning all
 * end in SetPosition, whose flag decides whether the new place also becomes targetPos; the steps
 * of a longer move pass false so that the target survives.
 */
#include "game/player/CameraConreoller.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameEvents.h"
#include "game/content/GameSetting.h"
#include "game/content/MapDataUtils.h"
#include "game/content/RunMode.h"
#include "game/content/TutorialState.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/core/MathUtil.h"
#include "game/core/TimeHelper.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/player/Player.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr float CELL = static_cast<float>(MathUtil::GIRD_LENGTH);  // px
constexpr float HALF_CELL = CELL * 0.5f;                           // px
constexpr float HALF_SCENE_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;   // px
// The x axis eases only from this far from its target.
constexpr float X_STILL_DISTANCE = 20.0f;  // px
constexpr float EASE_PER_SECOND = 5.0f;
// A zoom step's nudge of the position, px.
constexpr engine::Vector2 ZOOM_NUDGE{9.6f, 16.4f};
// Rows the view's bottom-left corner rises per row shown above girdMin in the editor.
constexpr float CORNER_RISE_PER_ROW = 16.4f;  // px
constexpr float SCAN_DESTINATION = -2000.0f;  // px
// Marks that no position was kept. It has to equal the initial value of temPosOutHome in the
// class, or ResumeCameraPosOutHome would move the camera to that initial value.
constexpr engine::Vector3 NO_POSITION{-1.0f, -1.0f, -1.0f};

// v below lo gives lo, else above hi gives hi: in that order even when lo > hi.
float ClampInOrder(float v, float lo, float hi) {
    if (v < lo) return lo;
    if (v > hi) return hi;
    return v;
}

int KeyOf(char letter) {
    return engine::KeyCode::A + (letter - 'a');
}

UIRoot* Root() {
    return UIRoot::GetInstance();
}

int CurMapID() {
    return GameDataController::GetInstance()->GetCurMapID();
}

// The first enabled canvas at or above the transform: the one it is seen through.
const engine::Canvas* DrawingCanvas(const engine::Transform* transform) {
    for (const engine::GameObject* o = transform->GetGameObject(); o; o = o->GetParent()) {
        const engine::Canvas* c = o->GetComponent<engine::Canvas>();
        if (c && c->IsEnabled()) return c;
    }
    return nullptr;
}

}  // namespace

engine::Ref<CameraConreoller> CameraConreoller::instance;

// The two listener ids are not copied. With a copied non-zero id OnShown would skip registering
// the copy, and StopListening on the copy would remove the source's listeners. A new field must be
// added to this list to survive cloning.
CameraConreoller::CameraConreoller(const CameraConreoller& other)
    : LevelCamera(other),
      myCamera(other.myCamera),
      targetPos(other.targetPos),
      leftSideX(other.leftSideX),
      rightSideX(other.rightSideX),
      upSideY(other.upSideY),
      downSideY(other.downSideY),
      viewGird(other.viewGird),
      topViewGird(other.topViewGird),
      offset(other.offset),
      closeDistance(other.closeDistance),
      girdMin(other.girdMin),
      curGird(other.curGird),
      scaleStack(other.scaleStack),
      isFreeze(other.isFreeze),
      originPosAtHome(other.originPosAtHome),
      temPosOutHome(other.temPosOutHome),
      backgroundColor(other.backgroundColor) {}

// ---- lifecycle ----------------------------------------------------------------------------

void CameraConreoller::OnCreate() {
    LevelCamera::OnCreate();
    instance = this;
    SetCurrent(this);
}

// myCamera is null until here. The size set belongs to girdMin rows, which is also the initial
// curGird; SetScale changes size and curGird together from this pair, so the two must start out
// matching.
void CameraConreoller::OnBegin() {
    LevelCamera::OnBegin();
    myCamera = GetGameObject()->GetComponent<engine::Camera>();
    if (engine::Camera* camera = myCamera.Get())
        camera->SetOrthographicSize(BASE_ORTHOGRAPHIC_SIZE);
}

void CameraConreoller::OnShown() {
    engine::EventSystem* events = engine::EventSystem::Current();
    // A non-zero id means the listeners are already in place, so a second show adds no duplicates.
    // The lambdas hold a bare this, which is why hiding and destroying both remove them.
    if (!events || pinchInListener != 0) return;
    engine::PinchRecognizer& pinch = events->Pinch();
    pinchInListener =
        pinch.OnPinchIn().AddListener([this](const engine::PinchEvent&) { On_PinchIn(); });
    pinchOutListener =
        pinch.OnPinchOut().AddListener([this](const engine::PinchEvent&) { On_PinchOut(); });
}

void CameraConreoller::OnHidden() {
    StopListening();
}

void CameraConreoller::OnDestroyed() {
    StopListening();
    // Cleared only while it still points here, so a camera created later keeps its registration
    // when this one goes.
    if (instance.Get() == this) instance = nullptr;
    if (Current() == this) SetCurrent(nullptr);
}

void CameraConreoller::StopListening() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    // Never made here: a shutting-down engine may have none left to ask.
    engine::EventSystem* events = engine ? engine->FindSystem<engine::EventSystem>() : nullptr;
    if (events) {
        events->Pinch().OnPinchIn().RemoveListener(pinchInListener);
        events->Pinch().OnPinchOut().RemoveListener(pinchOutListener);
    }
    pinchInListener = pinchOutListener = 0;
}

void CameraConreoller::Tick() {
    if (IsInIdleState()) {
        const engine::Vector2 pos = GetPosition();
        constexpr float STEP = static_cast<float>(MathUtil::LENGTH_MOVE);
        if (engine::Input::GetKeyDown(KeyOf('j')))
            SetPosition(pos.x + STEP, pos.y, true);
        else if (engine::Input::GetKeyDown(KeyOf('l')))
            SetPosition(pos.x - STEP, pos.y, true);
        else if (engine::Input::GetKeyDown(KeyOf('i')))
            SetPosition(pos.x, pos.y - STEP, true);
        else if (engine::Input::GetKeyDown(KeyOf('k')))
            SetPosition(pos.x, pos.y + STEP, true);
    }
    Player* player = GameController::GetCurPlayer();
    if (player) EventHub::Raise(SideBordersPassable{!IsInCamera(player->GetTransform())});
}

void CameraConreoller::LateTick() {
    // Retargeting comes first so that the easing uses this frame's target. The y axis rests within
    // closeDistance, 5 px; x already rests under 20 px, because MoveToTargetPosX returns there.
    FollowPlayer();
    if (!IsInTargetPosX()) MoveToTargetPosX();
    if (!IsInTargetPosY()) MoveToTargetPosY();
}

// ---- level flow ---------------------------------------------------------------------------

void CameraConreoller::OnGameStateEnterIdle() {
    // The idle bounds follow from the fixed level size, not from its objects. At 13 rows the view
    // can travel 20 - 13 = 7 cells up, so downSideY is -7 * CELL, and the right bound lies 3 *
    // CELL * aspect higher than at 10 rows.
    const float width = (MathUtil::SCENE_WIDTH - CELL * RightViewOnEdit) +
                        CELL * MathUtil::GetAspect() * (curGird - girdMin);
    SetRightX(width);
    SetDownY(-(TopViewOnEdit - curGird) * CELL);
}

void CameraConreoller::OnGameStateEnterStart() {
    // The bounds have to be fresh before the zoom below: SetScale and WidenRightSide shift
    // rightSideX from its current value, and a later LimitCameraRightSide would overwrite that
    // shift.
    LimitCameraRightSide();
    LimitCameraLeftSide();
    LimitCameraUpSides();
    if (curGird != static_cast<float>(viewGird)) {
        SetViewGird(viewGird);
        // Taken after the zoom, which moves the camera object, so that ResetCameraPosAtHome
        // returns to the spot that fits viewGird rows.
        if (engine::Transform* t = GetTransform()) originPosAtHome = t->GetPosition();
    } else {
        // The zoom survived from an earlier level: its widening applies to the new bounds.
        WidenRightSide(curGird - girdMin);
    }
    engine::RectTransform* container = GetMovePartTransform();
    if (RunMode::isPlayingFromEditor && container) container->SetAnchoredPosition({});
    const engine::Vector2 pos = GetPosition();
    // Target and position differ here: the container goes to its clamped old spot while the target
    // is the level's left start, and passing false keeps that target.
    const engine::Vector2 clamped{ClampInOrder(pos.x, GetRightSideX(), leftSideX),
                                  ClampInOrder(pos.y, downSideY, GetUpSideY())};
    targetPos = {leftSideX, GetUpSideY()};
    SetPosition(clamped, false);

    // The home interior scrolls with the level from the first start on, centred in the view the
    // camera has at its home origin. The zoom keeps the view's bottom-left corner in place, so
    // that centre lies half a cell up and right of the level's centre per row of zoom; the
    // container's origin is the level's centre, where the level's bands sit.
    if (!container) return;
    const float rows = static_cast<float>(viewGird) - girdMin;
    const float aspect = MathUtil::GetAspect();
    const engine::Vector2 homePosition{HALF_CELL * aspect * rows, HALF_CELL * rows};
    EventHub::Raise(LevelCameraStarted{homePosition});
}

void CameraConreoller::OnGameStateEnterRestart() {
    // Only the vertical bound is taken again. Calling LimitCameraRightSide here would drop the
    // widening that the zoom added, since this hook does not reapply it.
    LimitCameraUpSides();
}

void CameraConreoller::OnChangeInside() {
    SetBackGroundBG(engine::Color::Black());
}

void CameraConreoller::OnChangeOutside() {
    SetBackGroundBG(colorBlueBG);
}

void CameraConreoller::OnPause() {
    SetBackGroundBG(GameController::IsInside() ? engine::Color::Black() : colorPause);
}

void CameraConreoller::OnResume() {
    SetBackGroundBG(GameController::IsInside() ? engine::Color::Black() : colorBlueBG);
}

void CameraConreoller::SetBackGroundBG(engine::Color color) {
    backgroundColor = color;
    // Before OnBegin there is no myCamera yet, so the main camera takes the colour. The field is
    // set even when no camera exists.
    engine::Camera* camera = myCamera ? myCamera.Get() : engine::Camera::Main();
    if (camera) camera->SetBackgroundColor(color);
}

// ---- position and bounds ------------------------------------------------------------------

engine::RectTransform* CameraConreoller::GetMovePartTransform() {
    UIRoot* root = Root();
    UIPageMovePart* page = root ? root->GetPage<UIPageMovePart>() : nullptr;
    return page ? page->GetMoveRectTransform() : nullptr;
}

engine::Vector2 CameraConreoller::GetPosition() const {
    const engine::RectTransform* container = GetMovePartTransform();
    return container ? container->GetAnchoredPosition() : engine::Vector2{};
}

bool CameraConreoller::IsInIdleState() const {
    return GameController::IsFlowIdle();
}

engine::Vector2 CameraConreoller::GetCornerLimit() const {
    if (!IsInIdleState()) return {};
    return {HALF_SCENE_WIDTH - MathUtil::GetRealWidth() * 0.5f,
            MathUtil::LeftDownCornerOffset.y + CORNER_RISE_PER_ROW * (curGird - girdMin)};
}

void CameraConreoller::SetPosition(engine::Vector2 pos, bool isSetTargetPos) {
    SetPosition(pos.x, pos.y, isSetTargetPos);
}

void CameraConreoller::SetPosition(float x, float y, bool isSetTargetPos) {
    const engine::Vector2 corner = GetCornerLimit();
    // Level play limits only y from above here, so callers clamp the rest, as FollowPlayer does.
    // The phone editor limits both axes, and the corner limit comes last, so it wins where it lies
    // below downSideY or the right bound.
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR || RunMode::isPlayingFromEditor) {
        if (y > GetUpSideY()) y = GetUpSideY();
    } else {
        if (y < downSideY) y = downSideY;
        if (x < GetRightSideX()) x = GetRightSideX();
        x = std::min(x, corner.x);
        y = std::min(y, corner.y);
    }
    if (engine::RectTransform* container = GetMovePartTransform())
        container->SetAnchoredPosition({x, y});
    if (!isSetTargetPos) return;
    targetPos = {x, y};
    OnCameraChange();
}

void CameraConreoller::SetZeroY() {
    SetPosition(GetPosition().x, 0.0f, true);
}

float CameraConreoller::GetRightSideX() const {
    return std::min(leftSideX, rightSideX);
}

void CameraConreoller::SetRightX(float x) {
    // A positive value is dropped, not cut to 0, so the previous bound stays. LimitCameraRightSide
    // passes a value that is never positive and is therefore always stored.
    if (x <= 0.0f) rightSideX = x;
}

float CameraConreoller::GetUpSideY() const {
    const LevelView* view = LevelView::Current();
    return view && view->IsCurMapIsHome() ? 0.0f : upSideY;
}

void CameraConreoller::SetDownY(float y) {
    downSideY = std::min(0.0f, y);
}

void CameraConreoller::WidenRightSide(float rows) {
    // Repeats SetScale's arithmetic step by step, so a kept zoom gives the same bound as zooming
    // again. A bound 2.5 steps below 0 goes to -1.5 and then -0.5 steps; the third step would be
    // positive and is ignored.
    const float step = CELL * MathUtil::GetAspect();
    for (long i = 0; i < std::lround(rows); ++i)
        SetRightX(GetRightSideX() + step);
}

void CameraConreoller::LimitCameraRightSide() {
    ActorManager* manager = ActorManager::GetInstance();
    Actor* rightest = manager->GetRightestActor();
    if (!rightest) return;
    int column = MathUtil::GetGirdX(rightest);
    // Four empty columns past the last object on editor test plays and community levels.
    if (manager->IsRightestIgnoreBigGround() && !MapDataUtils::IsDLC(CurMapID())) column += 4;
    // The column's right edge measured from the scene's middle, less half the visible width: CELL
    // * (column + 1) - HALF_SCENE_WIDTH - GetRealWidth() / 2. The result is negated because the
    // container moves against the view.
    const float edge = (CELL * column + HALF_CELL - HALF_SCENE_WIDTH) + HALF_CELL -
                       MathUtil::GetRealWidth() * 0.5f;
    SetRightX(-std::fabs(edge));
}

void CameraConreoller::LimitCameraLeftSide() {
    ActorManager* manager = ActorManager::GetInstance();
    Actor* leftest = manager->GetLeftestActor();
    Actor* bigGround = nullptr;
    // Finds the leftmost live big ground. When there is one, it decides the bound in place of the
    // actor from GetLeftestActor.
    for (const engine::Ref<Actor>& entry : manager->GetAbilityActors(AbilityType::BIGGROUND)) {
        if (!ActorManager::IsLive(entry) || !entry->GetRectTransform()) continue;
        const float x = UIUtils::GetPosition(entry->GetRectTransform()).x;
        if (!bigGround || x < UIUtils::GetPosition(bigGround->GetRectTransform()).x)
            bigGround = entry.Get();
    }
    if (bigGround) leftest = bigGround;
    if (!leftest) return;
    int column = MathUtil::GetGirdX(leftest);
    if (leftest == bigGround) {
        // The column that ends at the big ground's left edge.
        const engine::Vector2 pos = UIUtils::GetPosition(leftest->GetRectTransform());
        const float left = pos.x - leftest->GetRectTansformWidth() * 0.5f - HALF_CELL;
        column = engine::Mathf::TruncToInt(MathUtil::GetGirdByUIPos({left, pos.y}).x);
    }
    // Puts the column's left edge at the view's left edge. Column 0 with a real width equal to
    // SCENE_WIDTH gives 0, and each column further right lowers the bound by one CELL. Unlike the
    // right bound it may be positive.
    leftSideX = -((CELL * column + HALF_CELL - HALF_SCENE_WIDTH) - HALF_CELL +
                  MathUtil::GetRealWidth() * 0.5f);
}

void CameraConreoller::LimitCameraUpSides() {
    Actor* topest = ActorManager::GetInstance()->GetTopestActor();
    if (!topest) return;
    // The level's top is reached at the lowest container y, so the topmost object sets downSideY.
    // With viewGird 13 and topViewGird 4 the bound is -(row - 8) * CELL: row 12 gives -4 cells,
    // rows from 16 up count as 15 and give -7, and rows up to 8 give 0 through SetDownY.
    int row = engine::Mathf::TruncToInt(MathUtil::GetGirdByImage(topest->GetImage()).y);
    if (row >= TopViewOnEdit - topViewGird) row = GIRD_MAX;
    SetDownY(-static_cast<float>(row + 1 - viewGird + topViewGird) * CELL);
}

bool CameraConreoller::IsInCamera(const engine::Transform* transform) const {
    if (!transform) return false;
    const engine::Canvas* canvas = DrawingCanvas(transform);
    // Nothing is drawn: nothing is out of sight either.
    if (!canvas) return true;
    const float x = canvas->CanvasToScreen(transform->GetPosition().XY()).x;
    const float width = static_cast<float>(engine::Engine::Current().GetDevice().ScreenWidth());
    return x > 0.0f && x < width;
}

// ---- zoom ---------------------------------------------------------------------------------

void CameraConreoller::SetScale(bool isBigger) {
    if (isBigger && curGird >= static_cast<float>(GIRD_MAX)) return;
    if (!isBigger && curGird <= girdMin) return;
    UIPageMovePart* movePage = Root() ? Root()->GetPage<UIPageMovePart>() : nullptr;
    // The zoom applies to the level only; the pages around it keep their size.
    if (movePage) movePage->SetCanvasWorldSpace(true);
    engine::Transform* t = GetTransform();
    const engine::Vector3 p = t ? t->GetPosition() : engine::Vector3{};
    engine::Camera* camera = myCamera.Get();
    const float size = camera ? camera->GetOrthographicSize() : 0.0f;
    curGird += isBigger ? girdOffset : -girdOffset;
    if (GameSetting::IS_USE_FOR_PHONE_EDITOR && !RunMode::isPlayingFromEditor)
        SetDownY(-(TopViewOnEdit - curGird) * CELL);

    const float sign = isBigger ? 1.0f : -1.0f;
    const float aspect = MathUtil::GetAspect();
    // The orthographic size is half the view's height, so a step out drops the lower edge by 0.54
    // and the left edge by 0.54 * aspect; moving the camera by the same amounts cancels that. From
    // 10 to 13 rows the size goes from 5.4 to 7.02 and the camera rises by 1.62.
    if (camera) camera->SetOrthographicSize(size + sign * scaleGird);
    // The view's bottom-left corner stays where it was.
    if (t) t->SetPosition({p.x + sign * scaleGird * aspect, p.y + sign * scaleGird, p.z});
    if (isBigger) AddScaleStack(true);
    const float right = GetRightSideX() + sign * CELL * aspect;
    if (right <= 0.0f) rightSideX = right;
    // Retargets inside the new bounds, then jumps there without easing. When the camera does not
    // follow, targetPos is the old one and the container returns to it.
    FollowPlayer();
    SetPosition(targetPos, false);
    if (!isBigger) RemoveScaleStack();

    OnCameraChange();
    // The nudged place becomes the target, so nudges add up over several steps: without clamping
    // or following, three steps out move the container by 28.8 and 49.2 px.
    SetPosition(GetPosition() + ZOOM_NUDGE * sign, true);
}

void CameraConreoller::SetViewGird(int gird) {
    // Direction and step count are fixed before the loop because SetScale changes curGird.
    // SetScale refuses steps past its limits, so asking for 20 rows from 10 makes ten calls, of
    // which five take effect, ending at 15.
    const bool isBigger = static_cast<float>(gird) > curGird;
    const long steps = std::lround(std::fabs(static_cast<float>(gird) - curGird));
    for (long i = 0; i < steps; ++i)
        SetScale(isBigger);
}

engine::Camera* CameraConreoller::GetCamera() const {
    return myCamera.Get();
}

void CameraConreoller::AddScaleStack(bool value) {
    if (!scaleStack) scaleStack.emplace();
    scaleStack->push_back(value);
}

void CameraConreoller::RemoveScaleStack() {
    if (scaleStack && !scaleStack->empty()) scaleStack->pop_back();
}

void CameraConreoller::ClearScaleStack() {
    if (scaleStack) scaleStack->clear();
}

// ---- following ----------------------------------------------------------------------------

bool CameraConreoller::IsFollowPlayer() const {
    const Player* player = GameController::GetCurPlayer();
    if (!player || isFreeze || !player->IsActiveAndEnabled()) return false;
    const TutorialState* tutorial = TutorialState::Current();
    const TutorialType type = tutorial ? tutorial->curTutorialType : TutorialType::Null;
    return type != TutorialType::Stroy_4 && type != TutorialType::Stroy_7;
}

void CameraConreoller::FollowPlayer() {
    if (!IsFollowPlayer()) return;
    Player* player = GameController::GetCurPlayer();
    const engine::Vector2 p = UIUtils::GetPosition(player->GetRectTransform());
    float wantedX = -p.x;
    if (GameController::IsInside()) {
        const TutorialState* tutorial = TutorialState::Current();
        const TutorialType type = tutorial ? tutorial->curTutorialType : TutorialType::Null;
        if (GameData::isFinishAllTutorial || type >= TutorialType::Stroy_2 ||
            RunMode::isPlayNetworkMap || GameSetting::IS_OPEN_EDITOR ||
            MapDataUtils::IsDLC(CurMapID())) {
            wantedX = MathUtil::GetRealScreenRatio() * 2.0f * CELL * (curGird - girdMin) - p.x;
        }
    }
    // Clamping before the comparison lets a bound count as reached: with the player beyond it, the
    // wanted value is the bound itself and the camera can rest there.
    wantedX = ClampInOrder(wantedX, GetRightSideX(), leftSideX);
    const float wantedY = ClampInOrder(-p.y, downSideY, GetUpSideY());
    const engine::Vector2 pos = GetPosition();
    // A close axis keeps its earlier target: at x 290 a wanted 300 is 10 px off, under the 12 of
    // offset, so targetPos.x stays while y may still change.
    const bool isCloseX = std::fabs(pos.x - wantedX) < offset;
    const bool isCloseY = std::fabs(pos.y - wantedY) < offset;
    if (isCloseX && isCloseY) return;
    if (isCloseX)
        targetPos = {targetPos.x, wantedY};
    else if (isCloseY)
        targetPos = {wantedX, targetPos.y};
    else
        targetPos = {wantedX, wantedY};
}

bool CameraConreoller::IsInTargetPosX() const {
    return std::fabs(GetPosition().x - targetPos.x) <= closeDistance;
}

bool CameraConreoller::IsInTargetPosY() const {
    return std::fabs(GetPosition().y - targetPos.y) <= closeDistance;
}

void CameraConreoller::MoveToTargetPosX() {
    if (!IsFollowPlayer()) return;
    const engine::Vector2 pos = GetPosition();
    if (std::fabs(pos.x - targetPos.x) < X_STILL_DISTANCE) return;
    // Closes a share of the gap that grows with the frame time: 0.02 s gives t 0.1, so a gap of
    // 200 px shrinks to 180. From 0.2 s on, t is 1 and x lands on the target.
    const float t = engine::Mathf::Clamp01(TimeHelper::GetDeltaTime() * EASE_PER_SECOND);
    SetPosition(engine::Mathf::Lerp(pos.x, targetPos.x, t), pos.y, false);
}

void CameraConreoller::MoveToTargetPosY() {
    if (!IsFollowPlayer()) return;
    const engine::Vector2 pos = GetPosition();
    const float t = engine::Mathf::Clamp01(TimeHelper::GetDeltaTime() * EASE_PER_SECOND);
    SetPosition(pos.x, engine::Mathf::Lerp(pos.y, targetPos.y, t), false);
}

// ---- story pan ----------------------------------------------------------------------------

bool CameraConreoller::ScanMap(bool isReverse) {
    return ScanMap(isReverse, false);
}

bool CameraConreoller::ScanMap(bool isReverse, bool isReverseQickly) {
    const engine::Vector2 pos = GetPosition();
    const float destination =
        ClampInOrder(isReverse ? 0.0f : SCAN_DESTINATION, GetRightSideX(), leftSideX);
    // Near the destination the goal becomes 0, which makes the forward test fail and ends the pan.
    // With a destination of -1500 from x 0, steps of 7 reach -1491; that is 9 px off, under the 12
    // of offset, so the next call returns true without moving.
    const float goal = std::fabs(pos.x - destination) >= offset ? destination : 0.0f;
    float x = pos.x;
    if (!isReverse && goal < pos.x)
        x -= SCAN_STEP;
    else if (isReverse && goal > pos.x)
        x += isReverseQickly ? SCAN_BACK_QUICK_STEP : SCAN_BACK_STEP;
    else
        return true;
    // targetPos is left alone, so while following is on, LateTick can ease x back toward it and
    // pull against the pan.
    SetPosition(x, pos.y, false);
    return false;
}

// ---- home interior ------------------------------------------------------------------------

void CameraConreoller::ResetCameraPosAtHome() {
    engine::Transform* t = GetTransform();
    if (!t) return;
    // This moves the camera object, not the container. A second call before ResumeCameraPosOutHome
    // would keep the home position as the one to go back to.
    temPosOutHome = t->GetPosition();
    t->SetPosition(originPosAtHome);
}

void CameraConreoller::ResumeCameraPosOutHome() {
    engine::Transform* t = GetTransform();
    if (t && temPosOutHome != NO_POSITION) t->SetPosition(temPosOutHome);
}

// ---- editor -------------------------------------------------------------------------------

void CameraConreoller::OnCameraChange() {
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR) return;
    EventHub::Raise(EditorCameraMoved{});
}

void CameraConreoller::On_PinchIn() {
    OnPinch(true);
}

void CameraConreoller::On_PinchOut() {
    OnPinch(false);
}

void CameraConreoller::OnPinch(bool isIn) {
    if (!GameSetting::IS_USE_FOR_PHONE_EDITOR) return;
    // No zoom happens here; the event carries this controller and the direction to its listeners.
    EventHub::Raise(EditorCameraPinched{this, isIn});
}

}  // namespace twofold
