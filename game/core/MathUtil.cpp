/*
 * Turns anchored canvas positions into grid cells and answers the level's spatial questions from
 * them, next to layer containers, screen ratios, jump speeds and sorting. An actor's cell is read
 * from its image through CellOf, while exact positions and snapping use the actor's own rect
 * transform. No cell is cached here: each question reads the present position, so an answer holds
 * only until the actor moves.
 */
#include "game/core/MathUtil.h"

#include "game/core/LevelCamera.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/device/Device.h"
#include "engine/render/CullGrid.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/core/StringHelper.h"

namespace twofold {

namespace {

constexpr float HALF_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;
constexpr float HALF_HEIGHT = MathUtil::SCENE_HEIGHT * 0.5f;
constexpr float GIRD = static_cast<float>(MathUtil::GIRD_LENGTH);
constexpr float ALMOST_IN_GIRD_PX = 5.0f;
constexpr int DEFAULT_GIRD_PER_SCREEN = 10;

engine::RectTransform* RectOf(Actor* actor) {
    return actor ? actor->GetRectTransform() : nullptr;
}

engine::Vector2 PositionOf(Actor* actor) {
    engine::RectTransform* rect = RectOf(actor);
    return rect ? rect->GetAnchoredPosition() : engine::Vector2::Zero();
}

// Without an actor or an image the answer is cell (0, 0), which is also the real lower-left cell.
// A caller that has to tell the two apart checks the actor first.
engine::Vector3 CellOf(Actor* actor) {
    return actor ? MathUtil::GetGirdByImage(actor->GetImage()) : engine::Vector3::Zero();
}

int Column(Actor* actor) {
    return engine::Mathf::TruncToInt(CellOf(actor).x);
}
int Row(Actor* actor) {
    return engine::Mathf::TruncToInt(CellOf(actor).y);
}

// Saturated column or row ints subtract without overflow in 64 bits.
int64_t Offset(int a, int b) {
    return static_cast<int64_t>(a) - b;
}

// Solves v^2 = 2 g h for the take-off speed, with h being Jump_Pixel turned into physics units.
// With worldGravityY at -10, g is 2.4 * 10 = 24, and a fixed step of 0.02 s adds 24 * 0.02 / 2 =
// 0.24 to the speed.
float JumpSpeed(float worldGravityY, float fixedDeltaTime) {
    const float g = -MathUtil::GetGravityScale() * worldGravityY;
    const float square = MathUtil::Jump_Pixel * 2.0f / MathUtil::MULTCOUNT * g;
    // Gravity pointing up gives no real take-off speed; stand still rather than NaN.
    if (square <= 0.0f) return 0.0f;
    // Semi-implicit Euler at step dt peaks at (v - g dt / 2)^2 / (2 g): add g dt / 2.
    return std::sqrt(square) + g * fixedDeltaTime * 0.5f;
}

// Checked before the first swap, because swapping past the end of a short list would be undefined
// behaviour. A longer list passes, and its elements from n on stay where they are.
template <class... Lists>
bool CompanionsCover(size_t n, const Lists&... lists) {
    return ((lists.size() >= n) && ...);
}

// Each vector may be passed only once. One given both as baseList and as a companion would have
// every swap undone at once.
template <class... Lists>
void BubbleSortWith(bool desOrder, std::vector<int>& baseList, Lists&... lists) {
    if (!desOrder) return;
    const size_t n = baseList.size();
    if (n < 2 || !CompanionsCover(n, lists...)) return;
    for (size_t i = 0; i + 1 < n; ++i) {
        // Each pass sinks the smallest remaining key to the end, so the compared range shrinks by
        // one every time.
        for (size_t k = 0; k + 1 < n - i; ++k) {
            // The strict comparison leaves equal keys in place, which keeps the sort stable. Keys
            // {1, 3, 2} with the companion {7, 8, 9} end as {3, 2, 1} and {8, 9, 7}.
            if (baseList[k] < baseList[k + 1]) {
                std::swap(baseList[k], baseList[k + 1]);
                (std::swap(lists[k], lists[k + 1]), ...);
            }
        }
    }
}

}  // namespace

engine::Vector3 MathUtil::GetGirdPosByScreenPos(float x, float y) {
    return GetGirdPosByScreenPos(x, y, false);
}

engine::Vector3 MathUtil::GetGirdPosByScreenPos(float x, float y, bool isUseGirdRatio) {
    const LevelCamera* camera = LevelCamera::Current();
    const float rows = isUseGirdRatio && camera ? camera->GetCurGird()
                                                : static_cast<float>(DEFAULT_GIRD_PER_SCREEN);
    // The row count must not be zero. With 10 rows a cell is 108 px, so (216, 54) gives (2, 0.5);
    // cells are square, so x uses the same size.
    const float cell = SCENE_HEIGHT / rows;
    return {x / cell, y / cell, 0.0f};
}

// Adding the half sizes moves the origin from the canvas centre to its lower-left corner. Position
// (0, 0) gives 960 / 108 = 8.89 and 540 / 108 = 5, so cell (8, 5). Truncation also puts positions
// less than one cell beyond the left or lower edge into column or row 0: x = -1000 gives -0.37,
// hence 0.
engine::Vector3 MathUtil::GetGirdByUIPos(engine::Vector2 pos) {
    // Adding zero turns the -0 of a truncated small negative into 0.
    return {std::trunc((pos.x + HALF_WIDTH) / GIRD) + 0.0f,
            std::trunc((pos.y + HALF_HEIGHT) / GIRD) + 0.0f, 0.0f};
}

engine::Vector3 MathUtil::GetGirdByImage(const engine::Image* image) {
    if (!image || !image->GetGameObject()) return engine::Vector3::Zero();
    const engine::RectTransform* rect = image->GetGameObject()->GetRectTransform();
    if (!rect) return engine::Vector3::Zero();
    return GetGirdByUIPos(rect->GetAnchoredPosition());
}

// Numbers count from the band's own constant, so layers of different bands can share a number. The
// parent given to SetInParent therefore has to fit the band of the layer.
int MathUtil::GetLayerInParent(int layer) {
    switch (GetLayerType(layer)) {
        case LayerType::BACKGROUND:
            return layer - LAYER_BACKGROUND;
        case LayerType::ENTITY:
            return layer - LAYER_ENTITY;
        case LayerType::PLAYER:
            break;
    }
    // The player band is open upwards; its top layers share the last container.
    return static_cast<int>(
        std::min<int64_t>(static_cast<int64_t>(layer) - LAYER_PLAYER, INT32_MAX));
}

void MathUtil::SetInParent(engine::Transform* parent, engine::Transform* self, int layer,
                           bool isStayWorldPos) {
    if (!parent || !self || !parent->GetGameObject()) return;
    engine::GameObject* parentObject = parent->GetGameObject();
    const int number = GetLayerInParent(layer);
    const std::string name = StringHelper::ToStringFast(number);

    // The container is recognised by its name alone, so renaming one would make the next call
    // create another.
    engine::GameObject* container = parentObject->FindChild(name);
    if (!container) {
        // The new container goes before the first one with a larger number, or at the end when
        // there is none. With children "0", "2" and "5", number 3 stops at "5" and is inserted at
        // index 2. This relies on the existing containers being in ascending order.
        int insertAt = parentObject->ChildCount();
        for (int i = 0; i < parentObject->ChildCount(); ++i) {
            int32_t childNumber = 0;
            // Anything that is not a numbered container keeps its place and is not compared.
            if (!engine::NumberFormat::ParseInt(parentObject->GetChild(i)->GetName(),
                                                childNumber)) {
                continue;
            }
            if (childNumber > number) {
                insertAt = i;
                break;
            }
        }
        container = parentObject->GetRectTransform() ? engine::GameObject::CreateUI(name)
                                                     : engine::GameObject::Create(name);
        container->SetParent(parentObject, false);
        // The index counts among the parent's children, so the container has to be attached first.
        container->SetSiblingIndex(insertAt);
        // A zero local position keeps the container from adding an offset of its own to what it
        // holds.
        container->GetTransform()->SetLocalPosition(engine::Vector3::Zero());
        // A layer holds a level's worth of objects: a frame visits those near the screen.
        container->AddComponent<engine::CullGrid>();
    }
    self->SetParent(container->GetTransform(), isStayWorldPos);
}

int MathUtil::GetGirdX(Actor* actor) {
    return Column(actor);
}

int MathUtil::GetGirdY(Actor* actor) {
    return Row(actor);
}

// Positive when actor1 is further right: columns 7 and 4 give 3, and swapping the actors gives -3.
int MathUtil::GetGirdOffsetX(Actor* actor1, Actor* actor2) {
    return engine::Mathf::TruncToInt(static_cast<double>(Offset(Column(actor1), Column(actor2))));
}

int MathUtil::GetGirdOffsetY(Actor* actor1, Actor* actor2) {
    return engine::Mathf::TruncToInt(static_cast<double>(Offset(Row(actor1), Row(actor2))));
}

// The difference is right minus left, the opposite order to GetGirdOffsetX(leftActor, rightActor).
// Columns 3 and 5 match an offset of 2 but not of -2.
bool MathUtil::IsLeftGirdOffset(Actor* leftActor, Actor* rightActor, int girdOffset) {
    return Offset(Column(rightActor), Column(leftActor)) == girdOffset;
}

bool MathUtil::IsDownGirdOffset(Actor* downActor, Actor* upActor, int girdOffset) {
    return Offset(Row(upActor), Row(downActor)) == girdOffset;
}

bool MathUtil::IsSameGirdX(Actor* actor1, Actor* actor2) {
    return Column(actor1) == Column(actor2);
}

bool MathUtil::IsSameGirdY(Actor* actor1, Actor* actor2) {
    return Row(actor1) == Row(actor2);
}

bool MathUtil::IsSameGird(Actor* actor1, Actor* actor2) {
    return IsSameGird(CellOf(actor1), CellOf(actor2));
}

// Components are truncated before the comparison and z is ignored, so (2.1, 1) and (2.9, 1) count
// as the same cell.
bool MathUtil::IsSameGird(engine::Vector3 cell1, engine::Vector3 cell2) {
    return engine::Mathf::TruncToInt(cell1.x) == engine::Mathf::TruncToInt(cell2.x) &&
           engine::Mathf::TruncToInt(cell1.y) == engine::Mathf::TruncToInt(cell2.y);
}

bool MathUtil::IsLeft(Actor* leftActor, Actor* rightActor) {
    return Column(leftActor) < Column(rightActor);
}

bool MathUtil::IsDown(Actor* downActor, Actor* upActor) {
    return Row(downActor) < Row(upActor);
}

bool MathUtil::IsLeftAndSameGirdY(Actor* leftActor, Actor* rightActor) {
    return IsLeft(leftActor, rightActor) && IsSameGirdY(leftActor, rightActor);
}

bool MathUtil::IsDownAndSameGirdX(Actor* downActor, Actor* upActor) {
    return IsDown(downActor, upActor) && IsSameGirdX(downActor, upActor);
}

bool MathUtil::IsLeftNeighbor(Actor* leftActor, Actor* rightActor) {
    return IsLeftGirdOffset(leftActor, rightActor, 1) && IsSameGirdY(leftActor, rightActor);
}

bool MathUtil::IsDownNeighbor(Actor* downActor, Actor* upActor) {
    return IsDownGirdOffset(downActor, upActor, 1) && IsSameGirdX(downActor, upActor);
}

bool MathUtil::IsHorizontalNeighbor(Actor* actor1, Actor* actor2) {
    return IsHorizontalNeighbor(CellOf(actor1), CellOf(actor2));
}

bool MathUtil::IsHorizontalNeighbor(engine::Vector3 cell1, engine::Vector3 cell2) {
    const int offset = engine::Mathf::TruncToInt(static_cast<double>(
        Offset(engine::Mathf::TruncToInt(cell1.x), engine::Mathf::TruncToInt(cell2.x))));
    return engine::Mathf::TruncToInt(cell1.y) == engine::Mathf::TruncToInt(cell2.y) &&
           std::abs(offset) == 1;
}

bool MathUtil::IsVerticalNeighbor(Actor* actor1, Actor* actor2) {
    return IsSameGirdX(actor1, actor2) && std::abs(GetGirdOffsetY(actor1, actor2)) == 1;
}

bool MathUtil::IsNeighbor(Actor* actor1, Actor* actor2) {
    return IsHorizontalNeighbor(actor1, actor2) || IsVerticalNeighbor(actor1, actor2);
}

// Rows are compared as cells but x as exact positions, so actors in different columns can cover
// each other. At x = 0 and x = 100 they stand in columns 8 and 9, yet 100 is less than 108;
// exactly 108 apart is no cover.
bool MathUtil::IsCover(Actor* actor1, Actor* actor2) {
    return IsSameGirdY(actor1, actor2) &&
           std::fabs(PositionOf(actor1).x - PositionOf(actor2).x) < GIRD;
}

// Column 8 spans x from -96 to 12 with its centre at -42, so an actor there passes on the x axis
// from -47 to -37.
bool MathUtil::IsAlmostInGird(Actor* actor) {
    const engine::Vector3 cell = CellOf(actor);
    const engine::Vector3 centre =
        GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    const engine::Vector2 pos = PositionOf(actor);
    return std::fabs(pos.x - centre.x) <= ALMOST_IN_GIRD_PX &&
           std::fabs(pos.y - centre.y) <= ALMOST_IN_GIRD_PX;
}

// The target is the centre of the cell the actor is in now, which can be a visible jump: x = 0
// lies in column 8 and snaps to -42.
void MathUtil::FixedPosX(Actor* actor) {
    engine::RectTransform* rect = RectOf(actor);
    if (!rect) return;
    const engine::Vector3 cell = CellOf(actor);
    const engine::Vector3 centre =
        GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    rect->SetAnchoredPosition({centre.x, rect->GetAnchoredPosition().y});
}

void MathUtil::FixedPosY(Actor* actor) {
    engine::RectTransform* rect = RectOf(actor);
    if (!rect) return;
    const engine::Vector3 cell = CellOf(actor);
    const engine::Vector3 centre =
        GetScreenPosByGirdPos(engine::Mathf::TruncToInt(cell.x), engine::Mathf::TruncToInt(cell.y));
    rect->SetAnchoredPosition({rect->GetAnchoredPosition().x, centre.y});
}

// Each call changes one axis and writes the other back as just read, so the second keeps what the
// first did.
void MathUtil::FixedPos(Actor* actor) {
    FixedPosX(actor);
    FixedPosY(actor);
}

float MathUtil::GetRealWidthRatio() {
    return static_cast<float>(engine::Engine::Current().GetDevice().ScreenWidth()) / SCENE_WIDTH;
}

float MathUtil::GetRealHeightRatio() {
    return static_cast<float>(engine::Engine::Current().GetDevice().ScreenHeight()) / SCENE_HEIGHT;
}

float MathUtil::GetRealScreenRatio() {
    const float height = GetRealHeightRatio();
    // A minimised window reports no height; keep the reference shape instead of infinity.
    if (height <= 0.0f) return 1.0f;
    return GetRealWidthRatio() / height;
}

// A 2400 x 1080 screen has a ratio of 1.25 and gives 2400; a 1280 x 720 screen has a ratio of 1
// and gives 1920.
float MathUtil::GetRealWidth() {
    return GetRealScreenRatio() * SCENE_WIDTH;
}

// Equals the real screen's width over its height, and stays at 16:9 while the screen reports no
// height.
float MathUtil::GetAspect() {
    return GetRealWidth() / SCENE_HEIGHT;
}

engine::Vector2 MathUtil::GetDirJumpMax(float worldGravityY, float fixedDeltaTime) {
    return {0.0f, JumpSpeed(worldGravityY, fixedDeltaTime)};
}

// The same speed as the first jump, so it rises equally far from where it starts, provided the
// caller sets the velocity instead of adding to the current one.
engine::Vector2 MathUtil::GetDirSecondJumpMax(float worldGravityY, float fixedDeltaTime) {
    return {0.0f, JumpSpeed(worldGravityY, fixedDeltaTime)};
}

// The usual (1 - t)^2 v0 + 2 t (1 - t) a0 + t^2 v1, regrouped by powers of t. With v0 = 0, v1 = 10
// and a0 = 20 on one axis, t = 0.5 gives 20 - 7.5 = 12.5. t is not clamped, so values outside 0 to
// 1 run past the end points.
engine::Vector3 MathUtil::Bezier(float t, engine::Vector3 v0, engine::Vector3 v1,
                                 engine::Vector3 a0) {
    return v0 + (a0 - v0) * (2.0f * t) + (v0 + v1 - a0 * 2.0f) * (t * t);
}

void MathUtil::SortManyArray(bool desOrder, std::vector<int>& baseList, std::vector<int>& list1,
                             std::vector<int>& list2) {
    BubbleSortWith(desOrder, baseList, list1, list2);
}

void MathUtil::SortManyArray(bool desOrder, std::vector<int>& baseList, std::vector<int>& list1,
                             std::vector<int>& list2, std::vector<int>& list3) {
    BubbleSortWith(desOrder, baseList, list1, list2, list3);
}

// The overloads differ only in the number and element types of the companions. Each companion gets
// the same swaps, so the order in which they are passed does not affect the result.
void MathUtil::SortManyArray(bool desOrder, std::vector<int>& baseList,
                             std::vector<std::string>& list1, std::vector<std::string>& list2,
                             std::vector<int>& list3, std::vector<int>& list4) {
    BubbleSortWith(desOrder, baseList, list1, list2, list3, list4);
}

void MathUtil::SortManyArray(bool desOrder, std::vector<int>& baseList,
                             std::vector<std::string>& list1, std::vector<std::string>& list2,
                             std::vector<std::string>& list3, std::vector<int>& list4) {
    BubbleSortWith(desOrder, baseList, list1, list2, list3, list4);
}

}  // namespace twofold
