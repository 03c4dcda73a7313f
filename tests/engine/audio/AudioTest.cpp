/*
 * Checks clip parsing, clip loading and source playback against sound files that are built byte by
 * byte in memory. Wav and Ogg assemble headers and data in a string, Bytes turns it into the
 * vector AudioClip::FromBytes takes, and the tests compare what the clip reports with the numbers
 * the file was built from. The playback tests share a fixture with a test engine, one speaker
 * object and two short clips, and step time with t.RunFrames, so positions and end frames can be
 * worked out by hand. Loudness and channel use are read from the backend rather than from the
 * source.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using engine::AudioClip;
using engine::AudioFormat;
using engine::AudioSource;
using engine::AudioSystem;
using engine::GameObject;
using twofold::test::TestEngine;

namespace {

// Frame deltas that add up exactly.
constexpr double FRAME = 0.125;

// Low byte first, as WAV and Ogg both store numbers, whatever the host's byte order; 0xFFFE
// becomes FE FF. Bits above the sixteenth are dropped.
void PutU16(std::string& s, uint32_t v) {
    s += static_cast<char>(v & 0xFF);
    s += static_cast<char>((v >> 8) & 0xFF);
}

// Low half first, so 8000 (0x1F40) is written as 40 1F 00 00.
void PutU32(std::string& s, uint32_t v) {
    PutU16(s, v & 0xFFFF);
    PutU16(s, v >> 16);
}

// The defaults give 4000 mono frames of 2 bytes, 8000 bytes of data. Tests fill this struct by
// position, as in {0.5, 22050, 1, 32, 3}, so a field moved or inserted before the end changes what
// their numbers mean.
struct WavLayout {
    double seconds = 0.5;
    int rate = 8000;
    int channels = 1;
    int bits = 16;
    uint16_t tag = 1;          // 1 PCM, 3 float, 0xFFFE extensible
    uint16_t subFormat = 1;    // extensible only
    int64_t claimedExtra = 0;  // data chunk claims this many bytes more than it has
};

std::string Wav(const WavLayout& w) {
    // Bytes in one frame across the channels: 2 channels of 16 bits give 4.
    const uint32_t blockAlign = w.channels * w.bits / 8;
    // The cast cuts to whole frames before multiplying, so the data never ends inside a frame.
    const uint32_t dataBytes = static_cast<uint32_t>(w.seconds * w.rate) * blockAlign;
    const bool extensible = w.tag == 0xFFFE;
    std::string fmt;
    PutU16(fmt, w.tag);
    PutU16(fmt, w.channels);
    PutU32(fmt, w.rate);
    PutU32(fmt, w.rate * blockAlign);
    PutU16(fmt, blockAlign);
    PutU16(fmt, w.bits);
    if (extensible) {
        // Size of the extension that follows: 2 bytes of valid bits, 4 of channel mask, 2 of
        // sub-format and 14 for the rest of the identifier make 22. Change one of these writes and
        // this number must change too.
        PutU16(fmt, 22);
        PutU16(fmt, w.bits);
        PutU32(fmt, 0);
        PutU16(fmt, w.subFormat);
        // The length is passed explicitly because the literal holds zero bytes, which would
        // otherwise end the string early.
        fmt += std::string("\x00\x00\x00\x00\x10\x00\x80\x00\x00\xAA\x00\x38\x9B\x71", 14);
    }
    std::string body = "WAVE";
    body += "fmt ";
    PutU32(body, static_cast<uint32_t>(fmt.size()));
    body += fmt;
    body += "LIST";  // an unknown chunk of odd size, padded, is skipped
    // The size field says 3 while 4 bytes follow, since RIFF pads odd chunks without counting the
    // pad. A reader that steps by the bare size lands one byte before "data" and misses it.
    PutU32(body, 3);
    body += std::string("abc\0", 4);
    body += "data";
    // Only the size field grows by claimedExtra, not the data: with 100000 extra, 8000 real bytes
    // are announced as 108000.
    PutU32(body, static_cast<uint32_t>(dataBytes + w.claimedExtra));
    body += std::string(dataBytes, '\0');
    std::string out = "RIFF";
    // The RIFF size counts everything after itself, "WAVE" included, but not the 8 bytes of tag
    // and size.
    PutU32(out, static_cast<uint32_t>(body.size()));
    return out + body;
}

std::string OggPage(uint8_t flags, uint64_t granule, uint32_t serial, uint32_t seq,
                    const std::string& body) {
    std::string p = "OggS";
    p += '\0';
    p += static_cast<char>(flags);
    // The 64-bit granule position goes out as two 32-bit halves, low half first, which together
    // form one little-endian number.
    PutU32(p, static_cast<uint32_t>(granule));
    PutU32(p, static_cast<uint32_t>(granule >> 32));
    PutU32(p, serial);
    PutU32(p, seq);
    PutU32(p, 0);  // checksum: not checked when reading headers
    std::string lacing;
    size_t left = body.size();
    // A packet's length is the sum of its lacing values and ends at the first one below 255, so
    // 300 bytes become 255, 45. The test is >= because a body of exactly 255 bytes needs 255, 0 to
    // show its end. The count must fit in one byte, which limits a body to 65024 bytes.
    while (left >= 255) {
        lacing += static_cast<char>(255);
        left -= 255;
    }
    lacing += static_cast<char>(left);
    p += static_cast<char>(lacing.size());
    return p + lacing + body;
}

// The page layout of an Ogg Vorbis file: identification header, then pages whose granule
// position counts the sample frames decoded so far; the codec's own packets are stand-ins.
std::string Ogg(int64_t frames, int rate, int channels, const std::string& codec = "vorbis") {
    // With a six-letter codec name the header is 30 bytes, and its page 27 + 1 + 30 = 58. Keep
    // other codec names at six letters so that the fields behind the name stay in place.
    std::string id;
    id += '\x01';
    id += codec;
    PutU32(id, 0);
    id += static_cast<char>(channels);
    PutU32(id, rate);
    PutU32(id, 0);
    PutU32(id, 128000);
    PutU32(id, 0);
    id += '\xB8';
    id += '\x01';
    const uint32_t serial = 0x1234;
    std::string out = OggPage(0x02, 0, serial, 0, id);
    out += OggPage(0x00, 0, serial, 1, std::string(300, 'c'));
    // Half the frames are counted here and the full number on the last page, so a reader that
    // stops at the first non-zero count reports half the length: 1 s instead of 2 s for 88200
    // frames at 44100 Hz.
    out += OggPage(0x00, static_cast<uint64_t>(frames / 2), serial, 2, std::string(40, 'a'));
    out += OggPage(0x00, ~uint64_t{0}, serial, 3, std::string(40, 'a'));  // no packet ends here
    out += OggPage(0x04, static_cast<uint64_t>(frames), serial, 4, std::string(40, 'a'));
    return out;
}

std::vector<uint8_t> Bytes(const std::string& s) {
    return {s.begin(), s.end()};
}

// Collects log lines other than Info for as long as it lives. The subscribed callback holds this
// object's address, so the object must stay where it was built: a copy would not receive lines,
// and its destructor would unsubscribe the same id.
struct LogCapture {
    std::vector<std::string> lines;
    int id;
    LogCapture() {
        id = engine::Log::Subscribe([this](engine::LogKind kind, const std::string& text) {
            if (kind != engine::LogKind::Info) lines.push_back(text);
        });
    }
    ~LogCapture() { engine::Log::Unsubscribe(id); }
};

}  // namespace

TEST(AudioClip, ReadsWavAndOggHeaders) {
    struct Case {
        const char* what;
        std::string bytes;
        AudioFormat format;
        int channels;
        int rate;
        double length;
    };
    WavLayout stereo{1.0, 44100, 2, 16};
    WavLayout eightBit{0.25, 8000, 1, 8};
    // The fifth value is the format tag: 3 marks float samples, which take 32 bits each here.
    WavLayout float32{0.5, 22050, 1, 32, 3};
    WavLayout extensible{0.5, 8000, 2, 16, 0xFFFE, 1};
    WavLayout truncated{0.5, 8000, 1, 16};
    // The length must come from the bytes present: 8000 bytes at 2 per frame and 8000 Hz are 0.5
    // s, whereas the announced 108000 would give 6.75 s.
    truncated.claimedExtra = 100000;
    const std::vector<Case> cases = {
        {"mono 16-bit", Wav({}), AudioFormat::Wav, 1, 8000, 0.5},
        {"stereo 16-bit", Wav(stereo), AudioFormat::Wav, 2, 44100, 1.0},
        {"8-bit", Wav(eightBit), AudioFormat::Wav, 1, 8000, 0.25},
        {"float", Wav(float32), AudioFormat::Wav, 1, 22050, 0.5},
        {"extensible", Wav(extensible), AudioFormat::Wav, 2, 8000, 0.5},
        {"truncated data keeps what is there", Wav(truncated), AudioFormat::Wav, 1, 8000, 0.5},
        {"ogg vorbis", Ogg(88200, 44100, 2), AudioFormat::OggVorbis, 2, 44100, 2.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto clip = AudioClip::FromBytes("Sound\\X", Bytes(c.bytes));
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Format(), c.format);
        EXPECT_EQ(clip->Channels(), c.channels);
        EXPECT_EQ(clip->SampleRate(), c.rate);
        EXPECT_DOUBLE_EQ(clip->Length(), c.length);
        // The clip keeps the whole file, headers included, not just the samples.
        EXPECT_EQ(clip->Bytes().size(), c.bytes.size());
    }
    // Same name and same bytes still make two clips with different ids.
    EXPECT_NE(AudioClip::FromBytes("a", Bytes(Wav({})))->Id(),
              AudioClip::FromBytes("a", Bytes(Wav({})))->Id());
}

TEST(AudioClip, RejectsWhatIsNoSound) {
    WavLayout twelveBit{0.5, 8000, 1, 12};
    WavLayout empty{0.0, 8000, 1, 16};
    WavLayout zeroRate{0.5, 0, 1, 16};
    WavLayout adpcm{0.5, 8000, 1, 16, 2};
    std::string noData = Wav({});
    // Cuts right before the data chunk, which leaves complete fmt and LIST chunks.
    noData.resize(noData.find("data"));
    std::string vorbisWithoutEnd = Ogg(88200, 44100, 2);
    // The first page takes 58 bytes and the second 27 + 2 + 300 = 329, so the third starts at 387.
    // Searching from 340 begins inside the second page's body and finds that third page; both
    // pages kept have granule 0.
    vorbisWithoutEnd.resize(vorbisWithoutEnd.find("OggS", 340));  // only header pages left
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"empty file", ""},
        {"text", "not a sound at all, just some words"},
        {"wav of 12-bit samples", Wav(twelveBit)},
        {"wav without samples", Wav(empty)},
        {"wav at 0 Hz", Wav(zeroRate)},
        {"compressed wav", Wav(adpcm)},
        {"wav without data chunk", noData},
        {"riff header only", "RIFF\x04\0\0\0WAVE"},
        {"ogg opus", Ogg(48000, 48000, 2, "opusxx")},
        {"ogg of 0 channels", Ogg(1000, 44100, 0)},
        {"ogg without a page that counts samples", vorbisWithoutEnd},
        {"ogg cut inside its first page", Ogg(88200, 44100, 2).substr(0, 40)},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        EXPECT_EQ(AudioClip::FromBytes("x", Bytes(bytes)), nullptr);
    }
}

TEST(AudioClip, LoadsByResourcePathAndLogsEachBadPathOnce) {
    TestEngine t;
    t.WriteAsset("Sound/Jump.wav", Wav({}));
    t.WriteAsset("Sound/Theme.ogg", Ogg(44100, 44100, 1));
    t.WriteAsset("Sound/Broken.wav", "RIFF....WAVEjunk");
    // Subscribed after the assets are written, so the lines counted below come from the loads.
    LogCapture log;

    // The resource path uses a backslash and no extension, yet must find Sound/Jump.wav. Theme.ogg
    // below shows that a path with its extension works as well.
    const auto jump = AudioClip::Load("Sound\\Jump");
    ASSERT_NE(jump, nullptr);
    EXPECT_EQ(jump->Name(), "Sound\\Jump");
    EXPECT_DOUBLE_EQ(jump->Length(), 0.5);
    // A second load returns the very same clip while the first is still held, not an equal one.
    EXPECT_EQ(AudioClip::Load("Sound\\Jump"), jump);
    ASSERT_NE(AudioClip::Load("Sound\\Theme.ogg"), nullptr);
    EXPECT_EQ(AudioClip::Load("Sound\\Theme.ogg")->Format(), AudioFormat::OggVorbis);
    EXPECT_TRUE(log.lines.empty());

    // Six failing loads over two paths must leave two lines, in the order in which the paths first
    // failed.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(AudioClip::Load("Sound\\Missing"), nullptr);
        EXPECT_EQ(AudioClip::Load("Sound\\Broken"), nullptr);
    }
    ASSERT_EQ(log.lines.size(), 2u);
    EXPECT_NE(log.lines[0].find("Sound\\Missing"), std::string::npos);
    EXPECT_NE(log.lines[1].find("Sound\\Broken"), std::string::npos);
}

namespace {

// A source on an active object, clips of exact lengths, frames of exact deltas.
struct AudioFixture : ::testing::Test {
    // Must stay the first member: members are built in order, and the object, its source and the
    // clips need a running engine. It is also destroyed last, after the clips are released.
    TestEngine t{FRAME};
    GameObject* object = GameObject::Create("speaker");
    AudioSource* source = object->AddComponent<AudioSource>();
    // Half a second is four frames of 0.125 and the quarter clip is two; the frame counts in the
    // tests below rest on this.
    std::shared_ptr<AudioClip> halfSecond = AudioClip::FromBytes("half", Bytes(Wav({0.5})));
    std::shared_ptr<AudioClip> quarter = AudioClip::FromBytes("quarter", Bytes(Wav({0.25})));

    AudioSystem& System() { return t.Get().System<AudioSystem>(); }
    engine::AudioBackend& Backend() { return System().Backend(); }
    int OpenChannels() {
        // The cast is unchecked, so it holds only while the backend in use is a
        // SilentAudioBackend.
        return static_cast<engine::SilentAudioBackend&>(Backend()).OpenChannelCount();
    }
    float HeardVolume() { return Backend().Volume(source->GetChannel()); }
};

}  // namespace

TEST_F(AudioFixture, PlaysForTheClipLengthOnUnscaledTime) {
    source->SetClip(halfSecond);
    // A frame passes before Play, so the time of 0 below shows that the position counts from Play
    // and not from the engine's start.
    t.RunFrames(1);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.0);
    // Game pauses stop scaled time; sound goes on.
    engine::Time::SetTimeScale(0.0f);
    t.RunFrames(3);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.375);
    // The fourth frame brings the position to exactly 0.5. Reaching the length already ends the
    // clip, and the time falls back to 0.
    t.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.0);

    // Play restarts from the start, also while playing.
    source->Play();
    t.RunFrames(2);
    // Without a restart the three frames below would bring the position to 5 x 0.125 = 0.625, past
    // the end; with it they reach 0.375.
    source->Play();
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.0);
    t.RunFrames(3);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioFixture, EndsOnTheFrameThatReachesTheLengthWhenFramesAreInexact) {
    // 0.02 s is no exact float: five frames sum to just under 0.1 s.
    t.SetFrameDelta(0.02);
    source->SetClip(AudioClip::FromBytes("tenth", Bytes(Wav({0.1}))));
    source->Play();
    t.RunFrames(4);
    EXPECT_TRUE(source->IsPlaying());
    // The clip must end here although the sum falls just short of its length; a bare comparison
    // with the length would let it play one frame too long.
    t.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, PauseHoldsTimeAndUnPauseGoesOn) {
    source->SetClip(halfSecond);
    source->Play();
    t.RunFrames(2);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_TRUE(source->IsPaused());
    // Ten frames are 1.25 s, far longer than the clip, so a pause that let time run on would show
    // as an ended source.
    t.RunFrames(10);
    EXPECT_TRUE(source->IsPaused());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.25);

    source->UnPause();
    EXPECT_TRUE(source->IsPlaying());
    t.RunFrames(1);
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.375);
    t.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());

    // Neither call does anything on a source that is not playing.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    source->Pause();
    EXPECT_FALSE(source->IsPaused());
}

TEST_F(AudioFixture, StopEndsPlayingAndPausedSources) {
    source->SetClip(halfSecond);
    source->Play();
    t.RunFrames(1);
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.0);

    source->Play();
    source->Pause();
    source->Stop();
    EXPECT_FALSE(source->IsPaused());
    // Stop must also forget the pause, or this call would bring the stopped clip back.
    source->UnPause();
    EXPECT_FALSE(source->IsPlaying());
    t.RunFrames(1);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, LoopingPlaysUntilStopped) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    // Six frames are 0.75 s, which wraps at 0.5 to 0.25. Two more make 1.0 s, a whole number of
    // rounds, so the time reads 0.
    t.RunFrames(6);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.25);
    t.RunFrames(2);
    EXPECT_DOUBLE_EQ(source->GetTime(), 0.0);

    // The loop flag is read by Play.
    source->SetLoop(false);
    t.RunFrames(8);
    EXPECT_TRUE(source->IsPlaying());
    source->Play();
    t.RunFrames(4);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, VolumeIsClampedAndMuteAndMasterShapeWhatIsHeard) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    struct Case {
        float set;
        float kept;
    };
    for (const Case c : {Case{-0.5f, 0.0f}, Case{0.3f, 0.3f}, Case{1.7f, 1.0f}}) {
        source->SetVolume(c.set);
        EXPECT_FLOAT_EQ(source->GetVolume(), c.kept);
    }
    source->SetVolume(0.5f);
    source->Play();
    EXPECT_FLOAT_EQ(HeardVolume(), 0.5f);

    source->SetMute(true);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.0f);
    EXPECT_FLOAT_EQ(source->GetVolume(), 0.5f);
    // A volume set while muted is stored but not heard until the mute is lifted, when 0.8 comes
    // through.
    source->SetVolume(0.8f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.0f);
    source->Play();  // a muted source starts silent
    EXPECT_FLOAT_EQ(HeardVolume(), 0.0f);
    source->SetMute(false);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.8f);

    // What is heard is the source's volume times the master's: 0.8 x 0.5 = 0.4. The master is
    // clamped to 1 as well, so 3.0 gives 0.8 again.
    System().SetMasterVolume(0.5f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.4f);
    System().SetMasterVolume(3.0f);
    EXPECT_FLOAT_EQ(System().GetMasterVolume(), 1.0f);
    EXPECT_FLOAT_EQ(HeardVolume(), 0.8f);
}

TEST_F(AudioFixture, OneShotsPlayBesideTheClipOnChannelsOfTheirOwn) {
    source->SetClip(halfSecond);
    source->SetVolume(0.8f);
    source->Play();
    // Taken while the clip plays, so it includes the source's own channel. The same number is
    // expected after Stop, which means that Stop keeps this channel open and releases only those
    // of the one-shots.
    const int base = OpenChannels();
    source->PlayOneShot(quarter, 0.5f);
    source->PlayOneShot(quarter);
    EXPECT_EQ(source->RunningOneShotCount(), 2);
    EXPECT_EQ(OpenChannels(), base + 2);
    EXPECT_TRUE(source->IsPlaying());

    // They end with their clips and give their channels back; the clip plays on.
    t.RunFrames(2);
    EXPECT_EQ(source->RunningOneShotCount(), 0);
    EXPECT_EQ(OpenChannels(), base);
    EXPECT_TRUE(source->IsPlaying());

    // A one-shot does not count as playing; Stop ends it, and so does pausing then stopping.
    source->Stop();
    source->PlayOneShot(halfSecond);
    EXPECT_FALSE(source->IsPlaying());
    t.RunFrames(1);
    EXPECT_EQ(source->RunningOneShotCount(), 1);
    source->Pause();
    // One-shots freeze with the source: these 8 frames are a full second, and an unpaused
    // half-second clip would have ended after three of them.
    t.RunFrames(8);
    EXPECT_EQ(source->RunningOneShotCount(), 1);
    source->Stop();
    EXPECT_EQ(source->RunningOneShotCount(), 0);
    EXPECT_EQ(OpenChannels(), base);

    source->PlayOneShot(nullptr);
    EXPECT_EQ(source->RunningOneShotCount(), 0);
}

TEST_F(AudioFixture, OneShotVolumeFollowsTheSource) {
    source->SetVolume(0.8f);
    source->PlayOneShot(halfSecond, 0.5f);
    // The one-shot's channel is the only one opened after the source's own.
    const int oneShot = source->GetChannel() + 1;
    EXPECT_FLOAT_EQ(Backend().Volume(oneShot), 0.4f);
    source->SetMute(true);
    EXPECT_FLOAT_EQ(Backend().Volume(oneShot), 0.0f);
    source->SetMute(false);
    source->SetVolume(0.2f);
    EXPECT_FLOAT_EQ(Backend().Volume(oneShot), 0.1f);
}

TEST_F(AudioFixture, InactiveObjectsStayQuietAndHidingStops) {
    source->SetClip(halfSecond);
    source->SetLoop(true);
    source->Play();
    object->SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Both calls are ignored on an inactive object rather than kept for when it is shown again.
    source->Play();
    source->PlayOneShot(quarter);
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(source->RunningOneShotCount(), 0);
    object->SetActive(true);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());

    // Without a clip there is nothing to play; a new clip stops the old one.
    source->SetClip(quarter);
    EXPECT_FALSE(source->IsPlaying());
    source->SetClip(nullptr);
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioFixture, CopiesTakeSettingsAndDestroyedSourcesFreeTheirChannels) {
    source->SetClip(halfSecond);
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->SetMute(true);
    source->Play();
    source->PlayOneShot(quarter);
    const int before = OpenChannels();

    // Instantiating a component copies its whole game object, which is why the copy is later
    // destroyed through GetGameObject. Settings and the shared clip carry over; playback and
    // one-shots do not.
    AudioSource* copy = engine::Instantiate(source);
    ASSERT_NE(copy, source);
    EXPECT_EQ(copy->GetClip(), halfSecond);
    EXPECT_FLOAT_EQ(copy->GetVolume(), 0.3f);
    EXPECT_TRUE(copy->GetLoop());
    EXPECT_TRUE(copy->GetMute());
    EXPECT_FALSE(copy->IsPlaying());
    EXPECT_EQ(copy->RunningOneShotCount(), 0);
    copy->Play();
    EXPECT_EQ(OpenChannels(), before + 1);

    // Frees the source's channel and that of its running one-shot, leaving the copy's. From here
    // on the fixture's object and source pointers dangle and must not be used.
    engine::DestroyImmediate(object);
    EXPECT_EQ(OpenChannels(), 1);
    engine::DestroyImmediate(copy->GetGameObject());
    EXPECT_EQ(OpenChannels(), 0);
    t.RunFrames(1);
}

TEST_F(AudioFixture, ANewBackendStopsWhatPlaysAndIsUsedFromThen) {
    source->SetClip(halfSecond);
    source->Play();
    // The raw pointer is kept for the checks below, while SetBackend takes ownership. The clock
    // reads unscaled time, so positions advance with the frames the test runs.
    auto* fresh =
        new engine::SilentAudioBackend([this] { return t.Get().TimeData().unscaledTime; });
    System().SetBackend(std::unique_ptr<engine::AudioBackend>(fresh));
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_EQ(&Backend(), fresh);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    // The source needs a channel on the new backend, since numbers from the old one mean nothing
    // there.
    EXPECT_EQ(fresh->OpenChannelCount(), 1);
    t.RunFrames(4);
    EXPECT_FALSE(source->IsPlaying());
}
