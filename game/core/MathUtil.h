#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/ProcessReset.h"
#include "engine/physics/PhysicsUnits.h"
#include "game/content/GameDataController.h"
#include "game/content/GridMetrics.h"

namespace engine {
class Image;
class Transform;
}  // namespace engine

namespace twofold {

class Actor;
struct MapInfo;

// Geometry of every level: the 108 px grid over the 1920 x 1080 reference canvas, layer bands,
// screen ratios, jump speeds and the shared tuning constants. Positions are anchored canvas
// positions in reference pixels, (0, 0) at the canvas centre, y up; cells count from the
// lower-left corner. A cell is (column, row, 0) with whole-number components. Main thread only.
class MathUtil {
  public:
    MathUtil() = default;

    static constexpr float IMAGE_SCALE = 4.0f;
    static constexpr float CD_MEMORYPOINT = GameDataController::CD_MEMORYPOINT;  // s
    static constexpr float CD_READSCENE = GameDataController::CD_READSCENE;      // s
    static constexpr int TotalLevelCount = 32;
    static constexpr float RatioOfFullScreen = 0.75f;
    static constexpr engine::Vector2 LeftDownCornerOffset{0.0f, 164.0f};
    static constexpr int GiftCount = 7;
    static constexpr float SCENE_WIDTH = GridMetrics::SCENE_WIDTH;
    static constexpr float SCENE_HEIGHT = GridMetrics::SCENE_HEIGHT;
    static constexpr float CAMERASIZE = 5.4f;  // camera half-height, physics units
    static constexpr int LAYER_BACKGROUND = GridMetrics::LAYER_BACKGROUND;
    static constexpr int LAYER_ENTITY = GridMetrics::LAYER_ENTITY;
    static constexpr int LAYER_PLAYER = GridMetrics::LAYER_PLAYER;
    static constexpr int LAYER_EFFECT = GridMetrics::LAYER_EFFECT;
    static constexpr float MULTCOUNT = engine::PIXELS_PER_UNIT;
    static constexpr float SPEED_MOVE = 300.0f;       // px/s
    static constexpr int SIZE_PLAYERCOLLIDER_X = 70;  // px
    static constexpr int SIZE_PLAYERCOLLIDER_Y = 88;  // px
    static constexpr int DRAG_LINEAR = 0;
    static constexpr float DISTANCE_RAY_FOOT = 3.0f;  // px
    static constexpr float DISTANCE_RAY = 54.0f;      // px
    static constexpr int HEALTH = 1;
    static constexpr float MAXSPEED_Y = -15.0f;                   // physics units/s
    static constexpr float Jump_Pixel = 140.0f;                   // px
    static constexpr int GIRD_LENGTH = GridMetrics::GIRD_LENGTH;  // px
    static constexpr int LENGTH_MOVE = GIRD_LENGTH;
    static constexpr float TIME_RESTART = 0.5f;        // s
    static constexpr float MOVIE_LINE_POS_Y = 460.0f;  // px
    static constexpr int EngineLayer_Default = 0;
    static constexpr int EngineLayer_UI = 5;
    static constexpr int EngineLayer_Player = 9;
    static constexpr int EngineLayer_TutorialMask = 10;
    static constexpr int EngineLayer_UpNogravity = 11;
    static constexpr int Map_Cover_Width = 512;
    static constexpr int Map_Cover_Height = 368;

    // Grid and canvas.
    // Canvas position of the centre of cell (x, y).
    static engine::Vector3 GetScreenPosByGirdPos(int x, int y) {
        return GridMetrics::GetScreenPosByGirdPos(x, y);
    }
    // Fractional cells of a distance from the canvas's lower-left corner, 10 cells per 1080 px.
    static engine::Vector3 GetGirdPosByScreenPos(float x, float y);
    // With isUseGirdRatio the level camera's rows per screen height (when there is a camera)
    // replace the 10.
    static engine::Vector3 GetGirdPosByScreenPos(float x, float y, bool isUseGirdRatio);
    // Cell holding a canvas position, each component truncated toward zero.
    static engine::Vector3 GetGirdByUIPos(engine::Vector2 pos);
    // Cell of the image's anchored position; the zero vector for a null image.
    static engine::Vector3 GetGirdByImage(const engine::Image* image);
    static LayerType GetLayerType(int layer) { return GridMetrics::GetLayerType(layer); }
    // Number of the layer's container inside its band.
    static int GetLayerInParent(int layer);
    // Puts `self` into the numbered container of `layer` under `parent`, creating the container
    // in ascending number order when missing. Children of `parent` whose names are not numbers
    // are passed over when ordering. Null arguments do nothing.
    static void SetInParent(engine::Transform* parent, engine::Transform* self, int layer,
                            bool isStayWorldPos);

    // Relations between the cells of two actors (an actor's cell is that of its image).
    // The column and the row of the actor's cell (that of its image), truncated; 0 without one.
    static int GetGirdX(Actor* actor);
    static int GetGirdY(Actor* actor);
    static int GetGirdOffsetX(Actor* actor1, Actor* actor2);
    static int GetGirdOffsetY(Actor* actor1, Actor* actor2);
    static bool IsLeftGirdOffset(Actor* leftActor, Actor* rightActor, int girdOffset);
    static bool IsDownGirdOffset(Actor* downActor, Actor* upActor, int girdOffset);
    static bool IsSameGirdX(Actor* actor1, Actor* actor2);
    static bool IsSameGirdY(Actor* actor1, Actor* actor2);
    static bool IsSameGird(Actor* actor1, Actor* actor2);
    static bool IsLeft(Actor* leftActor, Actor* rightActor);
    static bool IsDown(Actor* downActor, Actor* upActor);
    static bool IsLeftAndSameGirdY(Actor* leftActor, Actor* rightActor);
    static bool IsDownAndSameGirdX(Actor* downActor, Actor* upActor);
    static bool IsLeftNeighbor(Actor* leftActor, Actor* rightActor);
    static bool IsDownNeighbor(Actor* downActor, Actor* upActor);
    static bool IsHorizontalNeighbor(Actor* actor1, Actor* actor2);
    // The same tests on cells kept from GetGirdByImage.
    static bool IsSameGird(engine::Vector3 cell1, engine::Vector3 cell2);
    static bool IsHorizontalNeighbor(engine::Vector3 cell1, engine::Vector3 cell2);
    static bool IsVerticalNeighbor(Actor* actor1, Actor* actor2);
    // Horizontal or vertical; diagonal cells and the same cell are not neighbours.
    static bool IsNeighbor(Actor* actor1, Actor* actor2);
    // Same row and canvas x less than one cell apart.
    static bool IsCover(Actor* actor1, Actor* actor2);
    // Within 5 px (inclusive) of its cell centre on each axis.
    static bool IsAlmostInGird(Actor* actor);

    // Snapping of the actor's anchored position to its cell centre.
    static void FixedPosX(Actor* actor);
    static void FixedPosY(Actor* actor);
    static void FixedPos(Actor* actor);

    // Screen. The game's coordinates are always those of the reference canvas.
    static float GetScreenRatio() { return 1.0f; }
    static float GetWidthRatio() { return 1.0f; }
    static float GetHeightRatio() { return 1.0f; }
    static float GetScreenHeight() { return SCENE_HEIGHT; }
    // From the engine device's screen size in pixels.
    static float GetRealWidthRatio();
    static float GetRealHeightRatio();
    // 1 on a 16:9 screen, above 1 on wider ones; 1 when the screen has no height.
    static float GetRealScreenRatio();
    // Canvas width that fills the real screen at a height of 1080.
    static float GetRealWidth();
    static float GetAspect();
    static float GetMultCountX() { return MULTCOUNT; }
    static float GetMultCountY() { return MULTCOUNT; }
    static float GetRealMultCountX() { return MULTCOUNT; }
    static float GetRealMultCountY() { return MULTCOUNT; }

    // Jumps and curves.
    static float GetGravityScale() { return 2.4f; }
    static float GetPixelJumpMax() { return Jump_Pixel * SCENE_HEIGHT / SCENE_HEIGHT; }
    static float GetPixelSecondJumpMax() { return Jump_Pixel * SCENE_HEIGHT / SCENE_HEIGHT; }
    // Take-off velocity (0, v) in physics units/s for the world gravity's y component that peaks
    // Jump_Pixel above the take-off when integrated in fixed steps of fixedDeltaTime seconds (the
    // engine's step for bodies it moves); 0 gives the continuous sqrt(2 g h).
    static engine::Vector2 GetDirJumpMax(float worldGravityY, float fixedDeltaTime = 0.0f);
    static engine::Vector2 GetDirSecondJumpMax(float worldGravityY, float fixedDeltaTime = 0.0f);
    // Quadratic Bezier point at t from v0 to v1 with control point a0.
    static engine::Vector3 Bezier(float t, engine::Vector3 v0, engine::Vector3 v1,
                                  engine::Vector3 a0);

    // Stable descending bubble sort of baseList, moving the companions' elements with it.
    // Nothing happens unless desOrder. Companions shorter than baseList leave all unchanged.
    static void SortManyArray(bool desOrder, std::vector<int>& baseList, std::vector<int>& list1,
                              std::vector<int>& list2);
    static void SortManyArray(bool desOrder, std::vector<int>& baseList, std::vector<int>& list1,
                              std::vector<int>& list2, std::vector<int>& list3);
    static void SortManyArray(bool desOrder, std::vector<int>& baseList,
                              std::vector<std::string>& list1, std::vector<std::string>& list2,
                              std::vector<int>& list3, std::vector<int>& list4);
    static void SortManyArray(bool desOrder, std::vector<int>& baseList,
                              std::vector<std::string>& list1, std::vector<std::string>& list2,
                              std::vector<std::string>& list3, std::vector<int>& list4);

    // Server lists and times. A date-time text is "YYYY-MM-DD hh:mm:ss" as the server writes
    // it: 19 characters or more, digits where the fields are, the separators not looked at.
    // Seconds of the text's calendar date and time (UTC, 64-bit); none for a text shorter than
    // 19 characters, a non-digit in a field or a date or time that does not exist.
    static std::optional<int64_t> TimeStringToInt(std::string_view time);
    // time1 is strictly later than time2; false when either is unknown.
    static bool CompareTime(std::string_view time1, std::string_view time2);
    // Seconds from `time` to the server's current time (NetworkController::timeNow); none while
    // either is unknown.
    static std::optional<int64_t> GetTimeOffsetWithNow(std::string_view time);
    // The game-server client publishes its server time here while it is the registered client
    // (null as it goes), so that the question needs no client of its own.
    static void SetServerTimeNow(const std::optional<std::string>* timeNow) {
        serverTimeNow = timeNow;
    }
    // The first record with this sid, or null.
    static const MapInfo* IsMapinfoListContainMap(const std::vector<MapInfo>& mapInfos,
                                                  int32_t sid);
    // Descending Shell sorts in place (gaps 1, 4, 13, ...); equal keys in no fixed order. By
    // publish time, unknown times go last.
    static void GetMapInfosOrderByPlayed(std::vector<MapInfo>& mapInfos);
    static void GetMapInfosOrderBySupport(std::vector<MapInfo>& mapInfos);
    static void GetMapInfosOrderByPublishTime(std::vector<MapInfo>& mapInfos);
    // The same sort, largest first, then every element in its new order as one debug-log line.
    static void Sort(std::vector<int>& list);
    // A copy that shares nothing with `list`, downloaded maps included.
    static std::vector<MapInfo> Clone(const std::vector<MapInfo>& list);

  private:
    static inline const std::optional<std::string>* serverTimeNow = nullptr;
    TWOFOLD_REGISTER_RESET(MathUtil, Statics, [] { serverTimeNow = nullptr; });
};

}  // namespace twofold
