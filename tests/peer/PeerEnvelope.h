#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace twofold::test {

// How the peer reads a request body: the game's envelope {"reqType", "token", "body"}, checked
// byte for byte against its one canonical form (members in declaration order, no white space,
// only quote, backslash and \b \f \n \r \t escaped by letter, 0x20-0x7E raw, every other UTF-16
// unit as upper-case \uXXXX) and member by member against the operation's record.
class PeerEnvelope {
  public:
    using Json = nlohmann::ordered_json;

    enum class Kind { I32, I64, Text, Bool, TextArray, I64Array, Object };
    struct Field {
        std::string name;
        Kind kind = Kind::I32;
        std::vector<Field> fields;  // of an Object
    };
    // One operation's record: where it is posted, whether it carries a token and a body.
    struct Operation {
        std::string reqType;
        std::string path;
        bool hasToken = true;
        bool hasBody = true;
        std::vector<Field> body;
    };

    // The 69 operations, in the order of the client's routing table.
    static const std::vector<Operation>& Operations();
    static const Operation* Find(const std::string& reqType);

    // The canonical text of a value; nullopt for a value no record holds (a fraction).
    static std::optional<std::string> Canonical(const Json& value);

    struct Parsed {
        std::string reqType;  // "" unless the body is an object with a text "reqType"
        const Operation* operation = nullptr;
        std::optional<std::string> token;  // nullopt: null or none
        Json body = Json::object();
        std::string error;  // empty when the envelope is exact
    };
    // Reads `raw` as the envelope of a request posted to `path`.
    static Parsed Parse(const std::string& raw, const std::string& path);
};

}  // namespace twofold::test
