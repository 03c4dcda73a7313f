#pragma once

#include "engine/core/Object.h"
#include "game/content/AbilityType.h"
#include "game/content/LazySingleton.h"
#include "game/core/ActionType.h"
#include "game/core/Actor.h"

namespace twofold {

class CheckPoint;
class Eagle;
class Home;
class HomeData;
class HomeDoor;
class Portal;
class Switch;

// The action-button dispatcher of the game scene: remembers the interactable whose region the
// player is in (one per kind), sets the button's look, and dispatches a press. A plain singleton
// made by the first GetInstance and forgotten by OnDestroyed when the game scene's level flow
// ends. Interactables are held through their actors, so a destroyed one reads as none. Main
// thread only.
class ActionController : public LazySingleton<ActionController> {
  public:
    ActionType GetActionType() const { return actionType; }
    Switch* GetCurSwitch() const;
    HomeDoor* GetHomeDoor() const;
    HomeData* GetHomeData() const;

    // Each stores its argument (null clears it). A given switch, check point, eagle, home, data
    // pad or door becomes the kind acted on and enables the button; a portal does too, but the
    // button is enabled only while the portal can transfer. Clearing a switch, check point or
    // portal sets the kind to None; clearing any of them disables the button.
    void SetCurSwitch(Switch* switchAbility);
    void SetCurCheckPoint(CheckPoint* checkPoint);
    void SetPortal(Portal* portal);
    void SetEagle(Eagle* eagle);
    void SetHome(Home* home);
    void SetHomeData(HomeData* homeData);
    void SetHomeDoor(HomeDoor* homeDoor);

    // An unlocked switch, a portal, the eagle, a home, a data pad or a door is current; a check
    // point alone does not count.
    bool IsCanDoAction() const;
    // The action press: acts on the kind set last; with nothing current it does nothing.
    void DoAction();
    // Sends the player to work the current switch, unless it is locked or the player pushes.
    void DoActionSwitch();
    void DoPortalAction();
    void DoEagleAction();
    void DoHomeAction();
    void DoHomeDataAction();
    void DoHomeDoorAction();
    void DoCheckPointAction();

  private:
    // An ability held through its actor: none once the actor is destroyed or drops it.
    template <class T>
    class Held {
      public:
        void Set(T* ability) {
            actor = ability ? ability->GetActor() : nullptr;
            type = ability ? ability->abilityType : AbilityType::NULL_;
        }
        T* Get() const {
            Actor* a = actor.Get();
            return a ? a->GetAbility<T>(type) : nullptr;
        }

      private:
        engine::Ref<Actor> actor;
        AbilityType type = AbilityType::NULL_;
    };

    friend class LazySingleton<ActionController>;
    ActionController() = default;
    static void SetButton(bool isEnable);

    Held<Switch> curSwitch;
    Held<CheckPoint> _checkPoint;
    Held<Portal> portal;
    Held<Eagle> eagle;
    Held<Home> home;
    Held<HomeDoor> homeDoor;
    Held<HomeData> homeData;
    ActionType actionType = ActionType::None;
};

}  // namespace twofold
