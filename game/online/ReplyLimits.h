#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace twofold {

// How large a reply of one kind may be: its bytes (the transport ends a longer reply as Error)
// and, read as JSON, its elements (every value, member or item, containers included).
struct ReplyCap {
    size_t bytes = 0;
    size_t elements = 0;
};

// The caps of the game server's replies, each far above what the game asks for, and the check
// that a reply text keeps to them before it is built into a tree. Every reply is refused when it
// nests deeper than MAX_DEPTH, whatever its kind.
class ReplyLimits {
  public:
    ReplyLimits() = delete;

    static constexpr int MAX_DEPTH = 64;

    // A reply of `reqType`: a list page (levels, comments, records, mails, ranks...), a level's
    // data or the player's saved progress, or one record (a profile, a detail, an action's
    // answer); an unknown reqType takes the one-record cap.
    static ReplyCap ForReqType(std::string_view reqType);
    // A community level's data as downloaded: MapBounds::MAX_OBJECT_COUNT objects and their
    // memory cells.
    static ReplyCap ForLevelData();

    // Whether `text`, read as JSON, nests at most MAX_DEPTH deep and holds at most
    // `cap.elements` elements; false, with the reason in `why`, the moment it does not. A text
    // that is no JSON passes: the parser that builds it says so. Never builds the tree, never
    // recurses; the length in bytes is the transport's to bound.
    static bool Fits(std::string_view text, const ReplyCap& cap, std::string* why = nullptr);
};

}  // namespace twofold
