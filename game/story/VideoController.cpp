/*
 * Starts one video at a time and turns its end into the scene's next step. PlayVideo records the
 * index, arms the flags and starts one player; from then on Tick polls through CheckVideo until
 * playback stops, an error was flagged or the start limit runs out. OnVideoPlayEnd then hides the
 * video and passes on to the mask text, or to the outside music at home. The flags describe the
 * current video alone, so both PlayVideo and HideVideo reset them.
 */
#include "game/story/VideoController.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/RawImage.h"
#include "engine/video/VideoPlayer.h"

#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/look/AudioController.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// The maps whose end plays videos 0..4.
constexpr std::array<int, 5> VIDEO_MAPS{6, 12, 19, 25, 32};

// The mask-text run after each video: first line and line count.
struct Lines {
    int start;
    int length;
};
constexpr std::array<Lines, VideoController::VIDEO_COUNT> LINES_AFTER{{
    {147, 4},
    {151, 5},
    {156, 5},
    {161, 4},
    {165, 5},
    {170, 6},
    {176, 3},
    {179, 1},
    {182, 2},
    {184, 1},
}};
constexpr int VIDEO_ENDING_CHOICE = 5;
// The music is found by adding the video index, so ten consecutive MusicType values must follow
// the videos' order: video 9 asks for value 13.
constexpr int FIRST_VIDEO_MUSIC = 4;  // MusicType of video 0
constexpr int FRAME_RATE = 60;
constexpr int FRAME_RATE_UNCAPPED = -1;
constexpr int FAKE_ENDING_LINES = 4;

// The root's uiPageVideo, the page the players draw on; none outside the game scene.
UIPageVideo* GetVideoPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetUIPageVideo() : nullptr;
}

}  // namespace

engine::Ref<VideoController> VideoController::instance;

// The flags, the history and the listener list are left at their defaults: a copy starts idle, and
// its empty errorListeners lets ListenToPlayers run for it.
VideoController::VideoController(const VideoController& other)
    : BaseBehaviour(other), videoPlayers(other.videoPlayers) {}

VideoController* VideoController::CreatController(engine::GameObject* parent,
                                                  engine::RawImage* display) {
    engine::GameObject* object = engine::GameObject::Create("VideoController", parent);
    // Created once its players are in place, as when it comes from a template.
    object->SetActive(false);
    auto* controller = object->AddComponent<VideoController>();
    for (int i = 0; i < VIDEO_COUNT; ++i) {
        engine::GameObject* holder =
            engine::GameObject::Create("CG" + std::to_string(i + 1), object);
        // PlayVideo activates just the holder it needs, and HideVideo switches them all off again.
        holder->SetActive(false);
        auto* player = holder->AddComponent<engine::VideoPlayer>();
        player->SetTargetRawImage(display);
        controller->videoPlayers[static_cast<std::size_t>(i)] = player;
    }
    object->SetActive(true);
    return controller;
}

void VideoController::OnCreate() {
    BaseBehaviour::OnCreate();
    instance = this;
    for (int i = 0; i < VIDEO_COUNT; ++i) {
        if (engine::VideoPlayer* player = videoPlayers[static_cast<std::size_t>(i)].Get())
            player->SetUrl(GetVideoUrl(i));
    }
    ListenToPlayers();
}

void VideoController::ListenToPlayers() {
    // A missing player still adds a 0 below, so after one pass the list is never empty and a
    // second call cannot attach the handlers twice.
    if (!errorListeners.empty()) return;
    const engine::Ref<VideoController> self(this);
    for (int i = 0; i < VIDEO_COUNT; ++i) {
        engine::VideoPlayer* player = videoPlayers[static_cast<std::size_t>(i)].Get();
        errorListeners.push_back(
            player ? player->errorReceived.Add([self, i](engine::VideoPlayer&, const std::string&) {
                // Only the video under way can fail: an error from player 3 while video 4 runs, or
                // one arriving after the end, is ignored.
                if (self && self->isWillPlay && self->indexOfVideo == i) self->isFailed = true;
            })
                   : 0);
    }
}

void VideoController::OnDestroyed() {
    // When a newer controller has already registered itself, destroying the older one must not
    // clear that registration.
    if (instance.Get() == this) instance = nullptr;
}

void VideoController::Tick() {
    BaseBehaviour::Tick();
    CheckVideo();
}

int VideoController::GetVideoIndex(int mapID) {
    for (std::size_t i = 0; i < VIDEO_MAPS.size(); ++i) {
        if (VIDEO_MAPS[i] == mapID) return static_cast<int>(i);
    }
    return -1;
}

std::string VideoController::GetVideoUrl(int index) {
    // File names count from 1: index 0 gives Video/CG1.mp4 and index 9 gives Video/CG10.mp4. The
    // index is not checked here.
    return std::string(VIDEO_FOLDER) + "/CG" + std::to_string(index + 1) + ".mp4";
}

bool VideoController::IsPlayingVideo() const {
    // Covers the wait between the start and the first playing frame, when no player reports that
    // it is playing yet.
    if (isWillPlay) return true;
    for (const engine::Ref<engine::VideoPlayer>& player : videoPlayers) {
        if (player && player->IsPlaying()) return true;
    }
    return false;
}

void VideoController::PlayVideo(int index) {
    if (IsPlayingVideo()) return;
    // No caller passes another index; it names no player.
    if (index < 0 || index >= VIDEO_COUNT) return;
    // Recorded only after both checks, so a refused call leaves the last index and the history as
    // they were.
    indexOfVideo = index;
    playedVideos.push_back(index);
    AudioController::GetInstance()->Play(static_cast<MusicType>(FIRST_VIDEO_MUSIC + index));
    // The flags are set before the player is touched. The error listener tests isWillPlay and
    // indexOfVideo, and clearing isFailed any later would wipe out an error raised during Prepare
    // or Play.
    isWillPlay = true;
    isRealPlayed = false;
    isFailed = false;
    timeStartPlay = engine::Time::UnscaledNow();
    if (UIPageVideo* uiPageVideo = GetVideoPage()) uiPageVideo->Show();
    if (engine::VideoPlayer* player = videoPlayers[static_cast<std::size_t>(index)].Get()) {
        player->GetGameObject()->SetActive(true);
        // An error raised here only marks the video: it ends in the next CheckVideo, never
        // inside the player's own event.
        player->Stop();
        player->Prepare();
        player->Play();
    } else {
        // Without a player the video counts as failed, so the next CheckVideo ends it and what
        // follows still runs.
        isFailed = true;
    }
    engine::Time::SetTargetFrameRate(FRAME_RATE_UNCAPPED);
}

// Called on its own, this drops the video without mask text or home music; those come from
// OnVideoPlayEnd. The index is kept.
void VideoController::HideVideo() {
    for (const engine::Ref<engine::VideoPlayer>& player : videoPlayers) {
        if (player) player->GetGameObject()->SetActive(false);
    }
    isWillPlay = false;
    isRealPlayed = false;
    isFailed = false;
    if (UIPageVideo* uiPageVideo = GetVideoPage()) uiPageVideo->Close();
}

void VideoController::CheckVideo() {
    if (!isWillPlay) return;
    for (const engine::Ref<engine::VideoPlayer>& player : videoPlayers) {
        if (player && player->IsPlaying()) {
            // From here on, the first poll that finds no player playing means the video is over,
            // and START_LIMIT no longer applies.
            isRealPlayed = true;
            player->Play();
            return;
        }
    }
    const std::string name = GetVideoUrl(indexOfVideo);
    if (isFailed) {
        engine::Log::Warning("the chapter video cannot be played, going on without it: " + name);
    } else if (!isRealPlayed) {
        // With a start at 12.0 s, a poll at 16.9 s keeps waiting and one at 17.0 s gives up.
        if (engine::Time::UnscaledNow() - timeStartPlay < START_LIMIT) return;
        engine::Log::Warning("the chapter video never started, going on without it: " + name);
    }
    // Reached by a normal end, a failure and a timeout alike; only the last two log a warning.
    OnVideoPlayEnd();
}

void VideoController::OnVideoPlayEnd() {
    if (!isWillPlay) return;
    // Clears isWillPlay, so a repeated call returns at the top, but leaves indexOfVideo for the
    // lookup below.
    HideVideo();
    engine::Time::SetTargetFrameRate(FRAME_RATE);
    UIPageScene* page = GameController::GetUIPageScene();
    if (!page) return;
    if (page->IsCurMapIsHome()) {
        AudioController::GetInstance()->Play(MusicType::outside_scene0);
        return;
    }
    const Lines& lines = LINES_AFTER[static_cast<std::size_t>(indexOfVideo)];
    const bool isFake = indexOfVideo == VIDEO_ENDING_CHOICE && page->IsFakeEnding();
    page->ShowMaskText(lines.start, isFake ? FAKE_ENDING_LINES : lines.length);
}

}  // namespace twofold
