/*
 * Runs the SDL audio backend on SDL's dummy driver with clips built in memory, so neither a sound
 * card nor sound files are needed. Each test sets the driver override first, then opens the
 * backend, and skips if that fails. The first test follows channels through play, pause, growth,
 * reuse and stop. The second follows decoded clips across Update calls and checks how a clip that
 * cannot be decoded is reported.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/platform/sdl/SdlAudioBackend.h"

using engine::AudioClip;
using engine::SdlAudioBackend;

namespace {

void PutU32(std::string& s, uint32_t v) {
    // Low byte first, as RIFF and Ogg store their numbers: 8000 is 0x1F40 and goes out as 40 1F 00
    // 00.
    for (int i = 0; i < 4; ++i)
        s += static_cast<char>((v >> (8 * i)) & 0xFF);
}

// Mono 16-bit PCM of silence.
std::shared_ptr<AudioClip> Silence(const char* name, double seconds, int rate = 8000) {
    // Two bytes a sample: 0.5 seconds at 8000 Hz is 4000 samples, so 8000 bytes. Doubling after
    // the cast keeps the size even, so no sample is cut in half.
    const uint32_t dataBytes = static_cast<uint32_t>(seconds * rate) * 2;
    std::string w = "RIFF";
    // The RIFF size leaves out its own 8 bytes of tag and length: 44 header bytes less 8 is 36,
    // plus the samples.
    PutU32(w, 36 + dataBytes);
    w += "WAVEfmt ";
    PutU32(w, 16);
    // The explicit length keeps the zero bytes, which would otherwise end the string early.
    w += std::string("\x01\x00\x01\x00", 4);
    PutU32(w, rate);
    PutU32(w, rate * 2);
    w += std::string("\x02\x00\x10\x00", 4);
    w += "data";
    PutU32(w, dataBytes);
    w += std::string(dataBytes, '\0');
    return AudioClip::FromBytes(name, std::vector<uint8_t>(w.begin(), w.end()));
}

// The headers of an Ogg Vorbis file without its codec setup: it passes the header check and
// fails to decode.
std::shared_ptr<AudioClip> HeadersOnlyOgg() {
    auto page = [](uint8_t flags, uint64_t granule, uint32_t seq, const std::string& body) {
        std::string p = "OggS";
        p += '\0';
        p += static_cast<char>(flags);
        // A granule position takes 64 bits on the page. The upper half is written as zero, so the
        // position must fit in 32 bits.
        PutU32(p, static_cast<uint32_t>(granule));
        PutU32(p, 0);
        PutU32(p, 7);
        PutU32(p, seq);
        PutU32(p, 0);
        // One segment holds the whole body, so the body must stay under 255 bytes; the two used
        // here have 30 and 20.
        p += '\x01';
        p += static_cast<char>(body.size());
        return p + body;
    };
    std::string id = "\x01vorbis";
    PutU32(id, 0);
    id += '\x01';
    PutU32(id, 8000);
    id += std::string(14, '\0');
    std::string bytes = page(0x02, 0, 0, id) + page(0x04, 8000, 1, std::string(20, 'x'));
    return AudioClip::FromBytes("Sound\\Fake", std::vector<uint8_t>(bytes.begin(), bytes.end()));
}

// The dummy driver plays into nothing, so the test needs no sound card.
struct DummyAudioDriver {
    std::optional<std::string> previous;
    DummyAudioDriver() {
        // Copied into a string because the setenv below may invalidate the pointer getenv
        // returned. An unset variable leaves this empty, so the destructor can tell unset from
        // set.
        if (const char* v = std::getenv("SDL_AUDIODRIVER")) previous = v;
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    ~DummyAudioDriver() {
        if (previous) {
            setenv("SDL_AUDIODRIVER", previous->c_str(), 1);
        } else {
            unsetenv("SDL_AUDIODRIVER");
        }
    }
};

}  // namespace

TEST(SdlAudioBackend, DrivesMixerChannelsOnTheDummyDevice) {
    // Declared before the backend, so it is in place when SDL picks a driver and is undone only
    // after the backend is gone.
    DummyAudioDriver driver;
    auto backend = SdlAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "SDL audio does not open here";
    const auto tone = Silence("tone", 2.0);

    const int first = backend->OpenChannel();
    ASSERT_TRUE(backend->Play(first, tone, true, 0.5f));
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_FLOAT_EQ(backend->Volume(first), 0.5f);
    // Volumes above 1 are clamped, so 2.0 reads back as 1.0.
    backend->SetVolume(first, 2.0f);
    EXPECT_FLOAT_EQ(backend->Volume(first), 1.0f);

    backend->Pause(first);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPaused(first));
    backend->Resume(first);
    EXPECT_TRUE(backend->IsPlaying(first));

    // More sources than the mixer started with: it grows and keeps what plays.
    std::vector<int> channels;
    for (int i = 0; i < 40; ++i)
        channels.push_back(backend->OpenChannel());
    EXPECT_GE(backend->MixerChannelCount(), 41);
    ASSERT_TRUE(backend->Play(channels.back(), tone, false, 1.0f));
    EXPECT_TRUE(backend->IsPlaying(first));
    EXPECT_TRUE(backend->IsPlaying(channels.back()));

    // A closed channel's id is given out again.
    backend->CloseChannel(channels[3]);
    EXPECT_FALSE(backend->IsPlaying(channels[3]));
    EXPECT_EQ(backend->OpenChannel(), channels[3]);

    backend->Stop(first);
    EXPECT_FALSE(backend->IsPlaying(first));
    EXPECT_DOUBLE_EQ(backend->Time(first), 0.0);
}

TEST(SdlAudioBackend, FreesLongClipsOnceIdleAndReportsUndecodableOnes) {
    DummyAudioDriver driver;
    auto backend = SdlAudioBackend::Open();
    if (!backend) GTEST_SKIP() << "SDL audio does not open here";
    const auto shortClip = Silence("short", 0.5);
    const auto music = Silence("music", 12.0);
    const int a = backend->OpenChannel();
    const int b = backend->OpenChannel();
    ASSERT_TRUE(backend->Play(a, shortClip, false, 1.0f));
    ASSERT_TRUE(backend->Play(b, music, false, 1.0f));
    backend->Update();
    EXPECT_EQ(backend->DecodedClipCount(), 2);
    backend->Stop(a);
    backend->Stop(b);
    // The stopped clips are counted again after an Update: the 12-second one is gone and the
    // half-second one stays decoded.
    backend->Update();
    EXPECT_EQ(backend->DecodedClipCount(), 1);

    std::vector<std::string> warnings;
    const int id = engine::Log::Subscribe([&](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    const auto fake = HeadersOnlyOgg();
    ASSERT_NE(fake, nullptr);
    EXPECT_FALSE(backend->Play(a, fake, false, 1.0f));
    EXPECT_FALSE(backend->OpenClip(fake));
    EXPECT_FALSE(backend->IsPlaying(a));
    engine::Log::Unsubscribe(id);
    // Play and OpenClip both failed on the same clip, yet it is reported once, by name.
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("Sound\\Fake"), std::string::npos);
}
