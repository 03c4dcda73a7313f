#pragma once

namespace engine {
class Image;
}

namespace twofold {

// Canvas element helpers. For now only the native size; the rest arrives with the UI utilities.
class UIUtils {
  public:
    // Sizes the image's rectangle to its sprite's pixel size and scales it by IMAGE_SCALE, so it
    // draws at the game scale. Nothing for a null image; a missing sprite keeps the size.
    static void SetNativeSize(engine::Image* image);
};

}  // namespace twofold
