// The game's scenes on a headless engine on a manual clock, with one generated level written as
// a map file into temporary assets and opened in the game scene by the level flow. Shared by the
// level benchmarks.
#pragma once

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "game/content/MapData.h"
#include "game/content/MapUtils.h"
#include "game/content/SpriteData.h"
#include "game/core/GameController.h"
#include "game/core/GameScenes.h"
#include "game/core/MathUtil.h"
#include "game/core/SceneHelper.h"
#include "game/core/UIRoot.h"
#include "game/level_ui/UIPageScene.h"

namespace twofold::bench {

constexpr double STEP = 0.02;  // s, one fixed step per frame

// A placed object at the centre of grid cell (col, row).
inline SpriteData Cell(const char* name, int col, int row, int32_t layer) {
    constexpr int G = MathUtil::GIRD_LENGTH;
    SpriteData d;
    d.spriteName = name;
    d.spritePosX = col * G - 960 + G / 2;
    d.spritePosY = row * G - 540 + G / 2;
    d.layer = layer;
    d.config = "";
    return d;
}

// Resident memory of this process in MB.
inline double ResidentMB() {
    long pages = 0;
    long resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) /
           (1024.0 * 1024.0);
}

struct BenchGame {
    // `folder` names the temporary folder; the level starts and runs `warmupFrames` frames.
    BenchGame(const char* folder, const MapData& level, int warmupFrames) {
        const auto root = std::filesystem::temp_directory_path() / folder;
        std::filesystem::create_directories(root / "assets" / "Map");
        std::filesystem::create_directories(root / "data");
        MapUtils::SaveMap(
            level, (root / "assets" / "Map" / (std::to_string(level.mapID) + ".json")).string());
        auto c = std::make_unique<engine::ManualClock>();
        clock = c.get();
        engine::EngineConfig config;
        config.clock = std::move(c);
        config.assetsFolder = root / "assets";
        config.dataFolder = root / "data";
        config.credentialsInMemory = true;
        engine = std::make_unique<engine::Engine>(std::move(config));
        RegisterGameScenes(*engine);
        SceneHelper::SetNextMapID(level.mapID);
        engine->Scenes().LoadScene(SceneHelper::SCENE_GAME);
        RunFrames(warmupFrames);
    }
    void RunFrames(int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(STEP);
            engine->Frame();
        }
    }
    // Turns every canvas of the active scene off and shrinks the screen to 16 x 9 pixels: the
    // renderer then draws nothing and clears a tiny frame (it still walks the scene looking for
    // canvases), while every object keeps ticking and colliding.
    void DisableDrawing() {
        engine->GetDevice().SetScreenSize(16, 9);
        for (engine::GameObject* r : engine->Scenes().ActiveScene()->Roots()) {
            for (engine::Canvas* canvas : r->GetComponentsInChildren<engine::Canvas>(true))
                canvas->SetEnabled(false);
        }
    }
    UIPageScene* Page() {
        UIRoot* root = UIRoot::GetInstance();
        return root ? root->GetUIPageScene() : nullptr;
    }
    Player* GetPlayer() {
        GameController* controller = GameController::GetInstance();
        return controller ? controller->GetPlayer() : nullptr;
    }

    engine::ManualClock* clock = nullptr;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace twofold::bench
