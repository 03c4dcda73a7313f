#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"

namespace twofold {

// Developers' log mirror: every engine log line is queued and appended to "outLog.txt" in the
// data folder (emptied when it begins, so each run starts a new file), and errors with their
// call stack are listed on screen in red. Lines are redacted before they are queued, so no
// registered secret reaches the file or the screen. The first one made is kept across scene
// loads; a later one removes itself. Only development runs make one (--diagnostics). Main
// thread only.
class OutLog : public engine::Component {
  public:
    static constexpr const char* FILE_NAME = "outLog.txt";
    // Overlay text size and line step, window px.
    static constexpr int LINE_SIZE = 16;
    static constexpr float LINE_STEP = 20.0f;

    OutLog() = default;
    // A copy is a second mirror, which removes itself.
    OutLog(const OutLog& other) : engine::Component(other), outpath(other.outpath) {}
    ENGINE_CLONEABLE(OutLog)

    void OnCreate() override;
    // Sets outpath, deletes the old file and subscribes to the engine log.
    void OnBegin() override;
    // Appends the queued lines in order; a failed write keeps it and the lines after it queued.
    void Tick() override;
    void LateTick() override { OnDrawOverlay(); }
    void OnDestroyed() override;

    // Queues the text for the file; an error also puts the text and its stack trace on screen.
    static void HandleLog(const std::string& text, const std::string& stackTrace,
                          engine::LogKind type);
    // The values' texts joined with ", ", on screen, while an engine runs.
    template <class... Values>
    static void Log(const Values&... values) {
        std::string line;
        bool isFirst = true;
        ((line += (isFirst ? "" : ", ") + ValueText(values), isFirst = false), ...);
        AddLog(line);
    }
    // On screen, while an engine runs.
    static void AddLog(const std::string& text);
    // The screen lines from the top-left corner down, while they fit.
    void OnDrawOverlay();

    // Lines shown on screen, and lines not yet in the file.
    static inline std::vector<std::string> mLines;
    static inline std::vector<std::string> mWriteTxt;
    // Both lists empty and no kept mirror, as the process starts.
    static void ResetToDefaults();

    // The data folder + "/outLog.txt"; set when the mirror begins.
    std::filesystem::path outpath;

  private:
    template <class T>
    static std::string ValueText(const T& value) {
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_integral_v<T>) {
            return engine::NumberFormat::FormatInt(static_cast<int64_t>(value));
        } else if constexpr (std::is_floating_point_v<T>) {
            return engine::NumberFormat::FormatDouble(static_cast<double>(value));
        } else {
            return std::string(std::string_view(value));
        }
    }
    bool IsKept() const;

    static inline engine::Ref<OutLog> instance;
    TWOFOLD_REGISTER_RESET(OutLog, Statics, &OutLog::ResetToDefaults);
    int subscription = 0;
};

}  // namespace twofold
