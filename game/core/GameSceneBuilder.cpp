/*
 * Builds the object tree of the game scene in code: camera, controllers and a canvas root with a
 * level page, a touch page and a game-over page. BuildGameScene creates the plain objects and then
 * calls BuildGameUIRoot, which can also run alone. That function builds the level page first,
 * because BuildPhonePart stores its results in the UIPageScene component, and adds UIRoot after
 * all pages. The object names are part of the contract: LevelView looks up the bands and the right
 * border by name.
 */
#include "game/core/GameSceneBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/AtlasHelper.h"
#include "game/core/CommonLoading.h"
#include "game/core/GameController.h"
#include "game/core/MathUtil.h"
#include "game/core/MyButton.h"
#include "game/core/UIRoot.h"
#include "game/core/UIUtils.h"
#include "game/core/WaitTips.h"
#include "game/level_ui/LeftDirButton.h"
#include "game/level_ui/RightDirButton.h"
#include "game/level_ui/UIPageGameOver.h"
#include "game/level_ui/UIPagePhonePart.h"
#include "game/level_ui/UIPageScene.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"

namespace twofold {

namespace {

constexpr float HALF_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;  // px
constexpr float WALL_THICKNESS = MathUtil::GIRD_LENGTH;     // px

// A band is a canvas with its own sorting order, independent of the page's canvas.
// LevelView::FindBands searches for these names and needs the Canvas component on them, so a
// renamed band is not found.
void CreateBand(const char* name, engine::GameObject* page, int sortingOrder) {
    auto* band = UIUtils::CreateStretched(name, page)->AddComponent<engine::Canvas>();
    band->SetOverrideSorting(true);
    band->SetSortingOrder(sortingOrder);
}

// A static wall one cell thick just outside the canvas edge on `side` (-1 left, +1 right).
void CreateBorder(const char* name, engine::GameObject* page, float side) {
    // The centre lies half a wall beyond the edge, so the inner face falls on the edge itself:
    // HALF_WIDTH + T/2 - T/2 = HALF_WIDTH for a wall of thickness T.
    engine::GameObject* wall = engine::GameObject::CreateUI(name, page);
    const engine::Vector2 size{WALL_THICKNESS, MathUtil::SCENE_HEIGHT};
    wall->GetRectTransform()->SetSizeDelta(size);
    wall->GetRectTransform()->SetAnchoredPosition(
        {side * (HALF_WIDTH + WALL_THICKNESS * 0.5f), 0.0f});
    wall->AddComponent<engine::BoxCollider2D>(size);
}

// A canvas image anchored at `anchor` of its parent, `position` px from it; a picture of the
// touch atlas when `spriteName` is given. Decoration only unless isCatchTouches.
engine::Image* CreateImage(const char* name, engine::GameObject* parent, engine::Vector2 anchor,
                           engine::Vector2 position, engine::Vector2 size, const char* spriteName,
                           bool isCatchTouches) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    engine::RectTransform* rect = object->GetRectTransform();
    // Both anchors are the same point, so the rectangle does not stretch with its parent and the
    // size delta is its real size in px.
    rect->SetAnchorMin(anchor);
    rect->SetAnchorMax(anchor);
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    auto* image = object->AddComponent<engine::Image>();
    // Without a sprite name the image stays a plain rectangle; the callers that pass null set its
    // alpha to 0, which leaves it present but unseen.
    if (spriteName)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    image->SetRaycastTarget(isCatchTouches);
    return image;
}

// One HUD button of the touch page: a picture that presses on pointer down.
engine::Image* CreateHudButton(const char* name, engine::GameObject* page, engine::Vector2 anchor,
                               engine::Vector2 position, const char* spriteName) {
    constexpr engine::Vector2 BUTTON_SIZE{160.0f, 160.0f};  // px
    // The picture has to catch touches, since the MyButton on the same object is what reacts to
    // them.
    engine::Image* image = CreateImage(name, page, anchor, position, BUTTON_SIZE, spriteName, true);
    image->GetGameObject()->AddComponent<MyButton>();
    return image;
}

// The touch controls: the direction pad bottom left, Action / Jump / Memory bottom right, the
// right-corner group (Pause, AD, ReadScene, Dead) top right, Back top left.
void BuildPhonePart(engine::GameObject* phonePart, UIPageScene* scene) {
    // Positions count from these anchors, with x growing to the right and y upwards. Controls on
    // the right therefore have a negative x, and those at the top a negative y.
    constexpr engine::Vector2 BOTTOM_LEFT{0.0f, 0.0f};
    constexpr engine::Vector2 BOTTOM_RIGHT{1.0f, 0.0f};
    constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
    constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
    constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
    constexpr engine::Vector2 PAD_SIZE{400.0f, 200.0f};  // px
    constexpr engine::Vector2 HALF_PAD{200.0f, 200.0f};  // px

    auto* phone = phonePart->AddComponent<UIPagePhonePart>();

    // The pad is the unseen parent of the arrows, the joystick picture and the touch areas, so
    // moving it moves them together. Its own image catches no touches.
    engine::Image* pad = CreateImage("DirButtonBG", phonePart, BOTTOM_LEFT, {260.0f, 160.0f},
                                     PAD_SIZE, nullptr, false);
    pad->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    engine::GameObject* padObject = pad->GetGameObject();
    phone->imageDirButtonBG =
        CreateImage("ImageJoystickBG", padObject, CENTRE, {}, HALF_PAD, "joystick", false);
    // Arrows until the level start applies the saved mode.
    UIUtils::SetAlpha(phone->imageDirButtonBG.Get(), 0.0f);
    phone->goDirBG0 =
        CreateImage("DirBG0", padObject, CENTRE, {}, PAD_SIZE, "dir_bg", false)->GetGameObject();
    phone->imageLeft1 =
        CreateImage("ImageLeft1", padObject, CENTRE, {-100.0f, 0.0f}, HALF_PAD, "l_on", false);
    phone->imageMiddle =
        CreateImage("ImageMiddle", padObject, CENTRE, {}, HALF_PAD, "alpha0", false);
    phone->imageRight1 =
        CreateImage("ImageRight1", padObject, CENTRE, {100.0f, 0.0f}, HALF_PAD, "r_on", false);
    // The two touch areas are 200 px wide and centred at -100 and +100, so they cover -200..0 and
    // 0..200: together the whole 400 px pad, meeting in the middle without overlap.
    engine::Image* left =
        CreateImage("ButtonLeft", padObject, CENTRE, {-100.0f, 0.0f}, HALF_PAD, nullptr, true);
    engine::Image* right =
        CreateImage("ButtonRight", padObject, CENTRE, {100.0f, 0.0f}, HALF_PAD, nullptr, true);
    for (engine::Image* area : {left, right})
        area->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    auto* leftButton = left->GetGameObject()->AddComponent<LeftDirButton>();
    auto* rightButton = right->GetGameObject()->AddComponent<RightDirButton>();
    // Both buttons get the same three pictures, so a change made through one button shows in what
    // the other one refers to.
    leftButton->imageLeft = phone->imageLeft1;
    leftButton->imageRight = phone->imageRight1;
    leftButton->imageMid = phone->imageMiddle;
    rightButton->imageLeft = phone->imageLeft1;
    rightButton->imageRight = phone->imageRight1;
    rightButton->imageMid = phone->imageMiddle;

    // In ButtonType order.
    phone->imageButtonMemory =
        CreateHudButton("ButtonMemory", phonePart, BOTTOM_RIGHT, {-560.0f, 120.0f}, "btn_soul");
    // The top right row steps by 180 px, a 160 px button and a 20 px gap: Pause at -100, AD at
    // -280, ReadScene at -460, Dead at -640. A new button there has to keep to this step.
    CreateHudButton("ButtonPause", phonePart, TOP_RIGHT, {-100.0f, -100.0f}, "btn_pause");
    CreateHudButton("ButtonDead", phonePart, TOP_RIGHT, {-640.0f, -100.0f}, "btn_dead");
    phone->imageButtonAction =
        CreateHudButton("ButtonAction", phonePart, BOTTOM_RIGHT, {-380.0f, 120.0f}, "btn_action");
    phone->imageButtonJump =
        CreateHudButton("ButtonJump", phonePart, BOTTOM_RIGHT, {-140.0f, 200.0f}, "btn_jump_up");
    CreateHudButton("ButtonReadScene", phonePart, TOP_RIGHT, {-460.0f, -100.0f}, "btn_read_scene");
    CreateHudButton("ButtonBack", phonePart, TOP_LEFT, {100.0f, -100.0f}, "btn_back");
    engine::Image* ad =
        CreateHudButton("ButtonAD", phonePart, TOP_RIGHT, {-280.0f, -100.0f}, "ad_btn");
    // A child of the AD button, so it moves and hides with it; it catches no touches, which leaves
    // the whole button pressable.
    phone->imageButtonADTip = CreateImage("ImageADTip", ad->GetGameObject(), TOP_RIGHT,
                                          {-10.0f, -10.0f}, {48.0f, 48.0f}, "ad_tip", false);

    // The two pages have a field of the same name for different images: the scene's
    // imageDirButtonBG is the whole pad, the phone part's is the joystick picture inside it.
    scene->uiPagePhonePart = phone;
    scene->imageDirButtonBG = pad;
}

}  // namespace

engine::GameObject* BuildGameUIRoot() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRoot");
    root->AddComponent<engine::Canvas>();

    engine::GameObject* page = UIUtils::CreateStretched("UIPageScene", root);
    page->AddComponent<engine::Canvas>();
    // Orders rise from back to front: backdrop -100, entities -60, player -20. LevelView sets the
    // same three numbers again when it finds the bands, so a change has to be made in both places.
    CreateBand("LayerBackGround", page, -100);
    CreateBand("LayerEntity", page, -60);
    CreateBand("LayerPlayer", page, -20);
    CreateBorder("ColliderLeft", page, -1.0f);
    CreateBorder("ColliderRight", page, 1.0f);
    engine::GameObject* common = UIUtils::CreateStretched("UICommonPart", page);
    engine::GameObject* dialog = engine::GameObject::CreateUI("ImageDialog", common);
    dialog->AddComponent<engine::Image>();
    dialog->SetActive(false);
    // Has to exist before BuildPhonePart runs, which writes the phone part and the pad into it.
    auto* scene = page->AddComponent<UIPageScene>();
    scene->commonLoading = CommonLoading::CreatPanel(common);
    scene->waitTips = WaitTips::CreatPanel(common);

    engine::GameObject* phonePart = UIUtils::CreateStretched("UIPagePhonePart", root);
    phonePart->AddComponent<engine::Canvas>();
    BuildPhonePart(phonePart, scene);
    UIPageGameOver::CreatPage(root);

    // Last: the root finds its pages among its descendants when it is created.
    root->AddComponent<UIRoot>();
    return root;
}

// The scene argument is not used: new objects go into the scene under construction by themselves.
void BuildGameScene(engine::Scene&) {
    engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
    engine::GameObject::Create("GameController")->AddComponent<GameController>();
    engine::GameObject::Create("CameraConreoller")->AddComponent<CameraConreoller>();
    engine::GameObject::Create("InputController")->AddComponent<InputController>();
    BuildGameUIRoot();
}

}  // namespace twofold
