#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/native/SocialService.h"

namespace engine {
class Engine;
}

namespace twofold::test {

// A scripted social network SDK: answers at once with what the test set, and keeps what it was
// asked. A login that answers logged in leaves the SDK logged in as that user.
class ScriptedSocial final : public engine::SocialService {
  public:
    // One share as asked: a link share or a feed share, with its address and texts.
    struct Shared {
        bool isFeed = false;
        std::string url;
        std::string title;
        std::string description;
        std::string photoUrl;
    };

    bool IsInitialized() const override { return isInitialized; }
    void Init(InitCallback onInit, HideCallback onHideGame) override;
    void ActivateApp() override { ++activations; }
    void FetchAppLink(AppLinkCallback callback) override;
    bool IsLoggedIn() const override { return isLoggedIn; }
    std::string CurrentUserId() const override { return isLoggedIn ? userId : std::string(); }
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

    // The SDK's screens cover the game (false) or show it again (true), through the hide
    // callback Init was given; nothing before Init.
    void HideGame(bool isGameShown);

    // Script.
    bool isInitialized = false;
    // Whether Init makes the SDK initialised.
    bool initSucceeds = true;
    bool isLoggedIn = false;
    // The user logged in (for a login of an earlier run, with isLoggedIn).
    std::string userId;
    // What each login answers; by default user 10001 logs in.
    LoginResult loginAnswer{false, "", "10001"};
    // What each share answers; by default done, without a post id.
    ShareResult shareAnswer;
    std::string appLink;
    // Graph answers by query; an unscripted query answers an error.
    std::map<std::string, GraphResult> graphAnswers;

    // Record.
    int inits = 0;
    int activations = 0;
    int appLinkRequests = 0;
    std::vector<std::vector<std::string>> loginsAsked;
    std::vector<Shared> shared;
    std::vector<std::string> queries;

  private:
    HideCallback onHideGame_;
};

// Puts a ScriptedSocial in place of the engine's social stand-in; it lives as long as the
// engine (its NativeSide owns it).
ScriptedSocial* InstallScriptedSocial(engine::Engine& engine);

}  // namespace twofold::test
