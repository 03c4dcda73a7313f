/*
 * Tells an absent level file from a damaged one and answers the absent case with a log line and a
 * message. Show supplies the fixed texts and ShowClosingTip puts them on the panel.
 */
#include "game/frontend/LevelNotInBuild.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/content/GameString.h"
#include "game/content/MapUtils.h"
#include "game/content/ReadMapUtils.h"
#include "game/flow/CommonLoadType.h"
#include "game/flow/CommonLoading.h"

namespace twofold {

namespace {

// Lines of the language file.
constexpr int TEXT_LEVEL_NOT_IN_BUILD = 916;
constexpr int TEXT_OK = 68;

}  // namespace

bool LevelNotInBuild::IsMapInBuild(int mapID) {
    MapFileError error;
    // error counts only after a failed read: a damaged file gives false with isMissing unset, so
    // the result is still true.
    return ReadMapUtils::GetMapData(mapID, error) || !error.isMissing;
}

void LevelNotInBuild::Show(CommonLoading* loading, int mapID, std::string_view who) {
    engine::Log::Warning(std::string(who) + ": level " + std::to_string(mapID) +
                         " is not in this build");
    // The log line is already written, so a missing panel costs only the message.
    if (!loading) return;
    ShowClosingTip(loading, GameString::GetString(TEXT_LEVEL_NOT_IN_BUILD),
                   GameString::GetString(TEXT_OK), who);
}

void LevelNotInBuild::ShowClosingTip(CommonLoading* loading, const std::string& text,
                                     const std::string& caption, std::string_view who) {
    if (!loading) {
        engine::Log::Warning(std::string(who) + ": no message panel for \"" + text + "\"");
        return;
    }
    // The button is pressed after this call has returned, so the callback holds a Ref and tests it
    // before hiding the panel.
    engine::Ref<CommonLoading> panel(loading);
    loading->ShowAsTipPanel(
        CommonLoadType::Panel, text, "", caption, nullptr,
        [panel] {
            if (panel) panel->Hide();
        },
        false);
}

}  // namespace twofold
