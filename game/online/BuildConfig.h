#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/LazySingleton.h"

namespace twofold {

// Values of the build that the outside services need, read once from the asset
// "Config\BuildConfig" (JSON): "adSlotCodeId" (9 digits), "attributionTokens" (the five events'
// tokens, 6 lower-case letters or digits each), "pushAppId" (UUID form) and "pictureHosts"
// (host names remote pictures may come from besides the game server), and the optional
// "versionNotice". A value missing or not
// of its form is left empty, with one warning naming the key. The share hosts ("storyPageHost",
// "shareHost") keep their defaults instead, with a warning when one is malformed. Main thread
// only.
class BuildConfig : public LazySingleton<BuildConfig> {
  public:
    static constexpr const char* RESOURCE_PATH = "Config\\BuildConfig";

    // The store channel's rewarded-video slot id.
    std::string codeId_CSJ;
    // Attribution event tokens.
    std::string threeDayToken;
    std::string threeDayUserToken;
    std::string level3Token;
    std::string shareFBToken;
    std::string shareFBUserToken;
    // The push service's application id.
    std::string pushAppId;
    // Lower case, without port.
    std::vector<std::string> pictureHosts;

    // Social network shares, always over https: the story levels' pages and the community
    // levels' share page are on these hosts (lower case, without port).
    static constexpr const char* DEFAULT_STORY_PAGE_HOST = "www.twofold.invalid";
    static constexpr const char* DEFAULT_SHARE_HOST = "share.twofold.invalid";
    std::string storyPageHost = DEFAULT_STORY_PAGE_HOST;
    std::string shareHost = DEFAULT_SHARE_HOST;

    // The notice about a new version of the game ("versionNotice", optional), shown once per
    // run after the main menu fades in; empty shows none.
    static constexpr size_t MAX_VERSION_NOTICE_BYTES = 1000;
    std::string versionNotice;

    // Whether `host` (any case) is one of pictureHosts.
    bool IsPictureHost(std::string_view host) const;

  private:
    friend class LazySingleton<BuildConfig>;
    BuildConfig();
};

}  // namespace twofold
