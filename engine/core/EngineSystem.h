#pragma once

namespace engine {

// A service of the engine that takes part in the frame loop (input, drawing, audio, ...).
// Systems are made on first request through Engine::System<T>() and run in that order.
class EngineSystem {
  public:
    virtual ~EngineSystem() = default;
    // Before anything else in a frame: read devices and injected input.
    virtual void OnInput() {}
    // After each fixed step's FixedTick.
    virtual void OnPhysicsStep(float /*step*/) {}
    // After LateTick and the end-of-frame routines, before destroys and scene loads.
    virtual void OnEndOfFrame() {}
    // After destroys and scene loads: the frame is drawn.
    virtual void OnDraw() {}
    // The engine is going away; scenes are still there.
    virtual void OnShutdown() {}
};

}  // namespace engine
