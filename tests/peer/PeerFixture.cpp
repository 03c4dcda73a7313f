#include "tests/peer/PeerFixture.h"

#include <openssl/evp.h>

#include <algorithm>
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
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = file.string() + ": cannot be read";
        return std::nullopt;
    }
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

[[noreturn]] void Refuse(const std::string& where, const std::string& why) {
    throw std::runtime_error(where + ": " + why);
}

const Json& Member(const Json& object, const char* key, const std::string& where) {
    if (!object.is_object()) Refuse(where, "is not an object");
    const auto it = object.find(key);
    if (it == object.end()) Refuse(where, std::string("has no \"") + key + "\"");
    return *it;
}

int Whole(const Json& object, const char* key, const std::string& where, int least) {
    const Json& v = Member(object, key, where);
    if (!v.is_number_integer() || v.get<int64_t>() < least || v.get<int64_t>() > 1'000'000'000)
        Refuse(where,
               std::string("\"") + key + "\" is not a whole number from " + std::to_string(least));
    return v.get<int>();
}

std::string Text(const Json& object, const char* key, const std::string& where) {
    const Json& v = Member(object, key, where);
    if (!v.is_string()) Refuse(where, std::string("\"") + key + "\" is not a text");
    return v.get<std::string>();
}

// A comment's or record's writer: an account of the fixture, or a guest the peer makes later
// (uid 1001 on) with its name given.
void CheckWriter(const Json& entry, const std::set<int>& everyone, const std::string& where) {
    const int uid = Whole(entry, "uid", where, 1);
    if (everyone.count(uid) > 0) return;
    if (uid < State{}.nextUid) Refuse(where, "a writer is no account of the fixture");
    if (entry.contains("name")) Text(entry, "name", where);
    if (entry.contains("head")) Text(entry, "head", where);
}

std::string DecodeBase64(const std::string& text, const std::string& where) {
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

// Every account of `list` has its uid, nickname and head; their uids go to `uids`.
void CheckAccounts(const Json& fixture, const char* list, std::set<int>& uids) {
    if (!fixture.contains(list)) return;
    const Json& accounts = fixture[list];
    if (!accounts.is_array()) Refuse(list, "is not an array");
    for (size_t i = 0; i < accounts.size(); ++i) {
        const std::string where = std::string(list) + "[" + std::to_string(i) + "]";
        const int uid = Whole(accounts[i], "uid", where, 1);
        if (uid >= PeerFixture::FIRST_SUPPORTER_UID)
            Refuse(where, "uid " + std::to_string(uid) + " is among the supporters' uids");
        Text(accounts[i], "nickname", where);
        Text(accounts[i], "head", where);
        if (!uids.insert(uid).second) Refuse(where, "uid " + std::to_string(uid) + " twice");
    }
}

void CheckLevel(const Json& level, const std::string& where, const std::set<int>& authors,
                const std::set<int>& everyone, const std::map<std::string, std::string>& files) {
    Whole(level, "sid", where, 1);
    // An "owner" is a player still to come (a new guest's uid), in place of an author.
    if (level.contains("owner")) {
        if (level.contains("author")) Refuse(where, "has both \"author\" and \"owner\"");
        if (everyone.count(Whole(level, "owner", where, 1)) != 0)
            Refuse(where, "\"owner\" is an account of the fixture");
    } else if (authors.count(Whole(level, "author", where, 1)) == 0) {
        Refuse(where, "\"author\" is none of the authors");
    }
    if (level.contains("draft") && !level["draft"].is_boolean())
        Refuse(where, "\"draft\" is not true or false");
    Text(level, "name", where);
    if (files.count(Text(level, "cover", where)) == 0)
        Refuse(where, "\"cover\" names no file of \"files\"");
    Text(level, "time_publish", where);
    Whole(level, "played", where, 0);
    Whole(level, "support", where, 0);
    Whole(level, "rewards_total", where, 0);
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

void AddAccounts(State& state, const Json& fixture, const char* list) {
    if (!fixture.contains(list)) return;
    for (const Json& a : fixture[list]) {
        State::Account account;
        account.uid = a["uid"].get<int>();
        account.nickname = a["nickname"].get<std::string>();
        account.head = a["head"].get<std::string>();
        state.nextUid = std::max(state.nextUid, account.uid + 1);
        state.accounts[account.uid] = std::move(account);
    }
}

}  // namespace

std::optional<PeerFixture> PeerFixture::Load(const std::filesystem::path& file,
                                             std::string& error) {
    const std::optional<std::string> text = ReadLimited(file, MAX_BYTES, error);
    if (!text) return std::nullopt;
    std::optional<PeerFixture> fixture = Parse(*text, file.parent_path(), error);
    if (!fixture) error = file.string() + ": " + error;
    return fixture;
}

std::optional<PeerFixture> PeerFixture::Parse(const std::string& text,
                                              const std::filesystem::path& folder,
                                              std::string& error) {
    if (text.size() > MAX_BYTES) {
        error = std::to_string(text.size()) + " bytes, more than the " + std::to_string(MAX_BYTES) +
                " a fixture may take";
        return std::nullopt;
    }
    PeerFixture out;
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
        if (f.contains("guestHistory")) {
            const Json& history = f["guestHistory"];
            if (!history.is_array()) Refuse("guestHistory", "is not an array");
            for (const Json& sid : history)
                if (!sid.is_number_integer() || sids.count(sid.get<int>()) == 0)
                    Refuse("guestHistory", sid.dump() + " is not the sid of a fixture level");
        }
        const std::string levelFile = Text(f, "levelData", "the fixture");
        std::string readError;
        const std::optional<std::string> data =
            ReadLimited(folder / levelFile, MAX_BYTES, readError);
        if (!data) Refuse("levelData", readError);
        if (!levels.empty() && data->size() > MAX_SERVED_BYTES / levels.size())
            Refuse("levelData", "served once per level, it would take more than " +
                                    std::to_string(MAX_SERVED_BYTES) + " bytes");
        if (!Json::accept(*data)) Refuse("levelData", levelFile + " is not JSON");
        out.levelData_ = *data;
    } catch (const std::exception& e) {
        error = e.what();
        return std::nullopt;
    }
    return out;
}

void PeerFixture::Serve(Peer& peer) const {
    for (const auto& [id, bytes] : files_)
        peer.PutFile(id, bytes);
    State& state = peer.GetState();
    AddAccounts(state, fixture_, "authors");
    AddAccounts(state, fixture_, "players");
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
        const std::string dataId = "level-" + std::to_string(level.sid);
        peer.PutFile(dataId, levelData_);
        level.data = peer.FileUrl(dataId);
        if (l.contains("note")) level.note = l["note"].get<std::string>();
        level.published = !l.value("draft", false);
        level.timePublish = l["time_publish"].get<std::string>();
        level.timeUpdate = level.timePublish;
        level.played = l["played"].get<int>();
        for (int k = 0; k < l["support"].get<int>(); ++k)
            level.supporters.insert(FIRST_SUPPORTER_UID + k);
        level.rewardsTotal = l["rewards_total"].get<int64_t>();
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
                comment.cid = state.nextCid++;
                comment.sid = level.sid;
                comment.uid = c["uid"].get<int>();
                const State::Account* writer = state.FindAccount(comment.uid);
                comment.head = writer ? writer->head : c.value("head", "");
                comment.name = writer ? writer->nickname : c.value("name", "");
                if (!c["content"].is_null()) comment.content = c["content"].get<std::string>();
                comment.time = level.timePublish;
                state.comments[comment.cid] = std::move(comment);
            }
        }
        if (l.contains("records"))
            for (const Json& r : l["records"])
                level.bestTimes[r["uid"].get<int>()] = r["time"].get<int64_t>();
        state.nextSid = std::max(state.nextSid, level.sid + 1);
        state.levels[level.sid] = std::move(level);
    }
}

}  // namespace twofold::test
