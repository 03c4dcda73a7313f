#pragma once

#include "engine/core/Object.h"
#include "game/core/BaseBehaviour.h"

namespace twofold {

// The one persistent manager, made in the first scene. The first one created survives every
// scene load (its object must be a root); a later one, made by reopening the first scene,
// destroys its own object at once.
class GameMgr : public BaseBehaviour {
  public:
    GameMgr() = default;
    GameMgr(const GameMgr& other) : BaseBehaviour(other) {}
    ENGINE_CLONEABLE(GameMgr)

    void OnCreate() override;
    void OnDestroyed() override;

    // The surviving manager, or null before the first scene made one.
    static GameMgr* GetInstance() { return instance.Get(); }

  private:
    static engine::Ref<GameMgr> instance;
};

}  // namespace twofold
