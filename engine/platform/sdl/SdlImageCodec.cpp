/*
 * Turns image file bytes into a Texture and a Texture into PNG bytes, with both directions passing
 * through an SDL surface whose pixel layout matches Color32. Neither direction touches the disk:
 * SDL reads from the caller's bytes and writes into a growing vector. Failures come back as a null
 * pointer or an empty optional.
 */
#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

#include "engine/render/Texture.h"

namespace engine {

namespace {

// SDL_image keeps its PNG/JPEG loaders behind IMG_Init; done once on first use.
void EnsureInit() {
    static const bool done = [] {
        IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return true;
    }();
    (void)done;
}

}  // namespace

std::shared_ptr<Texture> ImageCodec::Decode(std::span<const uint8_t> bytes) {
    // SDL_RWFromConstMem takes the length as an int, so a larger size has to be refused before the
    // cast below.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) {
        return nullptr;
    }
    EnsureInit();
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) return nullptr;
    // The 1 hands rw over to IMG_Load_RW, which closes it whether or not loading succeeds, so no
    // path here frees it.
    SDL_Surface* loaded = IMG_Load_RW(rw, 1);
    if (!loaded) return nullptr;
    // ABGR8888 is R, G, B, A in memory order on every byte order, as Color32 is.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return nullptr;
    auto texture = Texture::Create(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    const auto* src = static_cast<const uint8_t*>(rgba->pixels);
    const size_t rowBytes = static_cast<size_t>(rgba->w) * sizeof(Color32);
    // Rows are copied one by one because the surface's pitch may include padding, while the
    // texture's rows are w pixels apart.
    for (int y = 0; y < rgba->h; ++y) {
        std::memcpy(texture->Pixels() + static_cast<size_t>(y) * rgba->w,
                    src + static_cast<size_t>(y) * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return texture;
}

std::optional<std::vector<uint8_t>> ImageCodec::EncodePng(const Texture& texture, bool withAlpha) {
    if (texture.Width() <= 0 || texture.Height() <= 0) return std::nullopt;
    EnsureInit();
    // SDL only reads the pixels here, though its signature takes them mutable.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Color32*>(texture.Pixels()), texture.Width(), texture.Height(), 32,
        texture.Width() * static_cast<int>(sizeof(Color32)), SDL_PIXELFORMAT_ABGR8888);
    // RGB24 has no alpha, so converting drops it. The first surface only borrows the texture's
    // pixels, and freeing it leaves them alone.
    if (surface && !withAlpha) {
        SDL_Surface* rgb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGB24, 0);
        SDL_FreeSurface(surface);
        surface = rgb;
    }
    if (!surface) return std::nullopt;
    // Grow a memory buffer through SDL's RW interface.
    struct Sink {
        std::vector<uint8_t> bytes;
    } sink;
    SDL_RWops* rw = SDL_AllocRW();
    if (!rw) {
        SDL_FreeSurface(surface);
        return std::nullopt;
    }
    rw->type = SDL_RWOPS_UNKNOWN;
    rw->hidden.unknown.data1 = &sink;
    rw->size = [](SDL_RWops* ctx) -> Sint64 {
        return static_cast<Sint64>(static_cast<Sink*>(ctx->hidden.unknown.data1)->bytes.size());
    };
    // The sink only appends, so its position is its size: after 100 bytes, asking for the current
    // position gives 100.
    rw->seek = [](SDL_RWops* ctx, Sint64, int whence) -> Sint64 {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        return whence == RW_SEEK_END || whence == RW_SEEK_CUR ? static_cast<Sint64>(s->bytes.size())
                                                              : -1;
    };
    rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
    // SDL counts objects here, not bytes: size 4 and num 10 append 40 bytes and return 10.
    rw->write = [](SDL_RWops* ctx, const void* ptr, size_t size, size_t num) -> size_t {
        auto* s = static_cast<Sink*>(ctx->hidden.unknown.data1);
        const auto* p = static_cast<const uint8_t*>(ptr);
        s->bytes.insert(s->bytes.end(), p, p + size * num);
        return num;
    };
    rw->close = [](SDL_RWops* ctx) -> int {
        SDL_FreeRW(ctx);
        return 0;
    };
    // The 1 makes the save close rw, which runs the close callback above and frees it; sink is a
    // local that outlives the call.
    const int rc = IMG_SavePNG_RW(surface, rw, 1);
    SDL_FreeSurface(surface);
    if (rc != 0 || sink.bytes.empty()) return std::nullopt;
    return std::move(sink.bytes);
}

}  // namespace engine
