#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "tests/peer/Peer.h"

namespace twofold::test {

// A community world for the peer, read from a JSON file (tests/data/community/page.json):
//   "authors", "players": [{"uid", "nickname", "head"}] (authors publish; players give gifts
//       and write comments; a head "" is sent as none), each optionally with "country",
//       "gender", "score" and "rich" (the rank boards' values), "gold", "s_gold", "fans" (fans
//       from outside the fixture) and "follows" (the uids it follows, the first new guest's
//       1001 among them if need be; every follow counts its player a fan)
//   "guest": what the first new guest (uid 1001) starts with: "score", "rich", "gold",
//       "s_gold" and "follows" (uids of the fixture's accounts) (optional)
//   "notices": [{"type" ("gift", "reply_stage", "reply_comment", "support_stage" or
//       "support_comment"), "sid", and for the two about a comment its "cid"}], each for the
//       level's author or owner; the fixture's comments have the cids 1, 2, ... in its order
//       (optional)
//   "mails": [{"uid" (an account, or a guest to come), "ts_create", "title", "content", and
//       optionally "is_read", "is_star", "is_got" and "attach" {"gift_0".."gift_6": count}}],
//       each player's in reply order (optional)
//   "bannedWords": the words no nickname may hold, in place of the peer's own (optional)
//   "guestProgress": the saved progress every new guest starts with (optional)
//   "guestHistory": the sids of fixture levels every new guest has played, newest first
//       (optional)
//   "levelData": the level JSON every level serves at /files/level-<sid>, as a path from the
//       fixture's folder
//   "files": {"id": "Base64 bytes"}, served at /files/<id> (the covers)
//   "levels": [{"sid", "author", "name", "cover" (a file id), "time_publish", "played",
//       "support", "rewards_total", and optionally "gift_coins" (the gifts' worth), "note",
//       "givers" (uids), "tags" {"main", "sub"}, "comments" [{"uid", "content" (null: none
//       written)}], "records" [{"uid", "time" (ms)}]}], published unless "draft": true (a draft's
//       "time_publish" is its last save). A comment or record by a uid that is no account of the
//       fixture is one of the guests the peer makes later (uid 1001 on), with its "name" and "head"
//       as the guest will have them; a level of such a player names it as "owner" in place of
//       "author".
// The lists, the detail and the actions then run on the peer's own operations.
class PeerFixture {
  public:
    using Json = nlohmann::ordered_json;

    // Larger files and longer lists are refused: a fixture is a small hand-made world.
    static constexpr size_t MAX_BYTES = size_t{1} << 20;
    static constexpr size_t MAX_LEVELS = 2000;
    // What the levels' data may take in all (each level serves its own copy).
    static constexpr size_t MAX_SERVED_BYTES = size_t{64} << 20;
    // The first uid of the players whose likes make up the fixture's like counts.
    static constexpr int FIRST_SUPPORTER_UID = 900'000;

    // The fixture in `file`; none, with `error` naming the file and why, when it is missing,
    // too large, not JSON or not a fixture.
    static std::optional<PeerFixture> Load(const std::filesystem::path& file, std::string& error);
    // The same from its text; `folder` is where "levelData" is looked for.
    static std::optional<PeerFixture> Parse(const std::string& text,
                                            const std::filesystem::path& folder,
                                            std::string& error);

    // Seeds `peer`: the accounts, the published levels with their counts, givers, tags and
    // comments, the covers and each level's data at the peer's file address, the new guests'
    // progress.
    void Serve(Peer& peer) const;

    size_t LevelCount() const { return fixture_["levels"].size(); }

  private:
    PeerFixture() = default;

    Json fixture_;
    std::string levelData_;
    std::map<std::string, std::string> files_;
};

}  // namespace twofold::test
