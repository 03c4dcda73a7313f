// videogen: writes the placeholder chapter-end videos OUT/CG1.mp4 .. OUT/CG10.mp4, each with the
// ".duration" beside it that the engine's video player reads as its length (2 s) and the still
// picture it shows while playing (CGn.png: a dark frame of the video's own colour with n white
// bars, so that a viewer tells the videos apart). The same build always writes the same bytes;
// files already up to date are left alone.
//
//   videogen OUT

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "engine/io/Files.h"
#include "engine/render/Texture.h"

namespace {

namespace fs = std::filesystem;

constexpr int VIDEO_COUNT = 10;
constexpr std::string_view LENGTH = "2\n";  // seconds
constexpr int WIDTH = 320;                  // px
constexpr int HEIGHT = 180;                 // px
constexpr int BAR_WIDTH = 12;               // px
constexpr int BAR_GAP = 12;                 // px

bool WriteIfChanged(const fs::path& file, std::string_view data) {
    if (engine::Files::WriteAtomicIfChanged(file, data)) return true;
    std::fprintf(stderr, "videogen: cannot write %s\n", file.string().c_str());
    return false;
}

// Video `number` (1..10): its colour fills the frame, `number` bars stand in the middle.
engine::Texture Still(int number) {
    engine::Texture still(WIDTH, HEIGHT);
    const auto shade = [number](int k) {
        return static_cast<uint8_t>(40 + (number * k * 37) % 120);
    };
    still.Fill({shade(1), shade(2), shade(3), 255});
    const int barsWidth = number * BAR_WIDTH + (number - 1) * BAR_GAP;
    const int left = (WIDTH - barsWidth) / 2;
    for (int bar = 0; bar < number; ++bar) {
        const int x0 = left + bar * (BAR_WIDTH + BAR_GAP);
        for (int y = HEIGHT / 3; y < HEIGHT * 2 / 3; ++y)
            for (int x = x0; x < x0 + BAR_WIDTH; ++x)
                still.SetPixel(x, y, {255, 255, 255, 255});
    }
    return still;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: videogen OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    std::error_code ec;
    fs::create_directories(out, ec);
    if (ec) {
        std::fprintf(stderr, "videogen: cannot create %s: %s\n", out.string().c_str(),
                     ec.message().c_str());
        return 1;
    }
    for (int number = 1; number <= VIDEO_COUNT; ++number) {
        const std::string stem = "CG" + std::to_string(number);
        const auto png = Still(number).EncodePng();
        if (!png) {
            std::fprintf(stderr, "videogen: the still of %s does not encode as PNG\n",
                         stem.c_str());
            return 1;
        }
        if (!WriteIfChanged(out / (stem + ".mp4"), "placeholder video\n") ||
            !WriteIfChanged(out / (stem + ".duration"), LENGTH) ||
            !WriteIfChanged(out / (stem + ".png"), std::string(png->begin(), png->end())))
            return 1;
    }
    return 0;
}
