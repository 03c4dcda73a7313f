#include "engine/native/SocialService.h"

#include "engine/core/Log.h"

namespace engine {

void DesktopSocialService::NoteOnce() {
    if (isNoted) return;
    isNoted = true;
    Log::Info(std::string("social: ") + NO_NETWORK);
}

void DesktopSocialService::Init(InitCallback onInit, HideCallback) {
    NoteOnce();
    if (onInit) onInit();
}

void DesktopSocialService::ActivateApp() {
    NoteOnce();
}

void DesktopSocialService::FetchAppLink(AppLinkCallback callback) {
    NoteOnce();
    if (callback) callback(std::string());
}

void DesktopSocialService::LogInWithReadPermissions(const std::vector<std::string>&,
                                                    LoginCallback callback) {
    NoteOnce();
    LoginResult result;
    result.isCancelled = true;
    if (callback) callback(result);
}

void DesktopSocialService::ShareLink(const std::string&, const std::string&, const std::string&,
                                     const std::string&, ShareCallback callback) {
    NoteOnce();
    ShareResult result;
    result.error = NO_NETWORK;
    if (callback) callback(result);
}

void DesktopSocialService::FeedShare(const std::string&, const std::string&, const std::string&,
                                     const std::string&, const std::string&, const std::string&,
                                     const std::string&, ShareCallback callback) {
    NoteOnce();
    ShareResult result;
    result.error = NO_NETWORK;
    if (callback) callback(result);
}

void DesktopSocialService::GraphGet(const std::string&, GraphCallback callback) {
    NoteOnce();
    GraphResult result;
    result.error = NO_NETWORK;
    if (callback) callback(result);
}

}  // namespace engine
