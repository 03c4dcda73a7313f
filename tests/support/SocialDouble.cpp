/*
 * Answers social requests at once, inside the call, with values a test has set, and keeps a record
 * of what was asked. Each request is recorded before its callback runs, so the callback can
 * already see it in the record. Init stores the hide callback that HideGame later replays, and
 * InstallScriptedSocial hands the double to the engine while the test keeps a raw pointer to
 * script it.
 */
#include "tests/support/SocialDouble.h"

#include <memory>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/native/NativeSide.h"

namespace twofold::test {

void ScriptedSocial::Init(InitCallback onInit, HideCallback onHideGame) {
    ++inits;
    onHideGame_ = std::move(onHideGame);
    if (initSucceeds) isInitialized = true;
    // Runs even when initSucceeds is false, so the caller has to ask IsInitialized for the
    // outcome.
    if (onInit) onInit();
}

void ScriptedSocial::FetchAppLink(AppLinkCallback callback) {
    ++appLinkRequests;
    if (callback) callback(appLink);
}

void ScriptedSocial::LogInWithReadPermissions(const std::vector<std::string>& permissions,
                                              LoginCallback callback) {
    loginsAsked.push_back(permissions);
    if (loginAnswer.IsLoggedIn()) {
        isLoggedIn = true;
        userId = loginAnswer.userId;
    }
    // Copied so that a callback may script the next login without changing the result it is
    // reading. A refused login leaves an earlier login as it was.
    const LoginResult answer = loginAnswer;
    if (callback) callback(answer);
}

void ScriptedSocial::ShareLink(const std::string& contentUrl, const std::string& title,
                               const std::string& description, const std::string& photoUrl,
                               ShareCallback callback) {
    shared.push_back({false, contentUrl, title, description, photoUrl});
    const ShareResult answer = shareAnswer;
    if (callback) callback(answer);
}

// The unnamed arguments (recipient, caption and media source) are not recorded.
void ScriptedSocial::FeedShare(const std::string&, const std::string& link,
                               const std::string& linkName, const std::string&,
                               const std::string& linkDescription, const std::string& picture,
                               const std::string&, ShareCallback callback) {
    shared.push_back({true, link, linkName, linkDescription, picture});
    const ShareResult answer = shareAnswer;
    if (callback) callback(answer);
}

void ScriptedSocial::GraphGet(const std::string& query, GraphCallback callback) {
    queries.push_back(query);
    const auto it = graphAnswers.find(query);
    const GraphResult answer =
        it != graphAnswers.end() ? it->second : GraphResult{"no scripted answer", ""};
    if (callback) callback(answer);
}

void ScriptedSocial::HideGame(bool isGameShown) {
    if (onHideGame_) onHideGame_(isGameShown);
}

ScriptedSocial* InstallScriptedSocial(engine::Engine& engine) {
    auto social = std::make_unique<ScriptedSocial>();
    // Taken before the move, which leaves the unique_ptr empty.
    ScriptedSocial* kept = social.get();
    engine.System<engine::NativeSide>().SetSocial(std::move(social));
    return kept;
}

}  // namespace twofold::test
