#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/content/MapData.h"

namespace twofold {

// A community level as the server lists it. Texts the reply lacks stay empty. A copy copies
// every list and shares `mapData` with the original.
struct MapInfo {
    int32_t sid = 0;
    // MapBounds::CheckLevelName refuses a name the game cannot show; the stage detail reader
    // drops a reply that holds one.
    std::string name;
    // Address of the cover picture.
    std::string cover;
    std::string note;
    // Address of the level's CommunityMapJson.
    std::string dataUrl;
    int32_t support = 0;
    int32_t played = 0;
    int32_t comment = 0;
    std::string author_name;
    std::string author_head;
    int32_t author_id = 0;
    // As the server writes it.
    std::string time_publish;
    // Null until the level has been downloaded.
    std::shared_ptr<MapData> mapData;
    // Parallel lists of the players who rewarded the level.
    std::vector<int32_t> reward_list_uid;
    std::vector<std::string> reward_list_head;
    std::vector<std::string> reward_list_name;
    int32_t rewardTotal = 0;
    bool is_support = false;
    bool is_collect = false;
    bool is_reward = false;
    // Passed the server's check; only the player's own published list clears it.
    bool is_checked = true;
    bool is_complain = false;
    // Best completion time in ms; 0 = no record.
    float time_cost = 0.0f;
    std::string mainTag;
    std::vector<std::string> subTags;
    // One of the player's own levels that is in the published list.
    bool isPublished = false;
};

}  // namespace twofold
