#include "game/core/Ability.h"
#include "game/look/AtlasTpye.h"

#include "game/content/GameDataController.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/LevelView.h"
#include "game/flow/GameController.h"
#include "game/player/Player.h"

namespace twofold {

void Ability::OnAdd(Actor* actor) {
    selfActor = actor;
    ActorManager::GetInstance()->AddAbilityActor(selfActor, abilityType);
}

void Ability::OnRemove() {
    ActorManager::GetInstance()->RemoveAbilityActor(selfActor, abilityType);
}

bool Ability::IsInside() const {
    return GameDataController::GetInstance()->GetIsInside();
}

Player* Ability::GetPlayer() const {
    return GameController::GetCurPlayer();
}

bool Ability::IsPlayer(const engine::GameObject* object) const {
    Player* player = GetPlayer();
    return player && object && player->myGameObject.Get() == object;
}

void Ability::SetSprite(AtlasTpye atlas, const std::string& name) {
    if (selfActor) selfActor->SetSprite(atlas, name);
}

void Ability::SetSprite(const std::string& name) {
    SetSprite(AtlasTpye::SCENE, name);
}

int Ability::GetSceneIndex() const {
    const LevelView* view = LevelView::Current();
    return view ? view->GetSceneIndex() : 0;
}

}  // namespace twofold
