#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <system_error>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"

namespace engine {

namespace {

constexpr double DEFAULT_TIMEOUT_SECONDS = 15.0;
constexpr const char* CONTENT_TYPE_HEADER = "Content-Type: application/json;charset=utf-8";
// Loopback never goes through a proxy the environment names.
constexpr const char* NO_PROXY_HOSTS = "localhost,127.0.0.1,::1";

void InitCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool StartsWithNoCase(const std::string& text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != prefix[i]) return false;
    }
    return true;
}

// Scheme, host and path only: user names, passwords and queries stay out of the log.
std::string UrlForLog(const std::string& url) {
    const size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos) {
        // Appended: g++ 12 at -O3 misreads "(" + text as a possible overlapping copy.
        std::string shown = "(";
        shown += std::to_string(url.size());
        shown += " characters)";
        return shown;
    }
    std::string rest = url.substr(schemeEnd + 3);
    const size_t pathStart = rest.find('/');
    const size_t at = rest.rfind('@', pathStart == std::string::npos ? rest.size() : pathStart);
    if (at != std::string::npos && (pathStart == std::string::npos || at < pathStart))
        rest = rest.substr(at + 1);
    rest = rest.substr(0, rest.find_first_of("?#"));
    return url.substr(0, schemeEnd + 3) + rest;
}

// An address from the server (a redirect's target) as a log line may hold it: what UrlForLog
// keeps, without control characters, and not too long.
std::string ServerUrlForLog(const std::string& url) {
    constexpr size_t MAX_CHARACTERS = 200;
    std::string text = UrlForLog(url);
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7f) c = '?';
    }
    if (text.size() > MAX_CHARACTERS) text = text.substr(0, MAX_CHARACTERS) + "...";
    return text;
}

// The server's certificate was refused: no second try can pass the same check.
bool IsCertificateRefusal(CURLcode code) {
    switch (code) {
        case CURLE_PEER_FAILED_VERIFICATION:
        case CURLE_SSL_CACERT_BADFILE:
        case CURLE_SSL_ISSUER_ERROR:
        case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
        case CURLE_SSL_INVALIDCERTSTATUS:
            return true;
        default:
            return false;
    }
}

long TimeoutMs(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) seconds = DEFAULT_TIMEOUT_SECONDS;
    return std::max(1L, std::lround(std::min(seconds, 86'400.0) * 1000.0));
}

}  // namespace

// One easy handle in flight and what it writes into.
struct HttpTransfer {
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::shared_ptr<HttpRequest> request;
    Ref<GameObject> owner;
    bool hasOwner = false;
    bool tooLarge = false;
    size_t maxBytes = HttpClient::MAX_REPLY_BYTES;
    int maxSends = 0;
    bool sendRefused = false;
    char errorBuffer[CURL_ERROR_SIZE] = {};

    static size_t Write(char* data, size_t size, size_t count, void* self) {
        auto* t = static_cast<HttpTransfer*>(self);
        const size_t n = size * count;
        std::vector<uint8_t>& bytes = t->request->bytes_;
        if (n > t->maxBytes - bytes.size()) {
            t->tooLarge = true;
            return 0;  // curl ends the transfer with a write error
        }
        bytes.insert(bytes.end(), reinterpret_cast<uint8_t*>(data),
                     reinterpret_cast<uint8_t*>(data) + n);
        return n;
    }

    // Called once the connection (TLS included) is made or reused, before each time the request
    // is sent: again when libcurl sends it anew after a reused connection died.
    static int Prereq(void* self, char*, char*, int, int) {
        auto* t = static_cast<HttpTransfer*>(self);
        HttpRequest& r = *t->request;
        r.connected_ = true;
        if (t->maxSends > 0 && r.sends_ >= t->maxSends) {
            t->sendRefused = true;
            return CURL_PREREQFUNC_ABORT;
        }
        ++r.sends_;
        return CURL_PREREQFUNC_OK;
    }
};

struct HttpClient::Impl {
    CURLM* multi = nullptr;
    std::vector<std::unique_ptr<HttpTransfer>> transfers;
    std::filesystem::path extraCaFile;

    void Remove(size_t index) {
        HttpTransfer& t = *transfers[index];
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
        curl_slist_free_all(t.headers);
        transfers.erase(transfers.begin() + static_cast<std::ptrdiff_t>(index));
    }

    void Finish(HttpTransfer& t, CURLcode code) {
        HttpRequest& r = *t.request;
        if (code == CURLE_OK) {
            long status = 0;
            curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
            r.status_ = status;
            r.connected_ = true;
            char* location = nullptr;
            if (status >= 300 && status < 400 &&
                curl_easy_getinfo(t.easy, CURLINFO_REDIRECT_URL, &location) == CURLE_OK &&
                location != nullptr) {
                r.refusal_ = "the server redirects to " + ServerUrlForLog(location) +
                             ", and redirects are not followed";
            }
            r.Complete(HttpState::Finished, "");
            return;
        }
        std::string reason = t.errorBuffer[0] != '\0' ? t.errorBuffer : curl_easy_strerror(code);
        if (t.tooLarge) reason = "reply larger than " + std::to_string(t.maxBytes) + " bytes";
        if (t.sendRefused) {
            reason = "the connection closed without an answer after " + std::to_string(r.sends_) +
                     (r.sends_ == 1 ? " send" : " sends") + "; not sent again";
        }
        if (IsCertificateRefusal(code))
            r.refusal_ = "the server's certificate was refused: " + reason;
        r.bytes_.clear();
        if (code == CURLE_OPERATION_TIMEDOUT) {
            r.Complete(r.connected_ ? HttpState::TimedOut : HttpState::ConnectionTimedOut,
                       std::move(reason));
        } else {
            r.Complete(HttpState::Error, std::move(reason));
        }
    }
};

void HttpRequest::Complete(HttpState state, std::string errorText) {
    if (state_ != HttpState::Pending) return;
    state_ = state;
    errorText_ = std::move(errorText);
}

void HttpRequest::Abort() {
    Complete(HttpState::Aborted, "aborted");
}

detail::WaitAwaiter HttpRequest::Wait() {
    std::weak_ptr<HttpRequest> weak = weak_from_this();
    if (weak.expired()) return Until([this] { return IsDone(); });
    // A request nobody holds any more can never be waited for: the wait ends.
    return Until([weak] {
        const auto request = weak.lock();
        return !request || request->IsDone();
    });
}

HttpClient::HttpClient() : impl_(std::make_unique<Impl>()) {
    InitCurlOnce();
    impl_->multi = curl_multi_init();
    if (impl_->multi == nullptr) Log::Error("HttpClient: curl_multi_init failed");
}

HttpClient::HttpClient(Engine&) : HttpClient() {}

HttpClient::~HttpClient() {
    AbortAll("client destroyed");
    if (impl_->multi != nullptr) curl_multi_cleanup(impl_->multi);
}

void HttpClient::SetExtraCaFile(std::filesystem::path caFile) {
    std::error_code ec;
    if (!caFile.empty() && !std::filesystem::is_regular_file(caFile, ec)) {
        Log::Warning("HttpClient: extra CA file " + caFile.string() +
                     " is not a readable file; only the system's CAs are trusted");
        caFile.clear();
    }
    impl_->extraCaFile = std::move(caFile);
}

std::shared_ptr<HttpRequest> HttpClient::Post(const std::string& url, const std::string& body,
                                              const HttpOptions& options) {
    return Start(url, &body, options);
}

std::shared_ptr<HttpRequest> HttpClient::Get(const std::string& url, const HttpOptions& options) {
    return Start(url, nullptr, options);
}

std::shared_ptr<HttpRequest> HttpClient::Start(const std::string& url, const std::string* body,
                                               const HttpOptions& options) {
    auto request = std::make_shared<HttpRequest>();
    if (!StartsWithNoCase(url, "https://")) {
        Log::Warning("HttpClient: refused to send to " + UrlForLog(url) +
                     ": only https: addresses are sent, so that replies are verified");
        request->Complete(HttpState::Error, "refused: not an https: address");
        return request;
    }
    CURL* easy = impl_->multi != nullptr ? curl_easy_init() : nullptr;
    if (easy == nullptr) {
        request->Complete(HttpState::Error, "curl could not make a request");
        return request;
    }
    auto t = std::make_unique<HttpTransfer>();
    t->easy = easy;
    t->request = request;
    t->hasOwner = options.owner != nullptr;
    t->owner = Ref<GameObject>(options.owner);
    if (options.maxReplyBytes > 0 && options.maxReplyBytes < MAX_REPLY_BYTES)
        t->maxBytes = options.maxReplyBytes;
    t->maxSends = std::max(0, options.maxSends);

    const long timeoutMs = TimeoutMs(options.timeoutSeconds);
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // The extra file takes the place of the system's bundle; the system's CA folder, which
    // holds the same CAs, stays trusted.
    if (!impl_->extraCaFile.empty())
        curl_easy_setopt(easy, CURLOPT_CAINFO, impl_->extraCaFile.c_str());
    curl_easy_setopt(easy, CURLOPT_NOPROXY, NO_PROXY_HOSTS);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, t->errorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &HttpTransfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(easy, CURLOPT_PREREQFUNCTION, &HttpTransfer::Prereq);
    curl_easy_setopt(easy, CURLOPT_PREREQDATA, t.get());
    if (options.freshConnection) {
        curl_easy_setopt(easy, CURLOPT_FRESH_CONNECT, 1L);
        curl_easy_setopt(easy, CURLOPT_FORBID_REUSE, 1L);
    }
    if (body != nullptr) {
        // Besides what HTTP itself needs (host, length) only the content type is sent: no
        // "Accept", and no "Expect: 100-continue", so the body goes at once, whatever its size.
        t->headers = curl_slist_append(nullptr, CONTENT_TYPE_HEADER);
        t->headers = curl_slist_append(t->headers, "Accept:");
        t->headers = curl_slist_append(t->headers, "Expect:");
        curl_easy_setopt(easy, CURLOPT_HTTPHEADER, t->headers);
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, body->data());
    } else {
        curl_easy_setopt(easy, CURLOPT_HTTPGET, 1L);
    }
    if (curl_multi_add_handle(impl_->multi, easy) != CURLM_OK) {
        curl_slist_free_all(t->headers);
        curl_easy_cleanup(easy);
        request->Complete(HttpState::Error, "curl could not start the request");
        return request;
    }
    impl_->transfers.push_back(std::move(t));
    return request;
}

size_t HttpClient::PendingCount() const {
    return static_cast<size_t>(std::count_if(impl_->transfers.begin(), impl_->transfers.end(),
                                             [](const auto& t) { return !t->request->IsDone(); }));
}

void HttpClient::OnEndOfFrame() {
    Impl& impl = *impl_;
    for (size_t i = impl.transfers.size(); i-- > 0;) {
        HttpTransfer& t = *impl.transfers[i];
        if (t.hasOwner && !t.owner) t.request->Complete(HttpState::Aborted, "owner destroyed");
        if (t.request->IsDone()) impl.Remove(i);  // aborted since the last frame
    }
    if (impl.transfers.empty()) return;
    int running = 0;
    curl_multi_perform(impl.multi, &running);
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(impl.multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto it =
            std::find_if(impl.transfers.begin(), impl.transfers.end(),
                         [&](const auto& t) { return t->easy == message->easy_handle; });
        if (it == impl.transfers.end()) continue;
        const CURLcode code = message->data.result;
        impl.Finish(**it, code);
        impl.Remove(static_cast<size_t>(it - impl.transfers.begin()));
    }
}

void HttpClient::OnShutdown() {
    AbortAll("engine shut down");
}

void HttpClient::AbortAll(const std::string& reason) {
    for (size_t i = impl_->transfers.size(); i-- > 0;) {
        impl_->transfers[i]->request->Complete(HttpState::Aborted, reason);
        impl_->Remove(i);
    }
}

}  // namespace engine
