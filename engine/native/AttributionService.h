#pragma once

#include <string>

namespace engine {

// An attribution service: events identified by their event token. Main thread only; nothing
// is answered.
class AttributionService {
  public:
    virtual ~AttributionService() = default;
    virtual void TrackEvent(const std::string& eventToken) = 0;
};

// Desktop stand-in: events stay on this machine, in the log.
class DesktopAttributionService final : public AttributionService {
  public:
    void TrackEvent(const std::string& eventToken) override;
};

}  // namespace engine
