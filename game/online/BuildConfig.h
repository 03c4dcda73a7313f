#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/content/LazySingleton.h"

namespace twofold {

// Values of the build that the outside services need, read once from the asset
// "Config\BuildConfig" (JSON): "adSlotCodeId" (9 digits), "attributionTokens" (the five events'
// tokens, 6 lower-case letters or digits each), "pushAppId" (UUID form) and "pictureHosts"
// (host names remote pictures may come from besides the game server). A value missing or not
// of its form is left empty, with one warning naming the key. Main thread only.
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

    // Whether `host` (any case) is one of pictureHosts.
    bool IsPictureHost(std::string_view host) const;

  private:
    friend class LazySingleton<BuildConfig>;
    BuildConfig();
};

}  // namespace twofold
