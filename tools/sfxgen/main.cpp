// sfxgen: writes a synthesised clip for every sound and music track of the game, as
// OUT/Sound/<SoundType name>.wav and OUT/Music/<MusicType name>.wav (22050 Hz, mono, 16-bit
// PCM). The same build always writes the same bytes; files already up to date are left alone.
//
//   sfxgen OUT

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "engine/io/Files.h"
#include "game/look/MusicType.h"
#include "game/look/SoundType.h"

namespace {

namespace fs = std::filesystem;

constexpr int RATE = 22050;  // Hz
constexpr double PI = 3.14159265358979323846;

// Deterministic on every platform (std:: engines' distributions are not).
class Random {
  public:
    explicit Random(uint32_t seed) : state_(seed ? seed : 1u) {}
    uint32_t Next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    // -1..1
    double Signed() { return static_cast<double>(Next()) / 2147483648.0 - 1.0; }
    int Below(int n) { return static_cast<int>(Next() % static_cast<uint32_t>(n)); }

  private:
    uint32_t state_;
};

uint32_t Hash(std::string_view text) {
    uint32_t h = 2166136261u;
    for (unsigned char c : text)
        h = (h ^ c) * 16777619u;
    return h;
}

bool Has(std::string_view name, std::string_view part) {
    return name.find(part) != std::string_view::npos;
}

enum class Shape { Sine, Square, Saw };

double Wave(Shape shape, double phase) {
    const double p = phase - std::floor(phase);
    switch (shape) {
        case Shape::Sine:
            return std::sin(2.0 * PI * p);
        case Shape::Square:
            return p < 0.5 ? 0.6 : -0.6;
        case Shape::Saw:
            return (2.0 * p - 1.0) * 0.7;
    }
    return 0.0;
}

// One synthesised voice: a tone sweeping from `from` to `to` Hz mixed with noise, under an
// attack / exponential-decay envelope.
struct Voice {
    double seconds = 0.3;
    double from = 440.0;  // Hz
    double to = 440.0;    // Hz
    Shape shape = Shape::Sine;
    double noise = 0.0;     // 0..1 share of noise
    double attack = 0.005;  // s
    double decay = 6.0;     // 1/s
    double vibrato = 0.0;   // Hz of the pitch wobble; 0 for none
};

void Render(const Voice& v, Random& rng, std::vector<double>& out, size_t at, double gain) {
    const auto frames = static_cast<size_t>(v.seconds * RATE);
    if (out.size() < at + frames) out.resize(at + frames, 0.0);
    double phase = 0.0;
    double lowNoise = 0.0;
    for (size_t i = 0; i < frames; ++i) {
        const double t = static_cast<double>(i) / RATE;
        const double k = t / v.seconds;
        double freq = v.from * std::pow(v.to / v.from, k);
        if (v.vibrato > 0.0) freq *= 1.0 + 0.03 * std::sin(2.0 * PI * v.vibrato * t);
        phase += freq / RATE;
        lowNoise += (rng.Signed() - lowNoise) * 0.35;
        const double tone = Wave(v.shape, phase) * (1.0 - v.noise) + lowNoise * v.noise * 1.6;
        double env = std::min(1.0, t / v.attack) * std::exp(-v.decay * t);
        // The last 10 ms fade to silence so that no clip ends with a click.
        env *= std::min(1.0, (v.seconds - t) / 0.01);
        out[at + i] += tone * env * gain;
    }
}

// The sound's character from its name; the name's hash varies the details.
std::vector<double> MakeSound(std::string_view name) {
    Random rng(Hash(name));
    const double base = 220.0 * std::pow(2.0, rng.Below(24) / 12.0);
    Voice v;
    v.from = v.to = base;
    std::vector<double> out;
    if (name == "loop_nonravity") {
        // Looped by the game: whole cycles over exactly one second, no envelope at the seam.
        out.resize(RATE);
        for (int i = 0; i < RATE; ++i) {
            const double t = static_cast<double>(i) / RATE;
            out[i] = 0.25 * std::sin(2.0 * PI * 110.0 * t) +
                     0.15 * std::sin(2.0 * PI * 165.0 * t) * (0.5 + 0.5 * std::sin(2.0 * PI * t));
        }
        return out;
    }
    if (name == "button") {
        v = {0.06, 1400.0, 1100.0, Shape::Square, 0.0, 0.001, 40.0, 0.0};
    } else if (Has(name, "jump")) {
        v = {0.22, base, base * 2.5, Shape::Square, 0.0, 0.003, 8.0, 0.0};
    } else if (Has(name, "land") || Has(name, "down") || Has(name, "run")) {
        v = {0.12, 160.0, 70.0, Shape::Sine, 0.6, 0.002, 25.0, 0.0};
    } else if (Has(name, "dead") || Has(name, "hide") || Has(name, "outside") ||
               Has(name, "leave") || Has(name, "disappear")) {
        v = {0.45, base * 2.0, base * 0.5, Shape::Saw, 0.1, 0.005, 4.0, 0.0};
    } else if (Has(name, "boom") || Has(name, "brust") || Has(name, "broken")) {
        v = {0.5, 120.0, 40.0, Shape::Sine, 0.85, 0.002, 7.0, 0.0};
    } else if (Has(name, "laser") || Has(name, "elevator") || Has(name, "pushing")) {
        v = {0.35, base, base * 1.1, Shape::Saw, 0.15, 0.01, 3.0, 6.0};
    } else if (Has(name, "fly") || Has(name, "move")) {
        v = {0.4, base, base * 1.5, Shape::Sine, 0.5, 0.05, 3.0, 5.0};
    } else {
        // Chimes (pick-ups, portals, events, shows): a rising pair of notes.
        const double third = std::pow(2.0, (3 + rng.Below(3)) / 12.0);
        Render({0.18, base * 2.0, base * 2.0, Shape::Sine, 0.0, 0.003, 10.0, 0.0}, rng, out, 0,
               0.45);
        Render({0.3, base * 2.0 * third, base * 2.0 * third, Shape::Sine, 0.0, 0.003, 7.0, 0.0},
               rng, out, static_cast<size_t>(0.09 * RATE), 0.45);
        return out;
    }
    Render(v, rng, out, 0, 0.8);
    return out;
}

// Two bars of 4/4 at 120 beats per minute over a pentatonic scale; every note dies away before
// the end, so the track loops without a seam.
std::vector<double> MakeMusic(std::string_view name) {
    Random rng(Hash(name));
    constexpr int STEPS[] = {0, 2, 4, 7, 9, 12, 14, 16};
    constexpr double BEAT = 0.5;  // s
    constexpr int BEATS = 8;
    const double root = 196.0 * std::pow(2.0, rng.Below(7) / 12.0);
    const Shape lead = rng.Below(2) ? Shape::Square : Shape::Sine;
    std::vector<double> out(static_cast<size_t>(BEATS * BEAT * RATE), 0.0);
    int degree = rng.Below(5);
    for (int beat = 0; beat < BEATS; ++beat) {
        const auto at = static_cast<size_t>(beat * BEAT * RATE);
        if (beat % 4 == 0) {
            const double bass = root / 2.0 * std::pow(2.0, STEPS[(beat / 4 * 3) % 5] / 12.0);
            Render({BEAT * 4, bass, bass, Shape::Sine, 0.0, 0.01, 1.2, 0.0}, rng, out, at, 0.3);
        }
        degree = std::clamp(degree + rng.Below(5) - 2, 0, 7);
        if (beat == BEATS - 1 || rng.Below(6) == 0) continue;  // rests, and room at the seam
        const double freq = root * std::pow(2.0, STEPS[degree] / 12.0);
        Render({BEAT * 0.9, freq, freq, lead, 0.0, 0.01, 4.0, 0.0}, rng, out, at, 0.3);
    }
    return out;
}

std::vector<uint8_t> EncodeWav(const std::vector<double>& samples) {
    std::vector<uint8_t> bytes;
    bytes.reserve(44 + samples.size() * 2);
    auto put32 = [&](uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    };
    auto put16 = [&](uint16_t v) {
        bytes.push_back(static_cast<uint8_t>(v));
        bytes.push_back(static_cast<uint8_t>(v >> 8));
    };
    auto tag = [&](const char* t) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(static_cast<uint8_t>(t[i]));
    };
    const auto dataSize = static_cast<uint32_t>(samples.size() * 2);
    tag("RIFF");
    put32(36 + dataSize);
    tag("WAVE");
    tag("fmt ");
    put32(16);
    put16(1);  // PCM
    put16(1);  // mono
    put32(RATE);
    put32(RATE * 2);
    put16(2);
    put16(16);
    tag("data");
    put32(dataSize);
    for (double s : samples) {
        const double clamped = std::clamp(s, -1.0, 1.0);
        put16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(clamped * 32000.0))));
    }
    return bytes;
}

// False after a message on stderr.
bool WriteIfChanged(const fs::path& file, const std::vector<uint8_t>& bytes) {
    const std::string_view data(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (engine::Files::WriteAtomicIfChanged(file, data)) return true;
    std::fprintf(stderr, "sfxgen: cannot write %s\n", file.string().c_str());
    return false;
}

template <size_t N>
bool WriteAll(const fs::path& folder, const std::array<std::string_view, N>& names,
              std::vector<double> (*make)(std::string_view)) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) {
        std::fprintf(stderr, "sfxgen: cannot create %s: %s\n", folder.string().c_str(),
                     ec.message().c_str());
        return false;
    }
    for (std::string_view name : names)
        if (!WriteIfChanged(folder / (std::string(name) + ".wav"), EncodeWav(make(name))))
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: sfxgen OUT\n");
        return 2;
    }
    const fs::path out = argv[1];
    if (!WriteAll(out / "Sound", twofold::SOUND_TYPE_NAMES, MakeSound)) return 1;
    if (!WriteAll(out / "Music", twofold::MUSIC_TYPE_NAMES, MakeMusic)) return 1;
    return 0;
}
