#include "game/objects/BrokenThing.h"

#include <memory>

#include "engine/core/HookHearing.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tweens/Tweens.h"
#include "game/core/Actor.h"
#include "game/core/MathUtil.h"
#include "game/objects/HideAtInside.h"

namespace twofold {

namespace {

constexpr float MIN_BOB_TIME = 3.0f;   // s
constexpr float MAX_BOB_TIME = 12.0f;  // s
constexpr int BOB_LOOPS = 10000;

}  // namespace

void BrokenThing::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    // Made here rather than through the ability factory: no search for what was just added. Made
    // hearing no frame hook, as the factory makes it, so the piece joins no tick list.
    if (actor->IsExistAbility(AbilityType::HIDEATINSIDE)) {
        if (auto* hide = actor->GetAbility<HideAtInside>(AbilityType::HIDEATINSIDE))
            hide->SetReverse(true);
    } else {
        actor->AddAbility(engine::MakeHearing<HideAtInside, Ability>(true));
    }
    engine::Random& random = engine::Random::Shared();
    const float direction = random.Range(0, 2) == 0 ? 1.0f : -1.0f;
    const float amplitude = static_cast<float>(MathUtil::GIRD_LENGTH) * random.Range(0.0f, 1.0f);
    const float duration = random.Range(MIN_BOB_TIME, MAX_BOB_TIME);
    engine::Transform* transform = actor->GetTransform();
    if (!transform) return;
    engine::Tweens::PlayLocalMoveY(transform,
                                   transform->GetLocalPosition().y + direction * amplitude,
                                   duration, BOB_LOOPS, engine::LoopType::Yoyo);
}

}  // namespace twofold
