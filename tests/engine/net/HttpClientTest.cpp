#include "engine/net/HttpClient.h"

#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "tests/peer/Peer.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using engine::HttpClient;
using engine::HttpOptions;
using engine::HttpRequest;
using engine::HttpState;
using twofold::test::Peer;
using twofold::test::TestEngine;
using Fault = Peer::Fault;
using Clock = std::chrono::steady_clock;

constexpr double QUICK_TIMEOUT = 0.2;
constexpr double SURE_TIMEOUT = 10.0;
// A record the peer answers without a login: the reply is {"body":{"can":false}}.
const std::string SKIP_QUESTION = R"({"reqType":"login_canSkipAntiAddiction","body":{}})";

// A TCP socket on 127.0.0.1 that listens and never accepts: connections complete in the
// kernel's backlog but no TLS handshake ever answers.
class SilentListener {
  public:
    SilentListener() {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof address;
        if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
            ::listen(fd_, 1) != 0 ||
            ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
            ADD_FAILURE() << "cannot open a listening socket";
        }
        port_ = ntohs(address.sin_port);
    }
    ~SilentListener() {
        if (fd_ >= 0) ::close(fd_);
    }
    SilentListener(const SilentListener&) = delete;
    SilentListener& operator=(const SilentListener&) = delete;
    int Port() const { return port_; }
    // Closes the socket; connections to the port are refused from then on.
    void Close() {
        ::close(fd_);
        fd_ = -1;
    }

  private:
    int fd_ = -1;
    int port_ = 0;
};

class HttpClientTest : public ::testing::Test {
  protected:
    void SetUp() override { client.SetExtraCaFile(peer.CaFile()); }

    // For the time-out cases: short, so that no test waits long.
    static HttpOptions Quick(GameObject* owner = nullptr) {
        HttpOptions options;
        options.timeoutSeconds = QUICK_TIMEOUT;
        options.owner = owner;
        return options;
    }
    // For everything else: long enough that a loaded machine never turns an answer into a
    // time-out; an answer comes at once.
    static HttpOptions Sure(GameObject* owner = nullptr) {
        HttpOptions options;
        options.timeoutSeconds = SURE_TIMEOUT;
        options.owner = owner;
        return options;
    }
    bool RunUntilDone(const std::shared_ptr<HttpRequest>& request) {
        return t.RunFramesUntil([&] { return request->IsDone(); });
    }

    Peer peer;
    TestEngine t;
    HttpClient& client = t.Get().System<HttpClient>();
};

TEST_F(HttpClientTest, PostSendsTheRawBodyWithTheOneContentType) {
    // Raw UTF-8 and a body long enough that a client might ask to continue first: both reach
    // the server byte for byte (the peer then refuses the envelope, so the reply is a 400).
    const std::string body = "{\"reqType\":\"login_user\",\"body\":{\"account\":\"é\"," +
                             std::string(3000, ' ') + "\"password\":\"\\n\"}}";
    auto posted = client.Post(peer.BaseUrl() + "login", body, Sure());
    auto asked = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    EXPECT_EQ(client.PendingCount(), 2u);
    ASSERT_TRUE(RunUntilDone(posted) && RunUntilDone(asked));
    EXPECT_EQ(client.PendingCount(), 0u);

    EXPECT_EQ(posted->State(), HttpState::Finished);
    EXPECT_EQ(posted->Status(), 400);
    EXPECT_EQ(asked->State(), HttpState::Finished);
    EXPECT_EQ(asked->Status(), 200);
    EXPECT_EQ(asked->Text(), R"({"body":{"can":false}})");
    EXPECT_TRUE(asked->WasConnected());

    const std::vector<Peer::Received> journal = peer.Journal();
    ASSERT_EQ(journal.size(), 2u);
    for (const Peer::Received& r : journal) {
        EXPECT_EQ(r.method, "POST");
        EXPECT_EQ(r.path, "/prod/login");
        std::multiset<std::string> names;
        for (const auto& [name, value] : r.headers) {
            names.insert(name);
            if (name == "Content-Type") {
                EXPECT_EQ(value, "application/json;charset=utf-8");
            } else if (name == "Content-Length") {
                EXPECT_EQ(value, std::to_string(r.body.size()));
            }
        }
        EXPECT_EQ(names, (std::multiset<std::string>{"Host", "Content-Type", "Content-Length"}));
    }
    const std::vector<std::string> bodies = {journal[0].body, journal[1].body};
    EXPECT_TRUE((bodies == std::vector<std::string>{body, SKIP_QUESTION}) ||
                (bodies == std::vector<std::string>{SKIP_QUESTION, body}));
}

TEST_F(HttpClientTest, GetGivesTheBodyAsBytesAndAsText) {
    const std::string bytes("\x89PNG\0\r\n\xff\x00 end", 13);
    peer.PutFile("picture", bytes);
    auto got = client.Get(peer.FileUrl("picture"), Sure());
    auto missing = client.Get(peer.FileUrl("none"), Sure());
    ASSERT_TRUE(RunUntilDone(got) && RunUntilDone(missing));

    EXPECT_EQ(got->State(), HttpState::Finished);
    EXPECT_EQ(got->Status(), 200);
    EXPECT_EQ(got->Bytes(), std::vector<uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(got->Text(), bytes);
    EXPECT_EQ(missing->State(), HttpState::Finished);
    EXPECT_EQ(missing->Status(), 404);
    const std::vector<Peer::Received> journal = peer.Journal();
    ASSERT_EQ(journal.size(), 2u);
    EXPECT_EQ(journal[0].method, "GET");
    EXPECT_EQ(journal[0].body, "");
}

TEST_F(HttpClientTest, AnyStatusFinishesWithItsBody) {
    peer.Script("login_canSkipAntiAddiction", 1, {Fault::Kind::Reply, 500, "oops", {}});
    auto request = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->State(), HttpState::Finished);
    EXPECT_EQ(request->Status(), 500);
    EXPECT_EQ(request->Text(), "oops");
    EXPECT_TRUE(request->ErrorText().empty());
}

TEST_F(HttpClientTest, ARefusedPortIsAnErrorWithoutConnection) {
    SilentListener listener;
    const int port = listener.Port();
    listener.Close();
    auto request =
        client.Post("https://127.0.0.1:" + std::to_string(port) + "/prod/login", "{}", Sure());
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->State(), HttpState::Error);
    EXPECT_FALSE(request->WasConnected());
    EXPECT_EQ(request->Status(), 0);
    EXPECT_FALSE(request->ErrorText().empty());
}

TEST_F(HttpClientTest, NoHandshakeInTimeIsAConnectionTimeOut) {
    SilentListener listener;
    const auto start = Clock::now();
    auto request = client.Post("https://127.0.0.1:" + std::to_string(listener.Port()) + "/prod/",
                               "{}", Quick());
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->State(), HttpState::ConnectionTimedOut);
    EXPECT_FALSE(request->WasConnected());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(1));
}

TEST_F(HttpClientTest, AStalledReplyIsATimeOutAfterConnecting) {
    peer.Script("login_canSkipAntiAddiction", 1, {Fault::Kind::Stall, 200, "", {}});
    const auto start = Clock::now();
    // Time enough for the handshake on a loaded machine, so the time-out comes after it.
    HttpOptions options = Quick();
    options.timeoutSeconds = 0.6;
    auto request = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, options);
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_EQ(request->State(), HttpState::TimedOut);
    EXPECT_TRUE(request->WasConnected());
    EXPECT_TRUE(request->Text().empty());
    EXPECT_LT(Clock::now() - start, std::chrono::seconds(2));
    EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction"), 1);
}

TEST_F(HttpClientTest, AbortAndTheOwnersDestructionAbortARequest) {
    for (int attempt = 1; attempt <= 3; ++attempt)
        peer.Script("login_canSkipAntiAddiction", attempt, {Fault::Kind::Stall, 200, "", {}});
    GameObject* owner = GameObject::Create("owner");
    auto aborted = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION);
    auto owned = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, {15.0, owner});
    auto kept = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION);
    ASSERT_TRUE(t.RunFramesUntil([&] { return peer.SendsOf("login_canSkipAntiAddiction") == 3; }));

    aborted->Abort();
    EXPECT_EQ(aborted->State(), HttpState::Aborted);
    aborted->Abort();
    EXPECT_EQ(aborted->State(), HttpState::Aborted);
    engine::Destroy(owner);
    t.RunFrames(2);
    EXPECT_EQ(owned->State(), HttpState::Aborted);
    EXPECT_EQ(kept->State(), HttpState::Pending);
    EXPECT_EQ(client.PendingCount(), 1u);
    // Shutting the engine down aborts what is still pending.
    t.Get().Shutdown();
    EXPECT_EQ(kept->State(), HttpState::Aborted);
    EXPECT_EQ(client.PendingCount(), 0u);
}

TEST_F(HttpClientTest, APersistentOwnersRequestSurvivesASceneLoad) {
    peer.Script("login_canSkipAntiAddiction", 1, {Fault::Kind::Delay, 200, "", {}});
    peer.Script("login_canSkipAntiAddiction", 2, {Fault::Kind::Delay, 200, "", {}});
    auto& scenes = t.Get().Scenes();
    scenes.Register(0, "First", [](engine::Scene&) {});
    scenes.Register(1, "Second", [](engine::Scene&) {});
    scenes.LoadScene(0);
    t.RunFrames(1);
    GameObject* sceneOwner = GameObject::Create("scene owner");
    GameObject* persistentOwner = GameObject::Create("persistent owner");
    engine::DontDestroyOnLoad(persistentOwner);
    auto lost = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, {15.0, sceneOwner});
    auto kept = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, {15.0, persistentOwner});
    scenes.LoadScene(1);
    ASSERT_TRUE(RunUntilDone(kept));
    EXPECT_EQ(scenes.ActiveSceneIndex(), 1);
    EXPECT_EQ(lost->State(), HttpState::Aborted);
    EXPECT_EQ(kept->State(), HttpState::Finished);
    EXPECT_EQ(kept->Text(), R"({"body":{"can":false}})");
}

// Waits for its request in a routine and notes what it saw on resuming.
class RequestWaiter : public engine::Component {
  public:
    RequestWaiter() = default;
    RequestWaiter(const RequestWaiter&) = default;
    ENGINE_CLONEABLE(RequestWaiter)

    engine::Routine Await(std::shared_ptr<HttpRequest> request) {
        co_await request->Wait();
        seen = request->State();
        body = request->Text();
    }

    std::optional<HttpState> seen;
    std::string body;
};

TEST_F(HttpClientTest, ARoutineAwaitsARequest) {
    auto* waiter = GameObject::Create("waiter")->AddComponent<RequestWaiter>();
    auto request = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    waiter->StartRoutine(waiter->Await(request));
    ASSERT_TRUE(RunUntilDone(request));
    EXPECT_FALSE(waiter->seen.has_value());  // it resumes in the routines of the next frame
    t.RunFrames(1);
    EXPECT_EQ(waiter->seen, HttpState::Finished);
    EXPECT_EQ(waiter->body, R"({"body":{"can":false}})");
}

TEST_F(HttpClientTest, OnlyHttpsIsSentAndARefusalIsLogged) {
    std::vector<std::string> warnings;
    engine::Log::Subscribe([&](engine::LogKind kind, const std::string& text) {
        if (kind == engine::LogKind::Warning) warnings.push_back(text);
    });
    const std::string hostPath = peer.BaseUrl().substr(std::string("https://").size());
    for (const std::string& url : {"http://" + hostPath, "HTTP://" + hostPath, "ftp://" + hostPath,
                                   hostPath, std::string()}) {
        SCOPED_TRACE(url);
        warnings.clear();
        auto request = client.Post(url, SKIP_QUESTION, Sure());
        EXPECT_EQ(request->State(), HttpState::Error);
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_NE(warnings[0].find("only https: addresses are sent"), std::string::npos);
    }
    // User names and queries stay out of the line.
    warnings.clear();
    client.Get("http://someone:secret@127.0.0.1/files/x?token=abc", Sure());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("http://127.0.0.1/files/x:"), std::string::npos);
    EXPECT_EQ(warnings[0].find("secret"), std::string::npos);
    EXPECT_EQ(warnings[0].find("abc"), std::string::npos);

    EXPECT_EQ(client.PendingCount(), 0u);
    t.RunFrames(5);
    EXPECT_TRUE(peer.Journal().empty());
}

TEST_F(HttpClientTest, TlsFailsWithoutTheServersCa) {
    client.SetExtraCaFile({});
    auto untrusted = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    ASSERT_TRUE(RunUntilDone(untrusted));
    EXPECT_EQ(untrusted->State(), HttpState::Error);
    EXPECT_FALSE(untrusted->WasConnected());

    client.SetExtraCaFile(t.DataFolder() / "missing.pem");
    auto stillUntrusted = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    ASSERT_TRUE(RunUntilDone(stillUntrusted));
    EXPECT_EQ(stillUntrusted->State(), HttpState::Error);
    EXPECT_TRUE(peer.Journal().empty());

    client.SetExtraCaFile(peer.CaFile());
    auto trusted = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    ASSERT_TRUE(RunUntilDone(trusted));
    EXPECT_EQ(trusted->State(), HttpState::Finished);
}

// A peer that keeps its connections, with a live one in the client's pool: the next request to
// it goes out on that connection.
class HttpClientKeptConnectionTest : public ::testing::Test {
  protected:
    static Peer::Options Keeping() {
        Peer::Options options;
        options.keepConnections = true;
        return options;
    }
    void SetUp() override {
        client.SetExtraCaFile(peer.CaFile());
        auto warmUp = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Options());
        ASSERT_TRUE(t.RunFramesUntil([&] { return warmUp->IsDone(); }));
        ASSERT_EQ(warmUp->Status(), 200);
        ASSERT_EQ(warmUp->Sends(), 1);
    }
    static HttpOptions Options() {
        HttpOptions options;
        options.timeoutSeconds = SURE_TIMEOUT;
        return options;
    }

    // Declared first, so that the client (and its idle connection) goes before the peer stops.
    Peer peer{Keeping()};
    TestEngine t;
    HttpClient& client = t.Get().System<HttpClient>();
};

TEST_F(HttpClientKeptConnectionTest, SendsAreCountedAndBoundedWhenAKeptConnectionDies) {
    // The server reads the request and closes the kept connection without a word: libcurl, on
    // its own, sends it again on a new connection unless told otherwise.
    const struct {
        const char* what;
        bool fresh;
        int maxSends;
        int sends;  // as the request counts them, and as the peer received them
    } cases[] = {
        {"reused, unbounded", false, 0, 2},
        {"reused, one send at most", false, 1, 1},
        {"on a new connection", true, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = peer.SendsOf("login_canSkipAntiAddiction");
        // Sends past those expected would be answered, and the request would not fail.
        for (int attempt = 1; attempt <= c.sends; ++attempt)
            peer.Script("login_canSkipAntiAddiction", before + attempt,
                        {Fault::Kind::Drop, 200, "", {}});
        HttpOptions options = Options();
        options.freshConnection = c.fresh;
        options.maxSends = c.maxSends;
        auto request = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, options);
        ASSERT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }));
        EXPECT_EQ(request->State(), HttpState::Error);
        EXPECT_TRUE(request->WasConnected());
        EXPECT_EQ(request->Sends(), c.sends);
        EXPECT_EQ(peer.SendsOf("login_canSkipAntiAddiction") - before, c.sends);
        EXPECT_TRUE(request->Refusal().empty()) << "a dead connection may live again";
        // The next case starts again from a kept connection.
        auto answered = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Options());
        ASSERT_TRUE(t.RunFramesUntil([&] { return answered->IsDone(); }));
        ASSERT_EQ(answered->Status(), 200);
    }
}

TEST(HttpClientCertificateTest, ARefusedCertificateIsARefusalAndNothingIsSent) {
    using Certificate = Peer::Options::Certificate;
    const struct {
        const char* what;
        Certificate certificate;
        bool caGiven;
    } cases[] = {
        {"for another name", Certificate::OtherName, true},
        {"self-signed", Certificate::SelfSigned, true},
        {"expired", Certificate::Expired, true},
        {"from a CA not given", Certificate::Trusted, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Peer::Options options;
        options.certificate = c.certificate;
        Peer peer(options);
        TestEngine t;
        HttpClient& client = t.Get().System<HttpClient>();
        if (c.caGiven) client.SetExtraCaFile(peer.CaFile());
        auto request = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION);
        ASSERT_TRUE(t.RunFramesUntil([&] { return request->IsDone(); }));
        EXPECT_EQ(request->State(), HttpState::Error);
        EXPECT_FALSE(request->WasConnected());
        EXPECT_EQ(request->Sends(), 0);
        EXPECT_NE(request->Refusal().find("the server's certificate was refused: "),
                  std::string::npos)
            << request->Refusal();
        EXPECT_TRUE(peer.Journal().empty());
    }
}

TEST_F(HttpClientTest, ARedirectIsNotFollowedAndNamesItsTargetWithoutSecrets) {
    peer.Script("login_canSkipAntiAddiction", 1,
                {Fault::Kind::Redirect, 302, "http://user:pw@127.0.0.1:1/elsewhere?token=abc", {}});
    auto redirected = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    auto answered = client.Post(peer.BaseUrl() + "login", SKIP_QUESTION, Sure());
    ASSERT_TRUE(RunUntilDone(redirected) && RunUntilDone(answered));
    // Either may have reached the peer first.
    auto& moved = redirected->Status() == 302 ? redirected : answered;
    auto& kept = redirected->Status() == 302 ? answered : redirected;
    EXPECT_EQ(moved->State(), HttpState::Finished);
    EXPECT_EQ(moved->Status(), 302);
    EXPECT_EQ(moved->Refusal(),
              "the server redirects to http://127.0.0.1:1/elsewhere, and redirects are not "
              "followed");
    EXPECT_EQ(kept->Status(), 200);
    EXPECT_TRUE(kept->Refusal().empty());
    EXPECT_EQ(peer.Journal().size(), 2u);
}

}  // namespace
