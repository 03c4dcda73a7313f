#pragma once

#include <optional>
#include <string>

#include "engine/core/Object.h"
#include "engine/device/Device.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
}

namespace twofold {

// The component of the start-up scene: loads the saved progress, keeps the three-day return
// record and shows the channel edition's logo; two seconds of frame time later it sets up the
// global services and loads the start scene in the background.
class Loading : public BaseBehaviour {
  public:
    Loading() = default;
    Loading(const Loading& other) = default;
    ENGINE_CLONEABLE(Loading)

    // Seconds of scaled frame time the start-up picture stays before the start scene loads.
    static constexpr float START_DELAY = 2.0f;

    void OnCreate() override;
    void Tick() override;
    // Records this launch in GameData's three login days; the third day in a row sends the
    // attribution service's three-day event and starts the count again.
    void CheckAdjustThreeDayEvent();

    // The global services every scene leans on: tween room, frame rate, texts, the shared
    // materials and atlases. A start straight into a level runs it too.
    static void SetUpGlobalServices();

    // A login day as stored: ISO 8601 local time ("2026-03-01T10:00:00"), the same whatever
    // the machine's locale.
    static std::string FormatLoginDay(const engine::LocalDateTime& time);
    // Nothing for a text that is not such a date.
    static std::optional<engine::LocalDateTime> ParseLoginDay(const std::string& text);

    // Full-screen logos of the two channel editions; inactive unless the edition shows one.
    engine::Ref<engine::Image> korstLogoBG;
    engine::Ref<engine::Image> rivPodLogoBG;
    bool isLoaded = false;
    float timePassed = 0.0f;
};

}  // namespace twofold
