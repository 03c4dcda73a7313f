/*
 * Turns a JSON fixture into the state a test peer serves. Load reads the file within a size limit
 * and hands the text to Parse, which checks the fixture, decodes its files and reads the level
 * data; Serve then copies the result into a Peer. The check functions report through Refuse, which
 * throws, and Parse turns the exception into its error text. Serve reads members without testing
 * them, so a member newly read there needs its check in Parse. The order of checks matters:
 * accounts and files come before levels, and levels before notices and history.
 */
#include "tests/peer/PeerFixture.h"

#include <openssl/evp.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <set>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "tests/peer/PeerState.h"

namespace twofold::test {

namespace {

using Json = PeerFixture::Json;
using State = Peer::State;

// The file's bytes, at most `limit` of them; none with `error` set.
std::optional<std::string> ReadLimited(const std::filesystem::path& file, size_t limit,
                                       std::string& error) {
    // The size is asked for first, so a file found over the limit is not read at all; one of
    // exactly `limit` bytes passes. With an error_code a missing file is reported without an
    // exception.
    std::error_code ec;
    const uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec) {
        error = file.string() + ": cannot be read (" + ec.message() + ")";
        return std::nullopt;
    }
    if (size > limit) {
        error = file.string() + ": " + std::to_string(size) + " bytes, more than the " +
                std::to_string(limit) + " a fixture may take";
        return std::nullopt;
    }
    // Binary mode keeps the bytes as stored; text mode would change line ends on Windows.
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Being noreturn, it lets the helpers go on after a failed test as if the test had passed, without
// a return of their own.
[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

// Refuses a value that is no object, so Whole, Whole64 and Text do so too; a check function that
// starts with one of them may then look for optional members. The result refers into `object` and
// lives no longer than it.
const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Refuse(where, "is not an object");
    const auto it = object.find(key);
    if (it == object.end()) Refuse(where, std::string("has no \"") + key + "\"");
    return *it;
}

int Whole(const Json& object, const char* key, const std::string& where, int least) {
    const Json& v = Member(object, key, where);
    // The upper bound keeps the value within an int. An unsigned number beyond the signed 64-bit
    // range turns negative in get<int64_t>() and fails the lower bound, as the callers pass 0 or
    // 1.
    if (!v.is_number_integer() || v.get<int64_t>() < least || v.get<int64_t>() > 1'000'000'000)
        Refuse(where,
               std::string("\"") + key + "\" is not a whole number from " + std::to_string(least));
    return v.get<int>();
}

int64_t Whole64(const Json& object, const char* key, const std::string& where, int64_t least) {
    const Json& v = Member(object, key, where);
    // Unsigned numbers are tested before the conversion: 9223372036854775808 would otherwise be
    // read as a negative number.
    if (!v.is_number_integer() ||
        (v.is_number_unsigned() && v.get<uint64_t>() > uint64_t{INT64_MAX}) ||
        v.get<int64_t>() < least)
        Refuse(where, std::string("\"") + key + "\" is not a whole 64-bit number from " +
                          std::to_string(least));
    return v.get<int64_t>();
}

// A missing flag counts as false, but null is refused. CheckMails calls this for the check alone
// and drops the result.
bool Flag(const Json& object, const char* key, const std::string& where) {
    if (!object.contains(key)) return false;
    if (!object[key].is_boolean())
        Refuse(where, std::string("\"") + key + "\" is not true or false");
    return object[key].get<bool>();
}

std::string Text(const Json& object, const char* key, const std::string& where) {
    const Json& v = Member(object, key, where);
    if (!v.is_string()) Refuse(where, std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

// A comment's or record's writer: an account of the fixture, or a guest the peer makes later
// (uid 1001 on) with its name given.
void CheckWriter(const Json& entry, const std::set<int>& everyone, const std::string& where) {
    // For an account of the fixture, a name or head in the entry is not looked at, since Serve
    // takes a comment's from the account. For a later guest both are optional, but must be texts
    // when given.
    const int uid = Whole(entry, "uid", where, 1);
    if (everyone.count(uid) > 0) return;
    if (uid < State::FIRST_NEW_UID) Refuse(where, "a writer is no account of the fixture");
    if (entry.contains("name")) Text(entry, "name", where);
    if (entry.contains("head")) Text(entry, "head", where);
}

std::string DecodeBase64(const std::string& text, const std::string& where) {
    // EVP_DecodeBlock writes three bytes for four characters and counts the padding as zero bytes,
    // so the padding is cut off afterwards. "TWE=" decodes to 3 bytes, less 1 for the "=", which
    // leaves "Ma". Empty text and a length that is no multiple of four are refused.
    std::string bytes(text.size() / 4 * 3 + 3, '\0');
    const int decoded = text.empty() || text.size() % 4 != 0
                            ? -1
                            : EVP_DecodeBlock(reinterpret_cast<unsigned char*>(bytes.data()),
                                              reinterpret_cast<const unsigned char*>(text.data()),
                                              static_cast<int>(text.size()));
    if (decoded < 0) Refuse(where, "is not Base64");
    const size_t padding = text.ends_with("==") ? 2 : text.ends_with("=") ? 1 : 0;
    bytes.resize(static_cast<size_t>(decoded) - padding);
    return bytes;
}

// A player the fixture may name: one of its accounts or a player the peer makes later.
bool IsPlayer(int uid, const std::set<int>& everyone) {
    // A uid from FIRST_NEW_UID on passes although no such account exists yet when the fixture is
    // served.
    return everyone.count(uid) > 0 || uid >= State::FIRST_NEW_UID;
}

// The "follows" of `object`, when there, are distinct uids of players, none `self`.
void CheckFollows(const Json& object, const std::set<int>& everyone, int self,
                  const std::string& where) {
    if (!object.contains("follows")) return;
    const Json& follows = object["follows"];
    if (!follows.is_array()) Refuse(where, "\"follows\" is not an array");
    // Repeats have to be found here, because the state keeps follows as a set, which would merge
    // them silently.
    std::set<int> seen;
    for (const Json& uid : follows) {
        if (!uid.is_number_integer() || !IsPlayer(uid.get<int>(), everyone))
            Refuse(where, "\"follows\" " + uid.dump() + " is no player of the fixture");
        if (uid.get<int>() == self) Refuse(where, "\"follows\" itself");
        if (!seen.insert(uid.get<int>()).second)
            Refuse(where, "\"follows\" " + uid.dump() + " twice");
    }
}

// The board values and coins an account or the first guest may start with.
void CheckValues(const Json& object, const std::string& where) {
    for (const char* key : {"score", "rich", "gold", "s_gold"})
        if (object.contains(key)) Whole64(object, key, where, 0);
}

// Every account of `list` has its uid, nickname and head; their uids go to `uids`.
void CheckAccounts(const Json& fixture, const char* list, std::set<int>& uids) {
    // `uids` is both read and filled. For "players" it already holds the authors, so a uid used in
    // both lists is refused as well.
    if (!fixture.contains(list)) return;
    const Json& accounts = fixture[list];
    if (!accounts.is_array()) Refuse(list, "is not an array");
    for (size_t i = 0; i < accounts.size(); ++i) {
        const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        const int uid = Whole(accounts[i], "uid", where, 1);
        // Serve makes up supporters from this uid on, so a real account there would appear to
        // support levels.
        if (uid >= PeerFixture::FIRST_SUPPORTER_UID)
            Refuse(where, "uid " + std::to_string(uid) + " is among the supporters' uids");
        if (uid == State::FIRST_NEW_UID)
            Refuse(where, "uid " + std::to_string(uid) + " is the first new guest's");
        Text(accounts[i], "nickname", where);
        Text(accounts[i], "head", where);
        if (accounts[i].contains("country")) Text(accounts[i], "country", where);
        if (accounts[i].contains("gender")) Whole(accounts[i], "gender", where, 0);
        if (accounts[i].contains("fans")) Whole(accounts[i], "fans", where, 0);
        CheckValues(accounts[i], where);
        if (!uids.insert(uid).second) Refuse(where, "uid " + std::to_string(uid) + " twice");
    }
}

// The follows of every account, once all uids are known.
void CheckAccountFollows(const Json& fixture, const char* list, const std::set<int>& everyone) {
    if (!fixture.contains(list)) return;
    const Json& accounts = fixture[list];
    // Reads each uid unchecked, so CheckAccounts must have passed for the list. The separate pass
    // lets an account follow one that is listed after it.
    for (size_t i = 0; i < accounts.size(); ++i)
        CheckFollows(accounts[i], everyone, accounts[i]["uid"].get<int>(),
                     std::string(list) + "[" + std::to_string(i) + "]");
}

const char* const NOTICE_TYPES[] = {"gift", "reply_stage", "reply_comment", "support_stage",
                                    "support_comment"};

// The fixture's level comments get cids 1, 2, ... in the fixture's order: cid -> sid.
std::map<int, int> CommentLevels(const Json& levels) {
    // Must count exactly as Serve does, which takes state.nextCid++ in the same order, and so
    // expects Serve to meet a peer without earlier comments. With two comments on level 7 and one
    // on level 9, cids 1 and 2 belong to 7 and cid 3 to 9.
    std::map<int, int> out;
    int cid = State{}.nextCid;
    for (const Json& level : levels)
        if (level.contains("comments"))
            for (size_t k = 0; k < level["comments"].size(); ++k)
                out[cid++] = level["sid"].get<int>();
    return out;
}

void CheckNotices(const Json& fixture, const std::set<int>& sids) {
    if (!fixture.contains("notices")) return;
    const Json& notices = fixture["notices"];
    if (!notices.is_array()) Refuse("notices", "is not an array");
    const std::map<int, int> commentLevels = CommentLevels(fixture["levels"]);
    for (size_t i = 0; i < notices.size(); ++i) {
        const std::string where = "notices[" + std::to_string(i) + "]";
        const std::string type = Text(notices[i], "type", where);
        if (std::none_of(std::begin(NOTICE_TYPES), std::end(NOTICE_TYPES),
                         [&](const char* t) { return type == t; }))
            Refuse(where, "\"type\" \"" + type + "\" is no notice list");
        const int sid = Whole(notices[i], "sid", where, 1);
        if (sids.count(sid) == 0) Refuse(where, "\"sid\" is no fixture level");
        const bool aboutComment = type == "reply_comment" || type == "support_comment";
        // Refuses both mismatches: a notice about a comment without a "cid", and one about a level
        // that has it.
        if (aboutComment != notices[i].contains("cid"))
            Refuse(where, aboutComment ? "has no \"cid\"" : "\"cid\" on a notice of a level");
        if (!aboutComment) continue;
        const int cid = Whole(notices[i], "cid", where, 1);
        const auto comment = commentLevels.find(cid);
        // An existing cid is not enough, the comment must also belong to the level the notice
        // names.
        if (comment == commentLevels.end() || comment->second != sid)
            Refuse(where, "\"cid\" " + std::to_string(cid) + " is no comment of level " +
                              std::to_string(sid));
    }
}

void CheckMails(const Json& fixture, const std::set<int>& everyone) {
    if (!fixture.contains("mails")) return;
    const Json& mails = fixture["mails"];
    if (!mails.is_array()) Refuse("mails", "is not an array");
    // Requests such as common_mailRead name a mail by "ts_create" alone, so it must be unique for
    // each player; two players may share one.
    std::set<std::pair<int, int64_t>> seen;
    for (size_t i = 0; i < mails.size(); ++i) {
        const std::string where = "mails[" + std::to_string(i) + "]";
        const Json& m = mails[i];
        const int uid = Whole(m, "uid", where, 1);
        if (!IsPlayer(uid, everyone)) Refuse(where, "\"uid\" is no player of the fixture");
        if (!seen.insert({uid, Whole64(m, "ts_create", where, 1)}).second)
            Refuse(where, "\"ts_create\" twice for one player");
        Text(m, "title", where);
        Text(m, "content", where);
        for (const char* flag : {"is_read", "is_star", "is_got"})
            Flag(m, flag, where);
        if (!m.contains("attach")) continue;
        const Json& attach = m["attach"];
        if (!attach.is_object() || attach.empty())
            Refuse(where, "\"attach\" is not an object of gifts");
        for (const auto& [gift, count] : attach.items()) {
            // The length is tested first, so that gift[5] exists. "gift_3" passes, while "gift_7"
            // and "gift_10" are refused.
            if (gift.size() != 6 || !gift.starts_with("gift_") || gift[5] < '0' || gift[5] > '6')
                Refuse(where, "\"attach\" \"" + gift + "\" is none of gift_0 to gift_6");
            Whole(attach, gift.c_str(), where + ".attach", 1);
        }
    }
}

void CheckGuest(const Json& fixture, const std::set<int>& everyone) {
    if (!fixture.contains("guest")) return;
    const Json& guest = fixture["guest"];
    if (!guest.is_object()) Refuse("guest", "is not an object");
    CheckValues(guest, "guest");
    // Passing the first guest's own uid as `self` keeps the guest from following itself.
    CheckFollows(guest, everyone, State::FIRST_NEW_UID, "guest");
    // Stricter than CheckFollows, which also lets players through who come later: the guest may
    // follow only accounts of the fixture.
    if (guest.contains("follows"))
        for (const Json& uid : guest["follows"])
            if (everyone.count(uid.get<int>()) == 0)
                Refuse("guest", "\"follows\" " + uid.dump() + " is no account of the fixture");
}

void CheckBannedWords(const Json& fixture) {
    if (!fixture.contains("bannedWords")) return;
    const Json& words = fixture["bannedWords"];
    // An empty word is refused, since an empty text is contained in every text. Repeated words
    // pass and become one in Serve's set.
    if (!words.is_array() || !std::all_of(words.begin(), words.end(), [](const Json& w) {
            return w.is_string() && !w.get<std::string>().empty();
        }))
        Refuse("bannedWords", "is not an array of texts, none empty");
}

void CheckLevel(const Json& level, const std::string& where, const std::set<int>& authors,
                const std::set<int>& everyone, const std::map<std::string, std::string>& files) {
    Whole(level, "sid", where, 1);
    // An "owner" is a player still to come (a new guest's uid), in place of an author.
    if (level.contains("owner")) {
        // A level has exactly one of the two; with neither, the author branch below reports the
        // missing "author".
        if (level.contains("author")) Refuse(where, "has both \"author\" and \"owner\"");
        if (everyone.count(Whole(level, "owner", where, 1)) != 0)
            Refuse(where, "\"owner\" is an account of the fixture");
    } else if (authors.count(Whole(level, "author", where, 1)) == 0) {
        // Accounts of "players" do not count as authors, even though they may write comments and
        // give rewards.
        Refuse(where, "\"author\" is none of the authors");
    }
    if (level.contains("draft") && !level["draft"].is_boolean())
        Refuse(where, "\"draft\" is not true or false");
    Text(level, "name", where);
    // The cover is the id of an entry in "files", which must therefore be decoded before the
    // levels are checked.
    if (files.count(Text(level, "cover", where)) == 0)
        Refuse(where, "\"cover\" names no file of \"files\"");
    Text(level, "time_publish", where);
    Whole(level, "played", where, 0);
    Whole(level, "support", where, 0);
    Whole(level, "rewards_total", where, 0);
    if (level.contains("gift_coins")) Whole64(level, "gift_coins", where, 0);
    if (level.contains("note")) Text(level, "note", where);
    if (level.contains("givers")) {
        const Json& givers = level["givers"];
        if (!givers.is_array()) Refuse(where, "\"givers\" is not an array");
        for (const Json& uid : givers)
            if (!uid.is_number_integer() || everyone.count(uid.get<int>()) == 0)
                Refuse(where, "a giver is no account of the fixture");
    }
    if (level.contains("tags")) {
        const Json& tags = level["tags"];
        Text(tags, "main", where + ".tags");
        const Json& sub = Member(tags, "sub", where + ".tags");
        if (!sub.is_array() ||
            !std::all_of(sub.begin(), sub.end(), [](const Json& t) { return t.is_string(); }))
            Refuse(where, "\"tags\".\"sub\" is not an array of texts");
    }
    if (level.contains("comments")) {
        const Json& comments = level["comments"];
        if (!comments.is_array()) Refuse(where, "\"comments\" is not an array");
        for (const Json& comment : comments) {
            CheckWriter(comment, everyone, where + ".comments");
            // The content may be null but not absent: without the key, Text is called and refuses.
            // Serve relies on the key being there.
            if (!comment.contains("content") || !comment["content"].is_null())
                Text(comment, "content", where + ".comments");
        }
    }
    if (level.contains("records")) {
        const Json& records = level["records"];
        if (!records.is_array()) Refuse(where, "\"records\" is not an array");
        for (const Json& record : records) {
            CheckWriter(record, everyone, where + ".records");
            Whole(record, "time", where + ".records", 1);
        }
    }
}

// Required members are read directly, optional ones with a default. The default's type decides how
// value() reads the number, so the 64-bit members need int64_t{0}; a plain 0 would read them as
// int.
void AddAccounts(State& state, const Json& fixture, const char* list) {
    if (!fixture.contains(list)) return;
    for (const Json& a : fixture[list]) {
        State::Account account;
        account.uid = a["uid"].get<int>();
        account.nickname = a["nickname"].get<std::string>();
        account.head = a["head"].get<std::string>();
        account.country = a.value("country", "");
        account.gender = a.value("gender", 0);
        account.fans = a.value("fans", 0);
        account.score = a.value("score", int64_t{0});
        account.rich = a.value("rich", int64_t{0});
        account.gold = a.value("gold", int64_t{0});
        account.sGold = a.value("s_gold", int64_t{0});
        if (a.contains("follows")) account.followed = a["follows"].get<std::set<int>>();
        state.accounts[account.uid] = std::move(account);
    }
}

}  // namespace

std::optional<PeerFixture> PeerFixture::Load(const std::filesystem::path& file,
                                             std::string& error) {
    const std::optional<std::string> text = ReadLimited(file, MAX_BYTES, error);
    if (!text) return std::nullopt;
    // The fixture's own folder is passed on, so that "levelData" is found next to the fixture.
    // ReadLimited's message already names the file, while Parse's gets the name added below.
    std::optional<PeerFixture> fixture = Parse(*text, file.parent_path(), error);
    if (!fixture) error = file.string() + ": " + error;
    return fixture;
}

std::optional<PeerFixture> PeerFixture::Parse(const std::string& text,
                                              const std::filesystem::path& folder,
                                              std::string& error) {
    // Checked again because Parse can be called with a text that did not come through Load.
    if (text.size() > MAX_BYTES) {
        error = std::to_string(text.size()) + " bytes, more than the " + std::to_string(MAX_BYTES) +
                " a fixture may take";
        return std::nullopt;
    }
    PeerFixture out;
    // With exceptions turned off, a syntax error gives a discarded value, tested on the next line.
    out.fixture_ = Json::parse(text, nullptr, false);
    if (out.fixture_.is_discarded() || !out.fixture_.is_object()) {
        error = "not a JSON object";
        return std::nullopt;
    }
    try {
        const Json& f = out.fixture_;
        const Json& levels = Member(f, "levels", "the fixture");
        if (!levels.is_array()) Refuse("levels", "is not an array");
        if (levels.size() > MAX_LEVELS)
            Refuse("levels", std::to_string(levels.size()) + " levels, more than the " +
                                 std::to_string(MAX_LEVELS) + " a fixture may hold");
        std::set<int> authors;
        CheckAccounts(f, "authors", authors);
        // `everyone` starts as a copy, so that `authors` stays without the players for the author
        // check in CheckLevel.
        std::set<int> everyone = authors;
        CheckAccounts(f, "players", everyone);
        if (f.contains("guestProgress") && !f["guestProgress"].is_object())
            Refuse("guestProgress", "is not an object");
        if (f.contains("files")) {
            if (!f["files"].is_object()) Refuse("files", "is not an object");
            for (const auto& [id, bytes] : f["files"].items()) {
                if (!bytes.is_string()) Refuse("files." + id, "is not a Base64 text");
                out.files_[id] = DecodeBase64(bytes.get<std::string>(), "files." + id);
            }
        }
        std::set<int> sids;
        for (size_t i = 0; i < levels.size(); ++i) {
            const std::string where = "levels[" + std::to_string(i) + "]";
            CheckLevel(levels[i], where, authors, everyone, out.files_);
            if (!sids.insert(levels[i]["sid"].get<int>()).second) Refuse(where, "sid twice");
        }
        CheckAccountFollows(f, "authors", everyone);
        CheckAccountFollows(f, "players", everyone);
        CheckGuest(f, everyone);
        CheckNotices(f, sids);
        CheckMails(f, everyone);
        CheckBannedWords(f);
        if (f.contains("guestHistory")) {
            const Json& history = f["guestHistory"];
            if (!history.is_array()) Refuse("guestHistory", "is not an array");
            for (const Json& sid : history)
                if (!sid.is_number_integer() || sids.count(sid.get<int>()) == 0)
                    Refuse("guestHistory", sid.dump() + " is not the sid of a fixture level");
        }
        // Required even when "levels" is empty.
        const std::string levelFile = Text(f, "levelData", "the fixture");
        std::string readError;
        const std::optional<std::string> data =
            ReadLimited(folder / levelFile, MAX_BYTES, readError);
        if (!data) Refuse("levelData", readError);
        // Serve stores one copy per level, so size times levels must stay within the limit.
        // Dividing the limit avoids an overflow of that product, and the test for no levels avoids
        // a division by zero. With a limit of 100 and 3 levels, 33 bytes pass and 34 do not.
        if (!levels.empty() && data->size() > MAX_SERVED_BYTES / levels.size())
            Refuse("levelData", "served once per level, it would take more than " +
                                    std::to_string(MAX_SERVED_BYTES) + " bytes");
        // accept() checks the syntax without building the value; the bytes are then kept as they
        // were read.
        if (!Json::accept(*data)) Refuse("levelData", levelFile + " is not JSON");
        out.levelData_ = *data;
    } catch (const std::exception& e) {
        // Catches the JSON library's type errors too, not just those of Refuse.
        error = e.what();
        return std::nullopt;
    }
    return out;
}

// Leaves the fixture unchanged, so it can serve several peers. Each should be fresh, as comment
// cids go on from the peer's own counter.
void PeerFixture::Serve(Peer& peer) const {
    for (const auto& [id, bytes] : files_)
        peer.PutFile(id, bytes);
    State& state = peer.GetState();
    AddAccounts(state, fixture_, "authors");
    AddAccounts(state, fixture_, "players");
    // Runs after both lists are in, since follows may cross between them. Each follower adds one
    // to the fixture's "fans": 3 with two following accounts becomes 5. A followed player who does
    // not exist yet is skipped.
    for (auto& [uid, account] : state.accounts)
        for (int followed : account.followed)
            if (State::Account* other = state.FindAccount(followed)) ++other->fans;
    if (fixture_.contains("guest")) {
        const Json& g = fixture_["guest"];
        // There is no account for the first guest yet, so its values are kept under the uid it
        // will get.
        State::NewPlayer& guest = state.newPlayers[State::FIRST_NEW_UID];
        guest.gold = g.value("gold", int64_t{0});
        guest.sGold = g.value("s_gold", int64_t{0});
        guest.score = g.value("score", int64_t{0});
        guest.rich = g.value("rich", int64_t{0});
        if (g.contains("follows")) guest.followed = g["follows"].get<std::set<int>>();
    }
    if (fixture_.contains("bannedWords"))
        state.bannedWords = fixture_["bannedWords"].get<std::set<std::string>>();
    if (fixture_.contains("mails")) {
        for (const Json& m : fixture_["mails"]) {
            State::Mail mail;
            mail.tsCreate = m["ts_create"].get<int64_t>();
            mail.title = m["title"].get<std::string>();
            mail.content = m["content"].get<std::string>();
            mail.isRead = m.value("is_read", false);
            mail.isStar = m.value("is_star", false);
            mail.isGot = m.value("is_got", false);
            if (m.contains("attach"))
                mail.attach = m["attach"].get<std::map<std::string, int64_t>>();
            // Keeps the counter past the largest "ts_create": after a mail with 500 it is at least
            // 501, whatever order the mails come in.
            state.nextMailTs = std::max(state.nextMailTs, mail.tsCreate + 1);
            state.mails[m["uid"].get<int>()].push_back(std::move(mail));
        }
    }
    if (fixture_.contains("guestProgress"))
        state.newGuestProgress = fixture_["guestProgress"].dump();
    if (fixture_.contains("guestHistory"))
        state.newGuestHistory = fixture_["guestHistory"].get<std::vector<int>>();
    for (const Json& l : fixture_["levels"]) {
        State::Level level;
        level.sid = l["sid"].get<int>();
        level.authorId = l.contains("owner") ? l["owner"].get<int>() : l["author"].get<int>();
        level.name = l["name"].get<std::string>();
        level.cover = peer.FileUrl(l["cover"].get<std::string>());
        // Every level gets its own file id, "level-12" for sid 12, with the same bytes behind it.
        // The ids differ because Parse has refused repeated sids.
        const std::string dataId = "level-" + std::to_string(level.sid);
        peer.PutFile(dataId, levelData_);
        level.data = peer.FileUrl(dataId);
        if (l.contains("note")) level.note = l["note"].get<std::string>();
        level.published = !l.value("draft", false);
        level.timePublish = l["time_publish"].get<std::string>();
        level.timeUpdate = level.timePublish;
        level.played = l["played"].get<int>();
        // The state holds supporters as uids, not as a number, so a "support" of 3 becomes three
        // made-up uids from FIRST_SUPPORTER_UID on. Different levels share them.
        for (int k = 0; k < l["support"].get<int>(); ++k)
            level.supporters.insert(FIRST_SUPPORTER_UID + k);
        level.rewardsTotal = l["rewards_total"].get<int64_t>();
        level.giftCoins = l.value("gift_coins", int64_t{0});
        if (l.contains("givers"))
            for (const Json& uid : l["givers"])
                level.rewardList.push_back(uid.get<int>());
        if (l.contains("tags")) {
            level.mainTag = l["tags"]["main"].get<std::string>();
            for (const Json& tag : l["tags"]["sub"])
                level.subTags.push_back(tag.get<std::string>());
        }
        if (l.contains("comments")) {
            for (const Json& c : l["comments"]) {
                State::Comment comment;
                // Taken in the fixture's order, drafts included, because CheckNotices has matched
                // the notices' cids against this numbering.
                comment.cid = state.nextCid++;
                comment.sid = level.sid;
                comment.uid = c["uid"].get<int>();
                const State::Account* writer = state.FindAccount(comment.uid);
                // An account's current head and nickname win over those in the entry; a later
                // guest's come from the entry, or stay empty.
                comment.head = writer ? writer->head : c.value("head", "");
                comment.name = writer ? writer->nickname : c.value("name", "");
                if (!c["content"].is_null()) comment.content = c["content"].get<std::string>();
                // A fixture comment has no time of its own, so it takes that of its level.
                comment.time = level.timePublish;
                state.comments[comment.cid] = std::move(comment);
            }
        }
        // Of several records with one uid, the last stands.
        if (l.contains("records"))
            for (const Json& r : l["records"])
                level.bestTimes[r["uid"].get<int>()] = r["time"].get<int64_t>();
        // Levels may come in any order, so the counter is kept past the largest sid.
        state.nextSid = std::max(state.nextSid, level.sid + 1);
        // std::move only casts here, so level.sid is still intact when it is read as the key.
        state.levels[level.sid] = std::move(level);
    }
    // Each to the level's author, in the fixture's order.
    if (fixture_.contains("notices")) {
        for (const Json& n : fixture_["notices"]) {
            State::Notice notice;
            notice.type = n["type"].get<std::string>();
            notice.sid = n["sid"].get<int>();
            // The levels must be in the state by now. CheckNotices has made sure the sid exists,
            // so at() finds it.
            notice.authorId = state.levels.at(notice.sid).authorId;
            // A notice about a level itself has cid 0.
            notice.cid = n.value("cid", 0);
            state.notices[notice.authorId].push_back(std::move(notice));
        }
    }
}

}  // namespace twofold::test
