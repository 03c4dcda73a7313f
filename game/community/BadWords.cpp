/*
 * Keeps one process-wide list of lower-cased words and tests whether a text contains one of them.
 * InitBW fills it from the packaged resource and LoadBadWordsTxt from a file or a server; both
 * split their text into lines and pass them to InitFilter, which replaces the whole list. Words
 * and tested texts go through the same Lower, so the two sides stay comparable.
 */
#include "game/community/BadWords.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/look/ResourcesHelper.h"
#include "game/online/RemotePicture.h"
#include "game/online/ServerTransport.h"

namespace twofold {

namespace {

// Only ASCII bytes are lowered. Bytes from 0x80 up pass unchanged, so UTF-8 sequences stay intact
// whatever the locale.
std::string Lower(std::string_view text) {
    std::string lowered(text);
    std::transform(lowered.begin(), lowered.end(), lowered.begin(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x80 ? static_cast<char>(std::tolower(byte)) : c;
    });
    return lowered;
}

std::string_view Trimmed(std::string_view line) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
    while (!line.empty() && blank(line.front()))
        line.remove_prefix(1);
    while (!line.empty() && blank(line.back()))
        line.remove_suffix(1);
    return line;
}

}  // namespace

void BadWords::InitBW() {
    const std::optional<std::string> text = ResourcesHelper::Load<std::string>(RESOURCE_PATH);
    if (!text) {
        engine::Log::Warning("BadWords: no sensitive-word list");
        InitFilter({});
        return;
    }
    std::vector<std::string> lines;
    std::string_view rest = *text;
    while (!rest.empty()) {
        const size_t end = rest.find('\n');
        // At the last line end is npos, and substr then takes all that remains. "a\r\nb" gives
        // "a\r" and "b"; InitFilter trims the CR.
        lines.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        rest.remove_prefix(end + 1);
    }
    InitFilter(lines);
}

engine::Routine BadWords::LoadBadWordsTxt(std::string url) {
    if (url.empty()) co_return;
    url = RemotePicture::WithFileScheme(std::move(url));
    engine::Log::Info("修改后url: " + url);
    std::string text;
    if (RemotePicture::IsFileUrl(url)) {
        std::string error;
        const std::optional<std::vector<uint8_t>> bytes = RemotePicture::ReadFileUrl(url, &error);
        if (!bytes || bytes->size() > MAX_LIST_BYTES) {
            engine::Log::Error("sencetive error:" + (bytes ? std::string("too large") : error));
            co_return;
        }
        text.assign(bytes->begin(), bytes->end());
    } else {
        ServerGet get;
        get.url = url;
        get.maxReplyBytes = MAX_LIST_BYTES;
        const std::shared_ptr<ServerExchange> exchange = ServerTransport::Https().Get(get);
        if (!exchange) co_return;
        // A named awaiter: a suspended temporary is destroyed twice when the routine is.
        engine::detail::WaitAwaiter done =
            engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
        // The routine is suspended here until the exchange leaves Pending; meanwhile the filter
        // keeps its former words.
        co_await done;
        // A finished exchange can still carry an error page, so the status must be 200 before its
        // body is taken as words.
        if (exchange->State() != engine::HttpState::Finished || exchange->Status() != 200) {
            engine::Log::Error("sencetive error:" + exchange->ErrorText());
            co_return;
        }
        text = exchange->Text();
    }
    std::vector<std::string> list;
    std::string_view rest = text;
    while (!rest.empty()) {
        const size_t end = rest.find("\r\n");
        list.emplace_back(rest.substr(0, end));
        if (end == std::string_view::npos) break;
        // Skips both bytes of the CR LF separator.
        rest.remove_prefix(end + 2);
    }
    engine::Log::Info(list.empty() ? std::string() : list.front());
    InitFilter(list);
}

void BadWords::InitFilter(const std::vector<std::string>& list) {
    words.clear();
    for (const std::string& line : list) {
        const std::string_view word = Trimmed(line);
        // An empty word must never get in: find would match it at position 0 and every text would
        // be reported.
        if (!word.empty()) words.push_back(Lower(word));
    }
}

bool BadWords::IsContainBadWords(std::string_view text) {
    const std::string lowered = Lower(text);
    // Matches anywhere, without regard to word boundaries: "cat" is found in "Concatenate". An
    // empty list matches nothing.
    return std::any_of(words.begin(), words.end(), [&](const std::string& word) {
        return lowered.find(word) != std::string::npos;
    });
}

size_t BadWords::WordCount() {
    return words.size();
}

}  // namespace twofold
