/*
 * Builds the video pad's objects and ties its slider and icon to a video player. Data meets at the
 * slider from two sides: Tick writes the playback position into it, and its change event seeks the
 * player, with _setVideoSeekSliderValue telling the pad's own writes from the user's. The icon is
 * set by player events, by clicks and by the slider reaching its end. CreatPad fills in the
 * references, OnBegin registers the listeners that depend on them, and OnDestroyed takes those off
 * again.
 */
#include "game/look/VideoPadController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Slider.h"
#include "engine/video/VideoPlayer.h"
#include "game/look/AtlasHelper.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {
constexpr engine::Vector2 PAD_SIZE{1280.0f, 860.0f};      // px
constexpr engine::Vector2 DISPLAY_SIZE{1200.0f, 675.0f};  // px, 16:9
constexpr engine::Vector2 DISPLAY_POS{0.0f, 70.0f};       // px
constexpr engine::Vector2 SLIDER_SIZE{760.0f, 30.0f};     // px
constexpr float STRIP_Y = -340.0f;                        // px, the slider and its buttons
constexpr engine::Vector2 BUTTON_SIZE{80.0f, 80.0f};      // px
// Measured from the centres, the slider reaches 380 px to each side and a button at 460 starts at
// 420, leaving a 40 px gap. The rate-down button at -560 ends 20 px short of the play button.
constexpr float BUTTON_X = 460.0f;                        // px, left and right of the slider
constexpr float BUTTON_STEP = 100.0f;                     // px, the rate-down button past play
constexpr engine::Color TRACK_COLOR{0.3f, 0.3f, 0.35f, 1.0f};

engine::Image* Picture(engine::GameObject* object, const char* spriteName) {
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    return image;
}

// Returns the image, not the button, because callers go on working with it: one becomes the
// play/pause icon, another leads to the rectangle that is anchored anew.
engine::Image* PictureButton(const char* name, engine::GameObject* parent, const char* spriteName,
                             engine::Vector2 position) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, BUTTON_SIZE, position);
    engine::Image* image = Picture(object, spriteName);
    object->AddComponent<engine::Button>()->SetTargetGraphic(image);
    return image;
}
}  // namespace

VideoPadController* VideoPadController::CreatPad(engine::GameObject* parent) {
    engine::GameObject* pad = UIUtils::CreatePlaced("ImageVideoTipPad", parent, PAD_SIZE);
    Picture(pad, "video_pad_bg");

    engine::GameObject* display =
        UIUtils::CreatePlaced("VideoDisplay", pad, DISPLAY_SIZE, DISPLAY_POS);
    auto* picture = display->AddComponent<engine::RawImage>();
    auto* player = display->AddComponent<engine::VideoPlayer>();
    player->SetTargetRawImage(picture);

    engine::GameObject* sliderObject =
        UIUtils::CreatePlaced("SliderVideoSeek", pad, SLIDER_SIZE, {0.0f, STRIP_Y});
    UIUtils::CreateStretched("Background", sliderObject)
        ->AddComponent<engine::Image>()
        ->SetColor(TRACK_COLOR);
    engine::GameObject* fill = UIUtils::CreateStretched("Fill", sliderObject);
    fill->AddComponent<engine::Image>();
    auto* slider = sliderObject->AddComponent<engine::Slider>();
    slider->SetFillRect(fill->GetRectTransform());

    PictureButton("ButtonVideoLeft", pad, "btn_video_left", {-BUTTON_X - BUTTON_STEP, STRIP_Y});
    engine::Image* playOrPause =
        PictureButton("Button_Play_Pause", pad, ICON_PLAY, {-BUTTON_X, STRIP_Y});
    PictureButton("ButtonVideoRight", pad, "btn_video_right", {BUTTON_X, STRIP_Y});
    engine::Image* close = PictureButton("ButtonCloseVideoTipPad", pad, "btn_close", {0.0f, 0.0f});
    // Both anchors at (1, 1) tie the close button to the pad's top-right corner instead of its
    // middle.
    engine::RectTransform* closeRect = close->GetGameObject()->GetRectTransform();
    closeRect->SetAnchorMin({1.0f, 1.0f});
    closeRect->SetAnchorMax({1.0f, 1.0f});

    auto* controller = pad->AddComponent<VideoPadController>();
    // OnBegin reads the player and slider, so these references must be in place before it runs.
    controller->_mediaPlayer = player;
    controller->_mediaDisplay = picture;
    controller->imagePlayOrPause = playOrPause;
    controller->_videoSeekSlider = slider;
    return controller;
}

// The listener ids are not copied. They belong to the original, and with them the copy's Unlisten
// could take off the original's listeners.
VideoPadController::VideoPadController(const VideoPadController& other)
    : engine::Component(other),
      _mediaPlayer(other._mediaPlayer),
      _mediaDisplay(other._mediaDisplay),
      imagePlayOrPause(other.imagePlayOrPause),
      _videoSeekSlider(other._videoSeekSlider),
      _setVideoSeekSliderValue(other._setVideoSeekSliderValue) {}

void VideoPadController::OnBegin() {
    // Drops earlier registrations first, so that beginning again does not leave two listeners for
    // one event.
    Unlisten();
    // Handles, so that a player or slider outliving the pad calls nobody.
    const engine::Ref<VideoPadController> self(this);
    if (engine::Slider* slider = _videoSeekSlider.Get()) {
        sliderListener = slider->OnValueChanged().AddListener([self](float value) {
            if (self) self->OnVideoSliderChange(value);
        });
    }
    engine::VideoPlayer* player = _mediaPlayer.Get();
    if (!player) return;
    // Builds one handler per sprite. Keeping the bare pointer works because the names passed are
    // static constants.
    auto icon = [self](const char* spriteName) {
        return [self, spriteName](engine::VideoPlayer&) {
            if (self) self->SetIcon(spriteName);
        };
    };
    readyListener = player->prepareCompleted.Add(icon(ICON_PLAY));
    finishedListener = player->loopPointReached.Add(icon(ICON_PLAY));
    closingListener = player->closing.Add(icon(ICON_PLAY));
    startedListener = player->started.Add(icon(ICON_PAUSE));
}

void VideoPadController::OnDestroyed() {
    Unlisten();
}

void VideoPadController::Unlisten() {
    // The slider or the player may be gone before the pad; then there is nothing to unregister
    // from.
    if (engine::Slider* slider = _videoSeekSlider.Get(); slider && sliderListener)
        slider->OnValueChanged().RemoveListener(sliderListener);
    if (engine::VideoPlayer* player = _mediaPlayer.Get()) {
        player->prepareCompleted.Remove(readyListener);
        player->loopPointReached.Remove(finishedListener);
        player->closing.Remove(closingListener);
        player->started.Remove(startedListener);
    }
    sliderListener = readyListener = startedListener = finishedListener = closingListener = 0;
}

void VideoPadController::Tick() {
    engine::VideoPlayer* player = _mediaPlayer.Get();
    engine::Slider* slider = _videoSeekSlider.Get();
    // The length check also guards the division below, as a video may not have a known length.
    if (!player || !slider || !player->IsPrepared() || player->GetLength() <= 0.0) return;
    const float value =
        std::clamp(static_cast<float>(player->GetTime() / player->GetLength()), 0.0f, 1.0f);
    // Stored before SetValue, since the change event may come during that call and is compared
    // with this number. At 30 s of 120 s both are 0.25 and nothing seeks; a drag to 0.5 differs
    // and seeks to 60 s.
    _setVideoSeekSliderValue = value;
    slider->SetValue(value);
}

void VideoPadController::Init(const std::string& url) {
    engine::VideoPlayer* player = _mediaPlayer.Get();
    // Asking for the same video again changes nothing, so a paused one stays paused.
    if (!player || player->GetUrl() == url) return;
    player->SetUrl(url);
    player->Play();
}

// From 1.0 one click gives 0.5, and further clicks stay there.
void VideoPadController::OnClickLeft() {
    if (engine::VideoPlayer* player = _mediaPlayer.Get())
        player->SetPlaybackSpeed(std::max(player->GetPlaybackSpeed() - RATE_STEP, RATE_MIN));
}

// From 1.0 two clicks give 2.0, and further clicks stay there.
void VideoPadController::OnClickRight() {
    if (engine::VideoPlayer* player = _mediaPlayer.Get())
        player->SetPlaybackSpeed(std::min(player->GetPlaybackSpeed() + RATE_STEP, RATE_MAX));
}

void VideoPadController::OnClickPlayOrPause() {
    engine::VideoPlayer* player = _mediaPlayer.Get();
    if (!player) return;
    if (player->IsPlaying()) {
        player->Pause();
        // OnBegin listens to no pause event, so the icon has to be changed here.
        SetIcon(ICON_PLAY);
        return;
    }
    // The engine's player prepares on Play; whether it plays afterwards is whether it could.
    const engine::Ref<VideoPadController> self(this);
    // Play can raise player events, and a listener might destroy this pad, so the handle is tested
    // before any member is used again.
    player->Play();
    if (self && player->IsPlaying()) SetIcon(ICON_PAUSE);
}

void VideoPadController::OnVideoSliderChange(float value) {
    engine::VideoPlayer* player = _mediaPlayer.Get();
    engine::Slider* slider = _videoSeekSlider.Get();
    // Exact comparison is intended: the pad's own write comes back as the same number, and
    // anything else counts as the user's.
    if (player && slider && slider->GetValue() != _setVideoSeekSliderValue)
        player->SetTime(static_cast<double>(slider->GetValue()) * player->GetLength());
    // Runs for the pad's own writes too, so playback reaching the end shows the play icon as a
    // drag to the end does.
    if (value == 1.0f) SetIcon(ICON_PLAY);
}

void VideoPadController::SetIcon(const char* spriteName) {
    if (engine::Image* image = imagePlayOrPause.Get())
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
}

}  // namespace twofold
