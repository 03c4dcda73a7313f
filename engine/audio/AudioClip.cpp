/*
 * Turns the bytes of a sound file into an immutable clip, reading only the headers and decoding no
 * samples. FromBytes stores the name and bytes first, because both parsers read them from the
 * clip, then tries WAV and, if that fails, Ogg Vorbis. The parser that succeeds fills in format,
 * channels, rate and length, and only then does the clip get its id. Load goes through the current
 * engine's audio system instead.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {

// Atomic, so clips made on different threads still get different ids. Counting starts at 1, which
// leaves 0 as the value of a clip without an id.
std::atomic<uint64_t> g_nextClipId{1};

// Builds the little-endian value byte by byte, so the pointer needs no alignment and the host's
// byte order does not matter: 44 AC 00 00 (hex) gives 44100. The caller must have checked that
// four bytes are there.
uint32_t ReadU32(const uint8_t* p) {
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t ReadU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | p[1] << 8);
}

uint64_t ReadU64(const uint8_t* p) {
    return uint64_t(ReadU32(p)) | uint64_t(ReadU32(p + 4)) << 32;
}

constexpr uint16_t WAVE_PCM = 1;
constexpr uint16_t WAVE_FLOAT = 3;
constexpr uint16_t WAVE_EXTENSIBLE = 0xFFFE;
constexpr int MAX_CHANNELS = 8;
constexpr size_t OGG_PAGE_HEADER = 27;
constexpr size_t VORBIS_ID_HEADER = 30;
// All bits set is Ogg's mark for a page on which no packet ends, so it holds no position. ParseOgg
// also uses it for "none found yet".
constexpr uint64_t OGG_NO_GRANULE = ~uint64_t{0};

bool SupportedSampleBits(uint16_t tag, uint16_t bits) {
    if (tag == WAVE_PCM) return bits == 8 || bits == 16 || bits == 24 || bits == 32;
    if (tag == WAVE_FLOAT) return bits == 32 || bits == 64;
    return false;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromBytes(std::string name, std::vector<uint8_t> bytes) {
    // The constructor is private, so std::make_shared could not call it.
    std::shared_ptr<AudioClip> clip(new AudioClip());
    clip->name_ = std::move(name);
    clip->bytes_ = std::move(bytes);
    // A failed ParseWav has set no field, so ParseOgg starts from the defaults.
    const bool ok = clip->ParseWav() || clip->ParseOgg();
    if (!ok) return nullptr;
    clip->id_ = g_nextClipId.fetch_add(1);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Load(std::string_view resourcePath) {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->System<AudioSystem>().LoadClip(resourcePath) : nullptr;
}

bool AudioClip::ParseWav() {
    const uint8_t* data = bytes_.data();
    const size_t size = bytes_.size();
    if (size < 12 || std::memcmp(data, "RIFF", 4) != 0 || std::memcmp(data + 8, "WAVE", 4) != 0) {
        return false;
    }
    uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    uint32_t rate = 0;
    bool haveFormat = false;
    uint64_t dataBytes = 0;
    bool haveData = false;
    size_t at = 12;
    // Each turn needs a whole 8-byte chunk header. Unknown chunks are stepped over, and when a
    // kind occurs twice the later one counts.
    while (at + 8 <= size) {
        const uint8_t* chunk = data + at;
        const uint64_t chunkSize = ReadU32(chunk + 4);
        const uint64_t available = size - at - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && chunkSize >= 16 && available >= 16) {
            tag = ReadU16(chunk + 8);
            channels = ReadU16(chunk + 10);
            rate = ReadU32(chunk + 12);
            blockAlign = ReadU16(chunk + 20);
            bits = ReadU16(chunk + 22);
            // The extensible layout names the real sample format in its sub-format GUID.
            if (tag == WAVE_EXTENSIBLE) {
                // The sub-format starts 24 bytes into the chunk body, which is 32 from the chunk's
                // start. A chunk too short to hold it gives tag 0, which SupportedSampleBits
                // refuses.
                tag = (chunkSize >= 40 && available >= 40) ? ReadU16(chunk + 32) : 0;
            }
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // A truncated file keeps the sound it has.
            dataBytes = std::min(chunkSize, available);
            haveData = true;
        }
        // Chunks are padded to an even length: a size of 5 advances 8 + 5 + 1 = 14 bytes. A
        // truncated chunk moves past the end and so ends the loop.
        at += 8 + chunkSize + (chunkSize & 1);
    }
    if (!haveFormat || !haveData || !SupportedSampleBits(tag, bits)) return false;
    if (channels < 1 || channels > MAX_CHANNELS || rate == 0) return false;
    // With at least one channel and 8 bits ensured above, this also keeps blockAlign from being
    // zero in the division below.
    if (blockAlign != channels * (bits / 8)) return false;
    // An incomplete last frame is dropped: 1003 bytes of 16-bit stereo (blockAlign 4) give 250
    // frames.
    frames_ = static_cast<int64_t>(dataBytes / blockAlign);
    if (frames_ <= 0) return false;
    format_ = AudioFormat::Wav;
    channels_ = channels;
    sampleRate_ = static_cast<int>(rate);
    return true;
}

bool AudioClip::ParseOgg() {
    const uint8_t* data = bytes_.data();
    const size_t size = bytes_.size();
    bool haveHeader = false;
    uint32_t serial = 0;
    uint64_t lastGranule = OGG_NO_GRANULE;
    size_t at = 0;
    // Walks the pages up to the first malformed one; the stream's length is the granule
    // position (sample frames) of the last page of the Vorbis stream that carries one.
    while (at + OGG_PAGE_HEADER <= size) {
        const uint8_t* page = data + at;
        if (std::memcmp(page, "OggS", 4) != 0 || page[4] != 0) break;
        const size_t segments = page[26];
        if (at + OGG_PAGE_HEADER + segments > size) break;
        size_t bodySize = 0;
        // The table after the header holds one length byte per segment; their sum is the size of
        // the page body.
        for (size_t i = 0; i < segments; ++i)
            bodySize += page[OGG_PAGE_HEADER + i];
        const size_t bodyAt = at + OGG_PAGE_HEADER + segments;
        if (bodyAt + bodySize > size) break;
        const uint8_t* body = data + bodyAt;
        const uint64_t granule = ReadU64(page + 6);
        const uint32_t pageSerial = ReadU32(page + 14);
        // The first page must carry the Vorbis identification header, or the bytes are refused
        // outright. Its serial then picks out the stream, so pages of other streams in the file do
        // not affect the length.
        if (!haveHeader) {
            if (bodySize < VORBIS_ID_HEADER || body[0] != 1 || std::memcmp(body + 1, "vorbis", 6))
                return false;
            if (ReadU32(body + 7) != 0) return false;
            channels_ = body[11];
            const uint32_t rate = ReadU32(body + 12);
            if (channels_ < 1 || channels_ > MAX_CHANNELS || rate == 0 || rate > INT32_MAX) {
                return false;
            }
            sampleRate_ = static_cast<int>(rate);
            serial = pageSerial;
            haveHeader = true;
        } else if (pageSerial == serial && granule != OGG_NO_GRANULE) {
            lastGranule = granule;
        }
        at = bodyAt + bodySize;
    }
    // Refuses a stream with no later page that carries a position, or one that ends at zero. The
    // upper bound keeps the cast to int64_t from turning negative.
    if (!haveHeader || lastGranule == OGG_NO_GRANULE || lastGranule == 0 ||
        lastGranule > uint64_t(INT64_MAX)) {
        return false;
    }
    frames_ = static_cast<int64_t>(lastGranule);
    format_ = AudioFormat::OggVorbis;
    return true;
}

}  // namespace engine
