#pragma once

#include <cstdint>
#include <string>

namespace twofold {

// The records the game-server client raises through EventHub along the editor's save road, for
// the editor page of the game scene to go on with; raised only while the game scene's root is
// there.

// The level's data is on the server, at `url`.
struct SaveMapDataUploaded {
    std::string url;
};

// The level's cover is on the server, at `url`.
struct SaveMapCoverUploaded {
    std::string url;
};

// The server made the level (isNewMap) or saved over it; its id is `sid`.
struct SaveMapUploaded {
    int32_t sid = 0;
    bool isNewMap = false;
};

// A level was published: the community page opens on the player's levels when it next shows.
struct MapPublished {};

}  // namespace twofold
