// The player rank boards: the rich and score boards. Replies reach the community page through
// CommunitySocialEvents in the start scene only; each then closes the LOAD_RANK panel, and a
// failure fails it with its close button.
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_CommonShop.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// The player sits in a nested object, apart from the ranked value, so ReadRank steps into "key"
// for these three and stays on the entry for the value.
constexpr ReplyKey RANK_KEY[] = {
    R::Required("uid", K::Integer),
    R::Required("nickname", K::Text, C::Name),
    R::Required("head", K::Text, C::Address),
};
// The ranked value is read as text and passed on as it came; nothing here sorts by it or
// calculates with it.
constexpr ReplyKey SCORE_ENTRY[] = {R::ObjectOf("key", RANK_KEY),
                                    R::Required("score", K::Text, C::Name)};
constexpr ReplyKey RICH_ENTRY[] = {R::ObjectOf("key", RANK_KEY),
                                   R::Required("rich", K::Text, C::Name)};
constexpr ReplyKey SCORE_REPLY[] = {R::ArrayOf("rank", SCORE_ENTRY)};
constexpr ReplyKey RICH_REPLY[] = {R::ArrayOf("rank", RICH_ENTRY)};

// valueKey has to be the one the accepted table requires: "score" after SCORE_REPLY, "rich" after
// RICH_REPLY. Rows keep the server's order, so a player's place on the board is the position in
// the vector.
std::vector<PlayerRankEntry> ReadRank(const Json& rank, const char* valueKey) {
    std::vector<PlayerRankEntry> read;
    for (const Json& entry : rank) {
        const Json& key = entry.at("key");
        // Filled by position, so the order must follow the fields of PlayerRankEntry. The last
        // three are all texts: swapping two of them would still compile.
        read.push_back({R::Int(key, "uid"), R::Text(key, "nickname"), R::Text(key, "head"),
                        R::Text(entry, valueKey)});
    }
    return read;
}

std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// Tests the scene itself because the Fail handlers do not; they can run after the player has left
// the start scene.
void FailRankPanel(const std::string& text) {
    if (!UIRootMain::GetInstance()) return;
    if (CommonLoading* panel = NetworkController::StartPagePanel())
        panel->LoadingFail(CommonLoadType::LOAD_RANK, text, true, false);
}

// Needs no scene test of its own: both callers have already returned when the main root is
// missing.
void CloseRankPanel() {
    if (CommonLoading* panel = NetworkController::StartPagePanel())
        panel->FinishAllTask(CommonLoadType::LOAD_RANK, "", true);
}

}  // namespace

// No callback is passed; the board's answer reaches the page through the record its Success
// handler raises.
void NetworkController::Common_GetRankScore() {
    Request_Common_GetRankScore request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_GetRankRich() {
    Request_Common_GetRankRich request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_GetRankScore_Success(const engine::Json& payload) {
    LogReply("Common_GetRankScore_Success", "common_getRankScore", payload);
    // A reply that lands outside the start scene is logged and then left, before the check, so it
    // does not count as a failure.
    if (!UIRootMain::GetInstance()) return;
    if (!R::Accept("common_getRankScore", payload, SCORE_REPLY))
        return DropReply([this] { Common_GetRankScore_Fail(); });
    // The rows are copied out of the payload before the record is raised, and the panel is closed
    // last.
    EventHub::Raise(
        PlayerRankArrived{PlayerRankBoard::Score, ReadRank(payload.at("rank"), "score")});
    CloseRankPanel();
}

void NetworkController::Common_GetRankScore_Fail() {
    engine::Log::Info("Common_GetRankScore_Fail");
    FailRankPanel(Localised("Failed to load points ranking list", "加载积分排行失败"));
}

void NetworkController::Common_GetRankRich_Success(const engine::Json& payload) {
    LogReply("Common_GetRankRich_Success", "common_getRankRich", payload);
    if (!UIRootMain::GetInstance()) return;
    if (!R::Accept("common_getRankRich", payload, RICH_REPLY))
        return DropReply([this] { Common_GetRankRich_Fail(); });
    // The board value tells listeners which list this is, as both boards use the same record and
    // end the same LOAD_RANK task.
    EventHub::Raise(PlayerRankArrived{PlayerRankBoard::Rich, ReadRank(payload.at("rank"), "rich")});
    CloseRankPanel();
}

// Serves failed requests and refused replies alike. The log line is written in any scene, the
// panel text in the start scene only.
void NetworkController::Common_GetRankRich_Fail() {
    engine::Log::Info("Common_GetRankRich_Fail");
    FailRankPanel(Localised("Failed to load active ranking list", "加载活跃排行失败"));
}

}  // namespace twofold
