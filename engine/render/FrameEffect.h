#pragma once

namespace engine {

class Texture;

// A pass over the drawn frame. Components on the main camera's object that also derive from
// this run in component order after the camera-rendered canvases are drawn and before overlay
// canvases; each reads `src` and writes every pixel of `dst` (same size as `src`).
class FrameEffect {
  public:
    virtual ~FrameEffect() = default;
    virtual void OnRenderFrame(const Texture& src, Texture& dst) = 0;
    // Whether this frame's pass would give every pixel back unchanged; such a pass is skipped.
    virtual bool PassesFrameThrough() const { return false; }
};

}  // namespace engine
