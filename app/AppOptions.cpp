/*
 * Turns the command line into an AppOptions, or into an empty result and one message.
 * ParseAppOptions walks the arguments once from left to right; an option that needs a value takes
 * the next argument and moves the walk past it. The first bad argument ends the parse, and rules
 * between options are checked after the walk, so their order on the command line does not matter.
 * Nothing is opened or started here: the result only records what was asked for. AppUsage
 * describes the same options by hand, so the two change together.
 */
#include "app/AppOptions.h"

#include <string_view>

#include "app/AppEdition.h"
#include "engine/core/NumberFormat.h"

namespace twofold {

namespace {

// Numbers stand alone, without blanks or a '+', as in a recorded input.
constexpr engine::NumberFormat::Syntax STRICT = engine::NumberFormat::Syntax::Strict;

// The tail of an error message: it quotes the refused value, or adds nothing when the value was
// missing. `--frames x` ends in ", not 'x'", a bare `--frames` in "(0 or more)".
std::string Given(const std::string* value) {
    return value ? ", not '" + *value + "'" : "";
}

// Only https: is ever sent to; the base names the game server's "/prod/" folder.
bool IsServerBase(const std::string& url) {
    constexpr std::string_view SCHEME = "https://";
    constexpr std::string_view FOLDER = "/prod/";
    // The strict `>` leaves room for a host: the two parts take 8 and 6 characters, so 14 would be
    // scheme and folder alone, and 15 is the shortest length accepted. The comparisons heed case,
    // so an upper-case scheme is refused.
    return url.size() > SCHEME.size() + FOLDER.size() && url.starts_with(SCHEME) &&
           url.ends_with(FOLDER);
}

}  // namespace

// Settled when this code is compiled, by the macro that also turns assert off. The parser uses it
// to refuse --edition; --diagnostics is recorded in either kind of build.
bool AreDevelopmentOptionsOn() {
#ifdef NDEBUG
    return false;
#else
    return true;
#endif
}

// `error` is written only on failure, so a caller tells the outcome by the result and not by the
// text. An option given twice keeps its last value.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args,
                                          std::string* error) {
    AppOptions o;
    // Stores the message, if the caller wants one, and yields the empty result in one step. The
    // return type is spelt out because nullopt alone would not make the lambda return an optional.
    auto fail = [error](std::string message) -> std::optional<AppOptions> {
        if (error) *error = std::move(message);
        return std::nullopt;
    };
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Steps `i` onto the value, so the loop's own ++i then lands on the argument after it. The
        // value is taken whatever it looks like: `--frames --dev` reads "--dev" as the count and
        // is refused. Null means that the arguments have run out; `i` then stays where it is.
        auto value = [&](const char* name) -> const std::string* {
            if (i + 1 >= args.size()) return nullptr;
            (void)name;
            return &args[++i];
        };
        if (a == "--headless") {
            o.headless = true;
        } else if (a == "--diagnostics") {
            o.diagnostics = true;
        } else if (a == "--dev") {
            o.dev = true;
        } else if (a == "--edition") {
            const std::string* v = value("--edition");
            const std::string refusal = EditionRefusal(v, AreDevelopmentOptionsOn());
            if (!refusal.empty()) return fail(refusal);
            // `v` is not null here: EditionRefusal gives a reason for a missing name in both kinds
            // of build, and a reason has already returned.
            o.edition = *v;
        } else if (a == "--help" || a == "-h") {
            // Only noted: the parse goes on, so a bad argument after it still makes the whole
            // parse fail.
            o.help = true;
        } else if (a == "--frames") {
            const std::string* v = value("--frames");
            int64_t n = 0;
            // The null test stands first because the operands after it dereference `v`. Negative
            // counts are refused, so -1, which AppOptions uses for "no limit", cannot be typed.
            if (!v || !engine::NumberFormat::ParseInt64(*v, n, STRICT) || n < 0) {
                return fail("--frames needs a whole number of frames (0 or more)" + Given(v));
            }
            o.frames = n;
        } else if (a == "--data-dir") {
            const std::string* v = value("--data-dir");
            // An empty value is refused because an empty path in AppOptions means that the option
            // was not given. The other file and folder options keep the same rule; whether the
            // path exists is not looked at here.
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
        } else if (a == "--map") {
            const std::string* v = value("--map");
            int32_t id = 0;
            if (!v || !engine::NumberFormat::ParseInt(*v, id, STRICT) || id < 0) {
                return fail("--map needs a map id (a whole number, 0 or more)" + Given(v));
            }
            o.mapID = id;
        } else if (a == "--community-map") {
            const std::string* v = value("--community-map");
            int32_t id = 0;
            // Ids start at 1 here, whereas --map also takes 0; the checks after the loop count a
            // community level as given only above 0.
            if (!v || !engine::NumberFormat::ParseInt(*v, id, STRICT) || id <= 0) {
                return fail("--community-map needs a community level id (a whole number above 0)" +
                            Given(v));
            }
            o.communityMap = id;
        } else if (a == "--editor") {
            o.editor = true;
            // The level id is optional: a next argument that is no option is taken as one.
            if (i + 1 < args.size() && !args[i + 1].starts_with("--")) {
                // Needs no null test, as the condition above has found a next argument. Only a
                // double dash marks an option there: `--editor --dev` leaves the id at -1 for a
                // new level, while `--editor -5` takes "-5" as the id and refuses it.
                const std::string* v = value("--editor");
                int32_t id = 0;
                if (!engine::NumberFormat::ParseInt(*v, id, STRICT) || id < 0) {
                    return fail("--editor takes a map id (a whole number, 0 or more)" + Given(v));
                }
                o.editorMapID = id;
            }
        } else if (a == "--tutorial") {
            const std::string* v = value("--tutorial");
            const std::optional<TutorialType> type =
                v ? TutorialTypeFromName(*v) : std::optional<TutorialType>{};
            // Null is refused even if it comes from a name, because it is also the field's
            // default: the check after the loop would read it as no tutorial asked for.
            if (!type || *type == TutorialType::Null) {
                return fail("--tutorial needs a tutorial step name (Home_Move .. EagleBack)" +
                            Given(v));
            }
            o.tutorial = *type;
        } else if (a == "--progress") {
            const std::string* v = value("--progress");
            if (!v || v->empty()) return fail("--progress needs a saved-progress file");
            o.progressFile = *v;
        } else if (a == "--input") {
            const std::string* v = value("--input");
            if (!v || v->empty()) return fail("--input needs a recorded-input file");
            o.inputFile = *v;
        } else if (a == "--dump") {
            const std::string* v = value("--dump");
            if (!v || v->empty()) return fail("--dump needs a file name");
            o.dumpFile = *v;
        } else if (a == "--server") {
            const std::string* v = value("--server");
            if (!v || !IsServerBase(*v)) {
                return fail("--server needs an https: game-server address ending in /prod/" +
                            Given(v));
            }
            o.server = *v;
        } else if (a == "--server-ca") {
            const std::string* v = value("--server-ca");
            if (!v || v->empty()) return fail("--server-ca needs a CA certificate file");
            o.serverCa = *v;
        } else {
            // Stray words end up here too, such as the 5 in `--headless 5`, since that option
            // takes no value.
            return fail("unknown argument: " + a);
        }
    }
    // Both fields start at -1, so these comparisons mean "was given". They wait until the loop is
    // over because either option may come first.
    if (o.mapID >= 0 && o.communityMap > 0)
        return fail("--map and --community-map cannot both be given");
    if (o.editor && (o.mapID >= 0 || o.communityMap > 0))
        return fail("--editor cannot be given with --map or --community-map");
    // A community level does not count as a map here, and --editor excludes --map above, so a
    // tutorial step goes with neither of them.
    if (o.tutorial != TutorialType::Null && o.mapID < 0)
        return fail("--tutorial needs --map: the step is entered in that level");
    return o;
}

// Adjacent literals join into one string, so each line carries its own \n. The edition names are
// written out here, in EDITION_NAMES and in the table that EditionRefusal searches; a new edition
// has to go into all three.
std::string AppUsage() {
    return "usage: twofold [--headless] [--frames N] [--data-dir DIR] [--assets-dir DIR]\n"
           "               [--screenshot FILE] [--map ID | --community-map SID | --editor [ID]]\n"
           "               [--input FILE]\n"
           "               [--dump FILE] [--server URL] [--server-ca FILE] [--diagnostics]\n"
           "               [--tutorial STEP] [--progress FILE] [--dev]\n"
           "               [--edition korst|rivpod|iosin|iosout|gp]\n"
           "  --headless         run without a window (also when no display is reachable);\n"
           "                     every frame then lasts exactly 1/60 s of game time and the\n"
           "                     random draws are the same in every run\n"
           "  --frames N         quit after N frames; while a request to the game server\n"
           "                     or a level download is out (15 s at most each time),\n"
           "                     headless time, the input and the frames stand still\n"
           "  --data-dir DIR     keep saved progress and settings in DIR\n"
           "  --assets-dir DIR   read the game's assets from DIR\n"
           "  --screenshot FILE  write the last frame to FILE as PNG when the game ends\n"
           "  --map ID           start straight into the level with map id ID (without it\n"
           "                     the game opens on its start-up picture, as for a player)\n"
           "  --community-map SID  start straight into the community level SID: the game\n"
           "                     server gives its detail and data and the player's props;\n"
           "                     --frames and the input's frames then count from the\n"
           "                     level scene's first frame\n"
           "  --editor [ID]      open the level editor on a new level, or on the built-in\n"
           "                     level ID read into it\n"
           "  --tutorial STEP    with --map: the level's first playing state enters the\n"
           "                     tutorial step STEP (Home_Move .. EagleBack, as the\n"
           "                     tutorial names them) before its own hooks run\n"
           "  --progress FILE    put the saved progress in FILE (the progress store's JSON:\n"
           "                     StringData, IntData, FloatData, BoolData) in place of the\n"
           "                     data folder's before the first scene\n"
           "  --input FILE       replay the recorded input in FILE, one event a line:\n"
           "                       FRAME down KEY | FRAME up KEY (KEY: lower-case SDL key name)\n"
           "                       FRAME touch ID down|move|up X Y (canvas px, centre 0 0, y up)\n"
           "                       FRAME mouse down|move|up X Y (the left button, as a touch)\n"
           "                       FRAME text TEXT (typed into the focused text field)\n"
           "                     FRAME counts from 0, the first frame of the run\n"
           "  --dump FILE        write the state at exit to FILE as JSON (into a folder\n"
           "                     that exists)\n"
           "  --server URL       use the game server at URL (https:, ending in /prod/) in\n"
           "                     place of the settings' address; without any the game\n"
           "                     plays offline\n"
           "  --server-ca FILE   trust the CA certificate in FILE besides the system's\n"
           "  --diagnostics      development builds: write every log line to outLog.txt in\n"
           "                     the data folder (a new file each run; secrets masked),\n"
           "                     list errors on screen and show the frame rate; a release\n"
           "                     build ignores it\n"
           "  --dev              the developers' keys: Right Alt flips the world at once (also\n"
           "                     on in the editor build); players flip it through portals\n"
           "  --edition NAME     development builds: run as that edition (Korst, Rivpod,\n"
           "                     iOS domestic or foreign, Google Play) with its logins,\n"
           "                     bindings and real-name registration; a release build\n"
           "                     refuses it\n"
           "keys in a level (the saved key settings may change the first five):\n"
           "  A / D run, J jump, K memory point, L action (a portal flips the world),\n"
           "  Escape pause, P restart, R step back; with --dev also Right Alt flip world\n"
           "in the editor (mouse or touch):\n"
           "  drag the pen to move it: its tip marks a cell, and near a screen edge the view\n"
           "  scrolls; hold the pen's round handle to draw; drag anywhere else to pan the view;\n"
           "  the bottom bar holds the palette, the recent items, pen, eraser, grid and play;\n"
           "  top right: zoom and the level's memory-point count; the menu quits the editor;\n"
           "  J, L, I and K move the view a cell\n";
}

}  // namespace twofold
