/*
 * Checks how the two UI roots hand out their pages. UIRoot picks its pages from its own hierarchy
 * when it is added, so these tests build the pages and settle which are active before adding the
 * root. A table pairs the way to add a page with the getter that must return it, and one test runs
 * that table twice with opposite halves inactive. UIRootMain is filled the other way round: it
 * exists first and is given its pages through SetPage. Both kinds of root answer null for a page
 * that has been destroyed.
 */
#include "game/ui/UIRoot.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UIPageUGCInGame.h"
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
#include "tests/support/TestEngine.h"

using engine::GameObject;
using twofold::UIPage;
using twofold::UIRoot;
using twofold::test::TestEngine;

namespace {

// One page of the game scene's table: how to add it and how the root hands it back.
struct PageKind {
    // Serves both as the name of the page's object and as the key by which the test below singles
    // out "rate" and "touch controls", so renaming either entry means changing those comparisons
    // too.
    const char* name;
    std::function<UIPage*(GameObject*)> add;
    std::function<UIPage*(UIRoot&)> get;
};

// Each page is asked for by the getter the game names it with.
template <class T>
PageKind Kind(const char* name, UIPage* (*get)(UIRoot&)) {
    // T is given explicitly, so the captureless lambdas passed as get convert to the plain
    // function pointer. Both functions return the base type, which lets pages of unrelated classes
    // share one table and be compared by address.
    return {name, [](GameObject* o) -> UIPage* { return o->AddComponent<T>(); }, get};
}

// Built on the first call and kept for the whole run, so the references and name pointers taken
// from it stay valid. The position in the table matters: its parity decides in which pass a page
// starts inactive. "touch controls" is at index 15 and "rate" at 16, so the first is inactive in
// the odd pass and the second in the even pass.
const std::vector<PageKind>& ChildPages() {
    using namespace twofold;
    static const std::vector<PageKind> kinds = {
        Kind<UIPageEditor>("editor", [](UIRoot& r) -> UIPage* { return r.GetUIPageEditor(); }),
        Kind<UIPageEditorPhone>("editor phone",
                                [](UIRoot& r) -> UIPage* { return r.GetUiPageEditorPhone(); }),
        Kind<UIPageScene>("level", [](UIRoot& r) -> UIPage* { return r.GetUIPageScene(); }),
        Kind<UIPageMovePart>("move part",
                             [](UIRoot& r) -> UIPage* { return r.GetUIPageMovePart(); }),
        Kind<UIPageGameOver>("fade", [](UIRoot& r) -> UIPage* { return r.GetUIPageGameOver(); }),
        Kind<UIPageHomeInside>("home", [](UIRoot& r) -> UIPage* { return r.GetUIHome(); }),
        Kind<UIPagePauseGame>("pause", [](UIRoot& r) -> UIPage* { return r.GetUIPagePauseGame(); }),
        Kind<UIPageDetail>("detail", [](UIRoot& r) -> UIPage* { return r.GetUIPageDetail(); }),
        Kind<UIPageUGCInGame>("community in game",
                              [](UIRoot& r) -> UIPage* { return r.GetUIPageUGCInGame(); }),
        Kind<UIPageDLCSuccess>("pack result",
                               [](UIRoot& r) -> UIPage* { return r.GetUIPageDLCSuccess(); }),
        Kind<UIPageVideo>("video", [](UIRoot& r) -> UIPage* { return r.GetUIPageVideo(); }),
        Kind<UIPageAD>("ad", [](UIRoot& r) -> UIPage* { return r.GetUIPageAd(); }),
        Kind<UIPageUGCAD>("skin trial", [](UIRoot& r) -> UIPage* { return r.GetUIPageUGCAd(); }),
        Kind<UIPageAchievement>("achievement",
                                [](UIRoot& r) -> UIPage* { return r.GetUiPageAchievement(); }),
        Kind<UIPageSendGiftAndShop>(
            "shop", [](UIRoot& r) -> UIPage* { return r.GetUiPageSendGiftAndShop(); }),
        Kind<UIPagePhonePart>("touch controls",
                              [](UIRoot& r) -> UIPage* { return r.GetUiPagePhonePart(); }),
        Kind<UIPageRate>("rate", [](UIRoot& r) -> UIPage* { return r.GetUIRate(); }),
        Kind<UIPageCommonStartScene>(
            "start notice", [](UIRoot& r) -> UIPage* { return r.GetUIPageCommonStartScene(); }),
        Kind<UIPageQuickBuyProps>("quick buy",
                                  [](UIRoot& r) -> UIPage* { return r.GetUIPageQuickBuyProps(); }),
        Kind<UIPageVideoPad>("tips menu",
                             [](UIRoot& r) -> UIPage* { return r.GetUiPageVideoPad(); }),
        Kind<UIPageShare>("share", [](UIRoot& r) -> UIPage* { return r.GetUiPageShare(); }),
    };
    return kinds;
}

// Two passes give every table entry one turn as an active page and one as an inactive page. The
// main page is added to the root object itself, as it is looked up there and not among the
// children.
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
            // With isOddInactive false the test is true for i = 0, 2, 4 and so on, so the even
            // pages are switched off; with true it is the odd ones.
            if ((i % 2 == 1) == isOddInactive) o->SetActive(false);
        }
        // A second rate prompt later in the hierarchy stands in only for an inactive first one.
        UIPage* laterRate =
            GameObject::CreateUI("later rate", rootObject)->AddComponent<twofold::UIPageRate>();
        // Added last on purpose: the root settles its pages now, so anything created or activated
        // later would not be seen.
        UIRoot* root = rootObject->AddComponent<UIRoot>();

        EXPECT_EQ(root->GetUIPageMain(), mainPage);
        for (size_t i = 0; i < ChildPages().size(); ++i) {
            SCOPED_TRACE(ChildPages()[i].name);
            const bool isActive = made[i]->GetGameObject()->ActiveSelf();
            // The std::string makes this a comparison of text; two const char pointers would be
            // compared by address. The fallback is reached only in the even pass, where the first
            // rate prompt is inactive.
            UIPage* fallback = ChildPages()[i].name == std::string("rate") ? laterRate : nullptr;
            EXPECT_EQ(ChildPages()[i].get(*root), isActive ? made[i] : fallback);
        }
        // Pages shown after the root was made stay unknown to it; only the touch controls are
        // searched for again.
        for (UIPage* page : made)
            page->GetGameObject()->SetActive(true);
        for (size_t i = 0; i < ChildPages().size(); ++i) {
            // Skips the pages that were active from the start and were checked above, leaving
            // those that have only just been shown.
            if ((i % 2 == 1) != isOddInactive) continue;
            SCOPED_TRACE(ChildPages()[i].name);
            const std::string name = ChildPages()[i].name;
            // In the even pass the first rate prompt is active by now and comes earlier in the
            // hierarchy, yet the later one is still the answer: the root keeps the choice it made
            // when it was added.
            UIPage* answer = name == "touch controls" ? made[i]
                             : name == "rate"         ? laterRate
                                                      : nullptr;
            EXPECT_EQ(ChildPages()[i].get(*root), answer);
        }
    }
}

// GetOwnPage looks on the root's own object only, so a page of the right class on a child does not
// count.
TEST(UIRootPages, AMainPageBelowTheRootIsNotTheRootsOwn) {
    TestEngine t;
    GameObject* rootObject = GameObject::CreateUI("UIRoot");
    GameObject::CreateUI("UIPageMain", rootObject)->AddComponent<twofold::UIPageMain>();
    EXPECT_EQ(rootObject->AddComponent<UIRoot>()->GetOwnPage<twofold::UIPageMain>(), nullptr);
}

// The objects share one name because the roots find pages by class, not by object name.
template <class T>
T* AddPage(GameObject* parent) {
    return GameObject::CreateUI("page", parent)->AddComponent<T>();
}

// A page of a class derived from a page class.
class OwnLevelPage : public twofold::UIPageScene {
  public:
    OwnLevelPage() = default;
    OwnLevelPage(const OwnLevelPage&) = default;
    ENGINE_CLONEABLE(OwnLevelPage)
};

// Covers two rules of the lookup: a page of a derived class answers for its base class, and the
// page picked at the start is never swapped for another of its class once it is destroyed.
TEST(UIRootPages, ADerivedPageCountsAndAGonePageHasNoStandIn) {
    using namespace twofold;
    TestEngine t;
    GameObject* rootObject = GameObject::CreateUI("UIRoot");
    auto* level = AddPage<OwnLevelPage>(rootObject);
    auto* firstRate = AddPage<UIPageRate>(rootObject);
    // This second rate prompt is active before the root is added, so it would be the answer if the
    // root searched only when first asked. The null below shows that the first prompt had already
    // been picked.
    AddPage<UIPageRate>(rootObject);
    auto* detail = AddPage<UIPageDetail>(rootObject);
    UIRoot* root = rootObject->AddComponent<UIRoot>();

    EXPECT_EQ(root->GetPage<UIPageScene>(), level);
    EXPECT_EQ(root->GetUIPageScene(), level);
    // The first rate prompt goes before anyone asked for it, the detail page after: neither is
    // replaced by a later page of its class.
    EXPECT_EQ(root->GetPage<UIPageDetail>(), detail);
    engine::DestroyImmediate(firstRate->GetGameObject());
    // The new detail page is in place before the old one is destroyed, so a root that searched
    // again would find it.
    AddPage<UIPageDetail>(rootObject);
    engine::DestroyImmediate(detail->GetGameObject());
    EXPECT_EQ(root->GetPage<UIPageRate>(), nullptr);
    EXPECT_EQ(root->GetPage<UIPageDetail>(), nullptr);
}

// The root is added while it has no pages, then each page is registered by hand. The getters must
// return exactly the object that was registered under that class.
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
    root->SetPage(mainPage);
    root->SetPage(community);
    root->SetPage(settings);
    root->SetPage(achievement);
    root->SetPage(shop);
    root->SetPage(notice);
    root->SetPage(share);

    EXPECT_EQ(UIRootMain::GetInstance(), root);
    // The two kinds of root have separate instances, so code running in the start scene has to
    // expect a null UIRoot.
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
    // The root does not hand back the stale pointer it was given, so callers can rely on a null
    // check after a page is destroyed.
    EXPECT_EQ(root->GetUIPageShare(), nullptr);
}

}  // namespace
