/*
 * Runs an HTTPS server on the loopback interface inside the test process, answering game requests
 * from in-memory state and misbehaving where a test has scripted it. A request enters Handle,
 * which journals and counts it, checks route, content type and envelope, plays a scripted fault,
 * and then hands over to RunOperation for posts or ServeFile for gets. Server threads, the
 * watchdog and the test share one mutex, which also guards the stop flag. The constructor returns
 * after waiting for the server to run; the destructor raises the flag, wakes held requests and
 * joins both threads.
 */
#include "tests/peer/Peer.h"

#include <httplib.h>
#include <openssl/ssl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <stdexcept>
#include <system_error>
#include <thread>

#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerEnvelope.h"
#include "tests/peer/PeerOperations.h"
#include "tests/peer/PeerState.h"

namespace twofold::test {

namespace {

using Json = nlohmann::ordered_json;
using Clock = std::chrono::steady_clock;

// However a test goes, the peer stops serving after this long.
constexpr auto MAX_LIFETIME = std::chrono::minutes(5);
// Once the journal holds this many entries, further requests get a 503 and are neither journaled
// nor counted.
constexpr size_t MAX_REQUESTS = 20'000;
constexpr size_t MAX_BODY_BYTES = size_t{16} << 20;
// How often a held request looks at its client's socket. Stopping does not wait for it, as the
// condition variable wakes the holder at once.
constexpr auto HOLD_SLICE = std::chrono::milliseconds(10);
constexpr const char* JSON_TYPE = "application/json;charset=utf-8";
// Compared as whole paths, so a trailing slash or a longer path is a 404.
const std::set<std::string> POST_ROUTES = {"/prod/login",  "/prod/stage",   "/prod/mystage",
                                           "/prod/common", "/prod/account", "/notice/prod/account"};
// Pseudo headers the server library adds to every request.
const std::set<std::string> ADDED_HEADERS = {"REMOTE_ADDR", "REMOTE_PORT", "LOCAL_ADDR",
                                             "LOCAL_PORT"};

// Together with the process id it names the temporary folder, so two peers in one process do not
// share a certificate file.
std::atomic<int> g_peerCount{0};

void Answer(httplib::Response& res, int status, const std::string& body) {
    res.status = status;
    res.set_content(body, JSON_TYPE);
}

void AnswerError(httplib::Response& res, int status, const std::string& type,
                 const std::string& message) {
    Answer(res, status, Json{{"errorType", type}, {"error_msg", message}}.dump());
}

}  // namespace

// The mutex guards stopping, state, journal, sends and script. The port and the paths are set
// before the listener thread starts and do not change afterwards, so handlers read them without
// it.
struct Peer::Impl {
    explicit Impl(const Options& options)
        : certificates(options.certificate), noticeOnAccountRoute(options.noticeOnAccountRoute) {}

    PeerCertificates certificates;
    bool noticeOnAccountRoute = false;
    std::unique_ptr<httplib::SSLServer> server;
    int port = 0;
    std::filesystem::path folder;
    std::filesystem::path caFile;
    std::thread listener;
    std::thread watchdog;

    mutable std::mutex mutex;
    std::condition_variable wake;
    bool stopping = false;
    State state;
    std::vector<Received> journal;
    std::map<std::string, int> sends;
    // Keyed by request type, or path for a GET, and attempt number. Attempts start at 1, since the
    // counter is raised before the lookup.
    std::map<std::pair<std::string, int>, Fault> script;

    std::string Origin() const { return "https://127.0.0.1:" + std::to_string(port); }

    void Handle(const httplib::Request& req, httplib::Response& res);
    void RunOperation(const PeerEnvelope::Parsed& parsed, httplib::Response& res);
    void ServeFile(const std::string& path, httplib::Response& res);
    // Waits until `until`, the peer stops or (when watching) the client closes the connection.
    void Hold(int fd, Clock::time_point until, bool watchClient);
};

void Peer::Impl::Handle(const httplib::Request& req, httplib::Response& res) {
    const bool isGet = req.method == "GET";
    Received received{req.path, req.body, "", req.method, {}};
    for (const auto& [name, value] : req.headers)
        if (ADDED_HEADERS.count(name) == 0) received.headers.emplace_back(name, value);
    PeerEnvelope::Parsed parsed;
    if (!isGet) {
        parsed = PeerEnvelope::Parse(req.body, req.path);
        // The envelope is parsed according to the route, so a notice arriving on the account route
        // is parsed again as if it had come by the notice route. The journal keeps the path that
        // was really used.
        if (noticeOnAccountRoute && parsed.reqType == "account_notice" &&
            req.path == "/prod/account")
            parsed = PeerEnvelope::Parse(req.body, "/notice/prod/account");
        received.reqType = parsed.reqType;
    }
    // A GET has no request type, so its path takes that role: a fault for "/files/a" is scripted,
    // and its sends are counted, under that string.
    const std::string key = isGet ? req.path : parsed.reqType;
    std::optional<Fault> fault;
    {
        // Journal, count and script lookup share one lock, so parallel requests of one type get
        // different attempt numbers. The scope ends before any fault is played, because Hold locks
        // the same mutex.
        std::lock_guard lock(mutex);
        if (journal.size() >= MAX_REQUESTS || stopping) {
            AnswerError(res, 503, "Unavailable", "the peer takes no more requests");
            return;
        }
        // Recorded ahead of the checks, so a request answered with 404, 415 or 400 still appears
        // in the journal and uses up an attempt.
        journal.push_back(std::move(received));
        const int attempt = ++sends[key];
        if (const auto it = script.find({key, attempt}); it != script.end()) fault = it->second;
    }
    if (isGet ? !req.path.starts_with("/files/") : POST_ROUTES.count(req.path) == 0) {
        AnswerError(res, 404, "NotFound", "no route " + req.method + " " + req.path);
        return;
    }
    // The whole header has to match, charset included; plain "application/json" gets a 415.
    if (!isGet && req.get_header_value("Content-Type") != JSON_TYPE) {
        AnswerError(res, 415, "UnsupportedMediaType",
                    "Content-Type is \"" + req.get_header_value("Content-Type") + "\"");
        return;
    }
    if (!isGet && !parsed.error.empty()) {
        AnswerError(res, 400, "BadRequest", parsed.error);
        return;
    }
    // Faults come after the checks, so a malformed first attempt is answered with its error and
    // the fault scripted for attempt 1 is never played.
    if (fault) {
        const int fd = req.ssl != nullptr ? SSL_get_fd(req.ssl) : -1;
        const bool isStall = fault->kind == Fault::Kind::Stall;
        // A positive delay is capped by MAX_STALL for a stall and by MAX_HOLD otherwise. Without
        // one, a stall lasts MAX_HOLD, while a Delay of 0 does not wait at all.
        const auto hold = fault->delay > std::chrono::milliseconds(0)
                              ? std::min(fault->delay, isStall ? MAX_STALL : MAX_HOLD)
                              : (isStall ? MAX_HOLD : fault->delay);
        switch (fault->kind) {
            case Fault::Kind::Reply:
                Answer(res, fault->status, fault->body);
                return;
            case Fault::Kind::Redirect:
                res.status = fault->status;
                res.set_header("Location", fault->body);
                return;
            case Fault::Kind::Delay:
                // Leaves the switch afterwards, so the request is still carried out, only later.
                // The client is not watched: the operation runs even if it has gone.
                Hold(fd, Clock::now() + hold, false);
                break;
            case Fault::Kind::Stall:
                // Ends early when the client closes the connection, then falls into the Drop case.
                // The operation does not run.
                Hold(fd, Clock::now() + hold, true);
                [[fallthrough]];
            case Fault::Kind::Drop:
                // Writing the reply then fails, and the connection closes without one.
                if (fd >= 0) ::shutdown(fd, SHUT_RDWR);
                return;
        }
    }
    if (isGet) {
        ServeFile(req.path, res);
    } else {
        RunOperation(parsed, res);
    }
}

void Peer::Impl::RunOperation(const PeerEnvelope::Parsed& parsed, httplib::Response& res) {
    const std::string& reqType = parsed.reqType;
    const PeerOperations::Handler handler = PeerOperations::Find(reqType);
    Json payload;
    bool wrap = true;
    try {
        // Held through the handler, so operations run one at a time and see a consistent state. An
        // exception releases it before the 500 is written.
        std::lock_guard lock(mutex);
        // Advances with each operation request, including those that fail below for an unknown
        // type or token.
        ++state.clock;
        State::Account* player = nullptr;
        if (parsed.token) {
            const auto it = state.tokens.find(*parsed.token);
            if (it != state.tokens.end()) player = state.FindAccount(it->second);
        }
        if (handler == nullptr) {
            // These failures travel in the payload of a 200 reply. An unknown operation is
            // reported before an unknown token.
            payload = PeerOperations::Fail(640, "no operation " + reqType);
        } else if ((parsed.token || PeerOperations::NeedsPlayer(reqType)) && player == nullptr) {
            payload = PeerOperations::Fail(401, "unknown token");
        } else {
            const PeerOperations::Call call{reqType, parsed.body, player, Origin() + "/files/"};
            payload = handler(state, call);
        }
        // Read while the lock is still held, and after the handler, so a change the handler makes
        // already shapes its own reply.
        wrap = state.wrapReplies;
    } catch (const std::exception& e) {
        AnswerError(res, 500, "Internal", std::string("the peer failed: ") + e.what());
        return;
    }
    Answer(res, 200, (wrap ? Json{{"body", std::move(payload)}} : payload).dump());
}

void Peer::Impl::ServeFile(const std::string& path, httplib::Response& res) {
    // Relies on Handle having checked the prefix. The rest is the id as it stands: "/files/a/b"
    // looks up "a/b".
    const std::string id = path.substr(std::string("/files/").size());
    std::lock_guard lock(mutex);
    const auto it = state.files.find(id);
    if (it == state.files.end()) {
        AnswerError(res, 404, "NotFound", "no file " + id);
        return;
    }
    res.status = 200;
    res.set_content(it->second, "application/octet-stream");
}

void Peer::Impl::Hold(int fd, Clock::time_point until, bool watchClient) {
    std::unique_lock lock(mutex);
    while (!stopping && Clock::now() < until) {
        // Waiting releases the mutex, so other requests go on while this one is held.
        wake.wait_for(lock, HOLD_SLICE);
        if (!watchClient || fd < 0) continue;
        // Asks with a zero timeout whether the client has closed its side; the mutex is held here,
        // so the call must not block.
        pollfd p{fd, POLLRDHUP, 0};
        if (::poll(&p, 1, 0) > 0 && (p.revents & (POLLRDHUP | POLLHUP | POLLERR)) != 0) return;
    }
}

Peer::Peer() : Peer(Options{}) {}

Peer::Peer(Options options) : impl_(std::make_unique<Impl>(options)) {
    // Replies written to a connection the client has closed must not end the test process.
    std::signal(SIGPIPE, SIG_IGN);
    Impl& impl = *impl_;
    impl.folder =
        std::filesystem::temp_directory_path() / ("twofold-peer-" + std::to_string(::getpid()) +
                                                  "-" + std::to_string(g_peerCount.fetch_add(1)));
    std::error_code ec;
    // An error is not checked here; if the folder is missing, the write below fails and throws.
    std::filesystem::create_directories(impl.folder, ec);
    impl.caFile = impl.folder / "ca.pem";
    {
        std::ofstream out(impl.caFile, std::ios::binary);
        out << impl.certificates.CaPem();
        if (!out) throw std::runtime_error("peer: cannot write " + impl.caFile.string());
    }
    impl.server = std::make_unique<httplib::SSLServer>(impl.certificates.ServerCertificate(),
                                                       impl.certificates.ServerKey());
    if (!impl.server->is_valid()) throw std::runtime_error("peer: the TLS server is not valid");
    // One request per connection unless asked, so no idle connection holds a thread when the
    // peer stops.
    if (options.keepConnections) {
        // A connection left idle gives its thread back after one second.
        impl.server->set_keep_alive_timeout(1);
    } else {
        impl.server->set_keep_alive_max_count(1);
    }
    impl.server->set_payload_max_length(MAX_BODY_BYTES);
    impl.server->set_read_timeout(2, 0);
    impl.server->set_write_timeout(2, 0);
    const auto handle = [&impl](const httplib::Request& req, httplib::Response& res) {
        impl.Handle(req, res);
    };
    // Both patterns match every path, so wrong routes reach Handle and get journaled instead of
    // being refused by the library.
    impl.server->Post(".*", handle);
    impl.server->Get(".*", handle);
    // Bound before the listener thread starts, so the port is known to the URLs from the first
    // request on.
    impl.port = impl.server->bind_to_any_port("127.0.0.1");
    if (impl.port <= 0) throw std::runtime_error("peer: cannot bind a port on 127.0.0.1");
    impl.listener = std::thread([&impl] { impl.server->listen_after_bind(); });
    // Stopping works only once the server runs, so the peer starts no sooner.
    const auto deadline = Clock::now() + std::chrono::seconds(5);
    while (!impl.server->is_running() && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    impl.watchdog = std::thread([&impl] {
        {
            std::unique_lock lock(impl.mutex);
            // Ends on the destructor's signal or after the lifetime. Both ways lead to the same
            // stop, so a test that hangs cannot keep the server running.
            impl.wake.wait_for(lock, MAX_LIFETIME, [&impl] { return impl.stopping; });
            impl.stopping = true;
        }
        // Held requests have to return before the server's threads can finish.
        impl.wake.notify_all();
        impl.server->stop();
    });
}

Peer::~Peer() {
    {
        std::lock_guard lock(impl_->mutex);
        // Set under the mutex, so a waiter cannot miss it between testing the flag and going to
        // sleep. The watchdog then stops the server, which lets the listener return and be joined.
        impl_->stopping = true;
    }
    impl_->wake.notify_all();
    impl_->watchdog.join();
    impl_->listener.join();
    std::error_code ec;
    // The error code overload keeps a failed cleanup from throwing out of the destructor.
    std::filesystem::remove_all(impl_->folder, ec);
}

// Ends in a slash, so appending "login" gives "/prod/login", one of the accepted routes.
std::string Peer::BaseUrl() const {
    return impl_->Origin() + "/prod/";
}

std::string Peer::AccountUrl() const {
    return BaseUrl();
}

std::string Peer::NoticeUrl() const {
    return NoticeBaseUrl() + "account";
}

std::string Peer::NoticeBaseUrl() const {
    return impl_->Origin() + "/notice/prod/";
}

// The id is appended unencoded and has to equal the one given to PutFile.
std::string Peer::FileUrl(const std::string& id) const {
    return impl_->Origin() + "/files/" + id;
}

std::filesystem::path Peer::CaFile() const {
    return impl_->caFile;
}

// Returns a copy made under the lock, so it stays unchanged while further requests arrive.
std::vector<Peer::Received> Peer::Journal() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->journal;
}

// Takes a path for GET requests. Includes rejected and faulted sends; an unknown type gives 0.
int Peer::SendsOf(const std::string& reqType) const {
    std::lock_guard lock(impl_->mutex);
    const auto it = impl_->sends.find(reqType);
    return it == impl_->sends.end() ? 0 : it->second;
}

// Attempts count from the peer's start, not from this call: after two logins, the next one is
// attempt 3. Scripting the same attempt again replaces its fault.
void Peer::Script(const std::string& reqType, int attempt, Fault fault) {
    std::lock_guard lock(impl_->mutex);
    impl_->script[{reqType, attempt}] = std::move(fault);
}

Peer::State& Peer::GetState() {
    return impl_->state;
}

// Bytes stored under an existing id are replaced, and the next GET serves the new ones.
void Peer::PutFile(const std::string& id, std::string bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->state.files[id] = std::move(bytes);
}

}  // namespace twofold::test
