#pragma once

#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "game/core/LevelCamera.h"

namespace engine {
class Camera;
class RectTransform;
class Transform;
struct PinchEvent;
}  // namespace engine

namespace twofold {

// The level camera, on the game scene's camera object. It scrolls the level by setting the
// anchored position of the move page's rectangle (the "position", canvas px; the container
// moves against the view, so x = -p centres canvas x p) and zooms through the engine camera's
// orthographic size, 5.4 for 10 rows plus 0.54 a row, the view's bottom-left corner kept. During
// play it follows the player with a dead zone and an eased approach inside bounds taken from
// the level's outermost objects at the level start; in the editor keys and pinches move it. It
// owns the background colour of both worlds and of the pause. Main thread only.
class CameraConreoller : public LevelCamera {
  public:
    static constexpr engine::Color colorBlueBG{0.67058825f, 0.8156863f, 1.0f, 1.0f};
    static constexpr engine::Color colorPause{1.0f, 0.8392157f, 0.7607843f, 1.0f};
    // Rows added or removed by one zoom step.
    static constexpr float girdOffset = 1.0f;
    // Rows and columns of an editor level.
    static constexpr int TopViewOnEdit = 20;
    static constexpr int RightViewOnEdit = 50;
    static constexpr int GIRD_MAX = 15;
    // Orthographic size of girdMin rows (units) and what one zoom step adds.
    static constexpr float BASE_ORTHOGRAPHIC_SIZE = 5.4f;
    static constexpr float scaleGird = girdOffset * 0.54f;
    // Slowest and quickest steps of the story pan, px per call.
    static constexpr float SCAN_STEP = 7.0f;
    static constexpr float SCAN_BACK_STEP = 2.0f;
    static constexpr float SCAN_BACK_QUICK_STEP = 10.0f;

    CameraConreoller() = default;
    // A copy listens to no pinch until it is shown.
    CameraConreoller(const CameraConreoller& other);
    ENGINE_CLONEABLE(CameraConreoller)

    void OnCreate() override;
    void OnBegin() override;
    void Tick() override;
    void LateTick() override;
    void OnShown() override;
    void OnHidden() override;
    void OnDestroyed() override;

    // The scene's camera controller, or null outside the game scene.
    static CameraConreoller* GetInstance() { return instance.Get(); }

    // Level-flow hooks.
    void OnGameStateEnterIdle();
    void OnGameStateEnterStart();
    void OnGameStateEnterRestart();
    void OnChangeInside();
    void OnChangeOutside();
    void OnPause();
    void OnResume();

    // The container's anchored position; (0, 0) without a move page.
    engine::Vector2 GetPosition() const override;
    engine::Vector2 GetOffsetWithOrigin() const { return GetPosition(); }
    // Moves the container with the clamps of the run mode; isSetTargetPos also makes it the
    // target and tells the phone editor.
    void SetPosition(engine::Vector2 pos, bool isSetTargetPos);
    void SetPosition(float x, float y, bool isSetTargetPos);
    void SetZeroY();
    // The move page's rectangle; null without the level's UI root.
    static engine::RectTransform* GetMovePartTransform();
    engine::Vector2 GetTargetPos() const { return targetPos; }

    float GetLeftSideX() const { return leftSideX; }
    void SetLeftSideX(float x) { leftSideX = x; }
    // min(leftSideX, rightSideX).
    float GetRightSideX() const;
    // Stored only when x <= 0.
    void SetRightX(float x);
    // 0 on the home map.
    float GetUpSideY() const;
    void SetUpSideY(float y) { upSideY = y; }
    float GetDownSideY() const { return downSideY; }
    // Stores min(0, y).
    void SetDownY(float y);
    // Bounds from the level's rightmost, leftmost and topmost objects; unchanged without one.
    void LimitCameraRightSide();
    void LimitCameraLeftSide();
    void LimitCameraUpSides();
    // The transform is seen strictly between the screen's left and right edges (y not tested).
    bool IsInCamera(const engine::Transform* transform) const;

    // One zoom step: one row more (isBigger) or fewer; refused at GIRD_MAX and girdMin rows.
    void SetScale(bool isBigger);
    // Zoom steps toward `gird` rows until there.
    void SetViewGird(int gird);
    void SetGameViewGird() { SetViewGird(viewGird); }
    float GetCurGird() const override { return curGird; }
    float GetGirdMin() const { return girdMin; }
    int GetGirdMax() const { return GIRD_MAX; }
    void AddScaleStack(bool value);
    void RemoveScaleStack();
    void ClearScaleStack();
    // Zoom-out steps not undone yet; none before the first.
    const std::optional<std::vector<bool>>& GetScaleStack() const { return scaleStack; }
    // The camera on this object; null before the first frame or without one.
    engine::Camera* GetCamera() const;

    // Retargets toward the player outside a dead zone of `offset` px per axis.
    void FollowPlayer();
    // A player exists, active and enabled, the camera is not frozen and the tutorial is neither
    // Stroy_4 nor Stroy_7.
    bool IsFollowPlayer() const;
    // Within closeDistance of the target on that axis.
    bool IsInTargetPosX() const;
    bool IsInTargetPosY() const;
    // One eased step toward the target (scaled frame time x 5); x stays while under 20 px off.
    void MoveToTargetPosX();
    void MoveToTargetPosY();
    // True stops the camera from following the player.
    void SetIsFreeze(bool value) { isFreeze = value; }
    bool GetIsFreeze() const { return isFreeze; }

    // One step of the story pan toward x -2000 (or back to 0 when reversed) inside the bounds;
    // true once there.
    bool ScanMap(bool isReverse);
    bool ScanMap(bool isReverse, bool isReverseQickly);

    void SetOriginPosAtHome(engine::Vector3 value) { originPosAtHome = value; }
    engine::Vector3 GetOriginPosAtHome() const { return originPosAtHome; }
    // Keeps the camera object's world position and moves it to originPosAtHome.
    void ResetCameraPosAtHome();
    // Back to the kept position, unless none was kept.
    void ResumeCameraPosOutHome();

    void SetBackGroundBG(engine::Color color);
    engine::Color GetBackgroundColor() const { return backgroundColor; }

    // Tells the phone editor that the view moved.
    void OnCameraChange();
    // Pinch gestures, phone editor only: in zooms out one step, out zooms in.
    void On_PinchIn();
    void On_PinchOut();

  private:
    // The bottom-left corner limit of the editor's idle view.
    engine::Vector2 GetCornerLimit() const;
    // The right bound moved by `rows` zoom steps' worth of width, kept when not above 0.
    void WidenRightSide(float rows);
    bool IsInIdleState() const;
    void OnPinch(bool isIn);
    void StopListening();

    static engine::Ref<CameraConreoller> instance;

    engine::Ref<engine::Camera> myCamera;
    engine::Vector2 targetPos;
    float leftSideX = 0.0f;
    float rightSideX = -44400.0f;
    float upSideY = -108.0f;
    float downSideY = -44400.0f;
    int viewGird = 13;
    int topViewGird = 4;
    float offset = 12.0f;
    float closeDistance = 5.0f;
    float girdMin = 10.0f;
    float curGird = 10.0f;
    std::optional<std::vector<bool>> scaleStack;
    bool isFreeze = false;
    engine::Vector3 originPosAtHome;
    engine::Vector3 temPosOutHome{-1.0f, -1.0f, -1.0f};
    engine::Color backgroundColor = colorBlueBG;
    int pinchInListener = 0;
    int pinchOutListener = 0;
};

}  // namespace twofold
