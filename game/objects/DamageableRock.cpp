/*
 * Breaks a rock when a jet cube lands on it and spreads the break to joined rocks. A contact
 * defers to CheckDamage, which filters the cube and calls BeDamage; that crumbles this rock and
 * has DamageLink flood outwards. Two flags gate every break: CheckWorld derives isCanDamage at
 * each world change and restart, while Crumble sets isDamaged and ResetSprite clears it.
 */
#include "game/objects/DamageableRock.h"

#include <cstdint>
#include <deque>
#include <unordered_map>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "game/content/EventHub.h"
#include "game/content/GameEvents.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/MathUtil.h"
#include "game/look/AtlasHelper.h"
#include "game/look/AudioController.h"
#include "game/look/FrameAnimation.h"
#include "game/look/SoundType.h"
#include "game/objects/Boom.h"
#include "game/objects/Collision.h"

namespace twofold {

namespace {

constexpr const char* CHECK_DAMAGE_CALL = "CheckDamage";

// Packs the column into the high 32 bits and the row into the low 32. The unsigned cast keeps a
// negative row's sign bits out of the column half: (1, -1) gives 0x00000001FFFFFFFF.
int64_t CellKey(int col, int row) {
    return (static_cast<int64_t>(col) << 32) ^ static_cast<uint32_t>(row);
}

struct CellOf {
    int col;
    int row;
};

// Both the index and the walk in DamageLink take their cells from here, so they round alike: the
// fraction is dropped, 2.9 giving 2.
CellOf Cell(const Actor& actor) {
    const engine::Vector3 gird = MathUtil::GetGirdByImage(const_cast<Actor&>(actor).GetImage());
    return {engine::Mathf::TruncToInt(gird.x), engine::Mathf::TruncToInt(gird.y)};
}

}  // namespace

void DamageableRock::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (actor) actor->EnsureAbility<Collision>(AbilityType::COLLISION);
}

void DamageableRock::OnContactEnter(const engine::Collision2D& collision) {
    Ability::OnContactEnter(collision);
    if (!selfActor || !collision.gameObject) return;
    // After the step's contact hooks, so that the landing cube still sees a rock that gives way.
    engine::Ref<engine::GameObject> other(collision.gameObject);
    selfActor->Invoke(CHECK_DAMAGE_CALL, 0.0f, [this, other] {
        // The captured Ref tests false if the other object was destroyed before this call runs; a
        // raw pointer would dangle.
        if (other) CheckDamage(other.Get());
    });
}

void DamageableRock::OnGameStateEnterRestart() {
    Ability::OnGameStateEnterRestart();
    CheckWorld();
    ResetSprite();
}

void DamageableRock::OnChangeToInsideWorld() {
    Ability::OnChangeToInsideWorld();
    CheckWorld();
}

void DamageableRock::OnChangeToOutsideWorld() {
    Ability::OnChangeToOutsideWorld();
    CheckWorld();
}

// Changing isReverse does not update isCanDamage; the new value counts from the next call of this
// method.
void DamageableRock::CheckWorld() {
    isCanDamage = IsInside() == isReverse;
}

void DamageableRock::CheckDamage(engine::GameObject* object) {
    Actor* cubeActor = object ? object->GetComponent<Actor>() : nullptr;
    const Boom* boom = cubeActor ? cubeActor->GetAbility<Boom>(AbilityType::BOOM) : nullptr;
    if (!boom || !selfActor || !MathUtil::IsDownAndSameGirdX(selfActor, cubeActor) ||
        boom->isResumeFromReadScene)
        return;
    // Read before BeDamage, because Crumble sets isDamaged and the answer afterwards would be
    // false, leaving the break without its sound.
    const bool isCanDamageNow = GetIsCanDamage();
    BeDamage();
    // Raised for every landing that passes the checks above, even when the rock cannot break now.
    EventHub::Raise(MechanicPageDue{MechanicPage::DamageableOutside, DETAIL_DELAY});
    if (isCanDamageNow)
        AudioController::GetInstance()->Play(
            selfActor->IsExistAbility(AbilityType::DAMAGEABLEROCKINSIDE)
                ? SoundType::damageable_inside
                : SoundType::damageable_outside);
}

void DamageableRock::BeDamage() {
    if (!GetIsCanDamage()) return;
    // This rock is marked damaged before the walk, so its neighbours do not queue it again.
    Crumble();
    DamageLink();
}

void DamageableRock::Crumble() {
    isDamaged = true;
    if (!selfActor) return;
    if (auto* animation = selfActor->EnsureAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->PlayAnimation(AtlasHelper::GetInstance()->GetSceneAtlas(), beDamageAnimationName,
                                 true, false, true);
}

// Walks breadth first from this rock, which it does not test itself. With rocks in columns 3, 4, 5
// and 7 of one row and a hit on 3, rock 3 queues 4 and 4 queues 5; the gap at 6 leaves 7 whole.
// Diagonal neighbours are not looked at.
void DamageableRock::DamageLink() {
    if (!selfActor) return;
    // The level's rocks by cell, in registry order.
    std::unordered_map<int64_t, std::vector<DamageableRock*>> byCell;
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::DAMAGEABLEROCK)) {
        if (!ActorManager::IsLive(entry)) continue;
        auto* rock = entry->GetAbility<DamageableRock>(AbilityType::DAMAGEABLEROCK);
        if (!rock) continue;
        const CellOf cell = Cell(*entry);
        byCell[CellKey(cell.col, cell.row)].push_back(rock);
    }
    std::deque<DamageableRock*> work{this};
    while (!work.empty()) {
        DamageableRock* rock = work.front();
        work.pop_front();
        const CellOf cell = Cell(*rock->selfActor);
        static constexpr int STEPS[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
        for (const auto& step : STEPS) {
            const auto found = byCell.find(CellKey(cell.col + step[0], cell.row + step[1]));
            if (found == byCell.end()) continue;
            for (DamageableRock* neighbour : found->second) {
                if (!neighbour->GetIsCanDamage()) continue;
                // Crumbling before queuing makes GetIsCanDamage false, so a rock enters the list
                // at most once and the walk ends even on closed loops of rocks.
                neighbour->Crumble();
                work.push_back(neighbour);
            }
        }
    }
}

void DamageableRock::ResetSprite() {
    isDamaged = false;
    if (!selfActor) return;
    // Stopped before the sprite is set, since a crumble still running would go on changing the
    // picture and hide the rock at its end. A rock without a frame animation skips this.
    if (auto* animation = selfActor->GetAbility<FrameAnimation>(AbilityType::FRAMEANIMATION))
        animation->StopAnimation();
    selfActor->ShowGameObject();
    if (const engine::GameObject* object = selfActor->GetGameObject()) SetSprite(object->GetName());
}

}  // namespace twofold
