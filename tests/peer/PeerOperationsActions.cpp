// Actions on a community level (likes, collections, gifts, reports, tags) and its comments.
#include <algorithm>
#include <array>
#include <set>

#include "tests/peer/PeerOperations.h"

namespace twofold::test {

namespace {

using Json = PeerOperations::Json;
using State = Peer::State;
using Level = State::Level;
using Call = PeerOperations::Call;
using Ops = PeerOperations;

// Tags are compared exactly, including case: "BUG" is accepted and "bug" is not.
const std::set<std::string> MAIN_TAGS = {"puzzle", "action", "BUG", "default"};
const std::set<std::string> SUB_TAGS = {"jump", "laser",    "soul",  "simple",
                                        "hard", "patience", "speed", "box"};
// Gifts are numbered from 0, so the keys run from gift_0 to gift_6.
constexpr int GIFT_KINDS = 7;

// Finds the level named by the body's sid, or fills `error` and returns null; callers return that
// error at once. Another player's unpublished level answers 604 just like a missing one, while the
// author gets 617 for their own. With checkAuthor false the body's author_id is not read. Needs a
// logged-in player, as it reads call.player.
Level* ActedLevel(State& state, const Call& call, Json& error, bool checkAuthor = true) {
    Level* level = state.FindLevel(Ops::I32(call.body, "sid"));
    if (level == nullptr || (!level->published && level->authorId != call.player->uid)) {
        error = Ops::Fail(604, "no such level");
        return nullptr;
    }
    if (!level->published) {
        error = Ops::Fail(617, "not published");
        return nullptr;
    }
    if (checkAuthor && level->authorId != Ops::I32(call.body, "author_id")) {
        error = Ops::Fail(640, "author_id is not the level's author");
        return nullptr;
    }
    return level;
}

// Adds or removes the player in one of a level's sets; `code` when it is already so.
Json Toggle(State& state, const Call& call, std::set<int> Level::*members, bool add, int code,
            const char* message) {
    Json error;
    Level* level = ActedLevel(state, call, error);
    if (level == nullptr) return error;
    // `members` picks which set of the level is changed, so likes, collections and reports share
    // this one path.
    std::set<int>& set = level->*members;
    const int uid = call.player->uid;
    // Fails when the wanted state already holds. Adding a present player compares true with true,
    // removing an absent one false with false; both give `code` and leave the set alone.
    if ((set.count(uid) > 0) == add) return Ops::Fail(code, message);
    if (add) {
        set.insert(uid);
    } else {
        set.erase(uid);
    }
    return Json::object();
}

// The notice is sent only after Toggle has succeeded, so a repeated like does not notify again,
// and authors get none for liking their own level.
Json Support(State& state, const Call& call) {
    Json reply = Toggle(state, call, &Level::supporters, true, 629, "already liked");
    if (!reply.contains("errCode")) {
        // Toggle has just found this sid, so the lookup cannot give null here.
        const Level& level = *state.FindLevel(Ops::I32(call.body, "sid"));
        if (level.authorId != call.player->uid)
            Ops::Notify(state, level.authorId, {"support_stage", level.sid, level.authorId, 0});
    }
    return reply;
}
Json Unsupport(State& state, const Call& call) {
    return Toggle(state, call, &Level::supporters, false, 630, "not liked");
}
// A collection is recorded twice, in the level's collectors and in the player's collected set.
// Both change only when Toggle succeeds; Uncollect undoes both in the same way, which keeps the
// two sides in step.
Json Collect(State& state, const Call& call) {
    Json reply = Toggle(state, call, &Level::collectors, true, 627, "already collected");
    if (!reply.contains("errCode")) call.player->collected.insert(Ops::I32(call.body, "sid"));
    return reply;
}
Json Uncollect(State& state, const Call& call) {
    Json reply = Toggle(state, call, &Level::collectors, false, 628, "not collected");
    if (!reply.contains("errCode")) call.player->collected.erase(Ops::I32(call.body, "sid"));
    return reply;
}
Json Complain(State& state, const Call& call) {
    return Toggle(state, call, &Level::complainers, true, 631, "already reported");
}

// Books a gift of `count` gifts worth `coins` gift coins from the player to the level.
void Credit(State& state, Level& level, int giver, int64_t count, int64_t coins) {
    // rewardsTotal counts gifts and giftCoins their worth, so five gifts priced 10 add 5 and 50.
    level.rewardsTotal += count;
    level.giftCoins += coins;
    // Each giver is listed once, in the order of their first gift, however often they give.
    if (std::find(level.rewardList.begin(), level.rewardList.end(), giver) ==
        level.rewardList.end())
        level.rewardList.push_back(giver);
    if (State::Account* author = state.FindAccount(level.authorId)) {
        // The author receives the full worth in both gift coins and score, also for gifts that the
        // giver took from stock.
        author->sGold += coins;
        author->score += coins;
    }
    Ops::Notify(state, level.authorId, {"gift", level.sid, level.authorId, 0});
}

// Gifts come out of the giver's stock first and only the shortfall is paid in coins. With 2 in
// stock, 5 sent and a price of 10, the giver pays 30, the level is credited with 50 and the stock
// ends at 0. The first loop only works out sums, so a refused request takes neither coins nor
// stock.
Json Reward(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error);
    if (level == nullptr) return error;
    State::Account& giver = *call.player;
    const Json& gift = call.body.at("gift");
    std::array<int64_t, GIFT_KINDS> counts{};
    int64_t total = 0;
    int64_t worth = 0;
    int64_t coins = 0;
    for (int i = 0; i < GIFT_KINDS; ++i) {
        counts[i] = Ops::I32(gift, ("gift_" + std::to_string(i)).c_str());
        if (counts[i] < 0) return Ops::Fail(640, "a negative gift count");
        // A gift kind without an entry in state.gifts costs nothing, but still counts towards the
        // total.
        const int64_t price = i < static_cast<int>(state.gifts.size()) ? state.gifts[i].price : 0;
        const int64_t stock = giver.assets["gift_" + std::to_string(i)];
        total += counts[i];
        worth += counts[i] * price;
        // The max keeps a stock larger than the count from lowering the bill: 8 in stock and 5
        // sent costs 0, not minus 3 gifts.
        coins += std::max<int64_t>(0, counts[i] - stock) * price;
    }
    if (total == 0) return Ops::Fail(635, "no gift");
    if (giver.gold < coins) return Ops::Fail(609, "not enough coins");
    for (int i = 0; i < GIFT_KINDS; ++i) {
        int64_t& stock = giver.assets["gift_" + std::to_string(i)];
        // Taking the smaller of the two keeps the stock from going below zero; 8 in stock and 5
        // sent leaves 3.
        stock -= std::min(stock, counts[i]);
    }
    giver.gold -= coins;
    // rich grows by the worth of the gifts, not by the coins paid, so gifts from stock raise it
    // too.
    giver.rich += worth;
    Credit(state, *level, giver.uid, total, worth);
    return Json::object();
}

Json RewardFree(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error);
    if (level == nullptr) return error;
    // insert both tests and records the giver: its second member is false when the player was
    // already in the set. This allows one free gift per player and level.
    if (!level->freeGivers.insert(call.player->uid).second)
        return Ops::Fail(632, "free gift already sent");
    // A free gift is booked as one gift worth one coin; the giver's gold, stock and rich stay as
    // they are.
    Credit(state, *level, call.player->uid, 1, 1);
    return Json::object();
}

// Replaces the main tag and all sub tags together. Both are checked before either is stored, so an
// unknown tag leaves the old ones in place. author_id is not checked here.
Json SetTag(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error, false);
    if (level == nullptr) return error;
    const Json& tags = call.body.at("tags");
    const std::string main = Ops::Text(tags, "main");
    const std::vector<std::string> sub = Ops::TextArray(tags, "sub");
    if (MAIN_TAGS.count(main) == 0) return Ops::Fail(634, "unknown main tag");
    for (const std::string& tag : sub)
        if (SUB_TAGS.count(tag) == 0) return Ops::Fail(634, "unknown sub tag " + tag);
    level->mainTag = main;
    level->subTags = sub;
    return Json{{"tags", Ops::Tags(*level)}};
}

Json GetTag(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error, false);
    if (level == nullptr) return error;
    // mainTag is optional, and an unset one means that the level has no tags to show.
    if (!level->mainTag) return Ops::Fail(645, "no tags yet");
    return Json{{"tags", Ops::Tags(*level)}};
}

// The comment `cid` of the body's level, or the error payload.
State::Comment* FindComment(State& state, const Call& call, Json& error) {
    const auto it = state.comments.find(Ops::I32(call.body, "cid"));
    // The cid must also belong to the body's level: a cid that exists under another sid gives the
    // same 622.
    if (it == state.comments.end() || it->second.sid != Ops::I32(call.body, "sid")) {
        error = Ops::Fail(622, "no such comment");
        return nullptr;
    }
    return &it->second;
}

Json ListComment(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error, false);
    if (level == nullptr) return error;
    return Json{{"comments", Ops::CommentList(state, level->sid, call.player->uid)}};
}

Json AddComment(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error);
    if (level == nullptr) return error;
    const std::string content = Ops::Text(call.body, "content");
    if (content.empty()) return Ops::Fail(633, "empty comment");
    const int atCid = Ops::I32(call.body, "at_cid");
    const State::Comment* answered = nullptr;
    // An at_cid of 0 marks a comment that answers no other. Any other value must name a comment on
    // this same level.
    if (atCid != 0) {
        const auto it = state.comments.find(atCid);
        if (it == state.comments.end() || it->second.sid != level->sid)
            return Ops::Fail(622, "no such comment");
        answered = &it->second;
    }
    State::Comment c;
    c.cid = state.nextCid++;
    c.sid = level->sid;
    c.uid = call.player->uid;
    // The writer is the token's account, whatever head and name the body claims.
    c.head = call.player->head;
    c.name = call.player->nickname;
    c.content = content;
    c.time = state.TimeText();
    c.atCid = atCid;
    // The uid is copied because c is moved into the map before the reply is built.
    const int uid = c.uid;
    if (level->authorId != uid)
        Ops::Notify(state, level->authorId, {"reply_stage", level->sid, level->authorId, 0});
    // Writers get no notice about themselves. Someone who wrote both the level and the answered
    // comment gets two notices, reply_stage and reply_comment.
    if (answered != nullptr && answered->uid != uid)
        Ops::Notify(state, answered->uid, {"reply_comment", level->sid, level->authorId, c.cid});
    state.comments[c.cid] = std::move(c);
    // The reply is the level's whole comment list as the writer sees it, so it must be built after
    // the new comment is stored.
    return Json{{"comments", Ops::CommentList(state, level->sid, uid)}};
}

Json DeleteComment(State& state, const Call& call) {
    Json error;
    Level* level = ActedLevel(state, call, error);
    if (level == nullptr) return error;
    State::Comment* comment = FindComment(state, call, error);
    if (comment == nullptr) return error;
    const int uid = call.player->uid;
    // Two players may delete a comment: the one who wrote it and the author of the level it stands
    // under.
    if (comment->uid != uid && level->authorId != uid)
        return Ops::Fail(623, "neither the writer nor the level's author");
    state.comments.erase(comment->cid);
    return Json{{"comments", Ops::CommentList(state, level->sid, uid)}};
}

// Does for a comment's sets what Toggle does for a level's. The level is checked first, so
// comments on an unpublished level cannot be liked or reported, even by its author.
Json ToggleComment(State& state, const Call& call, std::set<int> State::Comment::*members, bool add,
                   int code, const char* message) {
    Json error;
    if (ActedLevel(state, call, error, false) == nullptr) return error;
    State::Comment* comment = FindComment(state, call, error);
    if (comment == nullptr) return error;
    std::set<int>& set = comment->*members;
    const int uid = call.player->uid;
    if ((set.count(uid) > 0) == add) return Ops::Fail(code, message);
    if (add) {
        set.insert(uid);
    } else {
        set.erase(uid);
    }
    return Json::object();
}

Json SupportComment(State& state, const Call& call) {
    Json reply =
        ToggleComment(state, call, &State::Comment::supporters, true, 624, "already liked");
    if (!reply.contains("errCode")) {
        // ToggleComment has just found this cid under a level that exists, so neither at nor the
        // level lookup below can fail.
        const State::Comment& c = state.comments.at(Ops::I32(call.body, "cid"));
        const int author = state.FindLevel(c.sid)->authorId;
        // The notice goes to the comment's writer, while its authorId names the level's author;
        // liking one's own comment sends none.
        if (c.uid != call.player->uid)
            Ops::Notify(state, c.uid, {"support_comment", c.sid, author, c.cid});
    }
    return reply;
}
Json UnsupportComment(State& state, const Call& call) {
    return ToggleComment(state, call, &State::Comment::supporters, false, 625, "not liked");
}
Json ComplainComment(State& state, const Call& call) {
    return ToggleComment(state, call, &State::Comment::complainers, true, 626, "already reported");
}

}  // namespace

// Pairs each reqType with its handler; the table is built once, on the first call. Helpers such as
// ActedLevel, Toggle and Credit are not operations and so have no entry.
const PeerOperations::Table& PeerOperations::ActionOperations() {
    static const Table table = {
        {"stage_actionSupport", &Support},
        {"stage_actionUnsupport", &Unsupport},
        {"stage_actionCollect", &Collect},
        {"stage_actionUncollect", &Uncollect},
        {"stage_actionComplain", &Complain},
        {"stage_actionReward", &Reward},
        {"stage_actionRewardFree", &RewardFree},
        {"stage_setTag", &SetTag},
        {"stage_getTag", &GetTag},
        {"stage_listComment", &ListComment},
        {"stage_addComment", &AddComment},
        {"stage_deleteComment", &DeleteComment},
        {"stage_supportComment", &SupportComment},
        {"stage_unsupportComment", &UnsupportComment},
        {"stage_complainComment", &ComplainComment},
    };
    return table;
}

}  // namespace twofold::test
