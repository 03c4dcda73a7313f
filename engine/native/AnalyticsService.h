#pragma once

#include <string>

namespace engine {

// An analytics service taking named design events. Main thread only; nothing is answered.
class AnalyticsService {
  public:
    virtual ~AnalyticsService() = default;
    virtual void Initialize() = 0;
    virtual void SendDesignEvent(const std::string& eventId) = 0;
};

// Desktop stand-in: events stay on this machine, in the log.
class DesktopAnalyticsService final : public AnalyticsService {
  public:
    void Initialize() override;
    void SendDesignEvent(const std::string& eventId) override;
};

}  // namespace engine
