#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/peer/PeerState.h"

namespace twofold::test {

// The 69 game-server operations on the peer's state, each turning a checked request body into
// its reply payload or an error payload ({"errCode", "error_msg"}). Called with the peer's lock
// held.
class PeerOperations {
  public:
    using Json = nlohmann::ordered_json;
    using State = Peer::State;

    struct Call {
        const std::string& reqType;
        const Json& body;
        State::Account* player;     // the token's player; null for a record without token
        std::string fileUrlPrefix;  // "https://127.0.0.1:PORT/files/"
    };
    using Handler = Json (*)(State&, const Call&);

    // Null for an unknown reqType.
    static Handler Find(const std::string& reqType);
    // Whether the operation needs a logged-in player (a known token).
    static bool NeedsPlayer(const std::string& reqType);

    static Json Fail(int code, const std::string& message);
    // Body members, already checked for their kinds; a null text reads as empty.
    static int32_t I32(const Json& body, const char* key);
    static int64_t I64(const Json& body, const char* key);
    static std::string Text(const Json& body, const char* key);
    static std::optional<std::string> NullableText(const Json& body, const char* key);
    static std::vector<std::string> TextArray(const Json& body, const char* key);

    // Shared reply pieces.
    static Json LoginAnswer(const State& state, const State::Account& account,
                            const std::string& token);
    static int PublishedCount(const State& state, int uid);
    static Json ListElement(const State& state, const State::Level& level, bool withRewards);
    static Json CommentList(const State& state, int sid, int viewerUid);
    static Json Tags(const State::Level& level);
    static int CommentCount(const State& state, int sid);
    static void Notify(State& state, int uid, State::Notice notice);

  private:
    using Table = std::vector<std::pair<const char*, Handler>>;
    static const Table& AccountOperations();
    static const Table& LevelOperations();
    static const Table& ActionOperations();
    static const Table& CommonOperations();
};

}  // namespace twofold::test
