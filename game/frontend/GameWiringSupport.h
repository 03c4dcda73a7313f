#pragma once

// What the two files of the game's wiring share: the ways a handler reaches the page or the
// controller it acts on, and the wiring steps of the level's own folders. Included by
// GameWiring.cpp, GameWiringLevel.cpp and GameWiringSocial.cpp only.

#include "game/content/EventHub.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/story/TutorialController.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIRootMain.h"

namespace twofold::wiring {

template <class Event>
void On(void (*handler)(const Event&)) {
    EventHub::Subscribe<Event>(handler);
}

// Runs f on the game scene's root, when there is one.
template <class F>
void WithRoot(F f) {
    if (UIRoot* root = UIRoot::GetInstance()) f(*root);
}

// The game scene root's page of class T; null without a root or such a page.
template <class T>
T* RootPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<T>() : nullptr;
}

template <class T>
void ShowPage() {
    if (T* page = RootPage<T>()) page->Show();
}

// A tell for the level page, acted on while there is one.
template <class Event>
void OnLevelPage(void (*act)(UIPageScene&, const Event&)) {
    EventHub::Subscribe<Event>([act](const Event& event) {
        if (UIPageScene* page = GameController::GetUIPageScene()) act(*page, event);
    });
}

// Every handler below acts on the scene's tutorial controller; without one nothing happens.
template <class Event>
void OnTutorial(void (*act)(TutorialController&, const Event&)) {
    EventHub::Subscribe<Event>([act](const Event& event) {
        if (TutorialController* tutorial = TutorialController::GetInstance()) act(*tutorial, event);
    });
}

// The wiring steps of the level's folders (GameWiringLevel.cpp).
void WireObjectsAndPlayer();
void WireLevelObjects();
void WireLevelFlowTells();
void WireCameraInputAndExit();
void WireActors();
// A page of the start scene, while that scene is open.
template <class T>
T* StartScenePage() {
    UIRootMain* root = UIRootMain::GetInstance();
    return root ? root->GetPage<T>() : nullptr;
}

// The community page's social replies (GameWiringSocial.cpp).
void WireCommunitySocial();
// The real-name registration panel's skip answer (GameWiringRealName.cpp).
void WireRealName();
// Gift replies and the free gift of a watched video (GameWiringGifts.cpp).
void WireGifts();
// The coin-props page's coins and the chapter-pack result (GameWiringProps.cpp).
void WirePropsAndPackResult();

}  // namespace twofold::wiring
