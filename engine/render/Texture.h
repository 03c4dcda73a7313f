#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

// One RGBA pixel, 8 bits a channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    constexpr bool operator==(const Color32&) const = default;
    static Color32 From(Color c);
    Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }
};

enum class FilterMode { Point, Bilinear };

// A picture in memory: width x height RGBA pixels, row 0 at the TOP. Pixel art samples with
// Point filtering.
class Texture {
  public:
    Texture(int width, int height);  // transparent black
    // Copies and moves give both sides new content stamps.
    Texture(const Texture& other);
    Texture(Texture&& other) noexcept;
    Texture& operator=(const Texture& other);
    Texture& operator=(Texture&& other) noexcept;
    ~Texture() = default;
    static std::shared_ptr<Texture> Create(int width, int height);
    // PNG or JPEG bytes; null (and nothing logged here) when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    // The same for the PNG pictures this engine writes alone, read without the codec, so on any
    // thread; null for every other file (Decode it on the main thread).
    static std::shared_ptr<Texture> DecodeOwnPng(std::span<const uint8_t> bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Writable pixels: the content stamp moves on, so write through the pointer at once and ask
    // again for later writes.
    Color32* Pixels() {
        Touch();
        return pixels_.data();
    }
    const Color32* Pixels() const { return pixels_.data(); }
    // A process-wide number that changes whenever the pixels may have (construction, copy,
    // assignment, every writing call) and is never given twice, so a texture and its stamp
    // together name one content even after another texture takes a freed one's address.
    uint64_t Stamp() const { return stamp_; }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // PNG bytes of the whole texture, or of a rectangle (x, y from the top-left corner).
    std::optional<std::vector<uint8_t>> EncodePng() const;
    std::shared_ptr<Texture> Crop(int x, int y, int w, int h) const;

    FilterMode filter = FilterMode::Point;
    std::string name;

  private:
    void Touch();

    int width_;
    int height_;
    std::vector<Color32> pixels_;
    uint64_t stamp_;
};

// Decoding and encoding of picture files; served by the SDL_image backend.
class ImageCodec {
  public:
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    // withAlpha false: a 24-bit RGB picture, the alpha dropped.
    static std::optional<std::vector<uint8_t>> EncodePng(const Texture& texture,
                                                         bool withAlpha = true);
};

}  // namespace engine
