#pragma once

#include "game/core/TimeHelper.h"

namespace twofold {

// A state of a machine over owner type T. States hold no per-owner data: every hook receives
// the owner, so one shared instance serves every machine.
template <class T>
class State {
  public:
    virtual ~State() = default;

    // Once, when the machine changes to this state.
    virtual void OnEnter(T* owner) = 0;
    // Once per frame while current.
    virtual void Tick(T* owner) = 0;
    // Once per physics step while current.
    virtual void FixedTick(T* owner) = 0;
    // Once, when the machine changes away from this state.
    virtual void OnExit(T* owner) = 0;
};

// Base of a concrete state S over owner T: GetInstance creates the one shared S on first call.
// The instance lives until the process ends, so it outlives every scene.
template <class S, class T>
class SingletonState : public State<T> {
  public:
    static S* GetInstance() {
        static S instance;
        return &instance;
    }
};

// A shared state whose hooks do nothing yet, for states whose behaviour arrives later.
template <class S, class T>
class EmptyState : public SingletonState<S, T> {
  public:
    void OnEnter(T*) override {}
    void Tick(T*) override {}
    void FixedTick(T*) override {}
    void OnExit(T*) override {}
};

// Drives the current state of one owner. The machine does not own its states. Time in state
// counts physics steps only (seconds of fixed step). Main thread only.
template <class T>
class StateMachine {
  public:
    explicit StateMachine(T* owner) : owner(owner) {}

    // Per frame, from the owner's Tick.
    void UpdateCurState() {
        if (curState) curState->Tick(owner);
    }

    // Per physics step, from the owner's FixedTick; without a state the time stands still.
    void FixedTick() {
        if (!curState) return;
        curState->FixedTick(owner);
        timeInCurState += TimeHelper::GetFixedDeltaTime();
    }

    // Changing to the current state does nothing. Otherwise the old state exits, the new one
    // enters, and the time restarts afterwards, so a change made inside OnEnter wins with time 0.
    // A null state is ignored.
    void ChangeState(State<T>* state) {
        if (!state || curState == state) return;
        if (curState) curState->OnExit(owner);
        preState = curState;
        curState = state;
        state->OnEnter(owner);
        timeInCurState = 0.0f;
    }

    bool IsInState(const State<T>* state) const { return curState == state; }
    bool IsPreState(const State<T>* state) const { return preState == state; }
    State<T>* GetCurState() const { return curState; }
    // Seconds; during OnEnter still the time reached in the previous state.
    float GetTimeInCurState() const { return timeInCurState; }

  private:
    State<T>* curState = nullptr;
    State<T>* preState = nullptr;
    T* owner;
    float timeInCurState = 0.0f;
};

}  // namespace twofold
