#pragma once

#include <string>

namespace engine {

class Engine;

// What a backend gives the loop: events in, the drawn frame out.
class Platform {
  public:
    virtual ~Platform();
    virtual std::string Name() const = 0;
    // Reads window and input events into the engine; may request quit.
    virtual void PumpEvents(Engine& engine) = 0;
    // Shows the frame the engine has drawn.
    virtual void Present(Engine& engine) = 0;
};

}  // namespace engine
