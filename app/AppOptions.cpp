#include "app/AppOptions.h"

#include "engine/core/NumberFormat.h"

namespace twofold {

std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string* error) {
    AppOptions o;
    auto fail = [error](std::string message) -> std::optional<AppOptions> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)name;
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--help" || a == "-h") {
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            int64_t n = 0;
            if (!v || !engine::NumberFormat::ParseInt64(*v, n) || n < 0) {
                return fail("--frames needs a whole number of frames (0 or more)");
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            if (!v || v->empty()) return fail("--data-dir needs a folder");
            o.dataDir = *v;
        } else if (a == "--assets-dir") {
            const std::string* v = value("--assets-dir");
            if (!v || v->empty()) return fail("--assets-dir needs a folder");
            o.assetsDir = *v;
        } else if (a == "--screenshot") {
            const std::string* v = value("--screenshot");
            if (!v || v->empty()) return fail("--screenshot needs a file name");
            o.screenshot = *v;
        } else {
            return fail("unknown argument: " + a);
        }
    }
    return o;
}

std::string AppUsage() {
    return "usage: twofold [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]\n"
           "               [--screenshot FILE]\n"
           "  --headless         run without a window (also when no display is reachable)\n"
           "  --frames N         quit after N frames\n"
           "  --data-dir DIR     keep saved progress and settings in DIR\n"
           "  --assets-dir DIR   read the game's assets from DIR\n"
           "  --screenshot FILE  write the last frame to FILE as PNG when the game ends\n";
}

}  // namespace twofold
