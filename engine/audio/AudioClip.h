#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class AudioFormat { Wav, OggVorbis };

// A sound file read into memory and checked: WAV (PCM 8/16/24/32-bit or float) or Ogg Vorbis.
// The clip keeps the file's bytes and what its headers tell (rate, channels, length); a backend
// decodes the bytes when it first plays the clip. Immutable and shared by every source using it.
class AudioClip {
  public:
    // Null (nothing logged) when the bytes are no WAV or Ogg Vorbis stream with sound in it.
    static std::shared_ptr<AudioClip> FromBytes(std::string name, std::vector<uint8_t> bytes);
    // By resource path ("Sound\Jump", extension optional) through the current engine's clip
    // cache: the same path gives the same clip. Null when the file is missing or undecodable,
    // with one warning per path naming it, however often the path is asked for.
    static std::shared_ptr<AudioClip> Load(std::string_view resourcePath);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    // Unique in the process, never reused: backends key their decoded data by it.
    uint64_t Id() const { return id_; }
    // The resource path it was loaded from, or the name given to FromBytes.
    const std::string& Name() const { return name_; }
    AudioFormat Format() const { return format_; }
    int Channels() const { return channels_; }
    int SampleRate() const { return sampleRate_; }  // Hz
    int64_t SampleFrames() const { return frames_; }
    double Length() const { return static_cast<double>(frames_) / sampleRate_; }  // seconds
    std::span<const uint8_t> Bytes() const { return bytes_; }

  private:
    AudioClip() = default;
    bool ParseWav();
    bool ParseOgg();

    uint64_t id_ = 0;
    std::string name_;
    AudioFormat format_ = AudioFormat::Wav;
    int channels_ = 0;
    int sampleRate_ = 0;
    int64_t frames_ = 0;
    std::vector<uint8_t> bytes_;
};

}  // namespace engine
