// The phone editor on a generated 5,000-object level read into it as a player's own level: the
// pen placing one object, the eraser taking one, the move tool carrying 20 objects to other
// cells, one undo step, and the save on the device. Targets: each edit at most 1 ms, the save at
// most 20 ms (counter target_ms beside the time). Every iteration leaves the level as it found
// it: what a timed step changed is taken back untimed.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/MapData.h"
#include "game/content/MapInfo.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"
#include "tests/support/EditorScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::Actor;
using twofold::UIPageEditorPhone;
using UndoAction = UIPageEditorPhone::UndoAction;
using engine::Vector2;

constexpr int OBJECTS = 5000;
constexpr float CELL = 108.0f;
// With the view at its origin and the pen turned down-left, the tip marks the cell at
// ((pen.x + 852) / 108, (pen.y + 420) / 108).
constexpr Vector2 TIP_FROM_PEN{852.0f, 420.0f};
constexpr const char* DATA_URL = "https://game.test/files/bench-level";

// Cells of the generated level inside the editor's window (columns 1..49, rows 4..18): its second
// floor stands on row 6 (ground, then stones on row 7, boxes on row 8 in every third column);
// rows 10 and 11 and 16 to 18 are free.
struct GridCell {
    int x = 0;
    int y = 0;
};
constexpr GridCell FREE_CELL{20, 17};
constexpr GridCell BOX_CELL{21, 8};
constexpr int MOVED = 20;
constexpr int STONE_ROW = 7;
constexpr int MOVE_ROWS = 3;

void Target(benchmark::State& state, double ms) {
    state.counters["target_ms"] = ms;
}

GridCell CellOf(Actor* actor) {
    const engine::Vector3 c = twofold::MathUtil::GetGirdByImage(actor->GetImage());
    return {static_cast<int>(c.x), static_cast<int>(c.y)};
}

bool IsStanding(const engine::Ref<Actor>& actor) {
    return twofold::ActorManager::IsLive(actor) && !actor->GetGameObject()->IsDestroyPending();
}

// The standing object of that name (prefix) at the cell, or null.
Actor* ObjectAt(GridCell cell, const std::string& name) {
    twofold::ActorManager::ActorList* all = twofold::ActorManager::GetInstance()->GetAllActors();
    if (!all) return nullptr;
    for (const engine::Ref<Actor>& entry : *all) {
        if (!IsStanding(entry)) continue;
        const GridCell c = CellOf(entry.Get());
        if (c.x == cell.x && c.y == cell.y && entry->GetGameObject()->GetName().rfind(name, 0) == 0)
            return entry.Get();
    }
    return nullptr;
}

// The phone editor with the generated level read into it from the player's own levels, the view
// at its origin, the pen turned down-left and the panels closed; drawing off.
struct EditorBench {
    EditorBench() {
        // The pictures the game shows, so that tiles take their real sprites and sizes.
        std::error_code ec;
        std::filesystem::copy(std::filesystem::path(TWOFOLD_BUILD_ASSETS_DIR) / "SpriteAtlas",
                              t.AssetsFolder() / "SpriteAtlas",
                              std::filesystem::copy_options::recursive, ec);
        if (ec) return;
        twofold::bench::WireGameOnce();
        const twofold::test::EditorScene scene = twofold::test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        if (!page || !model || !scene.camera) return;
        page->HidePenTutorial();
        page->HideNameHelp();
        twofold::test::CloseEditorPanels(page);
        std::string reason;
        const std::optional<std::string> text =
            twofold::CommunityMapJson::Write(twofold::bench::GenerateLevel(OBJECTS), &reason);
        if (!text) return;
        server.ScriptGet(DATA_URL, {twofold::test::ServerDouble::Reply(*text)});
        twofold::NetworkController::GetInstance()->token = "tok";
        twofold::MapInfo info;
        info.sid = 200;
        info.name = "Big level";
        info.dataUrl = DATA_URL;
        page->OpenReadMap(info, false);
        t.RunFrames(4);
        twofold::test::TurnPenDownLeftAtOrigin(scene);
        page->ClearUndo();
        t.RunFrames(1);
        isOpen = model->GetAllSpriteDatas().size() >= static_cast<size_t>(OBJECTS) &&
                 ObjectAt(BOX_CELL, "box_a") && ObjectAt({2, STONE_ROW}, "stone_a");
    }

    // The pen's tip on the centre of the cell.
    void PointAt(GridCell c) {
        twofold::UIUtils::SetPosition(
            page->imagePen->GetGameObject()->GetRectTransform(),
            {(c.x + 0.5f) * CELL - TIP_FROM_PEN.x, (c.y + 0.5f) * CELL - TIP_FROM_PEN.y});
    }

    // One eraser stroke on the pen's cell, as the draw handle's press, drag and release make it.
    void EraseStroke() {
        page->CleaListRemovector();
        page->Remove();
        page->SaveEditorScene({}, UndoAction::Remove);
    }

    twofold::test::TestEngine t;
    twofold::test::ServerDouble server;
    UIPageEditorPhone* page = nullptr;
    twofold::UIPageEditor* model = nullptr;
    bool isOpen = false;
};

bool Opened(benchmark::State& state, const EditorBench& e) {
    if (e.isOpen) return true;
    state.SkipWithError("the editor did not open the generated level with the build's sprites");
    return false;
}

// The pen draws one ground tile on a free cell (the press clears the stroke, the drag step draws,
// the release records it). Target: at most 1 ms. Untimed, the undo takes it away again.
void BM_EditorPlace(benchmark::State& state) {
    EditorBench e;
    if (!Opened(state, e)) return;
    e.page->ChangeSelectItem(UIPageEditorPhone::GetSceneSprite("cube_a_1"));
    e.page->SetIsSelectRemove(false);
    e.PointAt(FREE_CELL);
    for (auto _ : state) {
        e.page->CleaListDrawActor();
        e.page->Draw();
        e.page->SaveEditorScene(e.page->GetListDrawActors(), UndoAction::Draw);
        state.PauseTiming();
        if (!ObjectAt(FREE_CELL, "cube_a")) {
            state.SkipWithError("the pen placed no ground tile on its cell");
            return;
        }
        e.page->Undo();
        e.t.RunFrames(1);
        if (ObjectAt(FREE_CELL, "cube_a")) {
            state.SkipWithError("the undo left the placed tile");
            return;
        }
        state.ResumeTiming();
    }
    Target(state, 1.0);
}
BENCHMARK(BM_EditorPlace)->Unit(benchmark::kMillisecond);

// The eraser takes one box. Target: at most 1 ms. Untimed, the undo brings it back.
void BM_EditorErase(benchmark::State& state) {
    EditorBench e;
    if (!Opened(state, e)) return;
    e.page->SetIsSelectRemove(true);
    e.PointAt(BOX_CELL);
    for (auto _ : state) {
        e.EraseStroke();
        state.PauseTiming();
        if (ObjectAt(BOX_CELL, "box_a")) {
            state.SkipWithError("the eraser left the box");
            return;
        }
        e.t.RunFrames(1);
        e.page->Undo();
        if (!ObjectAt(BOX_CELL, "box_a")) {
            state.SkipWithError("the undo did not bring the box back");
            return;
        }
        e.t.RunFrames(1);
        state.ResumeTiming();
    }
    Target(state, 1.0);
}
BENCHMARK(BM_EditorErase)->Unit(benchmark::kMillisecond);

// The move tool carries 20 stones, one after another, three rows up: each is selected, its move
// handle pressed, dragged and let go. Target: at most 1 ms for the 20. Untimed, 20 undo steps
// put them back.
void BM_EditorMoveSelection(benchmark::State& state) {
    EditorBench e;
    if (!Opened(state, e)) return;
    std::vector<engine::Ref<Actor>> stones;
    for (int i = 0; i < MOVED; ++i)
        stones.emplace_back(ObjectAt({2 + 2 * i, STONE_ROW}, ""));
    for (const engine::Ref<Actor>& stone : stones) {
        if (!IsStanding(stone)) {
            state.SkipWithError("the level has no stone to move on row 7");
            return;
        }
    }
    // The drag: the pointer ends three cells above where the handle was pressed (screen px on
    // the test engine's 1920 x 1080 screen, one canvas px each).
    const Vector2 drag{0.0f, MOVE_ROWS * CELL};
    for (auto _ : state) {
        for (const engine::Ref<Actor>& stone : stones) {
            e.page->ShowAttribute(stone.Get(), false, false, false);
            e.page->OnTouchDownSelectMove();
            // The press was `drag` below where the pointer is now.
            e.page->posTouchDown = e.page->posTouchDown - drag;
            e.page->OnSelectMove();
            e.page->OnSelectRealseMove();
        }
        state.PauseTiming();
        for (int i = 0; i < MOVED; ++i) {
            const GridCell c = CellOf(stones[static_cast<size_t>(i)].Get());
            if (c.x != 2 + 2 * i || c.y != STONE_ROW + MOVE_ROWS) {
                state.SkipWithError("a stone did not land three rows up");
                return;
            }
        }
        for (int i = 0; i < MOVED; ++i)
            e.page->Undo();
        e.page->HideAttribute();
        for (int i = 0; i < MOVED; ++i) {
            const GridCell c = CellOf(stones[static_cast<size_t>(i)].Get());
            if (c.x != 2 + 2 * i || c.y != STONE_ROW) {
                state.SkipWithError("the undo did not put a stone back");
                return;
            }
        }
        if (!e.page->listAction.empty()) {
            state.SkipWithError("the moves left undo records behind");
            return;
        }
        e.t.RunFrames(1);
        state.ResumeTiming();
    }
    Target(state, 1.0);
    // One gesture's share: one object moved.
    state.counters["per_move"] = twofold::bench::PerStep(state, MOVED);
}
BENCHMARK(BM_EditorMoveSelection)->Unit(benchmark::kMillisecond);

// One undo step: an erased box comes back. Target: at most 1 ms. Untimed, the eraser takes it
// again before the next.
void BM_EditorUndo(benchmark::State& state) {
    EditorBench e;
    if (!Opened(state, e)) return;
    e.page->SetIsSelectRemove(true);
    e.PointAt(BOX_CELL);
    for (auto _ : state) {
        state.PauseTiming();
        e.EraseStroke();
        e.t.RunFrames(1);
        if (ObjectAt(BOX_CELL, "box_a")) {
            state.SkipWithError("the eraser left the box");
            return;
        }
        state.ResumeTiming();
        e.page->Undo();
        state.PauseTiming();
        if (!ObjectAt(BOX_CELL, "box_a") || !e.page->listAction.empty()) {
            state.SkipWithError("the undo did not bring the box back");
            return;
        }
        state.ResumeTiming();
    }
    Target(state, 1.0);
}
BENCHMARK(BM_EditorUndo)->Unit(benchmark::kMillisecond);

// The save on the device: the level record built from the scene, written as the text that is
// uploaded, read back as the game will read it, and cached with its cover in the settings store.
// Target: at most 20 ms.
void BM_EditorSave(benchmark::State& state) {
    EditorBench e;
    if (!Opened(state, e)) return;
    size_t saved = 0;
    for (auto _ : state) {
        twofold::MapData record = e.page->BuildSaveMapData();
        std::string reason;
        std::optional<std::string> text = twofold::CommunityMapJson::Write(record, &reason);
        if (!text || !twofold::CommunityMapJson::ReadDownload(*text, &reason)) {
            state.SkipWithError(("the level record was refused: " + reason).c_str());
            return;
        }
        const std::shared_ptr<engine::Texture> cover = e.page->TakeCover();
        if (!e.page->CacheSaveMap(*text, twofold::UIUtils::TextureToBase64(cover.get()))) {
            state.SkipWithError("the level was not stored on the device");
            return;
        }
        state.PauseTiming();
        saved = record.spriteDatas ? record.spriteDatas->size() : 0;
        if (saved < static_cast<size_t>(OBJECTS) || twofold::GameData::cacheMapData != *text) {
            state.SkipWithError("the stored record does not hold the 5,000 objects");
            return;
        }
        state.ResumeTiming();
    }
    state.counters["objects"] = static_cast<double>(saved);
    Target(state, 20.0);
}
BENCHMARK(BM_EditorSave)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
