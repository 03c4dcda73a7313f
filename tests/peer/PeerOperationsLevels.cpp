// Own levels, uploads, level lists, detail and play records of the peer.
#include <openssl/evp.h>

#include <algorithm>
#include <random>

#include "tests/peer/PeerOperations.h"

namespace twofold::test {

namespace {

using Json = PeerOperations::Json;
using State = Peer::State;
using Level = State::Level;
using Call = PeerOperations::Call;
using Ops = PeerOperations;

constexpr size_t RECOMMENDED_BIG = 2;
constexpr size_t RECOMMENDED_SMALL = 8;
constexpr size_t RANDOM_COUNT = 10;

// The caller's own level, or the error payload that refuses it.
Level* OwnLevel(State& state, const Call& call, Json& error) {
    // OwnLevel guards the operations that change a level: Save, Delete, Recall and Publish. Each
    // of them returns the filled-in error as its reply when the result is null, before it has
    // changed anything.
    Level* level = state.FindLevel(Ops::I32(call.body, "sid"));
    if (level == nullptr) {
        error = Ops::Fail(604, "no such level");
    } else if (level->authorId != call.player->uid) {
        error = Ops::Fail(608, "not your level");
        // Callers test only the pointer, so it must be cleared here; otherwise the refused level
        // would go on to be edited or deleted.
        level = nullptr;
    }
    return level;
}

// A published level everyone may see, or a draft its author may; else the error payload.
Level* VisibleLevel(State& state, const Call& call, Json& error) {
    Level* level = state.FindLevel(Ops::I32(call.body, "sid"));
    // Another player's draft gets the same 604 as a sid that does not exist, so the reply does not
    // reveal the draft. OwnLevel, by contrast, answers 608 for a level of someone else.
    if (level == nullptr || (!level->published && level->authorId != call.player->uid)) {
        error = Ops::Fail(604, "no such level");
        return nullptr;
    }
    return level;
}

// A published level whose author is the body's author_id.
Level* PlayedLevel(State& state, const Call& call, Json& error) {
    Level* level = VisibleLevel(state, call, error);
    if (level == nullptr) return nullptr;
    // VisibleLevel lets a draft through only for its author, so 617 can reach no one but the
    // author trying to play their own draft.
    if (!level->published) {
        error = Ops::Fail(617, "not published");
        return nullptr;
    }
    if (level->authorId != Ops::I32(call.body, "author_id")) {
        error = Ops::Fail(640, "author_id is not the level's author");
        return nullptr;
    }
    return level;
}

// The pointers lead into state.levels, so the result must be used before a level is erased. The
// loop has to bind by reference: with a copy, the pointers would outlive what they point to.
std::vector<const Level*> Published(const State& state) {
    std::vector<const Level*> out;
    for (const auto& [sid, level] : state.levels)
        if (level.published) out.push_back(&level);
    return out;
}

// Turns levels into list entries without changing their order; sorting, filtering and slicing are
// the caller's job. ListAll and ListRandom ask for the rewards, the other lists do not.
Json Elements(const State& state, const std::vector<const Level*>& levels, bool withRewards) {
    Json list = Json::array();
    for (const Level* level : levels)
        list.push_back(Ops::ListElement(state, *level, withRewards));
    return list;
}

// Create and Save share this. All four fields are assigned from the body each time, so a save
// replaces the whole content: a field the body leaves out does not keep its earlier value.
void WriteLevelFields(Level& level, const Json& body) {
    level.name = Ops::NullableText(body, "name");
    level.cover = Ops::NullableText(body, "cover");
    level.note = Ops::NullableText(body, "note");
    level.data = Ops::NullableText(body, "data");
}

Json Create(State& state, const Call& call) {
    // Checked before AddLevel, so a refused request leaves no empty level behind.
    if (Ops::Text(call.body, "name").empty()) return Ops::Fail(637, "a level needs a name");
    // The level is added with an empty name and then filled through the same function Save uses.
    // The dereference below relies on AddLevel having stored the level under the sid it returns.
    const int sid = state.AddLevel(call.player->uid, "", false);
    WriteLevelFields(*state.FindLevel(sid), call.body);
    return Json{{"sid", sid}};
}

Json Save(State& state, const Call& call) {
    Json error;
    Level* level = OwnLevel(state, call, error);
    if (level == nullptr) return error;
    // Ownership is settled first, so an empty name sent for someone else's level gives 608, not
    // 637.
    if (Ops::Text(call.body, "name").empty()) return Ops::Fail(637, "a level needs a name");
    WriteLevelFields(*level, call.body);
    // Only the four fields and this time change. The published flag, publish time, play count and
    // best times stay, so a published level can be edited in place and remains published.
    level->timeUpdate = state.TimeText();
    return Json{{"sid", level->sid}};
}

Json Delete(State& state, const Call& call) {
    Json error;
    Level* level = OwnLevel(state, call, error);
    if (level == nullptr) return error;
    // Copied out because the level is gone after the erase, and the comment filter needs the
    // number too.
    const int sid = level->sid;
    // Comments live in state.comments rather than in the level, so they have to be removed
    // separately or they would stay behind with a sid that has no level. Sids in the players' own
    // lists are not touched here; PublishedOf skips them when it meets them.
    std::erase_if(state.comments, [sid](const auto& e) { return e.second.sid == sid; });
    state.levels.erase(sid);
    return Json::object();
}

Json Recall(State& state, const Call& call) {
    Json error;
    Level* level = OwnLevel(state, call, error);
    if (level == nullptr) return error;
    if (!level->published) return Ops::Fail(617, "not published");
    // Only the flag and the update time change. Supporters, play count, best times and comments
    // are kept and show again if the level is published later; until then VisibleLevel hides it
    // from everyone but its author.
    level->published = false;
    level->timeUpdate = state.TimeText();
    return Json::object();
}

Json List(State& state, const Call& call) {
    Json published = Json::array();
    Json draft = Json::array();
    // One pass splits the caller's levels into two lists. Published entries carry the publish time
    // and the counters, drafts only their last update time.
    for (const auto& [sid, level] : state.levels) {
        if (level.authorId != call.player->uid) continue;
        Json e{{"sid", sid},
               {"name", level.name.value_or("")},
               {"cover", level.cover.value_or("")},
               {"data", level.data.value_or("")}};
        // Name, cover and data are sent as empty strings when unset, while an unset note leaves
        // its key out altogether.
        if (level.note) e["note"] = *level.note;
        if (level.published) {
            e["time_publish"] = level.timePublish;
            e["is_checked"] = level.isChecked;
            e["played"] = level.played;
            e["support"] = static_cast<int>(level.supporters.size());
            e["comment"] = Ops::CommentCount(state, sid);
            published.push_back(std::move(e));
        } else {
            e["time_update"] = level.timeUpdate;
            draft.push_back(std::move(e));
        }
    }
    return Json{{"published", std::move(published)}, {"draft", std::move(draft)}};
}

Json Publish(State& state, const Call& call) {
    Json error;
    Level* level = OwnLevel(state, call, error);
    if (level == nullptr) return error;
    if (level->published) return Ops::Fail(620, "already published");
    // The time is validated before the level is touched, so a refused publish leaves the draft as
    // it was.
    const int timeCost = Ops::I32(call.body, "time_cost");
    if (timeCost < 0) return Ops::Fail(640, "negative time_cost");
    level->published = true;
    level->timePublish = state.TimeText();
    // The author's own run becomes the level's first record. This assigns without comparing,
    // unlike Finish: if a recalled level with an author's time of 5000 is published again with
    // 9000, the record becomes 9000.
    level->bestTimes[call.player->uid] = timeCost;
    return Json::object();
}

std::string StoreFile(State& state, const Call& call, const std::string& prefix,
                      std::string bytes) {
    // Images and texts draw on one counter, so a number is not used twice: if nextFile is 7, an
    // image becomes img-7 and the next text txt-8. The same id is the key in state.files and the
    // end of the returned address, so both must be built from it.
    const std::string id = prefix + std::to_string(state.nextFile++);
    state.files[id] = std::move(bytes);
    return call.fileUrlPrefix + id;
}

Json UploadImg(State& state, const Call& call) {
    const std::string base64 = Ops::Text(call.body, "base64_str");
    // EVP_DecodeBlock writes three bytes for each four characters. The extra three leave room when
    // the length is not a multiple of four, since the division rounds down.
    std::string bytes(base64.size() / 4 * 3 + 3, '\0');
    // Empty input is turned into a failure by hand, because EVP_DecodeBlock would report 0 decoded
    // bytes, which the test for a negative result lets through.
    const int decoded = base64.empty()
                            ? -1
                            : EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                              reinterpret_cast<const unsigned char*>(base64.data()),
                                              static_cast<int>(base64.size()));
    if (decoded < 0) return Ops::Fail(640, "base64_str is not Base64");
    // EVP_DecodeBlock counts padding as decoded zero bytes, so they are cut off here. "TWE="
    // decodes to 3 bytes, has 1 padding character and is stored as the 2 bytes "Ma".
    const size_t padding = base64.ends_with("==") ? 2 : base64.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return Json{{"url", StoreFile(state, call, "img-", std::move(bytes))}};
}

Json UploadTxt(State& state, const Call& call) {
    std::string text = Ops::Text(call.body, "txt_str");
    // The text is stored as received, with no decoding, so being empty is the only reason to
    // refuse it.
    if (text.empty()) return Ops::Fail(640, "empty txt_str");
    return Json{{"url", StoreFile(state, call, "txt-", std::move(text))}};
}

Json ListAll(State& state, const Call& call) {
    const std::string order = Ops::Text(call.body, "order");
    const int start = Ops::I32(call.body, "start");
    const int end = Ops::I32(call.body, "end");
    if (order != "time_publish" && order != "played" && order != "support" && order != "reward")
        return Ops::Fail(640, "unknown order");
    // The slice is half open, from start up to but not including end. Equal values are allowed and
    // give an empty slice.
    if (start < 0 || end < start) return Ops::Fail(640, "bad slice");
    std::vector<const Level*> levels = Published(state);
    const auto key = [&](const Level* l) -> int64_t {
        if (order == "played") return l->played;
        if (order == "support") return static_cast<int64_t>(l->supporters.size());
        if (order == "reward") return l->rewardsTotal;
        return 0;  // by publish time: the newest (highest sid) first
    };
    // Higher keys come first and equal keys fall back to the higher sid. As sids are unique, the
    // order is fully determined, so successive slices fit together as long as the levels do not
    // change. With supporters 3, 5 and 5 for sids 1, 2 and 3, the order is 3, 2, 1.
    std::stable_sort(levels.begin(), levels.end(), [&](const Level* a, const Level* b) {
        if (key(a) != key(b)) return key(a) > key(b);
        return a->sid > b->sid;
    });
    const size_t count = levels.size();
    // A start past the end is an error, except for start 0, so that a world without levels answers
    // with an empty list. With 10 levels, a start of 8 and an end of 16 give the last two, while a
    // start of 10 gives 644.
    if (start > 0 && static_cast<size_t>(start) >= count) return Ops::Fail(644, "no more levels");
    const size_t first = std::min(count, static_cast<size_t>(start));
    const size_t last = std::min(count, static_cast<size_t>(end));
    const std::vector<const Level*> slice(levels.begin() + static_cast<std::ptrdiff_t>(first),
                                          levels.begin() + static_cast<std::ptrdiff_t>(last));
    return Json{{"order", order}, {"stages", Elements(state, slice, true)}};
}

Json Recommend(State& state, const Call&) {
    std::vector<const Level*> levels = Published(state);
    // Most supporters first. Ties go to the lower sid, the opposite of ListAll.
    std::stable_sort(levels.begin(), levels.end(), [](const Level* a, const Level* b) {
        if (a->supporters.size() != b->supporters.size())
            return a->supporters.size() > b->supporters.size();
        return a->sid < b->sid;
    });
    const size_t big = std::min(levels.size(), RECOMMENDED_BIG);
    // This is an end position, not a count: the small list runs from big up to here. With 5
    // levels, big is 2 and small is 5, giving lists of 2 and 3; with 12 levels the lists hold 2
    // and 8, and the last 2 are left out.
    const size_t small = std::min(levels.size(), big + RECOMMENDED_SMALL);
    return Json{{"big", Elements(state, {levels.begin(), levels.begin() + big}, false)},
                {"small", Elements(state, {levels.begin() + big, levels.begin() + small}, false)}};
}

// The published levels among `sids`, in that order.
std::vector<const Level*> PublishedOf(const State& state, const std::vector<int>& sids) {
    std::vector<const Level*> out;
    for (int sid : sids) {
        const auto it = state.levels.find(sid);
        // A player's lists may still hold sids of levels since deleted or recalled; those are
        // passed over without an error.
        if (it != state.levels.end() && it->second.published) out.push_back(&it->second);
    }
    return out;
}

// Most recently started first, because Start puts each level at the front of the history.
Json History(State& state, const Call& call) {
    return Json{{"stages", Elements(state, PublishedOf(state, call.player->history), false)}};
}

Json Followed(State& state, const Call& call) {
    std::vector<const Level*> levels;
    for (const Level* level : Published(state))
        if (call.player->followed.count(level->authorId) > 0) levels.push_back(level);
    // Published follows the order of state.levels; the list is sent the other way round.
    std::reverse(levels.begin(), levels.end());
    return Json{{"stages", Elements(state, levels, false)}};
}

Json Collection(State& state, const Call& call) {
    const std::vector<int> sids(call.player->collected.begin(), call.player->collected.end());
    return Json{{"stages", Elements(state, PublishedOf(state, sids), false)}};
}

Json ListRandom(State& state, const Call&) {
    std::vector<const Level*> levels = Published(state);
    // The generator is built anew from the stored seed on each call, and the seed is not advanced
    // here. The same seed and the same published levels therefore give the same list each time,
    // which keeps runs repeatable.
    std::mt19937 random(state.randomSeed);
    std::shuffle(levels.begin(), levels.end(), random);
    // The minimum matters: resizing a shorter vector to ten would append null pointers, which
    // Elements dereferences.
    levels.resize(std::min(levels.size(), RANDOM_COUNT));
    return Json{{"stages", Elements(state, levels, true)}};
}

Json Detail(State& state, const Call& call) {
    Json error;
    Level* level = VisibleLevel(state, call, error);
    if (level == nullptr) return error;
    const int uid = call.player->uid;
    // The account may be missing; the author's name and head are then sent as empty strings
    // instead of failing the request.
    const State::Account* author = state.FindAccount(level->authorId);
    Json d{{"sid", level->sid},
           {"name", level->name.value_or("")},
           {"time_publish", level->timePublish},
           {"cover", level->cover.value_or("")},
           {"author_name", author != nullptr ? author->nickname : ""},
           {"author_head", author != nullptr ? author->head : ""},
           {"author_id", level->authorId},
           {"data", level->data.value_or("")},
           {"support", static_cast<int>(level->supporters.size())},
           {"played", level->played},
           {"comment", Ops::CommentCount(state, level->sid)}};
    if (level->note) d["note"] = *level->note;
    const bool rewarded = std::find(level->rewardList.begin(), level->rewardList.end(), uid) !=
                          level->rewardList.end();
    d["is_collect"] = level->collectors.count(uid) > 0;
    d["is_reward"] = rewarded;
    d["is_support"] = level->supporters.count(uid) > 0;
    d["is_complain"] = level->complainers.count(uid) > 0;
    // Runs over everyone's records, not just the caller's: 5000, 4200 and 9000 give 4200. Without
    // a record, time_cost stays 0.
    int64_t best = 0;
    for (const auto& [who, ms] : level->bestTimes)
        if (best == 0 || ms < best) best = ms;
    d["time_cost"] = best;
    Json givers = Json::array();
    for (int giver : level->rewardList) {
        const State::Account* a = state.FindAccount(giver);
        // A giver without a head (or a nickname) is sent without that key.
        Json row{{"uid", giver}};
        if (a != nullptr && !a->head.empty()) row["head"] = a->head;
        if (a != nullptr && !a->nickname.empty()) row["nickname"] = a->nickname;
        givers.push_back(std::move(row));
    }
    d["reward_list"] = std::move(givers);
    if (level->mainTag) d["stage_tags"] = Ops::Tags(*level);
    return d;
}

Json Start(State& state, const Call& call) {
    Json error;
    Level* level = PlayedLevel(state, call, error);
    if (level == nullptr) return error;
    // Counts starts, not players: the same player starting twice adds two. It comes after
    // PlayedLevel's checks, so refused starts are not counted.
    ++level->played;
    std::vector<int>& history = call.player->history;
    // Removing the sid before inserting it keeps it in the history once, at the front: 4, 7, 9
    // becomes 7, 4, 9 when level 7 is started.
    std::erase(history, level->sid);
    history.insert(history.begin(), level->sid);
    return Json::object();
}

Json Finish(State& state, const Call& call) {
    Json error;
    Level* level = PlayedLevel(state, call, error);
    if (level == nullptr) return error;
    const int timeCost = Ops::I32(call.body, "time_cost");
    if (timeCost < 0) return Ops::Fail(640, "negative time_cost");
    const int uid = call.player->uid;
    const auto best = level->bestTimes.find(uid);
    // Only a first or faster time is stored, so a slower run leaves the record alone.
    if (best == level->bestTimes.end() || timeCost < best->second) level->bestTimes[uid] = timeCost;
    call.player->finished.insert(level->sid);
    // The reply echoes this run's time, not the record: with 4000 stored, a run of 5000 answers
    // 5000.
    return Json{{"time_cost", static_cast<int64_t>(timeCost)},
                {"finish_stage", static_cast<int>(call.player->finished.size())}};
}

Json ListRecords(State& state, const Call& call) {
    Json error;
    Level* level = VisibleLevel(state, call, error);
    if (level == nullptr) return error;
    std::vector<std::pair<int64_t, int>> times;
    // Time goes first in the pair so that the plain sort ranks by time and settles ties by the
    // lower uid. Times of 5000 for uid 7, 4200 for uid 9 and 5000 for uid 3 list as 9, 3, 7.
    for (const auto& [uid, ms] : level->bestTimes)
        times.emplace_back(ms, uid);
    std::sort(times.begin(), times.end());
    Json records = Json::array();
    for (const auto& [ms, uid] : times) {
        const State::Account* a = state.FindAccount(uid);
        records.push_back(Json{{"uid", uid},
                               {"head", a != nullptr ? a->head : ""},
                               {"name", a != nullptr ? a->nickname : ""},
                               {"time", ms}});
    }
    return Json{{"records", std::move(records)}};
}

}  // namespace

// The handlers are local to this file and can be reached only through this table, so a new
// operation needs a row here. The table is built on the first call and lives until the program
// ends, so the returned reference stays valid.
const PeerOperations::Table& PeerOperations::LevelOperations() {
    static const Table table = {
        {"mystage_create", &Create},       {"mystage_save", &Save},
        {"mystage_delete", &Delete},       {"mystage_recall", &Recall},
        {"mystage_list", &List},           {"mystage_publish", &Publish},
        {"common_uploadImg", &UploadImg},  {"common_uploadTxt", &UploadTxt},
        {"stage_listAll", &ListAll},       {"stage_recommend", &Recommend},
        {"stage_history", &History},       {"stage_followed", &Followed},
        {"stage_collection", &Collection}, {"stage_listRandom", &ListRandom},
        {"stage_detail", &Detail},         {"stage_start", &Start},
        {"stage_finish", &Finish},         {"stage_listRecords", &ListRecords},
    };
    return table;
}

}  // namespace twofold::test
