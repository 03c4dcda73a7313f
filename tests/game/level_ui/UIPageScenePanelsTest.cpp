/*
 * Checks the loading, waiting and question panels that belong to the level page in the game scene.
 * One test finds them in place and hidden, then opens and cancels the question box. The other
 * drives a community level to its finish against a scripted server and follows the loading panel
 * from the request to the answer. There the order counts: the reply is scripted before the goal is
 * touched, and the panel is inspected before any frame runs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameDataController.h"
#include "game/content/GameSetting.h"
#include "game/core/Actor.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/NetworkController.h"
#include "game/player/Player.h"
#include "game/player/SuccessPoint.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

using twofold::CommonLoadType;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

namespace {

// Looks only at the direct parent, and by name. A panel without a parent gives false instead of a
// crash.
bool IsUnderCommonPart(const engine::Component* panel) {
    const engine::Transform* parent = panel->GetGameObject()->GetTransform()->GetParent();
    return parent && parent->GetGameObject()->GetName() == "UICommonPart";
}

TEST(UIPageScenePanels, TheGameScenesLevelPageHasItsThreePanelsHidden) {
    TestEngine t;
    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    const engine::Component* panels[] = {page->commonLoading.Get(), page->waitTips.Get(),
                                         page->chooseTips.Get()};
    // The null check is an assertion because the trace on the next line already dereferences the
    // panel.
    for (const engine::Component* panel : panels) {
        ASSERT_NE(panel, nullptr);
        SCOPED_TRACE(panel->GetGameObject()->GetName());
        EXPECT_TRUE(IsUnderCommonPart(panel));
        EXPECT_FALSE(panel->GetGameObject()->ActiveSelf());
    }
    // The question box works where the game keeps it: cancel closes it.
    page->chooseTips->ShowChooseTip("Send again?", true, nullptr);
    // Gives the opened box one frame before the press. Cancel is then invoked through the button's
    // own click event, so the wiring between the button and the box is tested too.
    t.RunFrames(1);
    page->chooseTips->buttonCancel->OnClick().Invoke();
    EXPECT_FALSE(page->chooseTips->GetGameObject()->ActiveSelf());
}

// A finished community level waits on the level page's own panel until the server's answer to
// "stage_finish" closes it.
TEST(UIPageScenePanels, ACommunityFinishWaitsOnTheLevelPagesPanelUntilTheAnswer) {
    TestEngine t;
    ServerDouble server;
    // Selects the edition whose text is expected on the panel further down, so it is set before
    // the page opens.
    twofold::GameSetting::IS_UGC_VERSION = true;
    twofold::UIPageScene* page = twofold::test::OpenLevelPage(t);
    twofold::GameController* controller = twofold::test::OpenLevel(t, 5);
    // The goal is entered with the player's game object, so a player has to exist. One is made
    // only if opening the level did not bring one.
    if (!controller->GetPlayer()) controller->CreatPlayer();
    auto* goal = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
    goal->AddAbility(std::make_unique<twofold::SuccessPoint>());
    auto* point = goal->GetAbility<twofold::SuccessPoint>(twofold::AbilityType::SUCCESSPOINT);
    // The level's one picture piece, collected.
    auto* piece = twofold::UIUtils::CreatImage()->GetGameObject()->AddComponent<twofold::Actor>();
    piece->AddAbility(twofold::AbilityType::OBJECTSUCCESS);
    // Hiding the piece is what marks it as collected; a visible one would still be waiting to be
    // picked up.
    piece->HideGameObject();
    twofold::GameDataController::GetInstance()->SetIsInside(true);
    twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(true);
    // Scripted before the goal is reached, so the answer is ready when the request goes out.
    server.Script("stage_finish", {ServerDouble::Reply(R"({"body":{"time_cost":1000}})")});

    // Enters the goal directly instead of walking there. The request is sent within this call, and
    // the assertion comes before any frame, so the panel below is seen while it still waits.
    point->OnEnterSuccessPoint(controller->GetPlayer()->myGameObject.Get());
    ASSERT_EQ(server.SendsOf("stage_finish"), 1);
    twofold::CommonLoading* loading = page->commonLoading.Get();
    EXPECT_TRUE(loading->GetGameObject()->ActiveInHierarchy());
    EXPECT_EQ(loading->GetCurLoadType(), CommonLoadType::FINISH_STAGE);
    // One task stands for the one open request.
    EXPECT_EQ(loading->taskCount, 1);
    EXPECT_FLOAT_EQ(loading->sliderSpeed, 1.0f);
    EXPECT_EQ(loading->textContent->GetText(), "Congratulations, Data is being updated…")
        << "the foreign edition's text";

    // The answer arrives while frames run. The panel then closes, but its text and load type can
    // still be read from the inactive object.
    t.RunFrames(2);
    EXPECT_FALSE(loading->GetGameObject()->ActiveSelf()) << "the answer closes it";
    EXPECT_EQ(loading->textContent->GetText(), "StageFinishSuccess");
    EXPECT_EQ(loading->GetCurLoadType(), CommonLoadType::FINISH_STAGE);
    // The network flag is kept in a singleton, so it is put back to keep later tests from running
    // as a community level.
    twofold::NetworkController::GetInstance()->SetIsPlayNetworkMap(false);
}

}  // namespace
