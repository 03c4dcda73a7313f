#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

class RawImage;
class Texture;

// Listeners of one video event, called in the order they were added. A listener may remove
// itself or others (they are then skipped) or add new ones (first called on the next raise).
template <class... Args>
class VideoEvent {
  public:
    using Listener = std::function<void(Args...)>;
    int Add(Listener listener) {
        entries_.push_back(std::make_shared<Entry>(Entry{++lastId_, std::move(listener), true}));
        return lastId_;
    }
    void Remove(int id) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->id == id) {
                (*it)->alive = false;
                entries_.erase(it);
                return;
            }
        }
    }
    int Count() const { return static_cast<int>(entries_.size()); }
    // Safe when a listener destroys the event's owner: it works on a copy of the list.
    void Raise(Args... args) const {
        const auto snapshot = entries_;
        for (const auto& e : snapshot) {
            if (e->alive) e->fn(args...);
        }
    }

  private:
    struct Entry {
        int id;
        Listener fn;
        bool alive;
    };
    std::vector<std::shared_ptr<Entry>> entries_;
    int lastId_ = 0;
};

// Plays a video named by a local file path or an address, with the controls and events of a
// real player. There is no video decoder: a video "plays" for its length on the engine's
// unscaled time (times its playback speed) and shows one still picture. The length comes from a
// text file beside a local video holding seconds ("CG1.mp4" -> "CG1.duration"), else it is 5 s;
// the picture is a PNG beside it ("CG1.png"), else a dark frame; an address always gets 5 s and
// the dark frame; the picture also goes to the target raw image, when one is set. Prepared and
// error are raised inside Prepare (or Play), started inside Play, loop point reached in the Tick of
// the frame whose time reaches the end, closing inside Stop. Main thread only.
class VideoPlayer final : public Component {
  public:
    static constexpr double DEFAULT_LENGTH = 5.0;  // seconds
    static constexpr float MAX_PLAYBACK_SPEED = 10.0f;

    VideoPlayer() = default;
    // Copies the settings (url, looping, speed, target), never the state or the listeners.
    VideoPlayer(const VideoPlayer& other);
    ENGINE_CLONEABLE(VideoPlayer)

    // A local path (absolute, "file://...", or relative to the assets folder) or an
    // "http://" / "https://" address. Another url closes the current video first.
    void SetUrl(std::string url);
    const std::string& GetUrl() const { return url_; }

    // Reads the video's length and picture now; raises prepared, or error when the url is empty
    // or the local file is missing. Nothing when already prepared.
    void Prepare();
    // Prepares when needed, then plays from the current time (from 0 once the end was reached).
    // Nothing while the object is inactive in the hierarchy or when already playing.
    void Play();
    // Holds the current time.
    void Pause();
    // Back to time 0 and no longer prepared; the picture stays. Then closing, when the video was
    // prepared.
    void Stop();

    bool IsPrepared() const { return prepared_; }
    bool IsPlaying() const { return playing_; }

    // Seconds into the video, 0..length.
    double GetTime() const;
    // Clamped to 0..length; ignored before the video is prepared.
    void SetTime(double seconds);
    // Seconds; 0 until prepared.
    double GetLength() const { return prepared_ ? length_ : 0.0; }
    float GetPlaybackSpeed() const { return speed_; }
    // Clamped to 0..MAX_PLAYBACK_SPEED.
    void SetPlaybackSpeed(float speed);
    bool IsLooping() const { return looping_; }
    void SetLooping(bool looping) { looping_ = looping; }

    // The still picture shown while prepared; null before the first successful prepare.
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    RawImage* GetTargetRawImage() const { return target_.Get(); }
    // Shows the picture from the next prepare on; null shows it nowhere.
    void SetTargetRawImage(RawImage* target) { target_ = target; }

    VideoEvent<VideoPlayer&> prepareCompleted;
    VideoEvent<VideoPlayer&> started;
    // The end was reached: the video stops there, or starts again when looping.
    VideoEvent<VideoPlayer&> loopPointReached;
    VideoEvent<VideoPlayer&, const std::string&> errorReceived;
    // The prepared video was closed: Stop, another url or the object hidden.
    VideoEvent<VideoPlayer&> closing;

    void Tick() override;
    void OnHidden() override;

  private:
    bool Load();
    void Fail(const std::string& message);
    bool IsAddress() const;
    std::filesystem::path LocalPath() const;
    static double Now();

    std::string url_;
    bool looping_ = false;
    float speed_ = 1.0f;
    Ref<RawImage> target_;

    bool prepared_ = false;
    bool playing_ = false;
    double length_ = 0.0;
    double base_ = 0.0;    // seconds into the video at anchor_
    double anchor_ = 0.0;  // unscaled time when base_ was taken
    std::shared_ptr<Texture> texture_;
    bool failureLogged_ = false;  // one warning per url
};

}  // namespace engine
