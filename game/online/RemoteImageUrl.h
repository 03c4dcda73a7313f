#pragma once

#include <string>

#include "engine/core/Component.h"

namespace twofold {

// Kept on an image that SetImageFromUrl fills: the address asked for last. A download that
// completes for another address is older and is dropped, so a reused list row never shows the
// picture of its previous content.
class RemoteImageUrl : public engine::Component {
  public:
    RemoteImageUrl() = default;
    RemoteImageUrl(const RemoteImageUrl& other) = default;
    ENGINE_CLONEABLE(RemoteImageUrl)

    std::string url;
};

}  // namespace twofold
