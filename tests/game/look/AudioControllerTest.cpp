/*
 * Drives AudioController against generated WAV files and reads the results back from its
 * AudioSource objects: volume, loop flag, play position and pause state. The fixture sets the
 * volume settings and writes the clips before the first GetInstance, because that call builds the
 * controller and loads its clips. The AudioControllerTemplate tests make their own engine instead,
 * since they need other assets or another template in place before that call. The last test leaves
 * the controller aside and checks the clips that the build generates.
 */
#include "game/look/AudioController.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "game/content/GameData.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::AudioSource;
using engine::GameObject;
using twofold::AudioController;
using twofold::GameData;
using twofold::MusicType;
using twofold::SoundType;
using twofold::test::TestEngine;

// Every clip the game's template asks for, each long enough to outlast a test.
void WriteAllClips(TestEngine& t) {
    for (auto name : twofold::SOUND_TYPE_NAMES)
        t.WriteAsset("Audio/Sound/" + std::string(name) + ".wav", TestEngine::Wav(1.0));
    for (auto name : twofold::MUSIC_TYPE_NAMES)
        t.WriteAsset("Audio/Music/" + std::string(name) + ".wav", TestEngine::Wav(2.0));
}

class AudioControllerTest : public ::testing::Test {
  protected:
    AudioControllerTest() {
        // The settings are percentages: 50 gives a source volume of 0.5 and 80 gives 0.8. They are
        // static and one test sets the music volume to 0, so they are written anew for each test.
        GameData::soundVol = 50;
        GameData::musicVol = 80;
        WriteAllClips(t);
        audio = AudioController::GetInstance();
    }
    AudioSource* Src(SoundType s) { return audio->GetAudioSource(s); }
    AudioSource* Src(MusicType m) { return audio->GetAudioSource(m); }

    TestEngine t;
    AudioController* audio = nullptr;
};

TEST_F(AudioControllerTest, SoundVolumesFollowTheSettingTheFactorAndTheMute) {
    struct Case {
        const char* name;
        SoundType sound;
        bool isLoop;
        float vol;
        bool mute;
        float volume;
    };
    // The expected volume is setting times factor, so player_jump at half gives 0.5 * 0.5 = 0.25.
    // The button stays at 0.1, a fifth of the setting, whatever factor the caller passes. Mute
    // forces 0 in both cases.
    const Case cases[] = {
        {"button at its own factor", SoundType::button, false, 1.0f, false, 0.1f},
        {"button ignores the factor asked", SoundType::button, false, 0.5f, false, 0.1f},
        {"other sound", SoundType::player_jump, false, 1.0f, false, 0.5f},
        {"other sound at half", SoundType::player_jump, false, 0.5f, false, 0.25f},
        {"looped", SoundType::loop_nonravity, true, 1.0f, false, 0.5f},
        {"muted", SoundType::player_land, false, 1.0f, true, 0.0f},
        {"muted button", SoundType::button, false, 1.0f, true, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Mute is set before Play, so the muted cases show that a sound started under mute still
        // runs, at volume 0.
        audio->SetMute(c.mute);
        audio->Play(c.sound, c.isLoop, c.vol);
        EXPECT_FLOAT_EQ(audio->GetVolume(Src(c.sound)), c.volume);
        EXPECT_EQ(Src(c.sound)->GetLoop(), c.isLoop);
        EXPECT_TRUE(audio->IsPlaying(c.sound));
        // Stopping here lets the button and player_jump cases that follow start from a source at
        // rest.
        audio->StopAllSound();
        EXPECT_FALSE(audio->IsPlaying(c.sound));
    }
    // A plain Play clears the loop flag a looped play left.
    audio->SetMute(false);
    audio->Play(SoundType::loop_nonravity, true, 1.0f);
    audio->Play(SoundType::loop_nonravity);
    EXPECT_FALSE(Src(SoundType::loop_nonravity)->GetLoop());
}

TEST_F(AudioControllerTest, OneTrackAtATimeAndThePlayingOneGoesOn) {
    audio->Play(MusicType::inside);
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(MusicType::inside)), 0.8f);
    EXPECT_TRUE(Src(MusicType::inside)->GetLoop());  // tracks loop as the template sets them
    // The track must have moved on from 0, or a restart could not be told from a track that goes
    // on.
    t.RunFrames(25);
    const double position = Src(MusicType::inside)->GetTime();
    ASSERT_GT(position, 0.0);

    audio->Play(MusicType::inside);
    // Asking for the track that is already playing must not rewind it.
    EXPECT_GE(Src(MusicType::inside)->GetTime(), position);

    audio->Play(SoundType::tip);
    audio->Play(MusicType::outside_scene1);
    EXPECT_FALSE(audio->IsPlaying(MusicType::inside));
    EXPECT_TRUE(audio->IsPlaying(MusicType::outside_scene1));
    EXPECT_TRUE(audio->IsPlaying(SoundType::tip));  // sounds are not exclusive with music
    EXPECT_EQ(audio->GetPlayingMusic(), Src(MusicType::outside_scene1));
    EXPECT_EQ(audio->GetCurMusic(), MusicType::outside_scene1);

    // With the music setting 0 a track still plays, silently.
    GameData::musicVol = 0;
    audio->Play(MusicType::veido3);
    EXPECT_TRUE(audio->IsPlaying(MusicType::veido3));
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(MusicType::veido3)), 0.0f);

    // Stopping the music also clears the record of the current track, so GetCurMusic turns empty
    // together with GetPlayingMusic.
    audio->StopAllMusic();
    EXPECT_EQ(audio->GetPlayingMusic(), nullptr);
    EXPECT_EQ(audio->GetCurMusic(), std::nullopt);
    EXPECT_TRUE(audio->IsPlaying(SoundType::tip));
}

TEST_F(AudioControllerTest, UnmuteGivesEveryPlayingSourceThePlainSetting) {
    audio->Play(SoundType::button);
    audio->Play(SoundType::player_jump, false, 0.5f);
    audio->Play(MusicType::inside);
    // Muting silences the sources that are already playing, and player_land, started afterwards,
    // begins at 0 as well.
    audio->SetMute(true);
    EXPECT_TRUE(audio->GetIsMute());
    audio->Play(SoundType::player_land);
    for (AudioSource* s : {Src(SoundType::button), Src(SoundType::player_jump),
                           Src(SoundType::player_land), Src(MusicType::inside)})
        EXPECT_FLOAT_EQ(audio->GetVolume(s), 0.0f);

    // Stopped before the unmute, so that its volume shows whether idle sources are touched; it
    // stays at 0.
    audio->Stop(SoundType::player_land);
    audio->SetMute(false);
    // Unmuting does not bring back the factors of the single plays: the button goes from 0.1
    // before the mute to 0.5, and player_jump from 0.25 to 0.5.
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::button)), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::player_jump)), 0.5f);
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(MusicType::inside)), 0.8f);
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::player_land)), 0.0f);  // not playing
}

TEST_F(AudioControllerTest, PauseHoldsExactlyThePlayingSoundsAndResumeBringsThemBack) {
    for (bool mute : {false, true}) {
        SCOPED_TRACE(mute ? "muted" : "not muted");
        // The pass with mute on leaves it on, so each pass starts by clearing it.
        audio->SetMute(false);
        audio->Play(SoundType::player_jump);
        audio->Play(SoundType::button);
        audio->Play(MusicType::inside);
        audio->OnPause();
        EXPECT_TRUE(audio->GetIsPauseSound());
        EXPECT_TRUE(Src(SoundType::player_jump)->IsPaused());
        EXPECT_TRUE(Src(SoundType::button)->IsPaused());
        // tip was never played, so the pause must not mark it; otherwise the resume below would
        // start it.
        EXPECT_FALSE(Src(SoundType::tip)->IsPaused());
        EXPECT_TRUE(audio->IsPlaying(MusicType::inside));  // music goes on during the pause
        t.RunFrames(3);
        // The mute changes while the sounds are held, so the resume has to work out volumes from
        // the current mute state and not from the one at the pause.
        audio->SetMute(mute);
        audio->OnResume();
        EXPECT_FALSE(audio->GetIsPauseSound());
        EXPECT_TRUE(audio->IsPlaying(SoundType::player_jump));
        EXPECT_TRUE(audio->IsPlaying(SoundType::button));
        EXPECT_FALSE(audio->IsPlaying(SoundType::tip));
        // A resumed sound gets the plain setting, so the button comes back at 0.5 and not at its
        // own 0.1.
        const float plain = mute ? 0.0f : 0.5f;
        EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::player_jump)), plain);
        EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::button)), plain);
        audio->StopAllSound();
    }

    // The marks outlive the resume, but a second resume leaves a restarted sound alone.
    audio->SetMute(false);
    audio->Play(SoundType::button);
    audio->OnResume();
    // A resume that acted on the button would have raised it to 0.5, as in the loop above.
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::button)), 0.1f);

    // Music has its own pause and resume pair, since OnPause leaves it running.
    audio->PauseMusic();
    EXPECT_TRUE(Src(MusicType::inside)->IsPaused());
    audio->ResumeMusic();
    EXPECT_TRUE(audio->IsPlaying(MusicType::inside));
}

TEST_F(AudioControllerTest, ResumeBeforeAnyPauseDoesNothing) {
    audio->Play(SoundType::button);
    audio->Play(MusicType::inside);
    audio->ResumeAllSound();
    audio->ResumeMusic();
    // Still 0.1: a resume that took the button for a paused sound would have set it to 0.5.
    EXPECT_FLOAT_EQ(audio->GetVolume(Src(SoundType::button)), 0.1f);
    EXPECT_TRUE(audio->IsPlaying(SoundType::button));
    EXPECT_TRUE(audio->IsPlaying(MusicType::inside));
    EXPECT_FALSE(audio->GetIsPauseSound());
}

TEST_F(AudioControllerTest, ASecondControllerDestroysItselfAndTheFirstSurvivesSceneLoads) {
    t.Get().Scenes().Register(0, "A", [](engine::Scene&) {});
    t.Get().Scenes().Register(1, "B", [](engine::Scene&) {});
    t.Get().Scenes().LoadScene(0);
    t.RunFrames(1);
    audio->Play(MusicType::inside);

    // A Ref tests false once its object is destroyed, which is how the checks below see what is
    // gone.
    engine::Ref<GameObject> second = GameObject::Create("AudioController");
    second->AddComponent<AudioController>();
    // A plain object as a control: it has to vanish with the scene, or the controller's survival
    // would prove nothing.
    engine::Ref<GameObject> other = GameObject::Create("Other");
    EXPECT_EQ(AudioController::GetInstance(), audio);
    // The duplicate is given one frame to go; the instance pointer must be right even before that.
    t.RunFrames(1);
    EXPECT_FALSE(second);

    t.Get().Scenes().LoadScene(1);
    t.RunFrames(2);
    ASSERT_EQ(t.Get().Scenes().ActiveSceneIndex(), 1);
    EXPECT_FALSE(other);
    EXPECT_EQ(AudioController::GetInstance(), audio);
    EXPECT_TRUE(audio->IsPlaying(MusicType::inside));
}

TEST(AudioControllerTemplate, GetInstanceMakesTheGameTemplateWithEverySource) {
    TestEngine t;
    WriteAllClips(t);
    AudioController* audio = AudioController::GetInstance();
    ASSERT_NE(audio, nullptr);
    // The suffix shows that the live controller is an instance of the template, not the template
    // object itself.
    EXPECT_EQ(audio->GetGameObject()->GetName(), "AudioController(Clone)");
    ASSERT_EQ(audio->sounds.size(), twofold::SOUND_TYPE_NAMES.size());
    ASSERT_EQ(audio->musics.size(), twofold::MUSIC_TYPE_NAMES.size());
    for (const auto& s : audio->sounds) {
        ASSERT_TRUE(s);
        EXPECT_NE(s->GetClip(), nullptr);
        EXPECT_FALSE(s->GetLoop());
    }
    // Clip names are resource paths with backslashes and no extension, although the files were
    // written with forward slashes and .wav.
    EXPECT_EQ(audio->GetAudioSource(SoundType::player_jump)->GetClip()->Name(),
              "Audio\\Sound\\player_jump");
    EXPECT_EQ(audio->GetAudioSource(MusicType::newyearTopic)->GetClip()->Name(),
              "Audio\\Music\\newyearTopic");
    EXPECT_EQ(AudioController::GetInstance(), audio);
}

TEST(AudioControllerTemplate, GetInstanceUsesARegisteredTemplateAndMissingSourcesStaySilent) {
    TestEngine t;
    t.WriteAsset("Audio/Sound/tip.wav", TestEngine::Wav(1.0));
    // The template has to be registered before the first GetInstance, which instantiates it in
    // place of the game's own.
    t.Get().GetResources().RegisterTemplate(AudioController::TEMPLATE_PATH, [] {
        GameObject* root = GameObject::Create("Custom");
        auto* c = root->AddComponent<AudioController>();
        auto* first = GameObject::Create("boom_disappear", root)->AddComponent<AudioSource>();
        // The clip is tip.wav while the source answers for boom_disappear, so the clip's name
        // plays no part in finding a source.
        first->SetClip(engine::AudioClip::Load("Audio\\Sound\\tip"));
        c->sounds.emplace_back(first);
        return root;
    });
    AudioController* audio = AudioController::GetInstance();
    EXPECT_EQ(audio->GetGameObject()->GetName(), "Custom(Clone)");
    audio->Play(SoundType::boom_disappear);
    EXPECT_TRUE(audio->IsPlaying(SoundType::boom_disappear));

    // This template has no source for player_jump and no music at all. Play, Stop, SetVolume with
    // a null source, pause and resume must each pass over the gap.
    audio->Play(SoundType::player_jump);
    audio->Play(MusicType::inside);
    audio->Stop(SoundType::player_jump);
    audio->SetVolume(audio->GetAudioSource(SoundType::player_jump), 1.0f);
    audio->OnPause();
    audio->OnResume();
    EXPECT_EQ(audio->GetAudioSource(SoundType::player_jump), nullptr);
    EXPECT_FALSE(audio->IsPlaying(SoundType::player_jump));
    EXPECT_FALSE(audio->IsPlaying(MusicType::inside));
    EXPECT_EQ(audio->GetPlayingMusic(), nullptr);
    EXPECT_EQ(audio->GetCurMusic(), MusicType::inside);  // the level flow's record still holds
}

TEST(AudioControllerTemplate, MissingClipFilesAreReportedOnceAndStaySilent) {
    TestEngine t;
    t.WriteAsset("Audio/Sound/tip.wav", TestEngine::Wav(1.0));
    std::vector<std::string> warnings;
    // Subscribed before GetInstance because the warning is raised while the controller is built.
    // The listener refers to the local vector, so it is removed before the test ends.
    const int id = engine::Log::Subscribe([&](engine::LogKind kind, const std::string& m) {
        if (kind == engine::LogKind::Warning) warnings.push_back(m);
    });
    AudioController* audio = AudioController::GetInstance();
    engine::Log::Unsubscribe(id);
    ASSERT_EQ(warnings.size(), 1u);
    // One warning sums up the whole load. Only tip.wav exists, so 63 of the 64 clips are missing;
    // a new sound or music type changes both numbers.
    EXPECT_NE(warnings[0].find("63 of 64"), std::string::npos) << warnings[0];
    audio->Play(SoundType::player_jump);
    audio->Play(SoundType::tip);
    EXPECT_FALSE(audio->IsPlaying(SoundType::player_jump));
    EXPECT_TRUE(audio->IsPlaying(SoundType::tip));
}

// The clips the build generates into the assets folder: one per value, each a sound.
TEST(AudioControllerAssets, EverySoundAndTrackHasAClip) {
#ifdef TWOFOLD_AUDIO_ASSETS_DIR
    const std::filesystem::path folder = TWOFOLD_AUDIO_ASSETS_DIR;
    auto check = [&](const std::string& relative) {
        SCOPED_TRACE(relative);
        std::ifstream in(folder / relative, std::ios::binary);
        // ASSERT returns from the lambda only, so a missing clip fails the test but the loops
        // still check the remaining names.
        ASSERT_TRUE(in);
        // The extra parentheses around the first iterator keep this from being parsed as a
        // function declaration.
        std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                   std::istreambuf_iterator<char>());
        const auto clip = engine::AudioClip::FromBytes(relative, std::move(bytes));
        ASSERT_NE(clip, nullptr);
        // Both bounds are exclusive; the lower one catches a clip that loads but is nearly empty.
        EXPECT_GT(clip->Length(), 0.05);
        EXPECT_LT(clip->Length(), 10.0);
    };
    for (auto name : twofold::SOUND_TYPE_NAMES)
        check("Sound/" + std::string(name) + ".wav");
    for (auto name : twofold::MUSIC_TYPE_NAMES)
        check("Music/" + std::string(name) + ".wav");
#else
    // Reported as skipped, so a build without generated clips doesn't look as if they had passed.
    GTEST_SKIP() << "the build does not generate the audio clips";
#endif
}

}  // namespace
