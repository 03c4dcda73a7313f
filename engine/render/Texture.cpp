/*
 * Stores RGBA pixels with a change stamp, and reads PNG files into them. Decode first tries a
 * narrow built-in reader, which checks the chunks, inflates the joined data in one go and
 * unfilters it row by row, with SSE2 where the build has it. Whatever that reader declines goes to
 * ImageCodec. Stamps come from one process-wide counter; construction, assignment, SetPixel and
 * Fill each take a new one, so a changed stamp tells that the pixels may have changed.
 */
#include "engine/render/Texture.h"

#include <libdeflate.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace engine {

namespace {

uint32_t ReadBe32(const uint8_t* p) {
    // Assembled byte by byte, so neither the host's byte order nor the alignment matters. The
    // casts come first because shifting a promoted int by 24 could reach its sign bit.
    return static_cast<uint32_t>(p[0]) << 24 | static_cast<uint32_t>(p[1]) << 16 |
           static_cast<uint32_t>(p[2]) << 8 | static_cast<uint32_t>(p[3]);
}

// The picture's sides read here at most; a larger one goes to the codec.
constexpr uint32_t PLAIN_PNG_MAX_SIDE = 16384;

// PNG's Paeth predictor.
uint8_t Paeth(int a, int b, int c) {
    // Distances from the estimate a + b - c to each neighbour, simplified. For a 10, b 20, c 12
    // the estimate is 18 and the distances are 8, 2 and 6, so b is chosen.
    const int pa = std::abs(b - c), pb = std::abs(a - c), pc = std::abs(a + b - 2 * c);
    // On a tie the order is a, b, c, as PNG prescribes; another order would decode to different
    // bytes.
    return static_cast<uint8_t>(pa <= pb && pa <= pc ? a : pb <= pc ? b : c);
}

#if defined(__SSE2__)
__m128i Load4(const uint8_t* p) {
    int32_t v;
    // memcpy reads an unaligned address without breaking aliasing rules.
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}
void Store4(uint8_t* p, __m128i v) {
    const int32_t w = _mm_cvtsi128_si32(v);
    std::memcpy(p, &w, 4);
}
__m128i Abs16(__m128i x) {
    // SSE2 has no 16-bit absolute value. The mask is all ones for negative lanes, so the xor flips
    // them and its top bit adds 1: -5 becomes 4, then 5.
    const __m128i negative = _mm_cmplt_epi16(x, _mm_setzero_si128());
    return _mm_add_epi16(_mm_xor_si128(x, negative), _mm_srli_epi16(negative, 15));
}
__m128i Pick(__m128i condition, __m128i then, __m128i otherwise) {
    // Each lane of the condition must be all ones or all zeros, as the compare instructions give.
    return _mm_or_si128(_mm_and_si128(condition, then), _mm_andnot_si128(condition, otherwise));
}

// The 4-byte pixels of an RGBA row, one pixel a step: the same sums as the byte loop below.
void UnfilterRgba(uint8_t filter, const uint8_t* in, const uint8_t* prior, uint8_t* out,
                  size_t bytes) {
    const __m128i zero = _mm_setzero_si128();
    // `a` is the pixel to the left, as bytes; `c` the one above left, in 16-bit lanes. Both start
    // at zero, since nothing lies left of the first pixel.
    __m128i a = zero, c = zero;
    // Each pixel needs the finished one before it, so the loop cannot take several at once.
    // `bytes` must be a multiple of 4. Unfilter passes filters 1, 3 and 4 alone.
    for (size_t i = 0; i < bytes; i += 4) {
        const __m128i x = Load4(in + i);
        if (filter == 1) {
            a = _mm_add_epi8(x, a);
        } else if (filter == 3) {
            const __m128i b = Load4(prior + i);
            // The averaging instruction rounds up but PNG rounds down, so 1 is taken off when the
            // sum is odd: 3 and 4 average to 4, their lowest bits differ, and the result is 3.
            const __m128i floor = _mm_sub_epi8(
                _mm_avg_epu8(a, b), _mm_and_si128(_mm_xor_si128(a, b), _mm_set1_epi8(1)));
            a = _mm_add_epi8(x, floor);
        } else {
            // Paeth, on 16-bit lanes.
            const __m128i b = _mm_unpacklo_epi8(Load4(prior + i), zero);
            const __m128i left = _mm_unpacklo_epi8(a, zero);
            // The differences, and their sum below, reach from -510 to 510, which bytes could not
            // hold.
            const __m128i toB = _mm_sub_epi16(b, c), toA = _mm_sub_epi16(left, c);
            const __m128i pa = Abs16(toB), pb = Abs16(toA), pc = Abs16(_mm_add_epi16(toB, toA));
            const __m128i smallest = _mm_min_epi16(pc, _mm_min_epi16(pa, pb));
            // Testing `pa` before `pb` gives the same tie order as the scalar Paeth.
            const __m128i nearest = Pick(_mm_cmpeq_epi16(smallest, pa), left,
                                         Pick(_mm_cmpeq_epi16(smallest, pb), b, c));
            a = _mm_add_epi8(x, _mm_packus_epi16(nearest, nearest));
            // The pixel above becomes the one above left for the next step.
            c = b;
        }
        Store4(out + i, a);
    }
}
#endif

// One row of a PNG picture unfiltered into `out` (`bytes` long, `bpp` bytes a pixel) from its
// filtered bytes and the previous unfiltered row (zeros above the first); false for an unknown
// filter.
bool Unfilter(uint8_t filter, const uint8_t* in, const uint8_t* prior, uint8_t* out, size_t bytes,
              size_t bpp) {
    if (filter > 4) return false;
    if (filter == 0) {
        std::memcpy(out, in, bytes);
        return true;
    }
    if (filter == 2) {
        size_t i = 0;
#if defined(__SSE2__)
        // This filter depends on the row above alone, so 16 bytes can go at once. The loop below
        // takes the rest: a row of 40 bytes is two blocks and 8 single bytes.
        for (; i + 16 <= bytes; i += 16) {
            const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + i));
            const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(prior + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + i), _mm_add_epi8(x, b));
        }
#endif
        for (; i < bytes; ++i)
            out[i] = static_cast<uint8_t>(in[i] + prior[i]);
        return true;
    }
#if defined(__SSE2__)
    if (bpp == 4) {
        UnfilterRgba(filter, in, prior, out, bytes);
        return true;
    }
#endif
    // The first pixel has nothing on its left.
    for (size_t i = 0; i < bpp; ++i) {
        const int up = prior[i];
        // With zeros on the left, Sub adds nothing, Average adds half of the byte above, and Paeth
        // always picks the byte above.
        out[i] = static_cast<uint8_t>(in[i] + (filter == 1 ? 0 : filter == 3 ? up >> 1 : up));
    }
    for (size_t i = bpp; i < bytes; ++i) {
        // Taken from `out`, not `in`: the prediction uses restored bytes, so the row must run from
        // left to right.
        const int left = out[i - bpp];
        const uint8_t predicted = filter == 1   ? static_cast<uint8_t>(left)
                                  : filter == 3 ? static_cast<uint8_t>((left + prior[i]) >> 1)
                                                : Paeth(left, prior[i], prior[i - bpp]);
        // Sums wrap modulo 256, as PNG defines: 250 + 10 gives 4.
        out[i] = static_cast<uint8_t>(in[i] + predicted);
    }
    return true;
}

// The PNG pictures this engine writes (8-bit RGBA or RGB, not interlaced, of IHDR, IDAT and IEND
// chunks alone), read straight into a texture: a page of covers decodes many of them at once.
// Null for any other file and for any fault found (a checksum, a length, trailing bytes): the
// codec then decides, so every picture reads as the codec reads it.
std::shared_ptr<Texture> DecodePlainPng(std::span<const uint8_t> bytes) {
    static constexpr uint8_t SIGNATURE[8] = {137, 80, 78, 71, 13, 10, 26, 10};
    if (bytes.size() < sizeof SIGNATURE || std::memcmp(bytes.data(), SIGNATURE, 8) != 0)
        return nullptr;
    const uint8_t* file = bytes.data();
    size_t at = sizeof SIGNATURE;
    uint32_t width = 0, height = 0;
    size_t channels = 0;
    bool isEnded = false;
    std::vector<uint8_t> stream;
    while (!isEnded) {
        // A chunk takes 12 bytes besides its data: length, type and checksum. `at` never passes
        // the end, so the subtraction cannot wrap, and the length is compared with what remains
        // instead of being added first.
        if (bytes.size() - at < 12) return nullptr;
        const uint32_t length = ReadBe32(file + at);
        if (length > bytes.size() - at - 12) return nullptr;
        const uint8_t* type = file + at + 4;
        const uint8_t* data = type + 4;
        // The checksum covers the type as well as the data, hence the 4 extra bytes.
        if (libdeflate_crc32(0, type, length + 4) != ReadBe32(data + length)) return nullptr;
        const bool isHeader = std::memcmp(type, "IHDR", 4) == 0;
        // `channels` is 0 until the header is read, so this demands IHDR as the first chunk and
        // refuses a second one.
        if (isHeader != (channels == 0)) return nullptr;
        if (isHeader) {
            if (length != 13) return nullptr;
            width = ReadBe32(data);
            height = ReadBe32(data + 4);
            const uint8_t depth = data[8], colour = data[9];
            // Colour type 6 is RGBA and 2 is RGB. The last three bytes are the compression, filter
            // and interlace methods, where 0 means the standard ones and no interlacing.
            if (width == 0 || height == 0 || width > PLAIN_PNG_MAX_SIDE ||
                height > PLAIN_PNG_MAX_SIDE || depth != 8 || (colour != 6 && colour != 2) ||
                data[10] != 0 || data[11] != 0 || data[12] != 0)
                return nullptr;
            channels = colour == 6 ? 4 : 3;
        } else if (std::memcmp(type, "IDAT", 4) == 0) {
            // The data chunks form one zlib stream that may be split at any byte, so they are
            // joined before inflating.
            stream.insert(stream.end(), data, data + length);
        } else if (std::memcmp(type, "IEND", 4) == 0 && length == 0) {
            isEnded = true;
        } else {
            return nullptr;
        }
        at += 12 + length;
    }
    // A 32 KB window (CMF 0x78) is what every decoder reads alike.
    if (at != bytes.size() || stream.size() < 2 || stream[0] != 0x78) return nullptr;
    const size_t rowBytes = width * channels;
    // Each row is led by its filter byte: 100 x 50 RGBA needs 401 * 50 = 20050 bytes.
    const size_t rawSize = (rowBytes + 1) * height;
    // Left uninitialised, as a successful inflate must write all of it; `written` is checked
    // before anything is read.
    std::unique_ptr<uint8_t[]> raw(new uint8_t[rawSize]);
    // One decompressor per thread, reused between pictures: this saves the allocation, and a
    // decompressor may not serve two threads at once.
    thread_local const std::unique_ptr<libdeflate_decompressor, void (*)(libdeflate_decompressor*)>
        inflater(libdeflate_alloc_decompressor(), &libdeflate_free_decompressor);
    if (!inflater) return nullptr;
    size_t readIn = 0, written = 0;
    // Both the input and the output must come out exact; a stream that is too short, too long or
    // followed by extra bytes goes to the codec.
    if (libdeflate_zlib_decompress_ex(inflater.get(), stream.data(), stream.size(), raw.get(),
                                      rawSize, &readIn, &written) != LIBDEFLATE_SUCCESS ||
        readIn != stream.size() || written != rawSize)
        return nullptr;
    auto texture = Texture::Create(static_cast<int>(width), static_cast<int>(height));
    // RGBA rows are written straight over the pixels, which relies on Color32 being four bytes in
    // the order r, g, b, a.
    auto* pixels = reinterpret_cast<uint8_t*>(texture->Pixels());
    // RGB rows unfilter into two rows of their own, then take an opaque alpha.
    std::vector<uint8_t> rows(channels == 3 ? 2 * rowBytes : 0);
    const std::vector<uint8_t> zeros(rowBytes, 0);
    const uint8_t* prior = zeros.data();
    for (uint32_t y = 0; y < height; ++y) {
        const uint8_t* line = raw.get() + static_cast<size_t>(y) * (rowBytes + 1);
        // The previous row must stay intact while this one is written. For RGBA it is the row
        // above in the texture; for RGB the two buffers alternate with y.
        uint8_t* out = channels == 4 ? pixels + static_cast<size_t>(y) * rowBytes
                                     : rows.data() + (y % 2) * rowBytes;
        if (!Unfilter(line[0], line + 1, prior, out, rowBytes, channels)) return nullptr;
        if (channels == 3) {
            Color32* row = texture->Pixels() + static_cast<size_t>(y) * width;
            for (uint32_t x = 0; x < width; ++x)
                row[x] = {out[3 * x], out[3 * x + 1], out[3 * x + 2], 255};
        }
        prior = out;
    }
    return texture;
}

}  // namespace

Color32 Color32::From(Color c) {
    const auto channel = [](float v) {
        // Clamped before scaling, so out-of-range colours saturate instead of wrapping; 0.5 gives
        // 127.5 and rounds to 128.
        return static_cast<uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
    };
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

namespace {

std::atomic<uint64_t> lastStamp{0};

uint64_t NextStamp() {
    // fetch_add returns the old value, so the first stamp is 1. Relaxed order is enough: stamps
    // need to be distinct, and no other data is published through them.
    return lastStamp.fetch_add(1, std::memory_order_relaxed) + 1;
}

}  // namespace

// Negative sides count as 0. The sides are widened before multiplying, so a large picture does not
// overflow int.
Texture::Texture(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<size_t>(width_) * static_cast<size_t>(height_)),
      stamp_(NextStamp()) {}

// The copy gets its own stamp despite equal pixels, since the two can change separately from here
// on.
Texture::Texture(const Texture& other)
    : filter(other.filter),
      name(other.name),
      width_(other.width_),
      height_(other.height_),
      pixels_(other.pixels_),
      stamp_(NextStamp()) {}

Texture::Texture(Texture&& other) noexcept
    : filter(other.filter),
      name(std::move(other.name)),
      width_(other.width_),
      height_(other.height_),
      pixels_(std::move(other.pixels_)),
      stamp_(NextStamp()) {
    // The source has lost its pixels, so its old stamp must no longer stand for it.
    other.Touch();
}

Texture& Texture::operator=(const Texture& other) {
    if (this != &other) {
        filter = other.filter;
        name = other.name;
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = other.pixels_;
    }
    // Runs for self-assignment too, which costs a needless new stamp but no copying.
    Touch();
    return *this;
}

Texture& Texture::operator=(Texture&& other) noexcept {
    if (this != &other) {
        filter = other.filter;
        name = std::move(other.name);
        width_ = other.width_;
        height_ = other.height_;
        pixels_ = std::move(other.pixels_);
        other.Touch();
    }
    Touch();
    return *this;
}

void Texture::Touch() {
    stamp_ = NextStamp();
}

std::shared_ptr<Texture> Texture::Create(int width, int height) {
    return std::make_shared<Texture>(width, height);
}

std::shared_ptr<Texture> Texture::DecodeOwnPng(std::span<const uint8_t> bytes) {
    // No fallback here: null means that the built-in reader declined the file, not that the
    // picture is broken.
    return DecodePlainPng(bytes);
}

std::shared_ptr<Texture> Texture::Decode(std::span<const uint8_t> bytes) {
    // Null is no error at this point, so nothing is logged and the codec gets the same bytes.
    if (std::shared_ptr<Texture> plain = DecodePlainPng(bytes)) return plain;
    return ImageCodec::Decode(bytes);
}

Color32 Texture::GetPixel(int x, int y) const {
    // Outside the texture a default Color32 is returned, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {};
    return pixels_[static_cast<size_t>(y) * width_ + x];
}

void Texture::SetPixel(int x, int y, Color32 c) {
    // Writes outside are ignored before Touch, so they leave the stamp unchanged.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    Touch();
    pixels_[static_cast<size_t>(y) * width_ + x] = c;
}

void Texture::Fill(Color32 c) {
    Touch();
    std::fill(pixels_.begin(), pixels_.end(), c);
}

std::optional<std::vector<uint8_t>> Texture::EncodePng() const {
    return ImageCodec::EncodePng(*this);
}

std::shared_ptr<Texture> Texture::Crop(int x, int y, int w, int h) const {
    // Clipped to the texture; a rectangle outside it gives an empty texture.
    const int x0 = std::clamp(x, 0, width_);
    const int y0 = std::clamp(y, 0, height_);
    // The part outside is cut off, not shifted in: on a texture 100 wide, x -10 with w 30 covers 0
    // to 20 and gives 20 columns. A negative size counts as 0.
    const int x1 = std::clamp(x + std::max(w, 0), 0, width_);
    const int y1 = std::clamp(y + std::max(h, 0), 0, height_);
    auto out = Create(x1 - x0, y1 - y0);
    for (int row = y0; row < y1; ++row) {
        // Rows are copied one by one because source and result differ in width.
        std::copy_n(pixels_.begin() + static_cast<ptrdiff_t>(row) * width_ + x0, x1 - x0,
                    out->pixels_.begin() + static_cast<ptrdiff_t>(row - y0) * out->width_);
    }
    out->filter = filter;
    out->name = name;
    return out;
}

}  // namespace engine
