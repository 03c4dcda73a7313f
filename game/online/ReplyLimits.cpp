/*
 * Picks the size cap for a reply from its request type, and tests a reply text against a cap by
 * streaming it through a SAX handler instead of building a tree. The handler's callbacks count
 * elements and depth, and return false to stop the parser. The reason it records then tells a
 * broken limit from broken JSON, since the parser returns false for both.
 */
#include "game/online/ReplyLimits.h"

#include <array>

#include "engine/io/Json.h"
#include "game/content/MapBounds.h"

namespace twofold {

namespace {

constexpr ReplyCap ONE_RECORD = {size_t{256} << 10, 10'000};
constexpr ReplyCap LIST_PAGE = {size_t{1} << 20, 50'000};

// A level object is one object of six members; each memory cell one number in one of two lists.
constexpr size_t LEVEL_ELEMENTS =
    MapBounds::MAX_OBJECT_COUNT * 7 + MapBounds::MAX_OBJECT_COUNT * 2 + 1'000;
// Some 400 bytes an object: its names, numbers and configuration text.
constexpr ReplyCap LEVEL_DATA = {size_t{4} << 20, LEVEL_ELEMENTS};

// The length is written out, so a twentieth name will not compile until it is raised. Raising it
// without adding a name leaves an empty entry, which an empty reqType would match.
constexpr std::array<std::string_view, 19> LISTS = {
    "mystage_list",         "stage_listAll",          "stage_recommend",
    "stage_history",        "stage_followed",         "stage_collection",
    "stage_listComment",    "stage_listRecords",      "stage_listRandom",
    "stage_detail",         "common_finishedSidList", "common_followedAndFriendsList",
    "common_friendUpdates", "common_notifies",        "common_mails",
    "common_getMallList",   "common_getRankScore",    "common_getRankRich",
    "common_mailGetAll"};
constexpr std::array<std::string_view, 2> LEVELS = {"mystage_recall", "account_processDownload"};

// Counts as the parser reads; returning false stops it at once.
class Counter : public nlohmann::json_sax<engine::Json> {
  public:
    explicit Counter(size_t maxElements) : maxElements_(maxElements) {}

    bool null() override { return Count(); }
    bool boolean(bool) override { return Count(); }
    bool number_integer(number_integer_t) override { return Count(); }
    bool number_unsigned(number_unsigned_t) override { return Count(); }
    bool number_float(number_float_t, const string_t&) override { return Count(); }
    bool string(string_t&) override { return Count(); }
    bool binary(binary_t&) override { return Count(); }
    bool start_object(std::size_t) override { return Count() && Open(); }
    // A key is not counted, its value is: {"a":1,"b":[2,3]} makes five elements (object, 1, array,
    // 2, 3) at depth two.
    bool key(string_t&) override { return true; }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Count() && Open(); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        isJson_ = false;
        return false;
    }

    std::string why;
    bool isJson_ = true;

  private:
    bool Count() {
        // Counts before comparing, so with a cap of 10,000 the 10,000th element passes and the
        // 10,001st stops the parse.
        if (++elements_ <= maxElements_) return true;
        why = "more than " + std::to_string(maxElements_) + " elements";
        return false;
    }
    bool Open() {
        if (++depth_ <= ReplyLimits::MAX_DEPTH) return true;
        why = "nested deeper than " + std::to_string(ReplyLimits::MAX_DEPTH);
        return false;
    }
    bool Close() {
        --depth_;
        return true;
    }

    size_t maxElements_;
    size_t elements_ = 0;
    int depth_ = 0;
};

}  // namespace

ReplyCap ReplyLimits::ForReqType(std::string_view reqType) {
    for (std::string_view list : LISTS) {
        if (reqType == list) return LIST_PAGE;
    }
    for (std::string_view level : LEVELS) {
        if (reqType == level) return LEVEL_DATA;
    }
    return ONE_RECORD;
}

ReplyCap ReplyLimits::ForLevelData() {
    return LEVEL_DATA;
}

bool ReplyLimits::Fits(std::string_view text, const ReplyCap& cap, std::string* why) {
    Counter counter(cap.elements);
    bool isDone = false;
    try {
        isDone = engine::Json::sax_parse(text.begin(), text.end(), &counter);
    } catch (const std::exception&) {
        return true;  // not JSON: the builder's parse reports it
    }
    // Parsing runs from the front, so a text that breaks a limit before its first syntax error is
    // still refused: isJson_ is still true then and `why` is set.
    if (isDone || !counter.isJson_ || counter.why.empty()) return true;
    if (why) *why = counter.why;
    return false;
}

}  // namespace twofold
