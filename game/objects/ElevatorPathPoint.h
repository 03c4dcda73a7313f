#pragma once

#include "engine/core/Object.h"
#include "game/core/Ability.h"

namespace engine {
class Image;
}

namespace twofold {

class Elevator;

// Links its actor to a lift.
class ElevatorPathPoint : public Ability {
  public:
    ElevatorPathPoint() { abilityType = AbilityType::ELEVATORPATHPOINT; }

    void SetElevator(Elevator* elevator);
    // Null once the lift's actor is gone.
    Elevator* GetMyElevator() const;
    // The actor's image, looked up once and then kept.
    engine::Image* GetMyImage();

  private:
    Elevator* myElevator = nullptr;
    // Tells whether myElevator's actor still exists.
    engine::Ref<Actor> myElevatorActor;
    engine::Ref<engine::Image> myImage;
};

}  // namespace twofold
