/*
 * Turns a request or reply text into a form fit for the log. Mask checks the size limits, parses,
 * blanks the values under secret keys and collects their texts, then Hide sweeps the re-dumped
 * JSON for further copies. With {"token":"abcd1234","note":"id abcd1234"} the first step blanks
 * the token and the sweep turns the note into "id ***".
 */
#include "game/online/ServerLogMask.h"

#include <array>
#include <vector>

#include "engine/io/Json.h"
#include "game/online/ReplyLimits.h"

namespace twofold {

namespace {

// "friends_list" holds the friends' account ids, which double as their passwords.
constexpr std::array<std::string_view, 6> SECRET_KEYS = {"token",      "password",  "account",
                                                         "account_id", "device_id", "friends_list"};

bool IsLoginOrAccount(std::string_view reqType) {
    return reqType.starts_with("login_") || reqType.starts_with("account_");
}

// Masks the values under masked keys at every depth, walking with a stack of its own; the text
// values masked are added to `found`.
void MaskValues(engine::OrderedJson& root, std::string_view reqType,
                std::vector<std::string>& found) {
    // The pointers stay valid because the walk adds and removes no elements: it only overwrites
    // masked values, and those are never pushed.
    std::vector<engine::OrderedJson*> pending = {&root};
    while (!pending.empty()) {
        engine::OrderedJson& value = *pending.back();
        pending.pop_back();
        if (value.is_array()) {
            for (engine::OrderedJson& element : value)
                pending.push_back(&element);
            continue;
        }
        if (!value.is_object()) continue;
        for (auto it = value.begin(); it != value.end(); ++it) {
            // An absent secret stays visible as null: it helps and tells nothing.
            if (ServerLogMask::IsMaskedKey(it.key(), reqType) && !it.value().is_null()) {
                // Texts must be collected before the value is overwritten below, or the later
                // sweep could not find their copies.
                if (it.value().is_string()) found.push_back(it.value().get<std::string>());
                if (it.value().is_array()) {
                    for (const engine::OrderedJson& element : it.value())
                        if (element.is_string()) found.push_back(element.get<std::string>());
                }
                // Replaces the value whatever its type, so a masked array or object vanishes whole
                // and is not walked further.
                it.value() = std::string(ServerLogMask::MASK);
            } else {
                pending.push_back(&it.value());
            }
        }
    }
}

}  // namespace

bool ServerLogMask::IsMaskedKey(std::string_view key, std::string_view reqType) {
    for (std::string_view secret : SECRET_KEYS) {
        if (key == secret) return true;
    }
    return key == "error_msg" && IsLoginOrAccount(reqType);
}

std::string ServerLogMask::Hide(std::string line, std::span<const std::string> secrets) {
    for (const std::string& secret : secrets) {
        // This also keeps out the empty string, which find would report at every position, so the
        // loop below would insert masks without end.
        if (secret.size() < MIN_SECRET_LENGTH) continue;
        // The search resumes behind the inserted mask, so replaced text is not scanned again.
        for (size_t at = line.find(secret); at != std::string::npos;
             at = line.find(secret, at + MASK.size()))
            line.replace(at, secret.size(), MASK);
    }
    return line;
}

std::string ServerLogMask::Mask(std::string_view text, std::string_view reqType,
                                std::span<const std::string> secrets) {
    if (text.empty()) return {};
    const std::string size = std::to_string(text.size()) + " bytes";
    std::string why;
    // Must come before parsing, which is what the limits guard; the log then gets the reason and
    // the size instead of the content.
    if (!ReplyLimits::Fits(text, ReplyLimits::ForReqType(reqType), &why))
        return "(" + why + ", " + size + ")";
    std::optional<engine::OrderedJson> json = engine::ParseOrderedJson(text);
    if (!json) return "(not JSON, " + size + ")";
    // Starts with the caller's secrets, so they are swept for even when no masked key holds them.
    std::vector<std::string> found(secrets.begin(), secrets.end());
    MaskValues(*json, reqType, found);
    // The secrets as they stand inside the JSON text, escapes and all.
    std::vector<std::string> written;
    for (const std::string& secret : found) {
        if (secret.size() < MIN_SECRET_LENGTH) continue;
        const std::string quoted = engine::DumpJson(engine::Json(secret));
        // Drops the outer quotes that dumping adds. The secret ab"cd1234 is dumped as
        // "ab\"cd1234", and ab\"cd1234 is the form to look for in the dumped text.
        if (quoted.size() >= 2) written.push_back(quoted.substr(1, quoted.size() - 2));
    }
    return Hide(engine::DumpOrderedJson(*json), written);
}

}  // namespace twofold
