#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

#include "app/AppEdition.h"
#include "app/AppOptions.h"
#include "app/CommunityMapStart.h"
#include "app/InputScript.h"
#include "app/SceneTrail.h"
#include "app/StateDump.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/input/InputRecording.h"
#include "engine/io/Files.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlAudioBackend.h"
#include "engine/platform/sdl/SdlPlatform.h"
#include "engine/render/Renderer.h"
#include "engine/ui/EventSystem.h"
#include "game/content/GameData.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/content/RunMode.h"
#include "game/flow/SceneHelper.h"
#include "game/frontend/GameAbilities.h"
#include "game/frontend/GameScenes.h"
#include "game/frontend/GameWiring.h"
#include "game/online/NetworkController.h"
#include "game/story/TutorialController.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

// The saved-progress file is scrambled with this codeword unless the environment names another.
constexpr const char* DEFAULT_PROGRESS_CODEWORD = "twofold-progress-store-codeword-v01";

// The shared random generator's seed in runs on the fixed clock.
constexpr uint64_t HEADLESS_RANDOM_SEED = 20261229;

// Frames per second the loop is paced at unless the game asks for another rate; the headless
// clock steps by one frame of the current rate.
constexpr int FIXED_FRAME_RATE = 60;
// The longest one hold for the server's answers lasts (below): one send's time-out.
constexpr double MAX_HOLD_SECONDS = twofold::NetworkController::REQUEST_TIMEOUT_SECONDS;

// --assets-dir, else TWOFOLD_ASSETS_DIR, else the nearest `assets` folder above the executable:
// in a build tree that is the one the build fills, beside app/.
std::filesystem::path FindAssets(const twofold::AppOptions& options, const char* argv0) {
    if (!options.assetsDir.empty()) return options.assetsDir;
    if (const char* env = std::getenv("TWOFOLD_ASSETS_DIR"); env && *env) return env;
    std::error_code ec;
    const auto exe = std::filesystem::canonical(argv0, ec);
    if (!ec) {
        for (auto dir = exe.parent_path(); !dir.empty() && dir != dir.root_path();
             dir = dir.parent_path()) {
            if (std::filesystem::is_directory(dir / "assets", ec)) return dir / "assets";
        }
    }
    return "assets";
}

// Writes the renderer's last frame as PNG, straight into an existing FIFO or device; false (and
// a message) when that fails.
bool WriteScreenshot(engine::Engine& engine, const std::filesystem::path& file) {
    engine::Renderer& renderer = engine.System<engine::Renderer>();
    renderer.Render();
    const auto png = renderer.Frame().EncodePng();
    std::string error = "the frame cannot be encoded";
    if (png && engine::Files::WriteOutput(
                   file, std::string_view(reinterpret_cast<const char*>(png->data()), png->size()),
                   &error)) {
        return true;
    }
    std::fprintf(stderr, "twofold: cannot write the last frame to %s: %s\n", file.string().c_str(),
                 error.c_str());
    return false;
}

// The text of the --input file, checked line by line before anything starts; false (and a
// message) when it cannot be read or a line is bad.
bool ReadInputScript(const std::filesystem::path& file, std::string& text) {
    std::string error;
    if (std::optional<std::string> read = twofold::InputScript::ReadFile(file, &error)) {
        text = std::move(*read);
        return true;
    }
    std::fprintf(stderr, "twofold: --input %s: %s\n", file.string().c_str(), error.c_str());
    return false;
}

// --map: the level's file must be readable before anything opens; false (and a message naming
// the map and the file's error) when it is not.
// The saved progress of --progress in place of the data folder's; false, with the reason, when
// the file cannot be read or holds no progress.
bool ImportProgress(const std::filesystem::path& file) {
    std::string error;
    const std::optional<std::string> text =
        engine::Files::ReadText(file, engine::Files::DEFAULT_MAX_BYTES, &error);
    if (!text) {
        std::fprintf(stderr, "twofold: --progress: %s\n", error.c_str());
        return false;
    }
    if (!twofold::GameData::ImportProgress(*text)) {
        std::fprintf(stderr, "twofold: --progress %s: not a saved progress (a JSON object)\n",
                     file.string().c_str());
        return false;
    }
    return true;
}

bool CheckMapReadable(const char* option, int mapID) {
    twofold::MapFileError error;
    if (twofold::ReadMapUtils::GetMapData(mapID, error)) return true;
    std::fprintf(stderr, "twofold: %s %d: cannot read the level: %s\n", option, mapID,
                 error.Message().c_str());
    return false;
}

bool WriteDump(const std::filesystem::path& file, long long frames) {
    std::string error;
    if (twofold::StateDump::Write(file, twofold::StateDump::Make(frames), &error)) return true;
    std::fprintf(stderr, "twofold: --dump: %s\n", error.c_str());
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    const auto options = twofold::ParseAppOptions(args, &error);
    if (!options) {
        std::fprintf(stderr, "twofold: %s\n%s", error.c_str(), twofold::AppUsage().c_str());
        return 2;
    }
    if (options->help) {
        std::fputs(twofold::AppUsage().c_str(), stdout);
        return 0;
    }
    std::string inputScript;
    if (!options->inputFile.empty() && !ReadInputScript(options->inputFile, inputScript)) {
        return 2;
    }
    // A missing folder is a mistake in the command line, found before the run, not after it.
    if (!options->dumpFile.empty() && !twofold::StateDump::CheckFolder(options->dumpFile, &error)) {
        std::fprintf(stderr, "twofold: --dump: %s\n", error.c_str());
        return 2;
    }
    if (!options->screenshot.empty() &&
        !engine::Files::CheckOutputFolder(options->screenshot, &error)) {
        std::fprintf(stderr, "twofold: --screenshot: %s\n", error.c_str());
        return 2;
    }

    std::error_code ec;
    if (!options->serverCa.empty() && !std::filesystem::is_regular_file(options->serverCa, ec)) {
        std::fprintf(stderr, "twofold: --server-ca %s: not a readable file\n",
                     options->serverCa.string().c_str());
        return 2;
    }

    engine::EngineConfig config;
    config.assetsFolder = FindAssets(*options, argv[0]);
    config.dataFolder =
        options->dataDir.empty() ? engine::Files::DefaultDataFolder("twofold") : options->dataDir;
    const char* codeword = std::getenv("TWOFOLD_PROGRESS_CODEWORD");
    config.progressCodeword = codeword && *codeword ? codeword : DEFAULT_PROGRESS_CODEWORD;
    // Without a window every frame lasts exactly one 60th of a second, so a recorded input
    // replays the same way on any machine.
    const bool isWindowWanted = !options->headless && engine::SdlPlatform::DisplayAvailable();
    engine::ManualClock* fixedClock = nullptr;
    if (!isWindowWanted) {
        auto clock = std::make_unique<engine::ManualClock>();
        fixedClock = clock.get();
        config.clock = std::move(clock);
    }
    engine::Engine engine(std::move(config));
    // With the fixed clock the random draws are fixed too (the backdrop's layers and debris),
    // so a recorded input gives the same run every time.
    if (fixedClock) engine::Random::InitState(HEADLESS_RANDOM_SEED);
    if (options->mapID >= 0 && !CheckMapReadable("--map", options->mapID)) return 2;
    if (options->editorMapID >= 0 && !CheckMapReadable("--editor", options->editorMapID)) return 2;
    if (!options->progressFile.empty() && !ImportProgress(options->progressFile)) return 2;

    // Input first: systems run in the order they were made, and the rest read what it saw.
    engine.System<engine::Input>();
    engine::Renderer& renderer = engine.System<engine::Renderer>();
    engine.System<engine::EventSystem>();
    // Nobody sees the frames of a run without a window: they are drawn only when asked for (the
    // screenshot at exit, the game's own screen captures).
    if (!isWindowWanted) renderer.SetDrawEachFrame(false);

    engine::HeadlessPlatform headless;
    std::unique_ptr<engine::SdlPlatform> window;
    if (isWindowWanted) {
        window = engine::SdlPlatform::Open(engine);
    } else if (!options->headless) {
        engine::Log::Warning("no display reachable: running headless");
    }
    engine::Platform& platform = window ? static_cast<engine::Platform&>(*window) : headless;
    // Sound only with a window; headless runs keep the silent backend's state.
    if (window) {
        if (auto mixer = engine::SdlAudioBackend::Open()) {
            engine.System<engine::AudioSystem>().SetBackend(std::move(mixer));
        }
    }

    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);

    // Before any scene: the first request may come from the first scene.
    twofold::NetworkController::ConfigureServer(options->server, options->serverCa);
    const bool isDiagnostics = options->diagnostics && twofold::AreDevelopmentOptionsOn();
    if (options->diagnostics && !isDiagnostics)
        engine::Log::Warning("--diagnostics is ignored in a release build");
    twofold::RunMode::isDeveloperMode = options->dev;
    if (!options->edition.empty()) twofold::ApplyEdition(options->edition);
    twofold::WireGameEvents();
    twofold::RegisterGameAbilities();
    twofold::RegisterGameScenes(engine, isDiagnostics);
    // The dump's trail: every scene from the first one on.
    twofold::SceneTrail::Follow(engine.Scenes());
    const bool isCommunityMap = options->communityMap > 0;
    if (isCommunityMap && !twofold::NetworkController::NetAvailable()) {
        std::fprintf(stderr,
                     "twofold: --community-map %d: no game server to ask (give --server, or "
                     "set one in the settings)\n",
                     options->communityMap);
        return 2;
    }
    std::optional<twofold::CommunityMapStart> communityStart;
    if (isCommunityMap) {
        communityStart.emplace(options->communityMap);
    } else if (options->editor) {
        twofold::OpenEditorDirectly(engine);
    } else if (options->mapID >= 0) {
        twofold::TutorialController::SetStartTutorial(options->tutorial);
        twofold::OpenMapDirectly(engine, options->mapID);
    } else {
        engine.Scenes().LoadScene(0);
    }
    // Touches land where the canvas shows on this screen, so the size is read once open.
    bool isReplayStarted = false;
    const auto startReplay = [&] {
        if (options->inputFile.empty()) return;
        isReplayStarted = true;
        const engine::Device& device = engine.GetDevice();
        if (auto recording = twofold::InputScript::Parse(inputScript, device.ScreenWidth(),
                                                         device.ScreenHeight(), nullptr)) {
            engine.System<engine::InputReplayer>().Play(std::move(*recording));
        }
    };
    // A community level opens after the server's answers, whose time varies: its replay and its
    // frame count start with the level scene.
    bool isWaitingForLevel = isCommunityMap;
    if (!isWaitingForLevel) startReplay();
    engine::Time::SetTargetFrameRate(FIXED_FRAME_RATE);

    long long frames = 0;
    bool isEditorMapDue = options->editor && options->editorMapID >= 0;
    int editorSceneFrames = 0;
    bool isLevelMissing = false;
    bool isWaitCut = false;
    const auto waitStart = std::chrono::steady_clock::now();
    // Once the run is under way, a post of the road or a level download holds it: the clock,
    // the replay and the frame count stand still (the frames still run, paced, to take the
    // answers in) until every one has ended, so a replay meets each answer at the same frame
    // however long it takes. A hold is cut after MAX_HOLD_SECONDS, and then no other begins
    // before every request has ended: a server that stalls on purpose is met on the clock.
    bool isHeld = false;
    bool isHoldCut = false;
    auto holdStart = std::chrono::steady_clock::now();
    auto next = std::chrono::steady_clock::now();
    while (!engine.QuitRequested() && !g_stop &&
           (options->frames < 0 || frames < options->frames)) {
        if (isWaitingForLevel && twofold::CommunityMapStart::IsLevelOpen()) {
            isWaitingForLevel = false;
            startReplay();
        }
        // The wait ends with the server's last answer, or at a bound well past its time-outs.
        if (isWaitingForLevel && communityStart->HasFailed()) {
            isLevelMissing = true;
            break;
        }
        if (isWaitingForLevel &&
            std::chrono::steady_clock::now() - waitStart >
                std::chrono::duration<double>(twofold::CommunityMapStart::MaxWaitSeconds())) {
            isLevelMissing = true;
            isWaitCut = true;
            break;
        }
        const auto holdNow = std::chrono::steady_clock::now();
        if (isWaitingForLevel || twofold::NetworkController::RequestsUnderway() == 0) {
            isHeld = false;
            isHoldCut = false;
        } else if (!isHeld && !isHoldCut) {
            isHeld = true;
            holdStart = holdNow;
        } else if (isHeld &&
                   holdNow - holdStart > std::chrono::duration<double>(MAX_HOLD_SECONDS)) {
            isHeld = false;
            isHoldCut = true;
        }
        if (isHeld && isReplayStarted) engine.System<engine::InputReplayer>().Hold();
        platform.PumpEvents(engine);
        const int fps = engine::Time::TargetFrameRate();
        if (fixedClock && !isHeld) fixedClock->Advance(1.0 / (fps > 0 ? fps : FIXED_FRAME_RATE));
        engine.Frame();
        // A built-in level is read into the editor once the editor page has set itself up: the
        // game scene replaces the start at the end of a frame and begins in the next one.
        if (isEditorMapDue &&
            engine.Scenes().ActiveSceneIndex() == twofold::SceneHelper::SCENE_GAME &&
            ++editorSceneFrames == 2) {
            isEditorMapDue = false;
            if (!twofold::ReadMapUtils::ReadMap(options->editorMapID))
                std::fprintf(stderr, "twofold: --editor %d: the level did not open\n",
                             options->editorMapID);
        }
        platform.Present(engine);
        if (!isWaitingForLevel && !isHeld) ++frames;
        // A bounded headless run needs no pacing, but the waits for the server's answers do:
        // their time-outs follow the wall clock.
        const bool isPaced =
            fps > 0 && (isWaitingForLevel || isHeld || !(fixedClock && options->frames >= 0));
        if (isPaced) {
            next += std::chrono::microseconds(1000000 / fps);
            const auto now = std::chrono::steady_clock::now();
            if (next > now) {
                std::this_thread::sleep_until(next);
            } else {
                next = now;
            }
        }
    }
    if (isCommunityMap && (isLevelMissing || isWaitingForLevel)) {
        const std::string why = isWaitCut        ? "no answer in time"
                                : isLevelMissing ? communityStart->FailureText()
                                                 : "the run ended before it";
        std::fprintf(stderr, "twofold: --community-map %d: the level did not open: %s\n",
                     options->communityMap, why.c_str());
    }
    const bool shotWritten =
        options->screenshot.empty() || WriteScreenshot(engine, options->screenshot);
    const bool dumpWritten = options->dumpFile.empty() || WriteDump(options->dumpFile, frames);
    engine.Shutdown();
    std::printf("twofold: %lld frames (%s), scene %d\n", frames, platform.Name().c_str(),
                engine.Scenes().ActiveSceneIndex());
    const bool isLevelShown = !isCommunityMap || (!isLevelMissing && !isWaitingForLevel);
    return shotWritten && dumpWritten && isLevelShown ? 0 : 1;
}
