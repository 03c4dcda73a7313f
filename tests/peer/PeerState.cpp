/*
 * Builds and looks up the world the peer serves: accounts, login tokens, levels and mails, kept in
 * maps and numbered from counters in the state. Tests seed it through the Add methods, which hand
 * back the id or token that later requests and lookups need. The lookups return pointers into the
 * maps, null when nothing matches, so a caller edits the stored object itself.
 */
#include "tests/peer/PeerState.h"

#include <ctime>

namespace twofold::test {

Peer::State::State() {
    const int64_t giftPrices[] = {1, 2, 5, 10, 20, 50, 100};
    for (int i = 0; i < 7; ++i)
        gifts.push_back({i, giftPrices[i], 0, i});
    themes = {{1, 100, 50, 1}, {2, 200, 100, 2}};
    avatars = {{1, 50, 0, 1}, {2, 80, 0, 2}};
    itemPackages = {
        {"checkpoint_1", 10, {{"checkpoint", 1}}},
        {"checkpoint_2", 90, {{"checkpoint", 10}}},
        {"checkpoint_3", 400, {{"checkpoint", 50}}},
        {"tip_1", 10, {{"tip", 1}}},
        {"tip_2", 90, {{"tip", 10}}},
        {"tip_3", 400, {{"tip", 50}}},
    };
}

Peer::State::Player Peer::State::AddPlayer(const std::string& nickname, const std::string& account,
                                           const std::string& password) {
    // Accounts may already sit under fixed uids: with 1001 taken, the new player gets 1002.
    while (accounts.count(nextUid) > 0)
        ++nextUid;
    Account a;
    a.uid = nextUid++;
    a.isGuest = account.empty();
    a.account = account;
    a.password = password;
    a.nickname = nickname;
    // Accounts may follow a uid before its player exists, so the fans are counted here from their
    // sets.
    for (const auto& [uid, other] : accounts)
        if (other.followed.count(a.uid) > 0) ++a.fans;
    const auto seed = newPlayers.find(a.uid);
    if (seed != newPlayers.end()) {
        a.gold = seed->second.gold;
        a.sGold = seed->second.sGold;
        a.score = seed->second.score;
        a.rich = seed->second.rich;
        for (int uid : seed->second.followed) {
            // The new account is not in the map yet, so a seeded follow of its own uid finds
            // nothing and is skipped like an unknown one.
            Account* followed = FindAccount(uid);
            if (followed == nullptr) continue;
            a.followed.insert(uid);
            ++followed->fans;
        }
    }
    const int uid = a.uid;
    accounts[uid] = std::move(a);
    return {uid, IssueToken(uid)};
}

std::string Peer::State::IssueToken(int uid) {
    // The counter keeps tokens distinct, so a second login adds a token and the earlier one stays
    // in the map. The first, for uid 1001, is "peer-token-1-1001".
    std::string token = "peer-token-" + std::to_string(nextToken++) + "-" + std::to_string(uid);
    tokens[token] = uid;
    return token;
}

int Peer::State::AddLevel(int authorUid, const std::string& name, bool published) {
    Level level;
    level.sid = nextSid++;
    level.authorId = authorUid;
    level.name = name;
    level.cover = "cover-" + std::to_string(level.sid);
    level.data = "data-" + std::to_string(level.sid);
    level.published = published;
    level.timeUpdate = TimeText();
    if (published) level.timePublish = level.timeUpdate;
    const int sid = level.sid;
    levels[sid] = std::move(level);
    return sid;
}

int64_t Peer::State::AddMail(int uid, const std::string& title, const std::string& content,
                             std::map<std::string, int64_t> attach) {
    Mail mail;
    // A counter and not the clock stamps mails, so two made in the same second still differ.
    mail.tsCreate = nextMailTs++;
    mail.title = title;
    mail.content = content;
    mail.attach = std::move(attach);
    mails[uid].push_back(mail);
    return mail.tsCreate;
}

Peer::State::Account* Peer::State::FindAccount(int uid) {
    const auto it = accounts.find(uid);
    return it == accounts.end() ? nullptr : &it->second;
}

const Peer::State::Account* Peer::State::FindAccount(int uid) const {
    const auto it = accounts.find(uid);
    return it == accounts.end() ? nullptr : &it->second;
}

Peer::State::Account* Peer::State::FindAccountByName(const std::string& account) {
    // Guests have an empty account id; without this line an empty search would return the first
    // guest.
    if (account.empty()) return nullptr;
    for (auto& [uid, a] : accounts)
        if (a.account == account) return &a;
    return nullptr;
}

Peer::State::Level* Peer::State::FindLevel(int sid) {
    const auto it = levels.find(sid);
    return it == levels.end() ? nullptr : &it->second;
}

std::string Peer::State::TimeText() const {
    const std::time_t seconds = static_cast<std::time_t>(clock);
    std::tm utc{};
    ::gmtime_r(&seconds, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &utc);
    return text;
}

}  // namespace twofold::test
