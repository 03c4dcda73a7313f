// Profiles and social, notices and mail, the shop, ranks, time and progress of the peer.
#include <algorithm>
#include <cctype>

#include "tests/peer/PeerOperations.h"

namespace twofold::test {

namespace {

using Json = PeerOperations::Json;
using State = Peer::State;
using Account = State::Account;
using Call = PeerOperations::Call;
using Ops = PeerOperations;

constexpr int GIFT_KINDS = 7;
constexpr size_t RANK_SIZE = 100;
// These names are both the types that notices carry and the keys of the Notifies reply. A notice
// of a type not listed here would never reach the client.
const char* const NOTICE_LISTS[] = {"gift", "reply_stage", "reply_comment", "support_stage",
                                    "support_comment"};
const char* const PROPS[] = {"checkpoint", "tip", "note", "video_tip"};

std::string Lower(std::string text) {
    for (char& c : text)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

// The nickname is checked before anything is stored, so a refused request leaves the whole profile
// unchanged.
Json ModifyUser(State& state, const Call& call) {
    const std::string nickname = Ops::Text(call.body, "nickname");
    if (nickname.empty()) return Ops::Fail(638, "empty nickname");
    for (const std::string& word : state.bannedWords)
        if (Lower(nickname).find(Lower(word)) != std::string::npos)
            return Ops::Fail(602, "the nickname holds a banned word");
    Account& a = *call.player;
    a.nickname = nickname;
    a.gender = Ops::I32(call.body, "gender");
    a.country = Ops::Text(call.body, "country");
    a.head = Ops::Text(call.body, "head");
    return Json{{"nickname", a.nickname}, {"gender", a.gender}, {"country", a.country}};
}

// Shows another player's profile with their published levels. is_follow is seen from the caller's
// side: whether the caller follows this uid.
Json GetPlayerInfo(State& state, const Call& call) {
    const int uid = Ops::I32(call.body, "uid");
    const Account* a = state.FindAccount(uid);
    if (a == nullptr) return Ops::Fail(605, "no player " + std::to_string(uid));
    Json stages = Json::array();
    for (const auto& [sid, level] : state.levels) {
        // Unpublished levels stay hidden, even when players ask for their own uid.
        if (level.authorId != uid || !level.published) continue;
        Json e{{"sid", sid}, {"name", level.name.value_or("")}};
        // An unset note leaves its key out, whereas an unset name, cover or data is sent as empty
        // text.
        if (level.note) e["note"] = *level.note;
        e["cover"] = level.cover.value_or("");
        e["data"] = level.data.value_or("");
        e["played"] = level.played;
        e["comment"] = Ops::CommentCount(state, sid);
        e["support"] = static_cast<int>(level.supporters.size());
        e["time_publish"] = level.timePublish;
        stages.push_back(std::move(e));
    }
    return Json{{"head", a->head},
                {"nickname", a->nickname},
                {"uid", a->uid},
                {"fans", a->fans},
                {"country", a->country},
                {"gender", a->gender},
                {"is_follow", call.player->followed.count(uid) > 0},
                {"stages", std::move(stages)}};
}

Json GetMyInfo(State& state, const Call& call) {
    const Account& a = *call.player;
    Json assets = Json::object();
    // Looks the key up with find, because the account is const here and operator[] would add a
    // zero entry to the assets.
    const auto count = [&](const std::string& key) {
        const auto it = a.assets.find(key);
        return it == a.assets.end() ? int64_t{0} : it->second;
    };
    // Gifts and props are listed even at 0, while themes and avatars appear only when the player
    // has them. Assets of tip 3 and theme_2 1 give tip 3, theme_2 1 and 0 for each other gift and
    // prop.
    for (int i = 0; i < GIFT_KINDS; ++i)
        assets["gift_" + std::to_string(i)] = count("gift_" + std::to_string(i));
    for (const char* prop : PROPS)
        assets[prop] = count(prop);
    for (const auto& [key, value] : a.assets)
        if (key.starts_with("theme_") || key.starts_with("avatar_")) assets[key] = value;
    return Json{{"assets", std::move(assets)},
                {"gold", a.gold},
                {"s_gold", a.sGold},
                {"score", a.score},
                {"rich", a.rich},
                {"played_stage", static_cast<int>(a.history.size())},
                {"followed_count", static_cast<int>(a.followed.size())},
                {"fans", a.fans},
                {"published_stage", Ops::PublishedCount(state, a.uid)}};
}

// Both directions share this code. The other player's fans counter must change together with the
// caller's followed set, and the checks for a repeated follow or unfollow keep it from being
// counted twice.
Json Follow(State& state, const Call& call, bool follow) {
    const int uid = Ops::I32(call.body, "uid");
    Account& me = *call.player;
    // Only following oneself is refused with 618; unfollowing oneself ends in 621, as one's own
    // uid cannot have entered the set here.
    if (follow && uid == me.uid) return Ops::Fail(618, "cannot follow oneself");
    Account* other = state.FindAccount(uid);
    if (other == nullptr) return Ops::Fail(605, "no player " + std::to_string(uid));
    const bool following = me.followed.count(uid) > 0;
    if (follow && following) return Ops::Fail(619, "already following");
    if (!follow && !following) return Ops::Fail(621, "not following");
    if (follow) {
        me.followed.insert(uid);
        ++other->fans;
    } else {
        me.followed.erase(uid);
        --other->fans;
    }
    return Json{{"followed_count", static_cast<int>(me.followed.size())},
                {"followed_user_fans", other->fans}};
}
Json FollowPlayer(State& state, const Call& call) {
    return Follow(state, call, true);
}
Json UnfollowPlayer(State& state, const Call& call) {
    return Follow(state, call, false);
}

Json TimeNow(State& state, const Call&) {
    return Json{{"time", state.TimeText()}};
}

Json FinishedSidList(State&, const Call& call) {
    Json list = Json::array();
    for (int sid : call.player->finished)
        list.push_back(sid);
    return Json{{"sid_list", std::move(list)}};
}

Json UpLoadFBFriendsList(State&, const Call& call) {
    call.player->fbFriends = Ops::TextArray(call.body, "friends_list");
    return Json::object();
}

// Builds two lists: everyone the player follows, and those among them who follow back. A followed
// uid without an account is skipped.
Json FollowedAndFriendsList(State& state, const Call& call) {
    Json followed = Json::array();
    Json each = Json::array();
    for (int uid : call.player->followed) {
        const Account* a = state.FindAccount(uid);
        if (a == nullptr) continue;
        Json e{{"uid", uid}, {"head", a->head}, {"nickname", a->nickname}};
        // The copy for the second list must be made before the next line moves e away.
        if (a->followed.count(call.player->uid) > 0) each.push_back(e);
        followed.push_back(std::move(e));
    }
    return Json{{"followed", std::move(followed)}, {"followedEach", std::move(each)}};
}

Json FriendUpdates(State& state, const Call& call) {
    Json news = Json::array();
    // Walks the levels backwards, so those with the highest sid come first. One entry is made for
    // each published level of a followed author.
    for (auto it = state.levels.rbegin(); it != state.levels.rend(); ++it) {
        const State::Level& level = it->second;
        if (!level.published || call.player->followed.count(level.authorId) == 0) continue;
        const Account* author = state.FindAccount(level.authorId);
        news.push_back(Json{{"uid", level.authorId},
                            {"type", "publish_stage"},
                            {"content", Json{{"who", author != nullptr ? author->nickname : ""},
                                             {"where", level.name.value_or("")}}}});
    }
    return Json{{"followed", std::move(news)}};
}

// Reading the notices does not remove them; the client clears them with GotNotifies. Counts come
// from the level as it is now, not as it was when the notice arose, and a level that no longer
// exists gives an empty name and 0.
Json Notifies(State& state, const Call& call) {
    Json lists = Json::object();
    // Every list is created up front, so a player without notices receives five empty arrays
    // rather than missing keys.
    for (const char* name : NOTICE_LISTS)
        lists[name] = Json::array();
    for (const State::Notice& n : state.notices[call.player->uid]) {
        const State::Level* level = state.FindLevel(n.sid);
        Json e{{"sid", n.sid},
               {"stage_name", level != nullptr ? level->name.value_or("") : ""},
               {"author_id", n.authorId}};
        if (n.type == "gift") e["s_gold"] = level != nullptr ? level->giftCoins : 0;
        if (n.type == "support_stage")
            e["supportTotal"] = level != nullptr ? static_cast<int>(level->supporters.size()) : 0;
        if (n.type == "reply_comment" || n.type == "support_comment") e["cid"] = n.cid;
        // Without the contains test, a notice of an unlisted type would add a key of its own to
        // the reply.
        if (lists.contains(n.type)) lists[n.type].push_back(std::move(e));
    }
    return lists;
}

Json GotNotifies(State& state, const Call& call) {
    const std::string type = Ops::Text(call.body, "type");
    if (std::none_of(std::begin(NOTICE_LISTS), std::end(NOTICE_LISTS),
                     [&](const char* name) { return type == name; }))
        return Ops::Fail(640, "unknown notice list");
    const int sid = Ops::I32(call.body, "sid");
    // Removes all the player's notices of this type for this level at once: three likes of one
    // level go with a single call. Finding none is no error. The cid plays no part, so replies to
    // different comments on the level go together.
    std::erase_if(state.notices[call.player->uid],
                  [&](const State::Notice& n) { return n.type == type && n.sid == sid; });
    return Json::object();
}

Json GetNotice(State& state, const Call&) {
    // With no start notice set, the reply is an empty object, not an error.
    if (!state.gameStartNotice) return Json::object();
    const State::GameStartNotice& n = *state.gameStartNotice;
    return Json{{"title", n.title}, {"content", n.content}, {"from", n.from}};
}

Json Mails(State& state, const Call& call) {
    Json list = Json::array();
    for (const State::Mail& m : state.mails[call.player->uid]) {
        Json e{{"ts_create", m.tsCreate}, {"title", m.title},    {"content", m.content},
               {"is_read", m.isRead},     {"is_star", m.isStar}, {"is_got", m.isGot}};
        // The attach key is left out for a mail without attachments; is_got is sent either way.
        if (!m.attach.empty()) {
            Json attach = Json::object();
            for (const auto& [gift, count] : m.attach)
                attach[gift] = count;
            e["attach"] = std::move(attach);
        }
        list.push_back(std::move(e));
    }
    return Json{{"mails", std::move(list)}};
}

// A mail is identified by its creation time within the player's own mails. Should two share a
// time, the first is found. The pointer leads into the stored list, so changes made through it
// last.
State::Mail* FindMail(State& state, const Call& call, int64_t ts) {
    for (State::Mail& m : state.mails[call.player->uid])
        if (m.tsCreate == ts) return &m;
    return nullptr;
}

// Adds the attachments to what the player owns and marks the mail as collected and read. It does
// not look at isGot itself, so callers must test it first or the gifts would be added twice.
void Collect(Account& player, State::Mail& mail) {
    for (const auto& [gift, count] : mail.attach)
        player.assets[gift] += count;
    mail.isGot = true;
    mail.isRead = true;
}

Json MailRead(State& state, const Call& call) {
    State::Mail* m = FindMail(state, call, Ops::I64(call.body, "ts_create"));
    if (m == nullptr) return Ops::Fail(614, "no such mail");
    m->isRead = true;
    return Json::object();
}

Json MailStar(State& state, const Call& call) {
    State::Mail* m = FindMail(state, call, Ops::I64(call.body, "ts_create"));
    if (m == nullptr) return Ops::Fail(614, "no such mail");
    m->isStar = call.body.at("is_star").get<bool>();
    return Json::object();
}

Json MailGetAttach(State& state, const Call& call) {
    State::Mail* m = FindMail(state, call, Ops::I64(call.body, "ts_create"));
    if (m == nullptr) return Ops::Fail(614, "no such mail");
    // A mail without attachments and one already collected give the same 616.
    if (m->attach.empty() || m->isGot) return Ops::Fail(616, "nothing to collect");
    Collect(*call.player, *m);
    return Json::object();
}

// Works in two passes: first all the mails are looked up, then their attachments are booked. One
// unknown time therefore fails the request before anything has been collected.
Json MailGetAll(State& state, const Call& call) {
    std::vector<State::Mail*> mails;
    const Json& list = call.body.at("ts_create_list");
    // A value that is not an array, such as null, counts as an empty list and the request succeeds
    // without doing anything.
    if (list.is_array()) {
        for (const Json& ts : list) {
            State::Mail* m = FindMail(state, call, ts.get<int64_t>());
            if (m == nullptr) return Ops::Fail(614, "no such mail");
            mails.push_back(m);
        }
    }
    for (State::Mail* m : mails)
        if (!m->attach.empty() && !m->isGot) Collect(*call.player, *m);
    return Json::object();
}

// The entry whose id is `prefix` followed by its number, or null.
const State::ShopEntry* FindEntry(const std::vector<State::ShopEntry>& entries,
                                  const std::string& id, const std::string& prefix) {
    if (!id.starts_with(prefix)) return nullptr;
    // Builds the id of each entry and compares whole texts instead of parsing the number. Entry 7
    // matches "theme_7", but neither "theme_07" nor "theme_7x".
    for (const State::ShopEntry& e : entries)
        if (prefix + std::to_string(e.id) == id) return &e;
    return nullptr;
}

Json BuyAvatar(State& state, const Call& call) {
    const std::string id = Ops::Text(call.body, "id");
    const State::ShopEntry* entry = FindEntry(state.avatars, id, "avatar_");
    if (entry == nullptr) return Ops::Fail(610, "no such skin");
    Account& a = *call.player;
    // Owning a skin or theme means that its key is present in assets, whatever its value. Code
    // that touches such a key with operator[] would make it count as owned.
    if (a.assets.count(id) > 0) return Ops::Fail(611, "already owned");
    if (a.gold < entry->price) return Ops::Fail(609, "not enough coins");
    a.gold -= entry->price;
    a.assets[id] = 1;
    return Json::object();
}

Json BuyTheme(State& state, const Call& call) {
    const std::string id = Ops::Text(call.body, "id");
    const bool withGiftCoins = call.body.at("is_sGold").get<bool>();
    const State::ShopEntry* entry = FindEntry(state.themes, id, "theme_");
    if (entry == nullptr) return Ops::Fail(610, "no such theme");
    Account& a = *call.player;
    if (a.assets.count(id) > 0) return Ops::Fail(612, "already owned");
    // A reference to the balance that pays, so the check and the deduction below serve both
    // currencies. With a price of 100, a priceS of 30 and 50 gift coins, paying in gift coins
    // leaves 20 and does not touch gold.
    int64_t& purse = withGiftCoins ? a.sGold : a.gold;
    const int64_t price = withGiftCoins ? entry->priceS : entry->price;
    if (purse < price) return Ops::Fail(609, "not enough coins");
    purse -= price;
    a.assets[id] = 1;
    return Json{{"is_sGold", withGiftCoins}};
}

// Packages are found by name and, unlike skins and themes, can be bought again and again.
Json BuyItem(State& state, const Call& call) {
    const std::string id = Ops::Text(call.body, "id");
    const auto package = std::find_if(state.itemPackages.begin(), state.itemPackages.end(),
                                      [&](const State::ItemPackage& p) { return p.name == id; });
    if (package == state.itemPackages.end()) return Ops::Fail(610, "no such package");
    Account& a = *call.player;
    if (a.gold < package->price) return Ops::Fail(609, "not enough coins");
    a.gold -= package->price;
    Json items = Json::object();
    for (const auto& [prop, count] : package->items) {
        a.assets[prop] += count;
        // The reply holds the new totals, not the amounts bought: 2 tips owned and 5 in the
        // package give 7.
        items[prop] = a.assets[prop];
    }
    return Json{{"gold", a.gold}, {"item", std::move(items)}};
}

Json UseItem(State&, const Call& call) {
    const std::string item = Ops::Text(call.body, "item");
    const int count = Ops::I32(call.body, "count");
    if (item != "checkpoint" && item != "tip" && item != "video_tip")
        return Ops::Fail(640, "unknown prop");
    // A count below 0 would pass the stock check and then add props, as subtracting -3 adds 3.
    if (count <= 0) return Ops::Fail(640, "count must be above 0");
    // A prop the player never had starts at 0 here, and since count is at least 1 the next line
    // then answers 613.
    int64_t& owned = call.player->assets[item];
    if (owned < count) return Ops::Fail(613, "not enough props");
    owned -= count;
    // What is left, so that the client shows the server's count.
    Json reply = Json::object();
    reply["item"][item] = owned;
    return reply;
}

Json SetUserProgress(State&, const Call& call) {
    call.player->progress = Ops::Text(call.body, "progress");
    return Json::object();
}

Json GetMallList(State& state, const Call&) {
    Json reply = Json::object();
    // Writes one kind of goods as parallel arrays, where index i in each array means the same
    // entry. The pushes must stay together in one loop, or ids and prices would no longer line up.
    const auto group = [&](const char* prefix, const std::vector<State::ShopEntry>& entries,
                           bool withGiftCoins) {
        Json ids = Json::array(), prices = Json::array(), giftPrices = Json::array(),
             priorities = Json::array();
        for (const State::ShopEntry& e : entries) {
            // Produces ids such as "theme_3", the same form that FindEntry expects when the client
            // buys.
            ids.push_back(std::string(prefix) + "_" + std::to_string(e.id));
            prices.push_back(e.price);
            giftPrices.push_back(e.priceS);
            priorities.push_back(e.priority);
        }
        reply[std::string(prefix) + "_id"] = std::move(ids);
        reply[std::string(prefix) + "_price"] = std::move(prices);
        // Only themes can be paid for with gift coins, so only theme_price_s is sent; for the
        // other kinds the collected array is dropped.
        if (withGiftCoins) reply[std::string(prefix) + "_price_s"] = std::move(giftPrices);
        reply[std::string(prefix) + "_priority"] = std::move(priorities);
    };
    group("gift", state.gifts, false);
    group("theme", state.themes, true);
    group("avatar", state.avatars, false);
    Json packages = Json::object();
    for (const State::ItemPackage& p : state.itemPackages) {
        Json items = Json::object();
        for (const auto& [prop, count] : p.items)
            items[prop] = count;
        // Packages are keyed by name, which is the id that BuyItem looks for.
        packages[p.name] = Json{{"price", p.price}, {"items", std::move(items)}};
    }
    reply["item"] = std::move(packages);
    return reply;
}

// Ranks the accounts by the int64 member passed in, highest first, and sends that value under
// `key`. The list holds pointers to the accounts, so sorting moves no account data.
Json Rank(State& state, int64_t Account::*value, const char* key) {
    std::vector<const Account*> players;
    for (const auto& [uid, a] : state.accounts)
        players.push_back(&a);
    // The stable sort keeps players with equal values in the order of state.accounts, so the
    // ranking comes out the same each time.
    std::stable_sort(players.begin(), players.end(),
                     [&](const Account* a, const Account* b) { return a->*value > b->*value; });
    // Cuts the list to RANK_SIZE: 250 accounts become 100, while 3 stay 3. Without the min, a
    // short list would be padded with null pointers that the loop below would read through.
    players.resize(std::min(players.size(), RANK_SIZE));
    Json rank = Json::array();
    for (const Account* a : players) {
        // The literal "key" holds the player's details, while the variable key names the ranked
        // value, such as "score".
        rank.push_back(
            Json{{"key", Json{{"head", a->head}, {"nickname", a->nickname}, {"uid", a->uid}}},
                 {key, a->*value}});
    }
    return Json{{"rank", std::move(rank)}};
}
Json GetRankScore(State& state, const Call&) {
    return Rank(state, &Account::score, "score");
}
Json GetRankRich(State& state, const Call&) {
    return Rank(state, &Account::rich, "rich");
}

}  // namespace

// Built on the first call, then reused. Follow and Rank serve two entries each through small
// wrappers, because a Handler takes only the state and the call and has no room for their extra
// arguments.
const PeerOperations::Table& PeerOperations::CommonOperations() {
    static const Table table = {
        {"common_modifyUser", &ModifyUser},
        {"common_getPlayerInfo", &GetPlayerInfo},
        {"common_getMyInfo", &GetMyInfo},
        {"common_followPlayer", &FollowPlayer},
        {"common_unfollowPlayer", &UnfollowPlayer},
        {"common_timeNow", &TimeNow},
        {"common_finishedSidList", &FinishedSidList},
        {"common_upLoadFBFriendsList", &UpLoadFBFriendsList},
        {"common_followedAndFriendsList", &FollowedAndFriendsList},
        {"common_friendUpdates", &FriendUpdates},
        {"common_notifies", &Notifies},
        {"common_gotNotifies", &GotNotifies},
        {"common_getNotice", &GetNotice},
        {"common_mails", &Mails},
        {"common_mailRead", &MailRead},
        {"common_mailStar", &MailStar},
        {"common_mailGetAttach", &MailGetAttach},
        {"common_mailGetAll", &MailGetAll},
        {"common_buyAvatar", &BuyAvatar},
        {"common_buyTheme", &BuyTheme},
        {"common_buyItem", &BuyItem},
        {"common_useItem", &UseItem},
        {"common_setUserProgress", &SetUserProgress},
        {"common_getMallList", &GetMallList},
        {"common_getRankScore", &GetRankScore},
        {"common_getRankRich", &GetRankRich},
    };
    return table;
}

}  // namespace twofold::test
