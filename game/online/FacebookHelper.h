#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/ProcessReset.h"
#include "engine/native/SocialService.h"

namespace twofold {

// What a login to the social network is for.
enum class FBLoginType { NULL_ = 0, REGISTER = 1, SHARE = 2, BIND = 3 };

// The social network's glue over the engine's social service (NativeSide::Social): the game
// account made from or bound to the player's network account, shares of story and community
// levels, and the player's network profile. It owns no page: what the start scene's pages show
// goes through EventHub. Main thread only.
class FacebookHelper {
  public:
    using LoginResult = engine::SocialService::LoginResult;
    using ShareResult = engine::SocialService::ShareResult;
    using GraphResult = engine::SocialService::GraphResult;

    FacebookHelper() = delete;

    // Asked at every login, in this order.
    static constexpr std::array<const char*, 5> READ_PERMISSIONS = {
        "public_profile", "email", "user_location", "user_gender", "user_friends"};
    // The two profile queries of RequestUserInfo.
    static constexpr const char* PROFILE_QUERY_FULL =
        "me?fields=gender,name,location,picture.type(normal),friends";
    static constexpr const char* PROFILE_QUERY = "me?fields=name,picture.type(normal),friends";
    // A story share links at most this page number; community levels link it too.
    static constexpr int MAX_STORY_PAGE = 220;
    static constexpr const char* SHARE_TITLE = "What A Map!";
    static constexpr const char* SHARE_DESCRIPTION = "This is an amazing Map!";

    // Once, when the audio controller is created: starts the SDK, or when it runs already
    // reports the activation and asks for the app link.
    static void OnCreate();
    // Records the purpose and asks the SDK to log in with READ_PERMISSIONS; the answer is
    // AuthCallback. While the SDK is logged in already, answers at once from that login instead.
    static void Login(FBLoginType fbLoginType);
    // Sends both profile queries; each answer is OnGetUserInfo.
    static void RequestUserInfo();
    // Shares the page of the story level being played (logging in first when needed).
    static void Share();
    // Shares a community level by its id and cover address (logging in first when needed).
    static void ShareNetworkMap(int32_t sid, const std::string& coverUrl);

    // ---- the SDK's answers ----
    static void InitCallback();
    // The SDK's screens cover the game (false: scaled time stops) or show it again (true: the
    // time scale in force before they covered it comes back).
    static void OnHideGame(bool isGameShown);
    // A link containing "sid" stores a non-zero number in its last six characters as
    // deepLinkSid.
    static void DeepLinkCallback(const std::string& url);
    static void AuthCallback(const LoginResult& result);
    static void ShareCallback(const ShareResult& result);
    static void OnGetUserInfo(const GraphResult& result);

    // ---- addresses ----
    // The story level page numbered `number` on the build's story page host.
    static std::string StoryPageUrl(int number);
    // The community share page of level `sid` with cover `coverUrl`, each query value
    // percent-encoded.
    static std::string NetworkMapShareUrl(int32_t sid, const std::string& coverUrl);
    // RFC 3986: every byte but the unreserved letters, digits and "-._~" as %XX.
    static std::string PercentEncode(std::string_view text);
    // The game account of network user `userId` on this build (prefix + id); none on a build
    // without network accounts.
    static std::optional<std::string> AccountIdOf(const std::string& userId);

    // ---- state ----
    // The last login's answer, kept for later reads of its user id.
    static inline std::optional<LoginResult> loginResult;
    // Account id prefixes of the foreign iOS and the Google Play builds.
    static inline std::string FB_OUT = "FB_OUT_";
    static inline std::string FB_GP = "FB_GP_";
    // The player's network profile picture, from the last profile answer.
    static inline std::string FaceBookHead;
    // The community level id the app link that opened the game carried.
    static inline int32_t deepLinkSid = 0;
    // The purpose of the login in progress.
    static inline FBLoginType _fbLoginType = FBLoginType::NULL_;

    static void ResetToDefaults();

  private:
    // The engine's social service; null without an engine.
    static engine::SocialService* Sdk();
    // Initialises the SDK with InitCallback and OnHideGame.
    static void InitSdk();
    // The activation report and the app link, once the SDK runs.
    static void Activate();
    // AuthCallback's SHARE step.
    static void ShareAfterLogin();

    // The time scale in force when the SDK's screens covered the game; none while they do not.
    static inline std::optional<float> timeScaleBeforeHide;
    TWOFOLD_REGISTER_RESET(FacebookHelper, Statics, &FacebookHelper::ResetToDefaults);
};

}  // namespace twofold
