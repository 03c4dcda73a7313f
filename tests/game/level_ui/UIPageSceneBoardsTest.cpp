/*
 * Tests the story parts of the level page: chapter boards, letterbox bars, captions, lines typed
 * over a black mask and the ending of map 32. BoardScene sets up the game's text tables, the
 * sprites, the level page and the input and tutorial controllers, and each test then starts one
 * effect and runs frames to sample it. Most expectations are timings, with a frame lasting 0.02 s,
 * so 50 frames make a second. The ending tests chain the effects: a finished video starts a run of
 * mask lines, and a finished run starts the next video or run. Language, collectibles and ending
 * flags live in global GameData fields, so every scene begins by resetting the process state.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameDataController.h"
#include "game/content/GameString.h"
#include "game/content/MapDataUtils.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/RenderTextureSnowEffect.h"
#include "game/online/GAHelper.h"
#include "game/player/InputController.h"
#include "game/story/TutorialController.h"
#include "game/story/VideoController.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/LevelScene.h"
#include "tests/support/ProcessState.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using engine::Vector2;
using twofold::GameData;
using twofold::GameString;
using twofold::UIPageScene;
using twofold::UIUtils;
using twofold::VideoController;

namespace {

// A type of its own, so that the reset can be a member and run in the middle of another object's
// construction.
struct FreshProcess {
    FreshProcess() { twofold::test::ResetGameProcessState(); }
};

// Line n reads "line n" in English and "行n" in Chinese, but for the lines a test sets.
std::vector<std::string> Lines(const std::string& prefix) {
    std::vector<std::string> lines;
    // The table is longer than the highest line index used in these tests, which lets SetLine
    // write without checking its range.
    for (int i = 0; i < 460; ++i)
        lines.push_back(prefix + std::to_string(i));
    return lines;
}

std::string SpriteOf(const engine::Image* image) {
    return image && image->GetSprite() ? image->GetSprite()->name : std::string();
}

float Y(const engine::Component* part) {
    return UIUtils::GetPosition(part->GetGameObject()->GetRectTransform()).y;
}

bool IsShown(const engine::Component* part) {
    return part && part->GetGameObject()->ActiveSelf();
}

// The game scene's level page showing a map, with an input and a tutorial controller.
struct BoardScene {
    // Map 0 stands for a page on which no map has been shown.
    explicit BoardScene(int mapID) {
        GameString::isLoaded = true;
        GameString::GameStrings_English = Lines("line ");
        GameString::GameStrings_Chinese = Lines("行");
        for (const char* board : {"fy_ch", "fy_en", "pic_pad_a", "pic_pad_b"})
            t.WriteSpritePng("Scene", board, 4, 4, {40, 40, 40, 255});
        for (int n = 1; n <= 32; ++n)
            t.WriteSpritePng("Scene", "cg" + std::to_string(n), 4, 4, {200, 200, 200, 255});
        page = twofold::test::OpenLevelPage(t);
        input = GameObject::Create("InputController")->AddComponent<twofold::InputController>();
        GameObject::Create("TutorialController")->AddComponent<twofold::TutorialController>();
        if (mapID > 0) twofold::test::ShowMapId(page, mapID, 0);
        t.RunFrames(1);
    }
    // Without a Chinese text the English one is stored in both tables, so the line reads the same
    // in either language.
    void SetLine(int index, const std::string& english, const std::string& chinese = "") {
        (*GameString::GameStrings_English)[static_cast<size_t>(index)] = english;
        (*GameString::GameStrings_Chinese)[static_cast<size_t>(index)] =
            chinese.empty() ? english : chinese;
    }
    // Slots are numbered from 1, the image list from 0.
    engine::Image* Slot(int n) const { return page->imageCGs[static_cast<size_t>(n - 1)].Get(); }
    // Frames until `done` holds, at most `limit`; -1 when it never did.
    template <class F>
    int FramesUntil(F done, int limit = 2000) {
        // The frame is run before the condition is asked, so 1 is the smallest count returned,
        // even if the condition already held at the call.
        for (int i = 1; i <= limit; ++i) {
            t.RunFrames(1);
            if (done()) return i;
        }
        return -1;
    }

    // Members are built in the order they are declared, so standing first makes the reset happen
    // before the engine and the page exist.
    FreshProcess fresh;
    twofold::test::TestEngine t;
    UIPageScene* page = nullptr;
    twofold::InputController* input = nullptr;
};

// ---- chapter boards ----

TEST(ChapterBoardTest, ShowsThePiecesOfTheChapterUpToTheShownMap) {
    // Within a row, the sprite number is the slot number plus one offset: 0 with no map, 6 for
    // maps 9 and 13 and 19 for maps 25, 26 and 32. Slot 5 on map 9 is thus cg11. Slots 1 to 6
    // belong to one board and 7 to 13 to the other.
    const struct {
        int mapID;  // 0: no map shown
        const char* board;
        std::map<int, std::string> pieces;  // slot -> sprite
        int landing;
    } cases[] = {
        {9, "pic_pad_a", {{1, "cg7"}, {4, "cg10"}, {5, "cg11"}}, 5},
        {26, "pic_pad_b", {{7, "cg26"}}, 7},
        {0, "pic_pad_a", {{1, "cg1"}}, 1},
        {13, "pic_pad_b", {{7, "cg13"}}, 7},
        {25,
         "pic_pad_a",
         {{1, "cg20"}, {2, "cg21"}, {3, "cg22"}, {4, "cg23"}, {5, "cg24"}, {6, "cg25"}},
         5},
        {32,
         "pic_pad_b",
         {{7, "cg26"},
          {11, "cg30"},
          {12, "cg31"},
          {13, "cg32"},
          {10, "cg29"},
          {8, "cg27"},
          {9, "cg28"}},
         9},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mapID);
        BoardScene s(c.mapID);
        s.page->ShowCG(false);
        EXPECT_TRUE(s.page->IsShowingCG());
        EXPECT_EQ(SpriteOf(s.page->imageCGBG.Get()), c.board);
        std::map<int, std::string> shown;
        // All thirteen slots are read, so a piece shown in a slot that should be empty fails as
        // surely as a missing one.
        for (int n = 1; n <= 13; ++n) {
            if (IsShown(s.Slot(n))) shown[n] = SpriteOf(s.Slot(n));
        }
        EXPECT_EQ(shown, c.pieces);
        // The current level's piece lands last: on top, from three times its size, unseen.
        engine::Transform* landing = s.Slot(c.landing)->GetGameObject()->GetTransform();
        EXPECT_EQ(UIUtils::GetSiblingIndex(landing), 12);
        EXPECT_FLOAT_EQ(landing->GetLocalScale().x, 3.0f);
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(s.Slot(c.landing)), 0.0f);
    }
}

TEST(ChapterBoardTest, RisesInThirtyFramesThenTheNewPieceLandsAndTheBoardKnocks) {
    BoardScene s(9);
    s.page->ShowAllButton();
    s.page->ShowCG(false);
    engine::Image* board = s.page->imageCGBG.Get();
    engine::Image* piece = s.Slot(5);
    // The board starts 1080 below its place and rises 36 a frame, so after 29 frames it is at -36
    // and after 30 at 0.
    EXPECT_FLOAT_EQ(Y(board), -1080.0f);
    EXPECT_TRUE(s.input->GetIsIngoreAllInput());
    EXPECT_FALSE(IsShown(s.page->GetMyButton("ButtonJump"))) << "the HUD makes way";

    s.t.RunFrames(29);
    EXPECT_FLOAT_EQ(Y(board), -36.0f);
    s.t.RunFrames(1);
    EXPECT_FLOAT_EQ(Y(board), 0.0f);
    s.t.RunFrames(15);
    EXPECT_FLOAT_EQ(Y(board), 0.0f) << "it stays in place";

    // 0.9 s: nothing fades before 1 s; then 0.1 a frame, while the piece shrinks to its size
    // from 1 s to 1.3 s.
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(piece), 0.0f);
    EXPECT_FLOAT_EQ(piece->GetGameObject()->GetTransform()->GetLocalScale().x, 3.0f);
    // From 0.9 s to 1.22 s: the ten fading steps that begin at 1 s are done, while the shrinking
    // still has a little way to go.
    s.t.RunSeconds(0.32);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(piece), 1.0f);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(s.Slot(1)), 1.0f);
    // The knock as it lands: the board dips to 0.95 of its size and is whole again by 1.5 s.
    engine::Transform* boardTransform = board->GetGameObject()->GetTransform();
    // The dip is over within these 20 frames, so the smallest scale is tracked through all of
    // them; a single sample could miss it.
    float smallest = 1.0f;
    for (int i = 0; i < 20; ++i) {
        s.t.RunFrames(1);
        smallest = std::min(smallest, boardTransform->GetLocalScale().x);
    }
    EXPECT_NEAR(piece->GetGameObject()->GetTransform()->GetLocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(smallest, 0.95f, 1e-3f);
    EXPECT_NEAR(boardTransform->GetLocalScale().x, 1.0f, 1e-4f);
    EXPECT_FALSE(s.page->isShowMask) << "only video maps fade to black";
}

TEST(ChapterBoardTest, VideoMapBoardZoomsIntoTheBlackMask) {
    BoardScene s(12);
    s.page->ShowCG(false);
    engine::Image* mask = s.page->imageMask.Get();
    // The mask comes at 2 s, and the two checks stand 0.05 s to either side of it.
    s.t.RunSeconds(1.95);
    EXPECT_FALSE(IsShown(mask));
    s.t.RunSeconds(0.1);
    EXPECT_TRUE(IsShown(mask));
    const float early = UIUtils::GetAlpha(mask);
    s.t.RunFrames(10);
    // The mask darkens by 0.05 a frame, so ten frames add 0.5; the sum is held at 1 in case it was
    // already beyond half.
    EXPECT_NEAR(UIUtils::GetAlpha(mask), std::min(1.0f, early + 0.5f), 1e-3f);
    s.t.RunSeconds(10.0);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(mask), 1.0f);
    EXPECT_NEAR(s.page->imageCGBG->GetGameObject()->GetTransform()->GetLocalScale().x, 10.0f,
                1e-3f);
}

TEST(ChapterBoardTest, FindYourselfBoardRisesAndDropsBackInItsLanguage) {
    for (const int language : {0, 1}) {
        SCOPED_TRACE(language);
        BoardScene s(5);
        // The language is set after the scene is built and before ShowCG, because the board's
        // sprite is chosen by it in that call.
        GameData::languageIndex = language;
        s.page->ShowAllButton();
        s.page->ShowCG(true);
        engine::Image* board = s.page->imageCGBG.Get();
        EXPECT_EQ(SpriteOf(board), language == 1 ? "fy_ch" : "fy_en");
        for (int n = 1; n <= 13; ++n)
            EXPECT_FALSE(IsShown(s.Slot(n))) << n;
        // At 2.9 s the board is still in place, and by 3.6 s it has dropped back to where it
        // started.
        s.t.RunSeconds(2.9);
        EXPECT_FLOAT_EQ(Y(board), 0.0f);
        EXPECT_TRUE(IsShown(s.page->GetMyButton("ButtonJump"))) << "the HUD stays";
        s.t.RunSeconds(0.7);
        EXPECT_FLOAT_EQ(Y(board), -1080.0f);
        EXPECT_FALSE(s.page->GetIsMoveCGBG());
    }
}

// ---- letterbox and caption ----

TEST(StoryLayersTest, LetterboxSlidesInAndOut) {
    BoardScene s(5);
    engine::Image* up = s.page->imageMovieUpLine.Get();
    engine::Image* down = s.page->imageMovieDownLine.Get();
    s.page->ShowMovieStyle();
    EXPECT_TRUE(IsShown(up) && IsShown(down));
    // The bars start 660 from the centre and move in by 200, to 460, within about a second.
    EXPECT_FLOAT_EQ(Y(up), 660.0f);
    EXPECT_FLOAT_EQ(Y(down), -660.0f);
    EXPECT_FALSE(s.page->IsDataBGShowing());
    s.t.RunSeconds(1.05);
    EXPECT_FLOAT_EQ(Y(up), 460.0f);
    EXPECT_FLOAT_EQ(Y(down), -460.0f);

    s.page->HideMovieStyle(false);
    s.t.RunSeconds(1.05);
    EXPECT_FLOAT_EQ(Y(up), 660.0f);
    EXPECT_FLOAT_EQ(Y(down), -660.0f);
    EXPECT_TRUE(IsShown(up)) << "sliding out leaves the bars active";
    EXPECT_TRUE(s.page->IsDataBGShowing());
    // With true the bars are switched off at once, whereas false slides them out and leaves them
    // active.
    s.page->HideMovieStyle(true);
    EXPECT_FALSE(IsShown(up) || IsShown(down));
}

TEST(StoryLayersTest, CaptionsFlashAtTheirOwnPace) {
    const struct {
        int index;
        const char* text;
        // Times (s after the caption) at which the effect plays and does not.
        std::vector<double> playing, idle;
    } cases[] = {
        {0, "line 10", {}, {0.25, 1.0}},
        {1, "line 11", {0.25, 1.15}, {0.15, 0.9}},
        {2, "line 12", {0.25, 0.85}, {0.15, 0.75}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.index);
        BoardScene s(5);
        auto* effect = engine::Camera::Main()
                           ->GetGameObject()
                           ->GetComponent<twofold::RenderTextureSnowEffect>();
        ASSERT_NE(effect, nullptr);
        s.page->ShowStroyText(c.index);
        EXPECT_TRUE(IsShown(s.page->imageStroyTextBG.Get()));
        EXPECT_EQ(s.page->textStroy->GetText(), c.text);
        std::map<double, bool> seen;
        // Time can only run forward, so both lists are merged and sorted, then each step runs the
        // difference. For index 1 the order is 0.15, 0.25, 0.9 and 1.15.
        std::vector<double> times = c.playing;
        times.insert(times.end(), c.idle.begin(), c.idle.end());
        std::sort(times.begin(), times.end());
        double now = 0.0;
        for (double at : times) {
            s.t.RunSeconds(at - now);
            now = at;
            // The times serve as keys and are later looked up from the same stored values, never
            // from computed ones, so an exact match of doubles is certain.
            seen[at] = effect->isPlay;
        }
        for (double at : c.playing)
            EXPECT_TRUE(seen[at]) << at;
        for (double at : c.idle)
            EXPECT_FALSE(seen[at]) << at;
        s.page->HideStroyText();
        EXPECT_FALSE(IsShown(s.page->imageStroyTextBG.Get()));
        EXPECT_FALSE(effect->isPlay);
        // Two seconds cover a whole round of flashes at either pace, so a timer left running would
        // have set the effect again.
        s.t.RunSeconds(2.0);
        EXPECT_FALSE(effect->isPlay) << "the flashing stops with the caption";
    }
}

// ---- mask-text runs ----

TEST(MaskTextTest, CharactersTakeFramesByLanguageAndLine) {
    const struct {
        int language;
        int line;
        const char* text;
        int framesPerChar;
    } cases[] = {
        {0, 60, "abcd", 2},  {1, 60, "甲乙丙丁", 6}, {1, 179, "甲乙丙丁", 13},
        {0, 179, "abcd", 2}, {0, 60, "    ", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.language) + " " + std::to_string(c.line));
        BoardScene s(5);
        GameData::languageIndex = c.language;
        s.SetLine(c.line, c.text);
        s.page->ShowMaskText(c.line, 1);
        EXPECT_TRUE(IsShown(s.page->imageMask.Get()));
        engine::Text* text = s.page->GetTextMaskShowing();
        ASSERT_NE(text, nullptr);
        // While the line is being revealed its characters are wrapped in colour tags, so the text
        // equals the plain line only once the reveal is over. For "abcd" at 2 frames each, that is
        // frame 4 * 2 + 1 = 9.
        const int frames =
            s.FramesUntil([&] { return text->GetText() == std::string(c.text); }, 200);
        EXPECT_EQ(frames, 4 * c.framesPerChar + 1) << "the last frame writes the plain line";
    }
}

TEST(MaskTextTest, AmpersandPausesWithoutShowing) {
    BoardScene s(5);
    s.SetLine(60, "A&B");
    s.page->ShowMaskText(60, 1);
    engine::Text* text = s.page->textMask.Get();
    s.t.RunFrames(2);
    // The whole line is present from the start, with the last two hex digits as alpha: ff for
    // shown and 00 for still hidden. The ampersand appears in neither part.
    EXPECT_EQ(text->GetText(), "<color=#FFFFFFff>A</color><color=#FFFFFF00>B</color>");
    // 1.2 s, counted in fixed steps of 0.02 s a frame: B begins 60 frames later.
    s.t.RunFrames(59);
    EXPECT_EQ(text->GetText(), "<color=#FFFFFFff>A</color><color=#FFFFFF00>B</color>");
    const int frames = s.FramesUntil([&] { return text->GetText() == "AB"; }, 20);
    EXPECT_GT(frames, 0);
    EXPECT_LE(frames, 6);
}

TEST(MaskTextTest, OrdinaryLinesFadeInNinetyFramesAndHeldLinesStay) {
    // Frames from the line's plain text until its one-line run ends, and its alpha then.
    const struct {
        int line;
        int frames;
        float alpha;
    } cases[] = {{60, 89, 0.1f}, {178, 0, 1.0f}, {184, 0, 1.0f}, {179, 0, 1.0f}, {181, 100, 1.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        BoardScene s(5);
        s.SetLine(c.line, "ab");
        s.page->ShowMaskText(c.line, 1);
        engine::Text* text = s.page->GetTextMaskShowing();
        // Two characters at two frames each, plus the frame that writes the plain line.
        ASSERT_EQ(s.FramesUntil([&] { return text->GetText() == "ab"; }, 20), 5);
        // A held line may already have ended its run in the frame that wrote it. FramesUntil would
        // then report 1, so this case is set to 0 by hand.
        const int frames = s.page->IsMaskTextRunning()
                               ? s.FramesUntil([&] { return !s.page->IsMaskTextRunning(); }, 300)
                               : 0;
        EXPECT_NEAR(frames, c.frames, 1);
        EXPECT_NEAR(UIUtils::GetAlpha(text), c.alpha, 2e-3f);
        EXPECT_EQ(text->GetText(), "ab");
    }
}

TEST(MaskTextTest, NextLineFollowsASecondAfterTheLastFaded) {
    BoardScene s(5);
    s.SetLine(60, "ab");
    s.SetLine(61, "cd");
    s.page->ShowMaskText(60, 2);
    engine::Text* text = s.page->textMask.Get();
    const int faded = s.FramesUntil([&] { return UIUtils::GetAlpha(text) <= 0.1001f; }, 200);
    // 5 frames to reveal the line and 89 to fade it.
    EXPECT_EQ(faded, 5 + 89);
    EXPECT_EQ(s.page->GetCurMaskTextIndex(), 1);
    const int next = s.FramesUntil([&] { return s.page->GetCurMaskTextIndex() == 2; }, 200);
    // The pause of 1 s is 50 frames; one frame either way is allowed. The text then has full alpha
    // again before the first character of the next line appears.
    EXPECT_NEAR(next, 50, 1);
    EXPECT_FLOAT_EQ(UIUtils::GetAlpha(text), 1.0f);
    EXPECT_EQ(s.FramesUntil([&] { return text->GetText() == "cd"; }, 20), 5);
}

TEST(MaskTextTest, TheSameRunAskedEveryFrameStartsOnceAndTellsTheTutorialOnce) {
    BoardScene s(5);
    s.SetLine(50, "abcdefghij");
    int sends = 0;
    for (int i = 0; i < 30; ++i) {
        // The event name is cleared before every request, so finding Tutorial55 after the call
        // means that this very call sent it.
        twofold::GAHelper::ResetToDefaults();
        s.page->ShowMaskText(50, 6);
        if (twofold::GAHelper::GetPreEventName() == "Tutorial55") ++sends;
        s.t.RunFrames(1);
    }
    EXPECT_EQ(sends, 1);
    // Ten characters need 21 frames, so 30 are enough for one reveal. A restart on each request
    // would have left the line tagged and unfinished.
    EXPECT_EQ(s.page->textMask->GetText(), "abcdefghij") << "the reveal was never restarted";
}

TEST(MaskTextTest, TalkLinesAreLaidOutAsADialogue) {
    BoardScene s(32);
    // Asking for the third talk line alone also fills the two before it, each in its own text
    // object, and leaves the ordinary mask text empty.
    s.page->ShowMaskText(UIPageScene::LINE_TALK_3, 1);
    const auto at = [](const engine::Ref<engine::Text>& text) {
        return UIUtils::GetPosition(text->GetGameObject()->GetRectTransform());
    };
    EXPECT_EQ(s.page->GetTextMaskShowing(), s.page->textEndingTalk3.Get());
    EXPECT_EQ(s.page->textEndingTalk1->GetText(), "line 179");
    EXPECT_EQ(s.page->textEndingTalk2->GetText(), "line 180");
    EXPECT_EQ(at(s.page->textEndingTalk1), Vector2(-200.0f, 200.0f));
    EXPECT_EQ(at(s.page->textEndingTalk2), Vector2(300.0f, 100.0f));
    EXPECT_EQ(at(s.page->textEndingTalk3), Vector2(-150.0f, 0.0f));
    EXPECT_TRUE(s.page->textMask->GetText().empty());
}

// ---- the ending of map 32 ----

// Every story map kept all its collectibles, but `shortMap`, which misses one.
void KeepCollectibles(int shortMap) {
    // Maps count from 1, so a shortMap of 0 matches none and every count is full.
    for (int m = 1; m <= 32; ++m)
        GameData::collectCount[static_cast<size_t>(m - 1)] =
            twofold::MapDataUtils::GetCollectTotalCount(m) - (m == shortMap ? 1 : 0);
    // The controller keeps a count of its own for the map being played, so it is filled along with
    // the stored ones.
    twofold::GameDataController::GetInstance()->SetCollectCount(
        twofold::MapDataUtils::GetCollectTotalCount(32));
}

// Plays the ending from video 4 on: each video "ends" as soon as it starts. Returns the first
// line of each run, in order, until the ending waits for a key.
std::vector<int> PlayEnding(BoardScene& s) {
    VideoController* videos = VideoController::GetInstance();
    std::vector<int> runs;
    videos->PlayVideo(4);
    // Video 4 is already in the list, so its length is noted here, and the loop reacts only to
    // videos started later.
    size_t played = videos->GetPlayedVideos().size();
    videos->OnVideoPlayEnd();
    runs.push_back(s.page->GetIndexOfMaskText());
    // The frame limit ends the loop if the chain stalls; the recorded runs then come out short and
    // the comparison fails.
    for (int frame = 0; frame < 5000 && !s.page->GetIsAnyKeyDownBackToMain(); ++frame) {
        s.t.RunFrames(1);
        // A longer list means that the page has started another video, which is ended at once so
        // that its follow-up begins.
        if (videos->GetPlayedVideos().size() != played) {
            played = videos->GetPlayedVideos().size();
            videos->OnVideoPlayEnd();
        }
        // Runs are told apart by their first line, so a run is noted once, however many frames it
        // lasts.
        if (s.page->GetIndexOfMaskText() != runs.back())
            runs.push_back(s.page->GetIndexOfMaskText());
    }
    return runs;
}

TEST(EndingTest, TrueAndFakeEndingsPlayTheirChains) {
    const struct {
        int shortMap;
        bool isFake;
        std::vector<int> videos;
        std::vector<int> runs;
    } cases[] = {
        {0, false, {4, 5, 7, 8, 9}, {165, 170, 179, 180, 181, 182, 184}},
        {3, true, {4, 5, 6}, {165, 170, 176}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isFake);
        BoardScene s(32);
        KeepCollectibles(c.shortMap);
        EXPECT_EQ(s.page->IsFakeEnding(), c.isFake);
        EXPECT_EQ(PlayEnding(s), c.runs);
        EXPECT_EQ(VideoController::GetInstance()->GetPlayedVideos(), c.videos);
        EXPECT_TRUE(s.page->GetIsAnyKeyDownBackToMain());
        EXPECT_FLOAT_EQ(UIUtils::GetAlpha(s.page->textEndingTip.Get()), 1.0f);
        EXPECT_EQ(s.page->textEndingTip->GetText(), "line 185");
    }
}

TEST(EndingTest, RunOfTheFakeEndingTakesFourLinesAfterVideo5) {
    BoardScene s(32);
    KeepCollectibles(3);
    VideoController::GetInstance()->PlayVideo(5);
    VideoController::GetInstance()->OnVideoPlayEnd();
    EXPECT_EQ(s.page->GetIndexOfMaskText(), 170);
    // Four lines of "line N", each revealed, faded and followed 1 s later: the fifth never comes.
    const int fifth = s.FramesUntil([&] { return s.page->GetCurMaskTextIndex() == 5; }, 1200);
    EXPECT_EQ(fifth, -1);
    EXPECT_EQ(VideoController::GetInstance()->GetPreVideoIndex(), 6);
}

TEST(EndingTest, AKeyAfterTheEndingStoresItAndReturnsToTheStartScene) {
    BoardScene s(32);
    KeepCollectibles(3);
    GameData::isShowedCG[31] = true;
    twofold::UIPageRate* rate = twofold::UIRoot::GetInstance()->GetPage<twofold::UIPageRate>();
    ASSERT_NE(rate, nullptr);
    s.page->SetAnyKeyDownBackToMain();
    EXPECT_TRUE(GameData::isShowedRate[2]);
    EXPECT_TRUE(rate->IsShowing()) << "the rating prompt comes once";
    rate->Close();
    s.page->SetAnyKeyDownBackToMain();
    EXPECT_FALSE(rate->IsShowing());

    rate->Show();
    s.t.TapKey(engine::KeyCode::Space);
    EXPECT_FALSE(s.page->GetIsLoadingScene()) << "not while the rating page is open";
    rate->Close();
    s.t.TapKey(engine::KeyCode::Space);
    EXPECT_TRUE(s.page->GetIsLoadingScene());
    EXPECT_TRUE(GameData::isGetFakeEnding);
    EXPECT_FALSE(GameData::isGetTrueEnding);
    EXPECT_TRUE(GameData::isFinishAllLevel);
    EXPECT_TRUE(GameData::isForbidAutoEnterLevel);
    EXPECT_EQ(GameData::collectCount[31], 0) << "map 32 plays its ending again next time";
    EXPECT_FALSE(GameData::isShowedCG[31]);
    EXPECT_EQ(twofold::SceneHelper::GetNextSceneID(), twofold::SceneHelper::SCENE_START);
}

}  // namespace
