#include "engine/render/Texture.h"

#include <algorithm>
#include <cmath>

namespace engine {

Color32 Color32::From(Color c) {
    const auto channel = [](float v) {
        return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)) {}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    return ImageCodec::Decode(bytes);
}

Color32 Texture::GetPixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture::Fill(Color32 c) {
    std::fill(pixels_.begin(), pixels_.end(), c);
}

std::optional<std::vector<uint8_t>> Texture::EncodePng() const {
    return ImageCodec::EncodePng(*this);
}

std::shared_ptr<Texture> Texture::Crop(int x, int y, int w, int h) const {
    // Clipped to the texture; a rectangle outside it gives an empty texture.
    const int x0 = std::clamp(x, 0, width_);
    const int y0 = std::clamp(y, 0, height_);
    const int x1 = std::clamp(x + std::max(w, 0), 0, width_);
    const int y1 = std::clamp(y + std::max(h, 0), 0, height_);
    auto out = Create(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(row) * width_ + x0, x1 - x0,
                    out->pixels_.begin() + static_cast<ptrdiff_t>(row - y0) * out->width_);
    }
    out->filter = filter;
    out->name = name;
    return out;
}

}  // namespace engine
