/*
 * Checks the order of state hooks, the time spent in a state and a state change made from inside
 * another one. The probe states write to a log in their owner, and the tests compare that log with
 * the expected sequence. State objects are shared singletons, so whatever differs between tests is
 * kept in Owner and starts fresh with each one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/StateMachine.h"
#include "game/core/TimeHelper.h"
#include "tests/support/TestEngine.h"

using twofold::SingletonState;
using twofold::StateMachine;
using twofold::TimeHelper;
using twofold::test::TestEngine;

namespace {

// Probe and Owner refer to each other. The hooks are therefore only declared in Probe and get
// their bodies after Owner is complete.
struct Owner;

// Shared by every test's owner; the next state to jump to from OnEnter is the owner's choice.
template <char Tag>
class Probe : public SingletonState<Probe<Tag>, Owner> {
  public:
    void OnEnter(Owner* owner) override;
    void Tick(Owner* owner) override;
    void FixedTick(Owner* owner) override;
    void OnExit(Owner* owner) override;
};

using A = Probe<'A'>;
using B = Probe<'B'>;
using C = Probe<'C'>;

// The machine is given this owner's address and passes it to the hooks, so an Owner must not be
// copied or moved while in use. With both redirect pointers null no state matches, and OnEnter
// changes nothing.
struct Owner {
    StateMachine<Owner> machine{this};
    std::vector<std::string> log;
    std::vector<float> timeSeenOnEnter;
    twofold::State<Owner>* redirectFrom = nullptr;
    twofold::State<Owner>* redirectTo = nullptr;

    // The tag is first made into a one-character string, since adding a char to a literal would
    // move a pointer instead of joining text. 'A' and "Tick" give "A.Tick".
    void Write(char tag, const char* hook) { log.push_back(std::string(1, tag) + "." + hook); }
};

template <char Tag>
void Probe<Tag>::OnEnter(Owner* owner) {
    owner->Write(Tag, "OnEnter");
    // The time is noted before a possible redirect, so the outer state's entry comes before the
    // inner one's.
    owner->timeSeenOnEnter.push_back(owner->machine.GetTimeInCurState());
    if (owner->redirectFrom == this) owner->machine.ChangeState(owner->redirectTo);
}
template <char Tag>
void Probe<Tag>::Tick(Owner* owner) {
    owner->Write(Tag, "Tick");
}
template <char Tag>
void Probe<Tag>::FixedTick(Owner* owner) {
    owner->Write(Tag, "FixedTick");
}
template <char Tag>
void Probe<Tag>::OnExit(Owner* owner) {
    owner->Write(Tag, "OnExit");
}

using Log = std::vector<std::string>;

TEST(StateMachine, ChangesExitTheOldStateAndEnterTheNewOneExceptForTheSameState) {
    TestEngine engine;
    Owner owner;
    // States are compared by address, so the checks below rest on GetInstance returning the same
    // object again.
    ASSERT_EQ(A::GetInstance(), A::GetInstance());

    owner.machine.ChangeState(A::GetInstance());
    EXPECT_EQ(owner.log, (Log{"A.OnEnter"}));
    EXPECT_TRUE(owner.machine.IsInState(A::GetInstance()));
    EXPECT_TRUE(owner.machine.IsPreState(nullptr));

    // One step makes the time non-zero. Changing to the current state must then keep that time and
    // call no hook; a restart would show as 0.
    owner.machine.FixedTick();
    owner.log.clear();
    owner.machine.ChangeState(A::GetInstance());
    EXPECT_TRUE(owner.log.empty());
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), TimeHelper::GetFixedDeltaTime());

    owner.machine.ChangeState(B::GetInstance());
    EXPECT_EQ(owner.log, (Log{"A.OnExit", "B.OnEnter"}));
    EXPECT_EQ(owner.machine.GetCurState(), B::GetInstance());
    EXPECT_TRUE(owner.machine.IsPreState(A::GetInstance()));
    EXPECT_FALSE(owner.machine.IsInState(A::GetInstance()));
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 0.0f);
}

TEST(StateMachine, TimeInStateCountsPhysicsStepsOnly) {
    TestEngine engine;
    Owner owner;
    const float step = TimeHelper::GetFixedDeltaTime();
    // With a step of zero, the expected 2 * step could not be told from a time that never
    // advanced.
    ASSERT_GT(step, 0.0f);

    // Without a state nothing runs and no time passes.
    owner.machine.UpdateCurState();
    owner.machine.FixedTick();
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 0.0f);
    EXPECT_EQ(owner.machine.GetCurState(), nullptr);

    owner.machine.ChangeState(A::GetInstance());
    for (int i = 0; i < 3; ++i)
        owner.machine.UpdateCurState();
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 0.0f);
    owner.machine.FixedTick();
    owner.machine.FixedTick();
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 2 * step);
    EXPECT_EQ(owner.log,
              (Log{"A.OnEnter", "A.Tick", "A.Tick", "A.Tick", "A.FixedTick", "A.FixedTick"}));

    // The entering state still sees the time reached in the previous one.
    owner.machine.ChangeState(B::GetInstance());
    // The machine clears the time only after OnEnter has returned: B saw two steps on entry, and
    // the time reads 0 once the change is done.
    EXPECT_FLOAT_EQ(owner.timeSeenOnEnter.back(), 2 * step);
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 0.0f);
}

// B's OnEnter asks for C while the change from A to B is still running. B must already be current
// by then, since its OnExit runs next. When the inner change returns, the outer one must not put B
// back, so C stays current with B, not A, as the previous state.
TEST(StateMachine, ChangeInsideOnEnterLeavesTheInnerTargetCurrentWithTimeZero) {
    TestEngine engine;
    Owner owner;
    owner.machine.ChangeState(A::GetInstance());
    // This gives A some time, so that the zero checked at the end proves a reset.
    owner.machine.FixedTick();
    owner.redirectFrom = B::GetInstance();
    owner.redirectTo = C::GetInstance();
    owner.log.clear();

    owner.machine.ChangeState(B::GetInstance());

    EXPECT_EQ(owner.log, (Log{"A.OnExit", "B.OnEnter", "B.OnExit", "C.OnEnter"}));
    EXPECT_TRUE(owner.machine.IsInState(C::GetInstance()));
    EXPECT_TRUE(owner.machine.IsPreState(B::GetInstance()));
    EXPECT_FLOAT_EQ(owner.machine.GetTimeInCurState(), 0.0f);
    owner.machine.UpdateCurState();
    EXPECT_EQ(owner.log.back(), "C.Tick");
}

}  // namespace
