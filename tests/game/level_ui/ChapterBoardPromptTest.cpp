// The chapter board of a story level and its "touch to continue" prompt, as the player sees them
// in the drawn frame of the game scene.
#include <gtest/gtest.h>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "game/content/MapData.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace {

constexpr engine::Color32 BOARD{40, 40, 40, 255};
constexpr engine::Color32 DIALOG{255, 0, 0, 255};

// Pixels of `colour` in the rows [top, bottom) of the frame (row 0 at the top).
int CountIn(const engine::Texture& frame, engine::Color32 colour, int top, int bottom) {
    int n = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < frame.Width(); ++x)
            n += frame.GetPixel(x, y) == colour;
    return n;
}

TEST(ChapterBoardPrompt, TheTouchToContinueDialogShowsOverTheBoard) {
    twofold::test::TestEngine t;
    twofold::test::WriteNumberedEnglish(t);
    t.WriteSpritePng("Scene", "pic_pad_a", 4, 4, BOARD);
    t.WriteSpritePng("Scene", "dialog_bg", 4, 4, DIALOG);
    twofold::MapData map;
    map.mapID = 5;  // a story level without a chapter video
    map.memoryCount = 0;
    twofold::test::OpenGameScene(t, map, 3);
    twofold::UIPageScene* page = twofold::GameController::GetUIPageScene();
    ASSERT_NE(page, nullptr);
    twofold::GameController::GetInstance()->TryCG();
    t.EnableDrawing();

    // The dialog stands on the bottom of the screen: its lowest 120 rows hold it.
    const engine::Texture& frame = t.Get().System<engine::Renderer>().Frame();
    t.RunSeconds(2.4);
    ASSERT_GT(CountIn(frame, BOARD, 0, frame.Height()), frame.Width() * frame.Height() / 2)
        << "the board covers the screen";
    EXPECT_EQ(CountIn(frame, DIALOG, 0, frame.Height()), 0) << "no prompt before 2.5 s";

    t.RunSeconds(0.3);
    ASSERT_TRUE(page->GetIsShowDialogText());
    EXPECT_EQ(page->GetDialogText(), "line 85");
    const int bottom = frame.Height();
    EXPECT_GT(CountIn(frame, DIALOG, bottom - 120, bottom), 1000)
        << "the prompt's dialog is drawn over the board";
}

}  // namespace
