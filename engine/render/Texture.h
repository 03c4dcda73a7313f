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
    static std::shared_ptr<Texture> Create(int width, int height);
    // PNG or JPEG bytes; null (and nothing logged here) when they do not decode.
    static std::shared_ptr<Texture> Decode(std::span<const uint8_t> bytes);
    // The same for the PNG pictures this engine writes alone, read without the codec, so on any
    // thread; null for every other file (Decode it on the main thread).
    static std::shared_ptr<Texture> DecodeOwnPng(std::span<const uint8_t> bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    Color32* Pixels() { return pixels_.data(); }
    const Color32* Pixels() const { return pixels_.data(); }
    Color32 GetPixel(int x, int y) const;
    void SetPixel(int x, int y, Color32 c);
    void Fill(Color32 c);
    // PNG bytes of the whole texture, or of a rectangle (x, y from the top-left corner).
    std::optional<std::vector<uint8_t>> EncodePng() const;
    std::shared_ptr<Texture> Crop(int x, int y, int w, int h) const;

    FilterMode filter = FilterMode::Point;
    std::string name;

  private:
    int width_;
    int height_;
    std::vector<Color32> pixels_;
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
