/*
 * Maps a request name to the function that answers it, and holds the helpers that turn a request
 * body into plain values and the peer's State into JSON answers. The body readers throw on a
 * missing key, so a malformed request ends in an exception rather than a default. The answer
 * builders take State as const and compute their counts on each call, so no stored total has to be
 * kept in step. Only Notify changes State.
 */
#include "tests/peer/PeerOperations.h"

#include <algorithm>
#include <map>

#include "tests/peer/PeerEnvelope.h"

namespace twofold::test {

// The four tables are merged once, on the first call, and later calls only search the result.
// emplace keeps the entry already there, so if two tables share a name the earlier one in the list
// wins. An unknown name gives null, which the caller has to check.
PeerOperations::Handler PeerOperations::Find(const std::string& reqType) {
    static const std::map<std::string, Handler> handlers = [] {
        std::map<std::string, Handler> all;
        for (const Table* table :
             {&AccountOperations(), &LevelOperations(), &ActionOperations(), &CommonOperations()})
            for (const auto& [name, handler] : *table)
                all.emplace(name, handler);
        return all;
    }();
    const auto it = handlers.find(reqType);
    return it == handlers.end() ? nullptr : it->second;
}

// False for an unknown name too, so false alone doesn't mean that the operation exists.
// login_clientVersion is excepted by name even if its envelope entry has a token.
bool PeerOperations::NeedsPlayer(const std::string& reqType) {
    const PeerEnvelope::Operation* op = PeerEnvelope::Find(reqType);
    return op != nullptr && op->hasToken && reqType != "login_clientVersion";
}

PeerOperations::Json PeerOperations::Fail(int code, const std::string& message) {
    return Json{{"errCode", code}, {"error_msg", message}};
}

int32_t PeerOperations::I32(const Json& body, const char* key) {
    return body.at(key).get<int32_t>();
}

int64_t PeerOperations::I64(const Json& body, const char* key) {
    return body.at(key).get<int64_t>();
}

// A null or other non-string value reads as "", but the key itself must be present.
std::string PeerOperations::Text(const Json& body, const char* key) {
    const Json& v = body.at(key);
    return v.is_string() ? v.get<std::string>() : std::string();
}

// Keeps null apart from "", which Text merges.
std::optional<std::string> PeerOperations::NullableText(const Json& body, const char* key) {
    const Json& v = body.at(key);
    if (!v.is_string()) return std::nullopt;
    return v.get<std::string>();
}

// Null or any other non-array gives an empty list, while a non-string element inside an array
// throws.
std::vector<std::string> PeerOperations::TextArray(const Json& body, const char* key) {
    std::vector<std::string> out;
    const Json& v = body.at(key);
    if (v.is_array())
        for (const Json& e : v)
            out.push_back(e.get<std::string>());
    return out;
}

// Walks all levels and skips drafts: an author with three published levels and one draft gets 2 +
// 1 = 3.
int PeerOperations::PublishedCount(const State& state, int uid) {
    return static_cast<int>(std::count_if(state.levels.begin(), state.levels.end(), [&](auto& e) {
        return e.second.authorId == uid && e.second.published;
    }));
}

PeerOperations::Json PeerOperations::LoginAnswer(const State& state, const State::Account& a,
                                                 const std::string& token) {
    return Json{{"token", token},
                {"uid", a.uid},
                {"nickname", a.nickname},
                {"fans", a.fans},
                {"gender", a.gender},
                {"country", a.country},
                {"head", a.head},
                {"played_stage", static_cast<int>(a.history.size())},
                {"published_stage", PublishedCount(state, a.uid)},
                {"followed_count", static_cast<int>(a.followed.size())},
                {"progress", a.progress.empty() ? std::string("unknown") : a.progress}};
}

PeerOperations::Json PeerOperations::ListElement(const State& state, const State::Level& level,
                                                 bool withRewards) {
    // The author may have no account in State; the name and head are then sent as "", while
    // author_id still carries the uid.
    const State::Account* author = state.FindAccount(level.authorId);
    Json e{{"sid", level.sid},
           {"name", level.name.value_or("")},
           {"cover", level.cover.value_or("")},
           {"author_name", author != nullptr ? author->nickname : ""},
           {"author_head", author != nullptr ? author->head : ""},
           {"author_id", level.authorId},
           {"time_publish", level.timePublish},
           {"support", static_cast<int>(level.supporters.size())},
           {"played", level.played},
           {"comment", CommentCount(state, level.sid)}};
    // Without rewards the key is absent, not 0.
    if (withRewards) e["rewards_total"] = level.rewardsTotal;
    return e;
}

int PeerOperations::CommentCount(const State& state, int sid) {
    return static_cast<int>(std::count_if(state.comments.begin(), state.comments.end(),
                                          [&](auto& e) { return e.second.sid == sid; }));
}

PeerOperations::Json PeerOperations::CommentList(const State& state, int sid, int viewerUid) {
    // Starting from an explicit array makes a level without comments answer [] instead of null.
    Json list = Json::array();
    for (const auto& [cid, c] : state.comments) {
        if (c.sid != sid) continue;
        Json e{{"cid", c.cid}, {"uid", c.uid}, {"head", c.head}, {"name", c.name}};
        // A comment with nothing written has no "content" key at all.
        if (c.content) e["content"] = *c.content;
        e["time"] = c.time;
        e["support"] = static_cast<int>(c.supporters.size());
        // These two flags depend on viewerUid, so a list built for one player can't be reused for
        // another.
        e["is_support"] = c.supporters.count(viewerUid) > 0;
        e["is_complain"] = c.complainers.count(viewerUid) > 0;
        list.push_back(std::move(e));
    }
    return list;
}

PeerOperations::Json PeerOperations::Tags(const State::Level& level) {
    Json sub = Json::array();
    for (const std::string& tag : level.subTags)
        sub.push_back(tag);
    return Json{{"main", level.mainTag.value_or("default")}, {"sub", std::move(sub)}};
}

// Checking the account first also keeps notices[uid] from creating an entry for a uid without one;
// such a notice is dropped silently.
void PeerOperations::Notify(State& state, int uid, State::Notice notice) {
    if (state.FindAccount(uid) != nullptr) state.notices[uid].push_back(std::move(notice));
}

}  // namespace twofold::test
