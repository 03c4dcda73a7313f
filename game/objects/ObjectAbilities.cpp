/*
 * Binds ability types to the classes that implement them, one AbilityFactory row per pair. The
 * work is a single run of calls with no branches and no state kept here; the table being filled
 * belongs to AbilityFactory. Other code often names just the type, as Plant::OnAdd does with
 * GREYINSIDE, so the pairing made here decides which class such a type stands for. Every row has a
 * different key, so no two rows compete for one type.
 */
#include "game/objects/ObjectAbilities.h"

#include "game/content/AbilityType.h"
#include "game/core/AbilityFactory.h"
#include "game/objects/Append.h"
#include "game/objects/BigGround.h"
#include "game/objects/Bird.h"
#include "game/objects/Boom.h"
#include "game/objects/BrokenThing.h"
#include "game/objects/Bubble.h"
#include "game/objects/BubbleGun.h"
#include "game/objects/Collect.h"
#include "game/objects/Collision.h"
#include "game/objects/CollisionInside.h"
#include "game/objects/Conveyor.h"
#include "game/objects/ConveyorLeft.h"
#include "game/objects/CubeInside.h"
#include "game/objects/DamageableRock.h"
#include "game/objects/DamageableRockInside.h"
#include "game/objects/Eagle.h"
#include "game/objects/Effect.h"
#include "game/objects/Egg.h"
#include "game/objects/Elevator.h"
#include "game/objects/ElevatorPathPoint.h"
#include "game/objects/ElevatorRight.h"
#include "game/objects/ExitChooseDLC.h"
#include "game/objects/Expand.h"
#include "game/objects/Firework.h"
#include "game/objects/FixedPos.h"
#include "game/objects/Flag.h"
#include "game/objects/Grass.h"
#include "game/objects/Gravity.h"
#include "game/objects/GreyInside.h"
#include "game/objects/Ground.h"
#include "game/objects/Group.h"
#include "game/objects/Health.h"
#include "game/objects/HideAtInside.h"
#include "game/objects/HideDoor.h"
#include "game/objects/Hurt.h"
#include "game/objects/Laser.h"
#include "game/objects/LaserImage.h"
#include "game/objects/LaserNoTrigger.h"
#include "game/objects/LaserUpDown.h"
#include "game/objects/LaserUpDownNoTrigger.h"
#include "game/objects/Light.h"
#include "game/objects/LightLine.h"
#include "game/objects/LightSide.h"
#include "game/objects/Moveable.h"
#include "game/objects/NoGravity.h"
#include "game/objects/ObjectInside.h"
#include "game/objects/ObjectSuccess.h"
#include "game/objects/Pickable.h"
#include "game/objects/Plant.h"
#include "game/objects/PlantStone.h"
#include "game/objects/PolygonCollision.h"
#include "game/objects/Portal.h"
#include "game/objects/PressSwitch.h"
#include "game/objects/PressSwitchBase.h"
#include "game/objects/Pushable.h"
#include "game/objects/PushableHideInside.h"
#include "game/objects/RandomThing.h"
#include "game/objects/Stone.h"
#include "game/objects/StoveOrFire.h"
#include "game/objects/Switch.h"
#include "game/objects/TV.h"
#include "game/objects/TVSwitch.h"
#include "game/objects/Through.h"
#include "game/objects/TipTriggerInside.h"
#include "game/objects/TipTriggerOutside.h"
#include "game/objects/Trigger.h"
#include "game/objects/VirtualWall.h"
#include "game/objects/Water.h"
#include "game/objects/WrenchSwitch.h"

namespace twofold {

// Must run before the factory is asked for one of these types. A new ability needs its header
// included above, because the class is a template argument, and a row whose key equals the
// abilityType its constructor sets.
void RegisterObjectAbilities() {
    // Calls such as EnsureAbility<Collision>(AbilityType::COLLISION) in Pickable, Plant and
    // NoGravity repeat this pair of class and key. Binding the key to another class means changing
    // those calls as well.
    AbilityFactory::Register<Collision>(AbilityType::COLLISION);
    AbilityFactory::Register<CollisionInside>(AbilityType::COLLISIONINSIDE);
    AbilityFactory::Register<Hurt>(AbilityType::HURT);
    AbilityFactory::Register<Health>(AbilityType::HEALTH);
    // Keys and picture pieces get this ability through their own OnAdd, which ensures it on the
    // same actor and then sets the effect name.
    AbilityFactory::Register<Pickable>(AbilityType::PICKABLE);
    AbilityFactory::Register<Pushable>(AbilityType::PUSHABLE);
    AbilityFactory::Register<PushableHideInside>(AbilityType::PUSHABLEHIDEINSIDE);
    AbilityFactory::Register<Switch>(AbilityType::SWITCH);
    AbilityFactory::Register<WrenchSwitch>(AbilityType::WRENCHSWITCH);
    AbilityFactory::Register<TVSwitch>(AbilityType::TVSWITCH);
    AbilityFactory::Register<TV>(AbilityType::TV);
    AbilityFactory::Register<PressSwitch>(AbilityType::PRESSSWITCH);
    AbilityFactory::Register<PressSwitchBase>(AbilityType::PRESSSWITCHBASE);
    AbilityFactory::Register<Trigger>(AbilityType::TRIGGER);
    // A new Moveable stands still: its permission to move starts out false, and its limits and
    // velocity have to be set by whoever configures the actor.
    AbilityFactory::Register<Moveable>(AbilityType::MOVEABLE);
    AbilityFactory::Register<Through>(AbilityType::THROUGH);
    AbilityFactory::Register<Grass>(AbilityType::GRASS);
    AbilityFactory::Register<Water>(AbilityType::WATER);
    // The variants below are classes with keys of their own, not settings of Laser, so turning one
    // kind into another means using another type.
    AbilityFactory::Register<Laser>(AbilityType::LASER);
    AbilityFactory::Register<LaserUpDown>(AbilityType::LASERUPDOWN);
    AbilityFactory::Register<LaserNoTrigger>(AbilityType::LASERNOTRIGGER);
    AbilityFactory::Register<LaserUpDownNoTrigger>(AbilityType::LASERUPDOWNNOTRIGGER);
    AbilityFactory::Register<BubbleGun>(AbilityType::BUBBLEGUN);
    AbilityFactory::Register<Bubble>(AbilityType::BUBBLE);
    AbilityFactory::Register<Conveyor>(AbilityType::CONVEYOR);
    AbilityFactory::Register<ConveyorLeft>(AbilityType::CONVEYORLEFT);
    AbilityFactory::Register<DamageableRock>(AbilityType::DAMAGEABLEROCK);
    AbilityFactory::Register<DamageableRockInside>(AbilityType::DAMAGEABLEROCKINSIDE);
    AbilityFactory::Register<Portal>(AbilityType::PORTAL);
    AbilityFactory::Register<HideAtInside>(AbilityType::HIDEATINSIDE);
    AbilityFactory::Register<CubeInside>(AbilityType::CUBEINSIDE);
    // Plant and PlantStone add this one by type alone and never mention the class, so a search for
    // GreyInside will not lead to them.
    AbilityFactory::Register<GreyInside>(AbilityType::GREYINSIDE);
    AbilityFactory::Register<Ground>(AbilityType::GROUND);
    AbilityFactory::Register<Stone>(AbilityType::STONE);
    AbilityFactory::Register<Flag>(AbilityType::FLAG);
    AbilityFactory::Register<Boom>(AbilityType::BOOM);
    AbilityFactory::Register<Gravity>(AbilityType::GRAVITY);
    // The key doubles as a lookup: each tile finds the rest of its zone by asking ActorManager for
    // the NOGRAVITY actors.
    AbilityFactory::Register<NoGravity>(AbilityType::NOGRAVITY);
    // The enumerator's spelling differs from the class name, so search for both when tracing this
    // ability.
    AbilityFactory::Register<HideDoor>(AbilityType::HIDEDORR);
    AbilityFactory::Register<Elevator>(AbilityType::ELEVATOR);
    AbilityFactory::Register<ElevatorRight>(AbilityType::ELEVATORRIGHT);
    AbilityFactory::Register<Expand>(AbilityType::EXPAND);
    AbilityFactory::Register<Group>(AbilityType::GROUP);
    // Besides choosing the class, this key and OBJECTSUCCESS below are what Pickable::Pick tests
    // to tell a key from a picture piece. An actor carrying both would be treated as a piece,
    // since that test comes first.
    AbilityFactory::Register<ObjectInside>(AbilityType::OBJECTINSIDE);
    AbilityFactory::Register<ObjectSuccess>(AbilityType::OBJECTSUCCESS);
    AbilityFactory::Register<FixedPos>(AbilityType::FIXEDPOS);
    AbilityFactory::Register<Effect>(AbilityType::EFFECT);
    // Pickable::ShowEagle finds its target through this key and then fetches it as an Eagle, so
    // class and key have to stay together.
    AbilityFactory::Register<Eagle>(AbilityType::EAGLE);
    AbilityFactory::Register<Collect>(AbilityType::COLLECT);
    AbilityFactory::Register<Bird>(AbilityType::BIRD);
    AbilityFactory::Register<Light>(AbilityType::LIGHT);
    // A plant brings COLLISION, GREYINSIDE and RandomThing along in OnAdd and ensures
    // FRAMEANIMATION at its first sway. That last type gets no row in this function.
    AbilityFactory::Register<Plant>(AbilityType::PLANT);
    AbilityFactory::Register<LightSide>(AbilityType::LIGHTSIDE);
    // Shares Plant's naming helpers but not its behaviour: its OnAdd adds no collider.
    AbilityFactory::Register<PlantStone>(AbilityType::PLANTSTONE);
    AbilityFactory::Register<VirtualWall>(AbilityType::VIRTUALWALL);
    AbilityFactory::Register<BrokenThing>(AbilityType::BROKENTHING);
    AbilityFactory::Register<Append>(AbilityType::APPEND);
    AbilityFactory::Register<BigGround>(AbilityType::BIGGROUND);
    AbilityFactory::Register<ExitChooseDLC>(AbilityType::EXITCHOOSEDLC);
    AbilityFactory::Register<PolygonCollision>(AbilityType::POLYGONCOLLISION);
    // This enumerator and StoveOrFire are written in mixed case, while the other keys here are
    // upper case.
    AbilityFactory::Register<RandomThing>(AbilityType::RandomThing);
    AbilityFactory::Register<Egg>(AbilityType::EGG);
    AbilityFactory::Register<TipTriggerOutside>(AbilityType::TIPTRIGGEROUTSIDE);
    AbilityFactory::Register<TipTriggerInside>(AbilityType::TIPTRIGGERINSIDE);
    AbilityFactory::Register<StoveOrFire>(AbilityType::StoveOrFire);
    AbilityFactory::Register<Firework>(AbilityType::FIREWORK);
    AbilityFactory::Register<ElevatorPathPoint>(AbilityType::ELEVATORPATHPOINT);
    AbilityFactory::Register<LightLine>(AbilityType::LIGHTLINE);
    AbilityFactory::Register<LaserImage>(AbilityType::LASERIMAGE);
}

}  // namespace twofold
