#include "game/core/AbilityFactory.h"

#include <array>
#include <cstdint>
#include <type_traits>

#include "engine/core/Component.h"
#include "game/look/BackGroundAppend.h"
#include "game/look/Background.h"
#include "game/look/FrameAnimation.h"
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
#include "game/player/CheckPoint.h"
#include "game/player/MemoryPoint.h"
#include "game/player/SuccessPoint.h"
#include "game/story/Home.h"
#include "game/story/HomeData.h"
#include "game/story/HomeDoor.h"
#include "game/story/HomeFindYourSelf.h"
#include "game/story/HomeInside.h"
#include "game/story/TownBuilding.h"
#include "game/story/TownCook.h"
#include "game/story/TownGod.h"
#include "game/story/TownShop.h"
#include "game/story/TownThing.h"

namespace twofold {

namespace {

using Maker = std::unique_ptr<Ability> (*)();

template <class T>
constexpr Maker Make = &AbilityFactory::Make<T>;

// Row t makes the class of AbilityType t; null rows are the types without a class.
constexpr std::array<Maker, ABILITY_TYPE_MAX + 1> TABLE = {
    Make<FrameAnimation>,
    Make<Collision>,
    Make<CollisionInside>,
    Make<Hurt>,
    Make<Health>,
    Make<Pickable>,
    Make<Pushable>,
    Make<PushableHideInside>,
    Make<Switch>,
    Make<WrenchSwitch>,
    Make<TVSwitch>,
    Make<TV>,
    Make<PressSwitch>,
    Make<PressSwitchBase>,
    Make<Trigger>,
    Make<Moveable>,
    Make<Through>,
    Make<SuccessPoint>,
    Make<Grass>,
    Make<Water>,
    Make<Laser>,
    Make<LaserUpDown>,
    Make<LaserNoTrigger>,
    Make<LaserUpDownNoTrigger>,
    Make<BubbleGun>,
    Make<Bubble>,
    Make<MemoryPoint>,
    nullptr,  // GAPPLATFORM
    Make<Conveyor>,
    Make<ConveyorLeft>,
    Make<DamageableRock>,
    Make<DamageableRockInside>,
    nullptr,  // AWL
    nullptr,  // MONSTER
    Make<Portal>,
    Make<Background>,
    Make<HideAtInside>,
    nullptr,  // ARCHIVE
    nullptr,  // ARCHIVEINSIDE
    Make<CubeInside>,
    Make<GreyInside>,
    Make<Ground>,
    Make<Stone>,
    nullptr,  // HSVINSIDE
    Make<Flag>,
    Make<Boom>,
    Make<Gravity>,
    Make<NoGravity>,
    nullptr,  // HURTGROUND
    nullptr,  // TRAPGROUNDOUTSIDE
    nullptr,  // TRAPGROUNDINSIDE
    Make<HideDoor>,
    Make<Elevator>,
    Make<ElevatorRight>,
    Make<Expand>,
    Make<Group>,
    Make<ObjectInside>,
    Make<ObjectSuccess>,
    Make<FixedPos>,
    Make<Effect>,
    Make<Eagle>,
    Make<Home>,
    Make<HomeInside>,
    Make<HomeDoor>,
    Make<HomeData>,
    Make<Collect>,
    Make<Bird>,
    Make<Light>,
    Make<Plant>,
    Make<LightSide>,
    Make<PlantStone>,
    Make<VirtualWall>,
    Make<BrokenThing>,
    Make<TownCook>,
    Make<TownShop>,
    Make<TownGod>,
    Make<TownThing>,
    Make<HomeFindYourSelf>,
    Make<TownBuilding>,
    Make<Append>,
    Make<BackGroundAppend>,
    Make<BigGround>,
    Make<ExitChooseDLC>,
    Make<PolygonCollision>,
    Make<RandomThing>,
    Make<Egg>,
    Make<TipTriggerOutside>,
    Make<TipTriggerInside>,
    Make<StoveOrFire>,
    Make<Firework>,
    Make<ElevatorPathPoint>,
    Make<LightLine>,
    Make<LaserImage>,
    Make<CheckPoint>,
};

}  // namespace

std::unique_ptr<Ability> AbilityFactory::Create(AbilityType type) {
    const auto index = static_cast<uint32_t>(type);
    if (index >= TABLE.size() || !TABLE[index]) return nullptr;
    return TABLE[index]();
}

}  // namespace twofold
