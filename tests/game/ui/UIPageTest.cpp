#include "game/ui/UIPage.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"
#include "tests/engine/ui/UiTestScene.h"

using engine::Button;
using engine::Canvas;
using engine::GameObject;
using engine::Input;
using engine::Vector2;
using twofold::MyButton;
using twofold::UIPage;
using twofold::UIPagePhonePart;
using twofold::UIPageScene;
using twofold::UIRoot;
using twofold::UIRootMain;
using twofold::test::UiTestScene;

namespace {

using Lines = std::vector<std::string>;

// Writes "tag.name" for every click and "tag.press name" for every press it receives.
class RecordingPage : public UIPage {
  public:
    RecordingPage(Lines* lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {}
    RecordingPage(const RecordingPage&) = default;
    ENGINE_CLONEABLE(RecordingPage)

    void InitPage() override {
        UIPage::InitPage();
        ++initCount;
    }
    void OnClick(Button* button) override {
        lines_->push_back(tag_ + "." + button->GetGameObject()->GetName());
    }
    void OnClickMyButton(MyButton* myButton) override {
        lines_->push_back(tag_ + ".press " + myButton->GetGameObject()->GetName());
    }
    UIRoot* Root() const { return uiRoot.Get(); }

    int initCount = 0;

  private:
    Lines* lines_;
    std::string tag_;
};

const Vector2 INNER_A{-600, 0};
const Vector2 OUTER_A{-200, 0};
const Vector2 HIDDEN{200, 0};
const Vector2 PRESS{600, 0};
const Vector2 NOWHERE{0, 400};

// Outer page > Inner page > "ButtonA"; beside Inner under Outer: a second "ButtonA", a button
// that is inactive when the pages start, and a MyButton "ButtonPress". 200 px squares.
struct NestedPages : UiTestScene {
    NestedPages() {
        outerObject = GameObject::CreateUI("Outer", canvas);
        outer = outerObject->AddComponent<RecordingPage>(&lines, "Outer");
        GameObject* innerObject = GameObject::CreateUI("Inner", outerObject);
        inner = innerObject->AddComponent<RecordingPage>(&lines, "Inner");
        innerA = Box("ButtonA", innerObject, INNER_A, {200, 200})->AddComponent<Button>();
        outerA = Box("ButtonA", outerObject, OUTER_A, {200, 200})->AddComponent<Button>();
        hidden = Box("ButtonHidden", outerObject, HIDDEN, {200, 200});
        hidden->AddComponent<Button>();
        hidden->SetActive(false);
        press = Box("ButtonPress", outerObject, PRESS, {200, 200})->AddComponent<MyButton>();
        t.RunFrames(1);  // the pages begin and wire their buttons
    }
    Lines Take() {
        Lines out;
        out.swap(lines);
        return out;
    }

    Lines lines;
    GameObject* outerObject = nullptr;
    RecordingPage* outer = nullptr;
    RecordingPage* inner = nullptr;
    Button* innerA = nullptr;
    Button* outerA = nullptr;
    GameObject* hidden = nullptr;
    MyButton* press = nullptr;
};

TEST(UIPage, ButtonsReachEveryPageAboveThemByName) {
    NestedPages s;

    // A canvas button reports on the release frame, to the outer page first (it began first).
    s.Down(INNER_A);
    EXPECT_TRUE(s.Take().empty());
    s.Up(INNER_A);
    EXPECT_EQ(s.Take(), (Lines{"Outer.ButtonA", "Inner.ButtonA"}));
    // The namesake outside the inner page reaches the outer page only; the mouse is touch 0.
    Input::InjectMouseButton(0, true, UiTestScene::Screen(OUTER_A));
    s.t.RunFrames(1);
    Input::InjectMouseButton(0, false, UiTestScene::Screen(OUTER_A));
    s.t.RunFrames(1);
    EXPECT_EQ(s.Take(), (Lines{"Outer.ButtonA"}));
    // Sliding off before the release is no click.
    s.Down(INNER_A);
    s.Move(NOWHERE);
    s.Up(NOWHERE);
    EXPECT_TRUE(s.Take().empty());

    // A press button reports on the down frame and not again, even when the finger slides off.
    s.Down(PRESS);
    EXPECT_EQ(s.Take(), (Lines{"Outer.press ButtonPress"}));
    s.Move(NOWHERE);
    s.Up(NOWHERE);
    EXPECT_TRUE(s.Take().empty());

    // A button inactive when the page began was never wired, even once shown.
    s.hidden->SetActive(true);
    s.Down(HIDDEN);
    s.Up(HIDDEN);
    EXPECT_TRUE(s.Take().empty());
    EXPECT_EQ(s.outer->GetButton("ButtonHidden"), nullptr);
}

TEST(UIPage, LookupsByExactNameInHierarchyOrder) {
    NestedPages s;
    EXPECT_EQ(s.outer->GetButton("ButtonA"), s.innerA);  // depth first: the inner one first
    EXPECT_EQ(s.inner->GetButton("ButtonA"), s.innerA);
    EXPECT_EQ(s.outer->GetButton("buttona"), nullptr);
    EXPECT_EQ(s.outer->GetButton("ButtonPress"), nullptr);
    EXPECT_EQ(s.outer->GetMyButton("ButtonPress"), s.press);
    EXPECT_EQ(s.inner->GetMyButton("ButtonPress"), nullptr);
    ASSERT_NE(s.outer->GetButtons(), nullptr);
    EXPECT_EQ(s.outer->GetButtons()->size(), 2u);
    EXPECT_EQ(s.inner->GetMyButtons()->size(), 0u);

    // A page that has not begun has no lists at all; its first activation wires it.
    GameObject* laterObject = GameObject::CreateUI("Later", s.canvas);
    laterObject->SetActive(false);
    auto* later = laterObject->AddComponent<RecordingPage>(&s.lines, "Later");
    s.Box("ButtonL", laterObject, {0, -300}, {200, 200})->AddComponent<Button>();
    s.t.RunFrames(1);
    EXPECT_EQ(later->GetButtons(), nullptr);
    EXPECT_EQ(later->GetMyButtons(), nullptr);
    EXPECT_EQ(later->GetButton("ButtonL"), nullptr);
    laterObject->SetActive(true);
    s.t.RunFrames(1);
    ASSERT_NE(later->GetButtons(), nullptr);
    EXPECT_NE(later->GetButton("ButtonL"), nullptr);
}

TEST(UIPage, WiringAgainReplacesTheEarlierWiring) {
    NestedPages s;
    s.inner->InitButton();
    s.Down(INNER_A);
    s.Up(INNER_A);
    EXPECT_EQ(s.Take(), (Lines{"Outer.ButtonA", "Inner.ButtonA"}));

    // A page removed from under its buttons takes its listeners with it.
    engine::DestroyImmediate(s.inner);
    EXPECT_EQ(s.innerA->OnClick().ListenerCount(), 1);
    s.Down(INNER_A);
    s.Up(INNER_A);
    EXPECT_EQ(s.Take(), (Lines{"Outer.ButtonA"}));
}

TEST(UIPage, ShowAndCloseActOnlyOnAChangeOfTheFlag) {
    NestedPages s;
    RecordingPage* page = s.outer;
    EXPECT_TRUE(page->IsShowing());
    page->Show();
    EXPECT_TRUE(s.outerObject->ActiveSelf());

    page->Close();
    page->Close();
    EXPECT_FALSE(page->IsShowing());
    EXPECT_FALSE(s.outerObject->ActiveSelf());
    page->Show();
    s.t.RunFrames(1);
    EXPECT_TRUE(s.outerObject->ActiveSelf());
    EXPECT_EQ(page->initCount, 1);  // showing again does not set the page up again

    // The flag follows Show and Close only: a page switched off directly still counts as
    // showing, and Show leaves it off.
    s.outerObject->SetActive(false);
    page->Show();
    EXPECT_TRUE(page->IsShowing());
    EXPECT_FALSE(s.outerObject->ActiveSelf());
}

TEST(UIPage, CanvasModeFollowsTheRequest) {
    UiTestScene s;
    Lines lines;
    GameObject* o = GameObject::CreateUI("MovePart", s.canvas);
    o->AddComponent<Canvas>();
    auto* page = o->AddComponent<RecordingPage>(&lines, "MovePart");
    GameObject* bare = GameObject::CreateUI("Bare", s.canvas);
    auto* noCanvas = bare->AddComponent<RecordingPage>(&lines, "Bare");
    s.t.RunFrames(1);

    ASSERT_EQ(page->GetCanvas(), o->GetComponent<Canvas>());
    page->SetCanvasWorldSpace(true);
    EXPECT_TRUE(page->IsCanvasWorldSpace());
    page->SetCanvasWorldSpace(false);
    EXPECT_EQ(page->GetCanvas()->GetRenderMode(), Canvas::RenderMode::ScreenSpaceCamera);
    EXPECT_FALSE(page->IsCanvasWorldSpace());

    noCanvas->SetCanvasWorldSpace(true);
    EXPECT_FALSE(noCanvas->IsCanvasWorldSpace());
    EXPECT_EQ(noCanvas->GetCanvasScaler(), nullptr);
    EXPECT_EQ(page->GetCanvasScaler(), nullptr);
}

TEST(UIRoot, FindsActivePagesAndFindsTheTouchControlsAgain) {
    UiTestScene s;
    Lines lines;
    GameObject* rootObject = GameObject::CreateUI("UIRoot", s.canvas);
    GameObject* sceneObject = GameObject::CreateUI("UIPageScene", rootObject);
    auto* scenePage = sceneObject->AddComponent<UIPageScene>();
    GameObject* phoneObject = GameObject::CreateUI("UIPagePhonePart", sceneObject);
    auto* phone = phoneObject->AddComponent<UIPagePhonePart>();
    GameObject* pageObject = GameObject::CreateUI("Page", rootObject);
    auto* page = pageObject->AddComponent<RecordingPage>(&lines, "Page");
    auto* root = rootObject->AddComponent<UIRoot>();
    s.t.RunFrames(1);

    EXPECT_EQ(UIRoot::GetInstance(), root);
    EXPECT_EQ(UIRootMain::GetInstance(), nullptr);
    EXPECT_EQ(page->Root(), root);
    EXPECT_EQ(root->GetPage<twofold::UIPageScene>(), scenePage);
    EXPECT_EQ(root->GetPageFindingAgain<twofold::UIPagePhonePart>(), phone);

    // Rebuilt touch controls are found again; an inactive copy is not.
    engine::DestroyImmediate(phoneObject);
    GameObject* off = GameObject::CreateUI("Off", rootObject);
    off->SetActive(false);
    off->AddComponent<UIPagePhonePart>();
    EXPECT_EQ(root->GetPageFindingAgain<twofold::UIPagePhonePart>(), nullptr);
    auto* rebuilt =
        GameObject::CreateUI("UIPagePhonePart", rootObject)->AddComponent<UIPagePhonePart>();
    EXPECT_EQ(root->GetPageFindingAgain<twofold::UIPagePhonePart>(), rebuilt);
    EXPECT_EQ(root->GetPageFindingAgain<twofold::UIPagePhonePart>(), rebuilt);

    engine::DestroyImmediate(rootObject);
    EXPECT_EQ(UIRoot::GetInstance(), nullptr);
}

TEST(UIRoot, PagesOfTheStartSceneHaveNoGameRoot) {
    UiTestScene s;
    Lines lines;
    GameObject* rootObject = GameObject::CreateUI("UIRootMain", s.canvas);
    auto* rootMain = rootObject->AddComponent<UIRootMain>();
    // An inactive level page is not the root's page.
    GameObject* gameRoot = GameObject::CreateUI("Stray", s.canvas);
    GameObject* hiddenScene = GameObject::CreateUI("UIPageScene", gameRoot);
    hiddenScene->SetActive(false);
    hiddenScene->AddComponent<UIPageScene>();
    auto* page =
        GameObject::CreateUI("Main", rootObject)->AddComponent<RecordingPage>(&lines, "Main");
    s.t.RunFrames(1);

    EXPECT_EQ(UIRootMain::GetInstance(), rootMain);
    EXPECT_EQ(UIRoot::GetInstance(), nullptr);
    EXPECT_EQ(page->Root(), nullptr);

    auto* strayRoot = gameRoot->AddComponent<UIRoot>();
    EXPECT_EQ(strayRoot->GetPage<twofold::UIPageScene>(), nullptr);
    engine::DestroyImmediate(rootObject);
    EXPECT_EQ(UIRootMain::GetInstance(), nullptr);
}

}  // namespace
