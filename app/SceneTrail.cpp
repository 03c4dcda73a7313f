/*
 * Turns scene activations into a bounded text trail: the hook set by Follow feeds Record, and Text
 * joins the shared queue.
 */
#include "app/SceneTrail.h"

#include "engine/core/SceneManager.h"
#include "game/flow/SceneHelper.h"

namespace twofold {

void SceneTrail::Follow(engine::SceneManager& scenes) {
    // The map ID is read when the hook fires, not now.
    scenes.SetActivationHook(
        [](int buildIndex) { Record(buildIndex, SceneHelper::GetNextMapID()); });
}

void SceneTrail::Record(int buildIndex, int mapID) {
    std::string entry = std::to_string(buildIndex);
    if (buildIndex == SceneHelper::SCENE_GAME) entry += ":" + std::to_string(mapID);
    // Compares the map too, so "3:41" then "3:42" keeps both.
    if (!entries.empty() && entries.back() == entry) return;
    entries.push_back(std::move(entry));
    if (entries.size() > MAX_ENTRIES) entries.pop_front();
}

std::string SceneTrail::Text() {
    std::string text;
    for (const std::string& entry : entries) {
        if (!text.empty()) text += ' ';
        text += entry;
    }
    return text;
}

}  // namespace twofold
