#pragma once

#include "engine/core/Cast.h"
#include "engine/core/Object.h"
#include "game/content/AbilityType.h"
#include "game/content/LazySingleton.h"
#include "game/core/ActionType.h"
#include "game/core/Actor.h"

namespace twofold {

class HomeData;
class HomeDoor;
class Switch;

// The action-button dispatcher of the game scene: remembers the interactable whose region the
// player is in (one per kind), sets the button's look, and dispatches a press. A plain singleton
// made by the first GetInstance and forgotten by OnDestroyed when the game scene's level flow
// ends. Interactables are held through their actors, so a destroyed one reads as none. Main
// thread only.
class ActionController : public LazySingleton<ActionController> {
  public:
    ActionType GetActionType() const { return actionType; }
    // The current switch, door or data pad as its own class where the caller knows it (the
    // default), or null.
    template <class T = Switch>
    T* GetCurSwitch() const {
        return engine::CastTo<T>(curSwitch.Get());
    }
    template <class T = HomeDoor>
    T* GetHomeDoor() const {
        return engine::CastTo<T>(homeDoor.Get());
    }
    template <class T = HomeData>
    T* GetHomeData() const {
        return engine::CastTo<T>(homeData.Get());
    }

    // Each stores its argument (null clears it). A given switch, check point, eagle, home, data
    // pad or door becomes the kind acted on and enables the button; a portal does too, but the
    // button is enabled only while the portal can transfer. Clearing a switch, check point or
    // portal sets the kind to None; clearing any of them disables the button. Each takes the
    // ability of its kind (a Switch, a CheckPoint, a Portal...).
    void SetCurSwitch(Ability* switchAbility);
    void SetCurCheckPoint(Ability* checkPoint);
    void SetPortal(Ability* portal);
    void SetEagle(Ability* eagle);
    void SetHome(Ability* home);
    void SetHomeData(Ability* homeData);
    void SetHomeDoor(Ability* homeDoor);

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
    class Held {
      public:
        void Set(Ability* ability) {
            actor = ability ? ability->GetActor() : nullptr;
            type = ability ? ability->abilityType : AbilityType::NULL_;
        }
        Ability* Get() const {
            Actor* a = actor.Get();
            return a ? a->GetAbility<Ability>(type) : nullptr;
        }

      private:
        engine::Ref<Actor> actor;
        AbilityType type = AbilityType::NULL_;
    };

    friend class LazySingleton<ActionController>;
    ActionController() = default;
    static void SetButton(bool isEnable);

    Held curSwitch;
    Held _checkPoint;
    Held portal;
    Held eagle;
    Held home;
    Held homeDoor;
    Held homeData;
    ActionType actionType = ActionType::None;
};

}  // namespace twofold
