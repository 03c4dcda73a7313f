/*
 * Runs an engine on a hand-driven clock over its own temporary folder, and offers ways to step it
 * and to write assets for it. The stepping methods all go through RunFrames, which moves the clock
 * first and then runs the frame, so a frame sees its new time. The asset writers build file
 * contents in memory and pass them to WriteAsset, which places them under the assets folder.
 */
#include "tests/support/TestEngine.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/io/Files.h"
#include "engine/render/Renderer.h"

namespace twofold::test {

namespace fs = std::filesystem;

namespace {
fs::path UniqueRoot() {
    // Keeps two roots of one process apart even if the clock gives both the same stamp.
    static std::atomic<int> counter{0};
    const auto stamp = std::chrono::steady_clock::now().time_since_epoch().count();
    return fs::temp_directory_path() /
           ("twofold-test-" + std::to_string(stamp) + "-" + std::to_string(counter++));
}
}  // namespace

TestEngine::TestEngine(double frameDelta) : frameDelta_(frameDelta) {
    engine::Log::ResetForTests();
    root_ = UniqueRoot();
    dataFolder_ = root_ / "data";
    assetsFolder_ = root_ / "assets";
    std::error_code ec;
    fs::create_directories(dataFolder_, ec);
    fs::create_directories(assetsFolder_, ec);
    auto clock = std::make_unique<engine::ManualClock>();
    clock_ = clock.get();
    engine::EngineConfig config;
    config.clock = std::move(clock);
    config.assetsFolder = assetsFolder_;
    config.dataFolder = dataFolder_;
    config.progressCodeword = "test-codeword";
    config.credentialsInMemory = true;
    engine_ = std::make_unique<engine::Engine>(std::move(config));
    DisableDrawing();
}

TestEngine::~TestEngine() {
    // The engine goes first, so that it no longer exists when its data and assets folders are
    // deleted.
    engine_.reset();
    std::error_code ec;
    fs::remove_all(root_, ec);
    engine::Log::ResetForTests();
}

void TestEngine::RunFrames(int n) {
    for (int i = 0; i < n; ++i) {
        clock_->Advance(frameDelta_);
        engine_->Frame();
    }
}

void TestEngine::RunSeconds(double seconds) {
    // The small allowance absorbs rounding in the summed deltas: five frames of 0.02 may add up to
    // just under 0.1, and without it RunSeconds(0.1) could run a sixth. The frame delta must be
    // positive, or the loop never ends.
    const double end = clock_->Now() + seconds - 1e-9;
    while (clock_->Now() < end)
        RunFrames(1);
}

void TestEngine::DisableDrawing() {
    engine_->System<engine::Renderer>().SetDrawEachFrame(false);
}

void TestEngine::EnableDrawing() {
    engine_->System<engine::Renderer>().SetDrawEachFrame(true);
}

bool TestEngine::RunFramesUntil(const std::function<bool()>& done, double realSeconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(realSeconds);
    // The condition is tested before the time limit, so one that already holds returns true
    // without a frame, even with a limit of zero.
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

bool TestEngine::RunFramesUntilAtMost(const std::function<bool()>& done, int frames) {
    for (int i = 0; i < frames; ++i) {
        if (done()) return true;
        RunFrames(1);
    }
    // Looks once more after the last frame, which may be the one that fulfilled the condition.
    return done();
}

void TestEngine::TapKey(int key) {
    engine::Input::InjectKey(key, true);
    RunFrames(1);
    // No frame follows the release here; the test runs the next one itself.
    engine::Input::InjectKey(key, false);
}

void TestEngine::WriteAsset(const fs::path& relative, const std::string& text) {
    engine::Files::WriteText(assetsFolder_ / relative, text);
}

void TestEngine::WriteSound(const std::string& name, double seconds) {
    WriteAsset("Audio/Sound/" + name + ".wav", Wav(seconds));
}

void TestEngine::WriteSpritePng(const std::string& atlas, const std::string& name, int width,
                                int height, engine::Color32 fill) {
    engine::Texture t(width, height);
    t.Fill(fill);
    const auto png = t.EncodePng();
    if (!png) throw std::runtime_error("cannot encode the picture of sprite " + name);
    WriteAsset("SpriteAtlas/" + atlas + "/" + name + ".png", std::string(png->begin(), png->end()));
}

std::string TestEngine::Wav(double seconds) {
    const auto frames = static_cast<uint32_t>(seconds * 8000);
    std::string b;
    // Both helpers write the lowest byte first, as WAV requires, whatever the byte order of the
    // machine.
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b.push_back(static_cast<char>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        b.push_back(static_cast<char>(v));
        b.push_back(static_cast<char>(v >> 8));
    };
    b += "RIFF";
    // One channel of one byte makes a frame one byte long, so the frame count is also the data
    // size. One second gives 8000 data bytes and a RIFF size of 8036.
    put32(36 + frames);
    b += "WAVEfmt ";
    put32(16);
    put16(1);
    put16(1);
    put32(8000);
    put32(8000);
    put16(1);
    put16(8);
    b += "data";
    put32(frames);
    // The level flips every 20 samples, so a full wave takes 40, which is 200 Hz at 8000 samples a
    // second. 56 and 200 lie 72 below and above 128, the silent level of 8-bit sound.
    for (uint32_t i = 0; i < frames; ++i)
        b.push_back(static_cast<char>((i / 20) % 2 ? 200 : 56));
    return b;
}

}  // namespace twofold::test
