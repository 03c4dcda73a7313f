#include "game/online/BuildConfig.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/io/Json.h"

namespace twofold {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool IsDigits(std::string_view text, size_t length) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c));
           });
}

bool IsToken(std::string_view text) {
    return text.size() == 6 && std::all_of(text.begin(), text.end(), [](char c) {
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'z');
           });
}

// Letters, digits, '-' and '.', not starting or ending with a dot: a DNS name or an IPv4
// address, nothing that could carry a port, a path or credentials.
bool IsHostName(std::string_view text) {
    if (text.empty() || text.front() == '.' || text.back() == '.') return false;
    return std::all_of(text.begin(), text.end(), [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.';
    });
}

// The text under `key` of `object` when it passes `check`; else empty, with a warning.
std::string Take(const engine::Json& object, const std::string& where, const char* key,
                 bool (*check)(std::string_view)) {
    const auto it = object.find(key);
    if (it != object.end() && it->is_string() && check(it->get<std::string>()))
        return it->get<std::string>();
    engine::Log::Warning(where + ": \"" + key + "\" missing or malformed, left empty");
    return std::string();
}

}  // namespace

BuildConfig::BuildConfig() {
    engine::Engine* engine = engine::Engine::TryCurrent();
    const std::string where = std::string("build configuration ") + RESOURCE_PATH;
    const std::optional<std::string> text =
        engine ? engine->GetResources().LoadText(RESOURCE_PATH) : std::nullopt;
    if (!text) {
        engine::Log::Warning(where + ": missing, every value left empty");
        return;
    }
    std::string error;
    const std::optional<engine::Json> json = engine::ParseJson(*text, &error);
    if (!json || !json->is_object()) {
        engine::Log::Warning(where + ": not a JSON object (" + error + "), every value left empty");
        return;
    }
    codeId_CSJ =
        Take(*json, where, "adSlotCodeId", [](std::string_view s) { return IsDigits(s, 9); });
    const auto tokens = json->find("attributionTokens");
    const engine::Json noTokens = engine::Json::object();
    const engine::Json& tokenObject =
        tokens != json->end() && tokens->is_object() ? *tokens : noTokens;
    const std::string tokenWhere = where + " attributionTokens";
    threeDayToken = Take(tokenObject, tokenWhere, "threeDay", IsToken);
    threeDayUserToken = Take(tokenObject, tokenWhere, "threeDayUser", IsToken);
    level3Token = Take(tokenObject, tokenWhere, "level3", IsToken);
    shareFBToken = Take(tokenObject, tokenWhere, "shareFB", IsToken);
    shareFBUserToken = Take(tokenObject, tokenWhere, "shareFBUser", IsToken);
    pushAppId = Take(*json, where, "pushAppId", engine::Device::IsUuid);
    // The version notice: optional; a text that is not one, or too long, is left out.
    if (const auto notice = json->find("versionNotice"); notice != json->end()) {
        if (notice->is_string() && notice->get<std::string>().size() <= MAX_VERSION_NOTICE_BYTES)
            versionNotice = notice->get<std::string>();
        else
            engine::Log::Warning(where + ": \"versionNotice\" is no text of at most " +
                                 std::to_string(MAX_VERSION_NOTICE_BYTES) + " bytes, left out");
    }
    // Share hosts: a missing one keeps its default quietly, a malformed one with a warning.
    for (auto [key, host] :
         {std::pair{"storyPageHost", &storyPageHost}, std::pair{"shareHost", &shareHost}}) {
        const auto it = json->find(key);
        if (it == json->end()) continue;
        if (it->is_string() && IsHostName(it->get<std::string>()))
            *host = Lower(it->get<std::string>());
        else
            engine::Log::Warning(where + ": \"" + key + "\" is no host name, default kept");
    }
    const auto hosts = json->find("pictureHosts");
    if (hosts == json->end() || !hosts->is_array()) {
        engine::Log::Warning(where + ": \"pictureHosts\" missing or no list, none allowed");
        return;
    }
    for (const engine::Json& host : *hosts) {
        if (host.is_string() && IsHostName(host.get<std::string>())) {
            pictureHosts.push_back(Lower(host.get<std::string>()));
        } else {
            engine::Log::Warning(where + ": a \"pictureHosts\" entry is no host name, skipped");
        }
    }
}

bool BuildConfig::IsPictureHost(std::string_view host) const {
    const std::string lower = Lower(host);
    return std::find(pictureHosts.begin(), pictureHosts.end(), lower) != pictureHosts.end();
}

}  // namespace twofold
