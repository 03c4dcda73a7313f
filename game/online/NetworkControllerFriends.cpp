// The followed players, the friends and their news. Replies go to the community page through
// CommunitySocialEvents, only while the start scene's root is there; their failures change
// nothing, so the dialog keeps the rows of the earlier replies.
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_Common.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// The one news type whose content is read; Common_FriendUpdates_Success strips the content of the
// others before the shape check.
constexpr const char* PUBLISH_STAGE = "publish_stage";

// One row of either list. The three keys are required, so ReadPlayers can read them without tests
// of its own.
constexpr ReplyKey PLAYER[] = {
    R::Required("uid", K::Integer),
    R::Required("head", K::Text, C::Address),
    R::Required("nickname", K::Text, C::Name),
};
constexpr ReplyKey FRIEND_LIST_REPLY[] = {R::ArrayOf("followed", PLAYER),
                                          R::ArrayOf("followedEach", PLAYER)};

constexpr ReplyKey PUBLISHED[] = {
    R::Required("who", K::Text, C::Name),
    R::Required("where", K::Text, C::Name),
};
// The content is marked as not required, because updates of other types reach this check with
// theirs taken out.
constexpr ReplyKey UPDATE[] = {
    R::Required("uid", K::Integer),
    R::Required("type", K::String, C::Name),
    R::ObjectOf("content", PUBLISHED, false),
};
constexpr ReplyKey UPDATES_REPLY[] = {R::ArrayOf("followed", UPDATE)};

// Call it only on an array that Accept has passed. Order and duplicates stay as the server sent
// them, and an empty array gives an empty list.
std::vector<FriendPlayer> ReadPlayers(const Json& players) {
    std::vector<FriendPlayer> read;
    for (const Json& p : players)
        read.push_back({R::Int(p, "uid"), R::Text(p, "head"), R::Text(p, "nickname")});
    return read;
}

}  // namespace

void NetworkController::Common_FollowedAndFriendsList() {
    Request_Common_FollowedAndFriendsList request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_FriendUpdates() {
    Request_Common_FriendUpdates request;
    Send(request, ModuleType_Common, "", nullptr, false);
}

void NetworkController::Common_FollowedAndFriendsList_Success(const engine::Json& payload) {
    LogReply("Common_FollowedAndFriendsList_Success", "common_followedAndFriendsList", payload);
    // This test comes before the shape check, so without the root a malformed reply is logged and
    // left there, without reaching DropReply.
    if (!UIRootMain::GetInstance()) return;
    if (!R::Accept("common_followedAndFriendsList", payload, FRIEND_LIST_REPLY))
        return DropReply([] {});
    EventHub::Raise(FriendListArrived{ReadPlayers(payload.at("followed")),
                                      ReadPlayers(payload.at("followedEach"))});
}

void NetworkController::Common_FriendUpdates_Success(const engine::Json& payload) {
    LogReply("Common_FriendUpdates_Success", "common_friendUpdates", payload);
    if (!UIRootMain::GetInstance()) return;
    // Only a published level's news is shown: what other types carry is not read.
    Json checked = payload;
    // The payload is still unchecked here, hence the tests for object, key and array. A reply of
    // another shape passes through unchanged and is judged by Accept below.
    if (Json* updates =
            checked.is_object() && checked.contains("followed") ? &checked["followed"] : nullptr;
        updates && updates->is_array()) {
        // Accept would hold any content against PUBLISHED, so news of another type with other
        // fields could cost the whole reply. An update without a type compares as null, differs
        // from publish_stage and loses its content too.
        for (Json& update : *updates)
            if (update.is_object() && update.value("type", Json()) != PUBLISH_STAGE)
                update.erase("content");
    }
    // The stripped copy is checked and read from here on, not the payload.
    if (!R::Accept("common_friendUpdates", checked, UPDATES_REPLY)) return DropReply([] {});
    std::vector<FriendUpdate> updates;
    for (const Json& u : checked.at("followed")) {
        FriendUpdate update{R::Int(u, "uid"), R::Text(u, "type"), {}, {}};
        // Without content, who and where stay empty and the update is still passed on with its uid
        // and type.
        if (const Json* content = R::Find(u, "content")) {
            update.who = R::Text(*content, "who");
            update.where = R::Text(*content, "where");
        }
        updates.push_back(std::move(update));
    }
    EventHub::Raise(FriendUpdatesArrived{std::move(updates)});
}

}  // namespace twofold
