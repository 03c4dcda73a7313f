/*
 * Checks the order in which UIRootPages shows and closes the pages of a UIRoot. Real pages are
 * wrapped in Recording, which logs Show and Close and passes them on, so what one page does to
 * another turns up in the log too. RecordedRoot builds a root over six such pages, runs a frame
 * and empties the log. A test then makes one UIRootPages call and compares the whole list, so an
 * extra, absent or reordered call fails.
 */
#include "game/frontend/UIRootPages.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::UIRoot;
using twofold::test::TestEngine;

namespace {

using Lines = std::vector<std::string>;

// Writes "tag.Show" / "tag.Close", and what `note` says at that moment, for every call.
template <class Base>
class Recording : public Base {
  public:
    // The pages of a root share one list, which they do not own; that is what puts their calls
    // into a single order.
    Recording(Lines* lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {}
    Recording(const Recording&) = default;
    ENGINE_CLONEABLE(Recording)

    void Show() override {
        // Written before the base call, so a page that closes another from inside its Show is
        // logged first, as "Scene.Show" before "Home.Close".
        Write("Show");
        Base::Show();
    }
    void Close() override {
        Write("Close");
        Base::Close();
    }

    // May be empty, and then just the tag and the call are written. It runs before the base method
    // and so sees the state that the call finds.
    std::function<std::string()> note;

  private:
    void Write(const char* what) {
        lines_->push_back(tag_ + "." + what + (note ? " " + note() : ""));
    }
    Lines* lines_;
    std::string tag_;
};

// A root over recording pages of the level, move part, editors, fade and home interior.
struct RecordedRoot {
    RecordedRoot() {
        GameObject* rootObject = GameObject::CreateUI("UIRoot");
        scene = Add<twofold::UIPageScene>(rootObject, "Scene");
        movePart = Add<twofold::UIPageMovePart>(rootObject, "MovePart");
        editor = Add<twofold::UIPageEditor>(rootObject, "Editor");
        // The tests read from this canvas's sorting order whether the picker has been closed.
        editor->GetGameObject()->AddComponent<engine::Canvas>();
        editorPhone = Add<twofold::UIPageEditorPhone>(rootObject, "EditorPhone");
        fade = Add<twofold::UIPageGameOver>(rootObject, "GameOver");
        home = Add<twofold::UIPageHomeInside>(rootObject, "Home");
        // Added last, so the pages are already in place when the root begins.
        root = rootObject->AddComponent<UIRoot>();
        t.RunFrames(1);  // the pages begin (and the closing ones close)
        lines.clear();
    }
    template <class T>
    Recording<T>* Add(GameObject* rootObject, const char* tag) {
        return GameObject::CreateUI(tag, rootObject)->AddComponent<Recording<T>>(&lines, tag);
    }
    int EditorSortingOrder() const {
        return editor->GetGameObject()->GetComponent<engine::Canvas>()->GetSortingOrder();
    }

    TestEngine t;
    Lines lines;
    Recording<twofold::UIPageScene>* scene = nullptr;
    Recording<twofold::UIPageMovePart>* movePart = nullptr;
    Recording<twofold::UIPageEditor>* editor = nullptr;
    Recording<twofold::UIPageEditorPhone>* editorPhone = nullptr;
    Recording<twofold::UIPageGameOver>* fade = nullptr;
    Recording<twofold::UIPageHomeInside>* home = nullptr;
    UIRoot* root = nullptr;
};

TEST(UIRootOrder, ShowUIPageSceneShowsTheLevelBuildsItShowsTheMovePartThenClosesThePicker) {
    RecordedRoot r;
    // "map 12" in this note proves the map was already built, and an unchanged sorting order
    // proves the picker was still open.
    r.movePart->note = [&r] {
        return "map " + std::to_string(r.scene->GetCurMapID()) + " editor " +
               std::to_string(r.EditorSortingOrder());
    };
    const int sortingBefore = r.EditorSortingOrder();
    twofold::MapData map;
    map.mapID = 12;
    twofold::UIRootPages::ShowUIPageScene(*r.root, twofold::MapData(map));
    // The map is built (which closes the home interior) before the move part shows, and the
    // picker closes after it.
    EXPECT_EQ(r.lines, (Lines{"Scene.Show", "Home.Close",
                              "MovePart.Show map 12 editor " + std::to_string(sortingBefore)}));
    // Closing the picker adds nothing to the log; it shows only in the editor's sorting order,
    // which is one below the level page's layer afterwards.
    EXPECT_EQ(r.EditorSortingOrder(), twofold::UIUtils::UIPageSceneSortLayer - 1);
}

TEST(UIRootOrder, ShowUIPageEditorPicksTheEditorOfTheBuildThenClosesTheLevelPages) {
    const struct {
        bool isPhoneEditor;
        Lines lines;
    } cases[] = {
        {false,
         {"Editor.Show", "EditorPhone.Close", "Scene.Close", "MovePart.Close", "GameOver.Close",
          "Home.Close"}},
        {true,
         {"Editor.Close", "EditorPhone.Show", "Scene.Close", "MovePart.Close", "GameOver.Close",
          "Home.Close"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.isPhoneEditor ? "phone editor" : "desktop editor");
        RecordedRoot r;
        // Set once the pages have begun, as the flag is read when ShowUIPageEditor runs.
        twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = c.isPhoneEditor;
        twofold::UIRootPages::ShowUIPageEditor(*r.root);
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.editorPhone->IsShowing(), c.isPhoneEditor);
        EXPECT_FALSE(r.scene->IsShowing());
    }
}

TEST(UIRootOrder, ShowGameOverFadesFirstThenClosesTheHomeInterior) {
    RecordedRoot r;
    // Opens the interior so that there is something to close; its own "Home.Show" is then dropped
    // from the log.
    r.home->Show();
    r.lines.clear();
    twofold::UIRootPages::ShowGameOver(*r.root, 403);
    EXPECT_EQ(r.lines, (Lines{"GameOver.Show", "Home.Close"}));
    EXPECT_EQ(r.fade->GetDLCMapID(), 403);
    EXPECT_TRUE(r.fade->GetIsFadeIn());
}

}  // namespace
