#include "game/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/GameSetting.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageMain.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/level_ui/UIPageAD.h"
#include "game/level_ui/UIPageAchievement.h"
#include "game/level_ui/UIPageDetail.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPageMovePart.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageRate.h"
#include "game/level_ui/UIPageScene.h"
#include "game/level_ui/UIPageShare.h"
#include "game/level_ui/UIPageUGCAD.h"
#include "game/level_ui/UIPageVideo.h"
#include "game/level_ui/UIPageVideoPad.h"
#include "game/story/UIPageHomeInside.h"
#include "game/ui/UIRootMain.h"
#include "game/ui/UIUtils.h"
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::UIPage;
using twofold::UIRoot;
using twofold::test::TestEngine;

namespace {

using Lines = std::vector<std::string>;

// One page of the game scene's table: how to add it and how the root hands it back.
struct PageKind {
    const char* name;
    std::function<UIPage*(GameObject*)> add;
    std::function<UIPage*(UIRoot&)> get;
};

template <class T, auto Getter>
PageKind Kind(const char* name) {
    return {name, [](GameObject* o) -> UIPage* { return o->AddComponent<T>(); },
            [](UIRoot& root) -> UIPage* { return (root.*Getter)(); }};
}

const std::vector<PageKind>& ChildPages() {
    using namespace twofold;
    static const std::vector<PageKind> kinds = {
        Kind<UIPageEditor, &UIRoot::GetUIPageEditor>("editor"),
        Kind<UIPageEditorPhone, &UIRoot::GetUiPageEditorPhone>("editor phone"),
        Kind<UIPageScene, &UIRoot::GetUIPageScene>("level"),
        Kind<UIPageMovePart, &UIRoot::GetUIPageMovePart>("move part"),
        Kind<UIPageGameOver, &UIRoot::GetUIPageGameOver>("fade"),
        Kind<UIPageHomeInside, &UIRoot::GetUIHome>("home"),
        Kind<UIPagePauseGame, &UIRoot::GetUIPagePauseGame>("pause"),
        Kind<UIPageDetail, &UIRoot::GetUIPageDetail>("detail"),
        Kind<UIPageUGCInGame, &UIRoot::GetUIPageUGCInGame>("community in game"),
        Kind<UIPageDLCSuccess, &UIRoot::GetUIPageDLCSuccess>("pack result"),
        Kind<UIPageVideo, &UIRoot::GetUIPageVideo>("video"),
        Kind<UIPageAD, &UIRoot::GetUIPageAd>("ad"),
        Kind<UIPageUGCAD, &UIRoot::GetUIPageUGCAd>("skin trial"),
        Kind<UIPageAchievement, &UIRoot::GetUiPageAchievement>("achievement"),
        Kind<UIPageSendGiftAndShop, &UIRoot::GetUiPageSendGiftAndShop>("shop"),
        Kind<UIPagePhonePart, &UIRoot::GetUiPagePhonePart>("touch controls"),
        Kind<UIPageRate, &UIRoot::GetUIRate>("rate"),
        Kind<UIPageCommonStartScene, &UIRoot::GetUIPageCommonStartScene>("start notice"),
        Kind<UIPageQuickBuyProps, &UIRoot::GetUIPageQuickBuyProps>("quick buy"),
        Kind<UIPageVideoPad, &UIRoot::GetUiPageVideoPad>("tips menu"),
        Kind<UIPageShare, &UIRoot::GetUiPageShare>("share"),
    };
    return kinds;
}

TEST(UIRootPages, EachPageIsTheFirstActiveOneOfItsClassAndTheMainPageSitsOnTheRoot) {
    for (const bool isOddInactive : {false, true}) {
        SCOPED_TRACE(isOddInactive ? "odd pages inactive" : "even pages inactive");
        TestEngine t;
        GameObject* rootObject = GameObject::CreateUI("UIRoot");
        auto* mainPage = rootObject->AddComponent<twofold::UIPageMain>();
        std::vector<UIPage*> made;
        for (size_t i = 0; i < ChildPages().size(); ++i) {
            GameObject* o = GameObject::CreateUI(ChildPages()[i].name, rootObject);
            made.push_back(ChildPages()[i].add(o));
            if ((i % 2 == 1) == isOddInactive) o->SetActive(false);
        }
        // A second rate prompt later in the hierarchy stands in only for an inactive first one.
        UIPage* laterRate =
            GameObject::CreateUI("later rate", rootObject)->AddComponent<twofold::UIPageRate>();
        UIRoot* root = rootObject->AddComponent<UIRoot>();

        EXPECT_EQ(root->GetUIPageMain(), mainPage);
        for (size_t i = 0; i < ChildPages().size(); ++i) {
            SCOPED_TRACE(ChildPages()[i].name);
            const bool isActive = made[i]->GetGameObject()->ActiveSelf();
            UIPage* fallback = ChildPages()[i].name == std::string("rate") ? laterRate : nullptr;
            EXPECT_EQ(ChildPages()[i].get(*root), isActive ? made[i] : fallback);
        }
        // Pages shown after the root was made stay unknown to it; only the touch controls are
        // searched for again.
        for (UIPage* page : made)
            page->GetGameObject()->SetActive(true);
        for (size_t i = 0; i < ChildPages().size(); ++i) {
            if ((i % 2 == 1) != isOddInactive) continue;
            SCOPED_TRACE(ChildPages()[i].name);
            const std::string name = ChildPages()[i].name;
            UIPage* answer = name == "touch controls" ? made[i]
                             : name == "rate"         ? laterRate
                                                      : nullptr;
            EXPECT_EQ(ChildPages()[i].get(*root), answer);
        }
    }
}

TEST(UIRootPages, AMainPageBelowTheRootIsNotTheRootsOwn) {
    TestEngine t;
    GameObject* rootObject = GameObject::CreateUI("UIRoot");
    GameObject::CreateUI("UIPageMain", rootObject)->AddComponent<twofold::UIPageMain>();
    EXPECT_EQ(rootObject->AddComponent<UIRoot>()->GetUIPageMain(), nullptr);
}

// Writes "tag.Show" / "tag.Close", and what `note` says at that moment, for every call.
template <class Base>
class Recording : public Base {
  public:
    Recording(Lines* lines, std::string tag) : lines_(lines), tag_(std::move(tag)) {}
    Recording(const Recording&) = default;
    ENGINE_CLONEABLE(Recording)

    void Show() override {
        Write("Show");
        Base::Show();
    }
    void Close() override {
        Write("Close");
        Base::Close();
    }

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
        editor->GetGameObject()->AddComponent<engine::Canvas>();
        editorPhone = Add<twofold::UIPageEditorPhone>(rootObject, "EditorPhone");
        fade = Add<twofold::UIPageGameOver>(rootObject, "GameOver");
        home = Add<twofold::UIPageHomeInside>(rootObject, "Home");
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
    r.movePart->note = [&r] {
        return "map " + std::to_string(r.scene->GetCurMapID()) + " editor " +
               std::to_string(r.EditorSortingOrder());
    };
    const int sortingBefore = r.EditorSortingOrder();
    twofold::MapData map;
    map.mapID = 12;
    r.root->ShowUIPageScene(map);
    // The map is built (which closes the home interior) before the move part shows, and the
    // picker closes after it.
    EXPECT_EQ(r.lines, (Lines{"Scene.Show", "Home.Close",
                              "MovePart.Show map 12 editor " + std::to_string(sortingBefore)}));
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
        twofold::GameSetting::IS_USE_FOR_PHONE_EDITOR = c.isPhoneEditor;
        r.root->ShowUIPageEditor();
        EXPECT_EQ(r.lines, c.lines);
        EXPECT_EQ(r.editorPhone->IsShowing(), c.isPhoneEditor);
        EXPECT_FALSE(r.scene->IsShowing());
    }
}

TEST(UIRootOrder, ShowGameOverFadesFirstThenClosesTheHomeInterior) {
    RecordedRoot r;
    r.home->Show();
    r.lines.clear();
    r.root->ShowGameOver(403);
    EXPECT_EQ(r.lines, (Lines{"GameOver.Show", "Home.Close"}));
    EXPECT_EQ(r.fade->GetDLCMapID(), 403);
    EXPECT_TRUE(r.fade->GetIsFadeIn());
}

template <class T>
T* AddPage(GameObject* parent) {
    return GameObject::CreateUI("page", parent)->AddComponent<T>();
}

TEST(UIRootMain, GettersHandBackTheStartScenesPages) {
    using namespace twofold;
    TestEngine t;
    GameObject* rootObject = GameObject::CreateUI("UIRootMain");
    auto* root = rootObject->AddComponent<UIRootMain>();
    auto* mainPage = AddPage<UIPageMain>(rootObject);
    auto* community = AddPage<UIPageUGC>(rootObject);
    auto* settings = AddPage<UIPageSettingPhone>(rootObject);
    auto* achievement = AddPage<UIPageAchievement>(rootObject);
    auto* shop = AddPage<UIPageSendGiftAndShop>(rootObject);
    auto* notice = AddPage<UIPageCommonStartScene>(rootObject);
    auto* share = AddPage<UIPageShare>(rootObject);
    root->uiPageMain = mainPage;
    root->uiPageUGC = community;
    root->uiPageSettingPhone = settings;
    root->uiPageAchievement = achievement;
    root->uiPageSendGiftAndShop = shop;
    root->uIPageCommonStartScene = notice;
    root->uIPageShare = share;

    EXPECT_EQ(UIRootMain::GetInstance(), root);
    EXPECT_EQ(UIRoot::GetInstance(), nullptr);
    EXPECT_EQ(root->GetuiUIPageMain(), mainPage);
    EXPECT_EQ(root->GetUIPageUGC(), community);
    EXPECT_EQ(root->GetUiPageSettingPhone(), settings);
    EXPECT_EQ(root->GetUiPageAchievement(), achievement);
    EXPECT_EQ(root->GetUiPageSendGiftAndShop(), shop);
    EXPECT_EQ(root->GetUIPageCommonStartScene(), notice);
    EXPECT_EQ(root->GetUIPageShare(), share);
    // A page that is gone reads as null.
    engine::DestroyImmediate(share->GetGameObject());
    EXPECT_EQ(root->GetUIPageShare(), nullptr);
}

}  // namespace
