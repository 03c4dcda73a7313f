#pragma once

#include "engine/core/Platform.h"

namespace engine {

// No window and no input: the frame stays in memory.
class HeadlessPlatform final : public Platform {
  public:
    std::string Name() const override { return "headless"; }
    void PumpEvents(Engine&) override {}
    void Present(Engine&) override {}
};

}  // namespace engine
