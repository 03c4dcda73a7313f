// The one reader of server replies: a reply keeps to its key table whole or is refused whole,
// naming the first key at fault.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/io/Json.h"
#include "game/online/ReplyReader.h"

namespace {

using engine::Json;
using twofold::ReplyKey;
using twofold::ReplyReader;
using K = twofold::ReplyKind;
using C = twofold::ReplyTextCap;

// This table checks each element of "people" in TABLE, so a fault in it is named with its index,
// as in "people[1].uid".
constexpr ReplyKey PERSON[] = {
    ReplyReader::Required("uid", K::Integer),
    ReplyReader::Optional("head", K::Text, C::Address),
};
// Valid() leaves out "ids" and is still taken, so the false at the end of that row is what lets an
// array be missing.
constexpr ReplyKey TABLE[] = {
    ReplyReader::Required("name", K::String, C::Name),
    ReplyReader::Required("time", K::Integer64),
    ReplyReader::Optional("note", K::Text),
    ReplyReader::Optional("done", K::Boolean),
    ReplyReader::ArrayOf("people", PERSON),
    ReplyReader::ArrayOf("ids", K::Integer, false),
};

// The time, 5'000'000'000, does not fit in 32 bits, so the plain valid reply already needs the
// 64-bit kind. The second person has no "head", which covers a missing optional key inside an
// element.
Json Valid() {
    return {{"name", "Two rooms"},
            {"time", 5'000'000'000LL},
            {"people", {{{"uid", 1}, {"head", 3}}, {{"uid", 2}}}}};
}

TEST(ReplyReader, AReplyKeepsToItsTableWholeOrNamesTheFirstKeyAtFault) {
    // Starts from a fresh valid reply and sets or adds one key, so a case can fail only for the
    // key it names.
    const auto with = [](const char* key, Json value) {
        Json j = Valid();
        j[key] = std::move(value);
        return j;
    };
    Json noName = Valid();
    noName.erase("name");
    // Limits are tried from both sides: a name of 256 bytes is taken and one of 257 refused, as
    // are arrays of 1000 and 1001. 2147483648 is one above the largest signed 32-bit integer, and
    // 1 shifted left by 63 is one above INT64_MAX.
    const struct {
        const char* what;
        Json payload;
        const char* key;  // "" when taken
        const char* why;
    } cases[] = {
        {"every key", Valid(), "", ""},
        {"optional keys of their kind", with("note", 12), "", ""},
        {"a required key missing", noName, "name", "missing"},
        {"a string given a number", with("name", 7), "name", "of another kind"},
        {"a 32-bit integer beyond 32 bits", with("ids", {1, 2147483648LL}), "ids[1]",
         "of another kind"},
        {"a 64-bit integer at its top", with("time", INT64_MAX), "", ""},
        {"a 64-bit integer beyond signed 64 bits", with("time", uint64_t{1} << 63), "time",
         "of another kind"},
        {"an element's key of another kind", with("people", {{{"uid", 1}}, {{"uid", "2"}}}),
         "people[1].uid", "of another kind"},
        {"an element that is no object", with("people", {1}), "people[0]", "of another kind"},
        {"an optional key of another kind", with("done", 1), "done", "of another kind"},
        {"null where a text stands", with("note", nullptr), "note", "of another kind"},
        {"a name over 256 bytes", with("name", std::string(257, 'n')), "name", "over its cap"},
        {"a name of 256 bytes", with("name", std::string(256, 'n')), "", ""},
        {"an address over 2 KiB", with("people", {{{"uid", 1}, {"head", std::string(2049, 'h')}}}),
         "people[0].head", "over its cap"},
        {"a text over 4 KiB", with("note", std::string(4097, 't')), "note", "over its cap"},
        {"an array of 1001", with("ids", Json(std::vector<int>(1001, 1))), "ids", "over its cap"},
        {"an array of 1000", with("ids", Json(std::vector<int>(1000, 1))), "", ""},
        {"no object at all", Json::array(), "the payload", "is no object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto fault = ReplyReader::Check(c.payload, TABLE);
        // A reply that is taken has no fault to read, so the case ends here, before the lines that
        // dereference it.
        if (std::string(c.key).empty()) {
            // The streamed fault is evaluated only when the expectation fails, which is just when
            // a fault exists to dereference.
            EXPECT_FALSE(fault.has_value()) << fault->key << " " << fault->why;
            continue;
        }
        // Leaves the whole test if there is no fault, since the next lines would read an empty
        // optional; later cases then do not run.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(fault->key, c.key);
        EXPECT_EQ(fault->why, c.why);
    }
}

TEST(ReplyReader, TheGettersGiveWhatWasCheckedAndDefaultsForMissingKeys) {
    // No table is checked here: the getters read the payload directly, so their defaults show
    // without Check.
    const Json p = {{"name", "Two rooms"}, {"time", 5'000'000'000LL}, {"head", 3}, {"b", true}};
    EXPECT_EQ(ReplyReader::Text(p, "name"), "Two rooms");
    EXPECT_EQ(ReplyReader::Text(p, "head"), "3") << "a number as its text";
    EXPECT_EQ(ReplyReader::Text(p, "note", "none"), "none");
    EXPECT_EQ(ReplyReader::Int64(p, "time"), 5'000'000'000LL);
    EXPECT_EQ(ReplyReader::Int(p, "missing", -1), -1);
    EXPECT_TRUE(ReplyReader::Bool(p, "b"));
    EXPECT_FALSE(ReplyReader::Bool(p, "missing"));
}

}  // namespace
