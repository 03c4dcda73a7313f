/*
 * Simulates playback by clock arithmetic instead of decoding. While playing, the position is base_
 * plus the unscaled time since anchor_ times speed_; while paused it is base_ alone. Prepare fills
 * length_ and texture_ through Load, and methods that start, move or re-time playback store a new
 * base_ or anchor_, so no per-frame position is kept. Tick only watches for the end. Prepare,
 * Play, Stop and Tick change their state first and raise their event last, so listeners see
 * settled values.
 */
#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>
#include <string_view>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/io/Files.h"
#include "engine/render/Texture.h"
#include "engine/ui/RawImage.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Frame deltas are floats summed into doubles; the end is reached on the frame that reaches it.
constexpr double END_EPSILON = 1e-6;
constexpr int DARK_WIDTH = 16;
constexpr int DARK_HEIGHT = 9;
constexpr Color32 DARK_FRAME{0, 0, 0, 255};

bool StartsWith(const std::string& s, std::string_view prefix) {
    return s.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), s.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) ==
                      std::tolower(static_cast<unsigned char>(b));
           });
}

// Seconds written as a plain decimal number, surrounding blanks allowed.
std::optional<double> ParseSeconds(std::string_view text) {
    constexpr std::string_view BLANKS = " \t\r\n";
    const size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos) return std::nullopt;
    // The check above guarantees a non-blank character, so the last position is valid: " 12.5\n"
    // has first 1 and last 4, which keeps 4 characters.
    text = text.substr(first, text.find_last_not_of(BLANKS) + 1 - first);
    double value = 0.0;
    // Zero is refused as well, because the looping code divides by length_ with fmod, and a zero
    // length would give NaN.
    if (!NumberFormat::ParseDouble(text, value, NumberFormat::Syntax::Strict) || value <= 0.0) {
        return std::nullopt;
    }
    return value;
}

std::shared_ptr<Texture> DarkFrame() {
    auto texture = Texture::Create(DARK_WIDTH, DARK_HEIGHT);
    texture->Fill(DARK_FRAME);
    return texture;
}
}  // namespace

VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : Component(other),
      url_(other.url_),
      looping_(other.looping_),
      speed_(other.speed_),
      target_(other.target_) {}

void VideoPlayer::SetUrl(std::string url) {
    if (url == url_) return;
    // Runs before url_ changes, so closing listeners still read the old url.
    Stop();
    url_ = std::move(url);
    failureLogged_ = false;
    texture_.reset();
    if (target_) target_->SetTexture(nullptr);
    length_ = 0.0;
}

void VideoPlayer::Prepare() {
    if (prepared_) return;
    // On failure prepared_ stays false, so a later Prepare or Play tries the load again.
    if (!Load()) return;
    if (target_) target_->SetTexture(texture_);
    prepared_ = true;
    base_ = 0.0;
    anchor_ = Now();
    // A listener may call Play here: prepared_ is already true, so Play does not prepare a second
    // time.
    prepareCompleted.Raise(*this);
}

void VideoPlayer::Play() {
    if (playing_ || !GetGameObject() || !GetGameObject()->ActiveInHierarchy()) return;
    if (!prepared_) {
        const Ref<VideoPlayer> self(this);
        Prepare();
        // A listener may have destroyed the player, stopped it or started it.
        if (!self || !prepared_ || playing_) return;
    }
    // A video that ended holds base_ == length_ and restarts from 0; one paused earlier resumes
    // where it was.
    if (base_ + END_EPSILON >= length_) base_ = 0.0;
    playing_ = true;
    anchor_ = Now();
    started.Raise(*this);
}

void VideoPlayer::Pause() {
    if (!playing_) return;
    // Must be read while playing_ is still true; afterwards GetTime would return the old base_ and
    // lose the time played since anchor_.
    base_ = GetTime();
    playing_ = false;
}

void VideoPlayer::Stop() {
    // Remembered because the flags are cleared before the event; a listener that calls Stop again
    // raises nothing.
    const bool wasPrepared = prepared_;
    playing_ = false;
    prepared_ = false;
    base_ = 0.0;
    if (wasPrepared) closing.Raise(*this);
}

double VideoPlayer::GetTime() const {
    if (!prepared_) return 0.0;
    if (!playing_) return base_;
    const double t = base_ + (Now() - anchor_) * speed_;
    if (!looping_) return std::min(t, length_);
    // With a length of 5, a position of 7 reads as 2. A value within END_EPSILON of the end reads
    // as 0, matching Tick.
    const double wrapped = std::fmod(t, length_);
    return length_ - wrapped <= END_EPSILON ? 0.0 : wrapped;
}

void VideoPlayer::SetTime(double seconds) {
    if (!prepared_ || !std::isfinite(seconds)) return;
    base_ = std::clamp(seconds, 0.0, length_);
    // Without a new anchor, a playing video would add the time since the old one to the position
    // just set.
    anchor_ = Now();
}

void VideoPlayer::SetPlaybackSpeed(float speed) {
    if (!std::isfinite(speed)) return;
    if (playing_) {
        // Banks the stretch played so far at the old speed. Two seconds at speed 1 and then one at
        // speed 2 read 4; without this step all three would count double and read 6.
        base_ = base_ + (Now() - anchor_) * speed_;
        anchor_ = Now();
    }
    // Speed 0 freezes the position while IsPlaying stays true.
    speed_ = std::clamp(speed, 0.0f, MAX_PLAYBACK_SPEED);
}

void VideoPlayer::Tick() {
    if (!playing_) return;
    const double t = base_ + (Now() - anchor_) * speed_;
    if (t + END_EPSILON < length_) return;
    if (looping_) {
        // The overshoot carries into the next round. A long frame can pass several ends, yet
        // raises one event: length 5 and t 12 continue from 2.
        base_ = std::fmod(t, length_);
        // When t falls just short of length_, fmod returns t itself; left there, the next Tick
        // would report the same end again.
        if (length_ - base_ <= END_EPSILON) base_ = 0.0;
    } else {
        base_ = length_;
        playing_ = false;
    }
    anchor_ = Now();
    loopPointReached.Raise(*this);
}

void VideoPlayer::OnHidden() {
    Stop();
}

bool VideoPlayer::Load() {
    if (url_.empty()) {
        Fail("no video url set");
        return false;
    }
    if (IsAddress()) {
        length_ = DEFAULT_LENGTH;
        texture_ = DarkFrame();
        return true;
    }
    const fs::path path = LocalPath();
    std::error_code ec;
    // The error_code overload does not throw; a path that cannot be queried counts as not found.
    if (!fs::is_regular_file(path, ec)) {
        Fail("video file not found: " + path.string());
        return false;
    }
    length_ = DEFAULT_LENGTH;
    fs::path sidecar = path;
    sidecar.replace_extension(".duration");
    if (Files::Exists(sidecar)) {
        const auto text = Files::ReadText(sidecar);
        const auto seconds = text ? ParseSeconds(*text) : std::nullopt;
        if (seconds) {
            length_ = *seconds;
        } else {
            Log::Warning("video length unreadable, playing 5 s: " + sidecar.string());
        }
    }
    fs::path poster = path;
    poster.replace_extension(".png");
    // The picture of an earlier prepare survives Stop, so it is dropped here; otherwise a failed
    // decode would go unnoticed and keep the old picture.
    texture_.reset();
    if (Files::Exists(poster)) {
        const auto bytes = Files::ReadBytes(poster);
        if (bytes) texture_ = Texture::Decode(*bytes);
        if (!texture_) Log::Warning("video picture does not decode: " + poster.string());
    }
    if (!texture_) texture_ = DarkFrame();
    return true;
}

void VideoPlayer::Fail(const std::string& message) {
    if (!failureLogged_) {
        failureLogged_ = true;
        Log::Warning(message);
    }
    errorReceived.Raise(*this, message);
}

bool VideoPlayer::IsAddress() const {
    return StartsWith(url_, "http://") || StartsWith(url_, "https://");
}

fs::path VideoPlayer::LocalPath() const {
    std::string local = url_;
    if (StartsWith(local, "file://")) local.erase(0, 7);
    fs::path path(local);
    if (path.is_relative()) {
        // Without a current engine the path stays relative, so file access resolves it against the
        // working directory.
        if (Engine* engine = Engine::TryCurrent())
            path = engine->GetResources().AssetsFolder() / path;
    }
    return path;
}

double VideoPlayer::Now() {
    return Time::UnscaledNow();
}

}  // namespace engine
