#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/render/Texture.h"

namespace twofold::test {

// A headless engine on a manual clock with a temporary data folder, removed afterwards.
// Frames advance the clock by a fixed delta (default 0.02 s, one fixed step per frame).
class TestEngine {
  public:
    explicit TestEngine(double frameDelta = 0.02);
    ~TestEngine();
    TestEngine(const TestEngine&) = delete;
    TestEngine& operator=(const TestEngine&) = delete;

    engine::Engine& Get() { return *engine_; }
    engine::ManualClock& Clock() { return *clock_; }
    const std::filesystem::path& DataFolder() const { return dataFolder_; }
    const std::filesystem::path& AssetsFolder() const { return assetsFolder_; }

    void SetFrameDelta(double seconds) { frameDelta_ = seconds; }
    // Advances the clock by the frame delta and runs one frame, n times.
    void RunFrames(int n = 1);
    // Runs frames until at least `seconds` of clock time have passed.
    void RunSeconds(double seconds);
    // Frames are no longer drawn, while every object keeps ticking and colliding (and pointer
    // hit tests still find the canvases). The test engine starts so: a test that looks at the
    // frame turns drawing on, or draws once through Renderer::Render.
    void DisableDrawing();
    void EnableDrawing();
    // Runs frames (each a frame delta on the clock, with a millisecond of real time between
    // them, so that sockets and real time-outs move on) until `done` holds or `realSeconds` of
    // real time have passed; whether `done` held.
    bool RunFramesUntil(const std::function<bool()>& done, double realSeconds = 5.0);
    // Runs frames until `done` holds, at most `frames` of them (clock time only); whether it did.
    bool RunFramesUntilAtMost(const std::function<bool()>& done, int frames);
    // Presses `key` for one frame, then lets it go.
    void TapKey(int key);
    // Writes a file under the temporary assets folder (for resource tests).
    void WriteAsset(const std::filesystem::path& relative, const std::string& text);
    // Writes Audio/Sound/<name>.wav lasting `seconds`: a sound the game then plays (silently,
    // its channel busy for that long). Before the audio controller is made.
    void WriteSound(const std::string& name, double seconds);
    // Writes SpriteAtlas/<atlas>/<name>.png: a `width` x `height` picture of one colour.
    // Throws std::runtime_error when the picture cannot be encoded (the test then fails).
    void WriteSpritePng(const std::string& atlas, const std::string& name, int width, int height,
                        engine::Color32 fill);
    // A mono 8-bit PCM WAV of `seconds` of a square wave at 8 kHz.
    static std::string Wav(double seconds);

  private:
    std::filesystem::path root_;
    std::filesystem::path dataFolder_;
    std::filesystem::path assetsFolder_;
    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    double frameDelta_;
};

}  // namespace twofold::test
