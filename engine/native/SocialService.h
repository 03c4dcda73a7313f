#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

// A social network's SDK as the game uses it: its start-up, the app's activation and app link,
// a login with read permissions, link and feed shares and graph queries. Main thread only; every
// answer runs on the main thread, possibly inside the call that asks.
class SocialService {
  public:
    // What a login answers. Logged in only when not cancelled and without an error.
    struct LoginResult {
        bool isCancelled = false;
        std::string error;
        // The network's id of the player who logged in; empty unless logged in.
        std::string userId;
        bool IsLoggedIn() const { return !isCancelled && error.empty() && !userId.empty(); }
    };
    // What a share answers: cancelled, an error text, or done (with the post's id when the
    // network made one).
    struct ShareResult {
        bool isCancelled = false;
        std::string error;
        std::string postId;
    };
    // What a graph query answers: the raw JSON text, or an error text.
    struct GraphResult {
        std::string error;
        std::string rawResult;
    };

    using InitCallback = std::function<void()>;
    // The network's screens cover the game (false) or show it again (true).
    using HideCallback = std::function<void(bool isGameShown)>;
    // The address of the link that opened the app; empty when there was none.
    using AppLinkCallback = std::function<void(const std::string& url)>;
    using LoginCallback = std::function<void(const LoginResult&)>;
    using ShareCallback = std::function<void(const ShareResult&)>;
    using GraphCallback = std::function<void(const GraphResult&)>;

    virtual ~SocialService() = default;

    virtual bool IsInitialized() const = 0;
    // Starts the SDK; onInit runs once it has tried (IsInitialized tells whether it could).
    virtual void Init(InitCallback onInit, HideCallback onHideGame) = 0;
    // Reports that the app was opened.
    virtual void ActivateApp() = 0;
    virtual void FetchAppLink(AppLinkCallback callback) = 0;

    // Whether a login is in force, possibly one from an earlier run.
    virtual bool IsLoggedIn() const = 0;
    // The network's id of the player logged in; empty when nobody is.
    virtual std::string CurrentUserId() const = 0;
    virtual void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                          LoginCallback callback) = 0;

    // Shares the page at contentUrl; an empty photoUrl shares no picture.
    virtual void ShareLink(const std::string& contentUrl, const std::string& title,
                           const std::string& description, const std::string& photoUrl,
                           ShareCallback callback) = 0;
    // Posts `link` to a feed (toId empty: the player's own); empty texts are left out.
    virtual void FeedShare(const std::string& toId, const std::string& link,
                           const std::string& linkName, const std::string& linkCaption,
                           const std::string& linkDescription, const std::string& picture,
                           const std::string& mediaSource, ShareCallback callback) = 0;

    // A GET graph query such as "me?fields=name".
    virtual void GraphGet(const std::string& query, GraphCallback callback) = 0;
};

// Desktop stand-in: no social network. It never becomes initialised, has nobody logged in,
// answers every login cancelled and every share and query with an error, and logs so once.
class DesktopSocialService final : public SocialService {
  public:
    static constexpr const char* NO_NETWORK = "no social network on this platform";

    bool IsInitialized() const override { return false; }
    void Init(InitCallback onInit, HideCallback onHideGame) override;
    void ActivateApp() override;
    void FetchAppLink(AppLinkCallback callback) override;
    bool IsLoggedIn() const override { return false; }
    std::string CurrentUserId() const override { return std::string(); }
    void LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                  LoginCallback callback) override;
    void ShareLink(const std::string& contentUrl, const std::string& title,
                   const std::string& description, const std::string& photoUrl,
                   ShareCallback callback) override;
    void FeedShare(const std::string& toId, const std::string& link, const std::string& linkName,
                   const std::string& linkCaption, const std::string& linkDescription,
                   const std::string& picture, const std::string& mediaSource,
                   ShareCallback callback) override;
    void GraphGet(const std::string& query, GraphCallback callback) override;

  private:
    void NoteOnce();
    bool isNoted = false;
};

}  // namespace engine
