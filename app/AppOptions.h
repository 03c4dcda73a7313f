#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/content/TutorialType.h"

namespace twofold {

// Command line of the twofold executable.
struct AppOptions {
    bool headless = false;
    long long frames = -1;             // quit after this many frames; -1 runs until asked to quit
    std::filesystem::path dataDir;     // empty: the user's data folder
    std::filesystem::path assetsDir;   // empty: the assets folder found beside the program
    std::filesystem::path screenshot;  // empty: none; else the last frame is written here as PNG
    int mapID = -1;                    // -1: the start-up scene; else straight into this level
    int communityMap = -1;             // -1: none; else the community level of this id (sid)
    bool editor = false;               // straight into the level editor
    int editorMapID = -1;              // with editor: -1 a new level; else this level read into it
    // Null: none; else the tutorial step the level's first playing state enters (with --map).
    TutorialType tutorial = TutorialType::Null;
    // empty: none; else a saved progress (the store's JSON) put in place before the first scene
    std::filesystem::path progressFile;
    std::filesystem::path inputFile;  // empty: none; else a recorded input replayed from frame 0
    std::filesystem::path dumpFile;   // empty: none; else the state at exit is written here
    std::string server;               // empty: the settings' address; else the game-server base
    std::filesystem::path serverCa;   // empty: none; else a CA file trusted besides the system's
    bool diagnostics = false;         // the log file and frame rate of development builds
    bool dev = false;                 // the developers' keys (Right Alt flips the world)
    std::string edition;              // empty: the build's edition; else one of EDITION_NAMES
    bool help = false;
};

// Whether this build honours the development options (--diagnostics); release builds do not.
bool AreDevelopmentOptionsOn();

// Parses the arguments after the program name; an error names the bad argument.
std::optional<AppOptions> ParseAppOptions(const std::vector<std::string>& args, std::string* error);
std::string AppUsage();

}  // namespace twofold
