/*
 * Links a path point to its Elevator and that elevator's actor, and looks up the point's own image
 * on first request.
 */
#include "game/objects/ElevatorPathPoint.h"

#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/objects/Elevator.h"

namespace twofold {

void ElevatorPathPoint::SetElevator(Elevator* elevator) {
    myElevator = elevator;
    myElevatorActor = elevator ? elevator->GetActor() : nullptr;
}

Elevator* ElevatorPathPoint::GetMyElevator() const {
    // The elevator is handed out only while the actor reference holds.
    return myElevatorActor ? myElevator : nullptr;
}

engine::Image* ElevatorPathPoint::GetMyImage() {
    if (!myImage && selfActor) myImage = selfActor->GetImage();
    return myImage.Get();
}

}  // namespace twofold
