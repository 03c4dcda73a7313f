#include <gtest/gtest.h>

#include "game/frontend/GameAbilities.h"
#include "tests/support/ProcessState.h"

namespace {

// Every test starts from the game's start-up state and leaves none of its own behind, so tests
// pass alone, in any order and repeated in one process.
class ProcessStateReset final : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        twofold::test::ResetGameProcessState();
    }
    void OnTestEnd(const ::testing::TestInfo&) override { twofold::test::ResetGameProcessState(); }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // As the game does at start-up; the table then stays the same through every test.
    twofold::RegisterGameAbilities();
    // The framework owns and deletes the listener.
    ::testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return RUN_ALL_TESTS();
}
