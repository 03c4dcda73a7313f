#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/content/MapInfo.h"

namespace twofold {

class MapCover;

// The records the game-server client raises through EventHub when a community reply lands, for
// the community page to act on. Unless said otherwise the client raises them only while the
// start scene's root is there (the page lives in it); each carries its levels by value.

// Community level lists

// A slice of the whole list arrived in `order` ("time_publish", "played", "support" or
// "reward"), asked for from `start`; the page keeps its copy under that order and ignores any
// other.
struct CommunityListArrived {
    std::vector<MapInfo> mapInfos;
    std::string order;
    int32_t start = 0;
};

// The recommended levels arrived: the large covers' and the small covers'.
struct CommunityRecommendArrived {
    std::vector<MapInfo> big;
    std::vector<MapInfo> small;
};

// The levels of the authors the player follows arrived.
struct CommunityFollowedArrived {
    std::vector<MapInfo> mapInfos;
};

// The levels the player collected arrived.
struct CommunityCollectionArrived {
    std::vector<MapInfo> mapInfos;
};

// The levels the player played arrived.
struct CommunityHistoryArrived {
    std::vector<MapInfo> mapInfos;
};

// A random selection of levels arrived.
struct CommunityRandomArrived {
    std::vector<MapInfo> mapInfos;
};

// A slice of the whole list failed (the end of the list included): the page may ask for the
// next slice again (its isDownDroping is cleared). `isNoMoreContent`: the server has no level
// from that start on.
struct CommunityListPageFailed {
    bool isNoMoreContent = false;
};

// Level detail

// A level's detail arrived and its dialog is to open on `tab` (0 information, 1 comments).
// `cover` is the cover it was asked from, whose record already holds `mapInfo`; null when it
// was asked by id (search, notice, return from a play), and then the search box closes too.
// Valid only while the record is handled.
struct CommunityDetailArrived {
    MapCover* cover = nullptr;
    MapInfo mapInfo;
    int32_t tab = 0;
};

// A level's detail could not be had; asked by id (`isWithoutCover`), the search box shows its
// failure.
struct CommunityDetailFailed {
    int32_t sid = 0;
    bool isWithoutCover = false;
};

// Level actions: each names the level it was asked for; the detail dialog changes only while it
// shows that level.

// The level was collected (+1) or uncollected (-1): its flag follows, and the collection list
// is asked again. Raised in the level scene too, for the result board.
struct CommunityCollectChanged {
    int32_t sid = 0;
    int32_t change = 0;
};

// The level was liked (+1) or unliked (-1): its flag follows and, unless `isFlagOnly` (the
// server had counted it already), the like count of the detail and of its covers. Raised in the
// level scene too, for the result board (whose count stays).
struct CommunitySupportChanged {
    int32_t sid = 0;
    int32_t change = 0;
    bool isFlagOnly = false;
};

// The report of the level was taken: the page says so (text 264, one button).
struct CommunityLevelReported {
    int32_t sid = 0;
};

// The level's tags were set: the detail shows them and the tag editor closes.
struct CommunityTagsSet {
    int32_t sid = 0;
    std::string mainTag;
    std::vector<std::string> subTags;
};

// Setting the level's tags failed: the tag editor closes.
struct CommunityTagsSetFailed {
    int32_t sid = 0;
};

// The player's tags of the level arrived: the tag editor shows them marked. `isEmpty`: the
// level has none yet, and the editor shows with nothing marked.
struct CommunityTagsRead {
    int32_t sid = 0;
    std::string mainTag;
    std::vector<std::string> subTags;
    bool isEmpty = false;
};

// Comments and best times

// One comment of a level as the server lists it. `content` is none when the commenter wrote
// none.
struct CommentInfo {
    int32_t cid = 0;
    int32_t uid = 0;
    std::string head;
    std::string name;
    std::string time;
    int32_t support = 0;
    bool is_support = false;
    bool is_complain = false;
    std::optional<std::string> content;
};

// One best time of a level: the player and the time in ms.
struct BestTimeInfo {
    int32_t uid = 0;
    std::string head;
    std::string name;
    int64_t time = 0;
};

// Which request a comment list answers.
enum class CommentListKind { Listed, Added, Deleted };

// The whole comment list of level `sid` arrived, in display order. `targetCid` (a listing
// only): the comment the list is to scroll to, 0 for none.
struct CommunityCommentsArrived {
    int32_t sid = 0;
    CommentListKind kind = CommentListKind::Listed;
    std::vector<CommentInfo> comments;
    int32_t targetCid = 0;
};

// A comment could not be added: the page keeps the text for the next try.
struct CommunityCommentAddFailed {
    int32_t sid = 0;
    int32_t at_cid = 0;
    std::string content;
};

// The server took a like (+1) or unlike (-1) of comment `cid`.
struct CommunityCommentSupportChanged {
    int32_t sid = 0;
    int32_t cid = 0;
    int32_t change = 0;
};

// The server took the report of comment `cid`.
struct CommunityCommentReported {
    int32_t sid = 0;
    int32_t cid = 0;
};

// The best times of the shown level arrived, best first.
struct CommunityRecordsArrived {
    int32_t sid = 0;
    std::vector<BestTimeInfo> records;
};

// Play

// The server took the start of community level `sid` (raised in the level scene): when the
// player comes back to the start scene, its detail opens again.
struct CommunityPlayStarted {
    int32_t sid = 0;
};

// The result of a finished community level (raised in the level scene): the run's time in ms
// as the server recorded it, or as it was sent when the server could not be told, with why
// (`failure`, empty when recorded). The result board shows it, with the failure as a message
// over it.
struct CommunityResultArrived {
    float time = 0.0f;
    std::string failure;
};

// The list of levels the player finished landed (NetworkController::GetFinishedList): covers
// that waited for it take their finished marks.
struct FinishedListArrived {};

// The list of finished levels could not be had (raised in any scene): the covers stop waiting
// for it, and the next one asks again.
struct FinishedListFailed {};

// Own levels

// The player's own levels arrived (raised in either scene): the published ones and the drafts,
// in reply order. The game scene's editor lists them in its read panel, else the community
// page's my-levels dialog shows them.
struct MyLevelsArrived {
    std::vector<MapInfo> published;
    std::vector<MapInfo> drafts;
};

// An own level was deleted (a draft) or withdrawn to the drafts (`isRecall`) in the start
// scene: the my-levels dialog asks for the list again and then says so.
struct MyLevelChanged {
    bool isRecall = false;
};

}  // namespace twofold
