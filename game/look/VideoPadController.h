#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Image;
class RawImage;
class Slider;
class VideoPlayer;
}  // namespace engine

namespace twofold {

// The control strip of the walkthrough-video pad over the engine's video player: the seek
// slider follows the playback position and seeks when the user moves it, the play/pause icon
// follows the player, and the rate steps by 0.5 within 0.5..2.0. Main thread only.
class VideoPadController : public engine::Component {
  public:
    static constexpr float RATE_STEP = 0.5f;
    static constexpr float RATE_MIN = 0.5f;
    static constexpr float RATE_MAX = 2.0f;
    // UIPhone sprites of the play/pause button.
    static constexpr const char* ICON_PLAY = "video_play";
    static constexpr const char* ICON_PAUSE = "video_pause";

    VideoPadController() = default;
    // A copy listens to its own slider and player once it begins.
    VideoPadController(const VideoPadController& other);
    ENGINE_CLONEABLE(VideoPadController)

    // The pad "ImageVideoTipPad" under `parent`: the picture "VideoDisplay" with its player,
    // the seek slider "SliderVideoSeek" and the buttons "ButtonVideoLeft", "Button_Play_Pause"
    // (its image the icon), "ButtonVideoRight" and "ButtonCloseVideoTipPad".
    static VideoPadController* CreatPad(engine::GameObject* parent);

    // Listens to the slider's changes and the player's events.
    void OnBegin() override;
    // With an open video of some length: the slider shows the playback position (0..1).
    void Tick() override;
    void OnDestroyed() override;

    // Opens `url` (a path or an address) and plays it, unless it is the player's video already.
    void Init(const std::string& url);
    void OnClickLeft();
    void OnClickRight();
    // Pauses a playing video, or plays one that can play; the icon follows; else nothing.
    void OnClickPlayOrPause();
    // Seeks for a value the pad did not write itself; at exactly 1 the play icon shows.
    void OnVideoSliderChange(float value);

    engine::Ref<engine::VideoPlayer> _mediaPlayer;
    // Shows the picture; the player draws into it, the pad never touches it.
    engine::Ref<engine::RawImage> _mediaDisplay;
    engine::Ref<engine::Image> imagePlayOrPause;
    engine::Ref<engine::Slider> _videoSeekSlider;
    // The slider value the pad wrote last.
    float _setVideoSeekSliderValue = 0.0f;

  private:
    void SetIcon(const char* spriteName);
    void Unlisten();

    // Listener ids on the slider and the player, 0 when none.
    int sliderListener = 0;
    int readyListener = 0;
    int startedListener = 0;
    int finishedListener = 0;
    int closingListener = 0;
};

}  // namespace twofold
