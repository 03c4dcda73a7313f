#include "game/frontend/GameSceneBuilder.h"

#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/core/Actor.h"
#include "game/core/ElementHelper.h"
#include "game/core/MathUtil.h"
#include "game/editor/DragListener.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/editor/UIPageItem.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/frontend/SceneParts.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageDLCSuccess.h"
#include "game/frontend/UIPageQuickBuyProps.h"
#include "game/frontend/UIPageSendGiftAndShop.h"
#include "game/level_ui/DirButton.h"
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
#include "game/look/AtlasHelper.h"
#include "game/look/FPSHelper.h"
#include "game/look/OutLog.h"
#include "game/look/RenderTextureSnowEffect.h"
#include "game/player/CameraConreoller.h"
#include "game/player/InputController.h"
#include "game/story/UIPageHomeInside.h"
#include "game/story/VideoController.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/MyButton.h"
#include "game/ui/UIPageCommon.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"
#include "game/ui/WaitTips.h"

namespace twofold {

namespace {

constexpr float HALF_WIDTH = MathUtil::SCENE_WIDTH * 0.5f;  // px
constexpr float WALL_THICKNESS = MathUtil::GIRD_LENGTH;     // px

// A static wall one cell thick just outside the canvas edge on `side` (-1 left, +1 right).
void CreateBorder(const char* name, engine::GameObject* page, float side) {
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
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, size, position, anchor);
    auto* image = object->AddComponent<engine::Image>();
    if (spriteName)
        image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    image->SetRaycastTarget(isCatchTouches);
    return image;
}

// A filled picture of one colour that sweeps clockwise from the top as its fill amount drops: a
// cooldown.
void MakeCooldownCover(engine::Image* image, engine::Color colour) {
    image->SetColor(colour);
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(engine::Image::FillMethod::Radial360);
    image->SetFillOrigin(engine::Image::ORIGIN360_TOP);
    image->SetFillAmount(0.0f);
}

// One HUD button of the touch page: a picture that presses on pointer down.
engine::Image* CreateHudButton(const char* name, engine::GameObject* page, engine::Vector2 anchor,
                               engine::Vector2 position, const char* spriteName) {
    constexpr engine::Vector2 BUTTON_SIZE{160.0f, 160.0f};  // px
    engine::Image* image = CreateImage(name, page, anchor, position, BUTTON_SIZE, spriteName, true);
    image->GetGameObject()->AddComponent<MyButton>();
    return image;
}

// The touch controls: the direction pad bottom left; Action and Jump along the bottom of the
// right corner with Memory over Jump, clear of the middle columns where the levels put their
// exits and portals; the right-corner group (Pause, AD, ReadScene, Dead) top right, Back top left.
// The bottom controls stand 20 px above the screen's bottom edge.
void BuildPhonePart(engine::GameObject* phonePart, UIPageScene* scene) {
    constexpr engine::Vector2 BOTTOM_LEFT{0.0f, 0.0f};
    constexpr engine::Vector2 BOTTOM_RIGHT{1.0f, 0.0f};
    constexpr engine::Vector2 TOP_RIGHT{1.0f, 1.0f};
    constexpr engine::Vector2 TOP_LEFT{0.0f, 1.0f};
    constexpr engine::Vector2 CENTRE{0.5f, 0.5f};
    constexpr engine::Vector2 PAD_SIZE{400.0f, 200.0f};  // px
    constexpr engine::Vector2 HALF_PAD{200.0f, 200.0f};  // px

    auto* phone = phonePart->AddComponent<UIPagePhonePart>();

    engine::Image* pad = CreateImage("DirButtonBG", phonePart, BOTTOM_LEFT, {260.0f, 120.0f},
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
    engine::Image* left =
        CreateImage("ButtonLeft", padObject, CENTRE, {-100.0f, 0.0f}, HALF_PAD, nullptr, true);
    engine::Image* right =
        CreateImage("ButtonRight", padObject, CENTRE, {100.0f, 0.0f}, HALF_PAD, nullptr, true);
    for (engine::Image* area : {left, right})
        area->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    DirButton* leftButton = DirButton::AddLeftDirButton(*left->GetGameObject());
    DirButton* rightButton = DirButton::AddRightDirButton(*right->GetGameObject());
    leftButton->imageLeft = phone->imageLeft1;
    leftButton->imageRight = phone->imageRight1;
    leftButton->imageMid = phone->imageMiddle;
    rightButton->imageLeft = phone->imageLeft1;
    rightButton->imageRight = phone->imageRight1;
    rightButton->imageMid = phone->imageMiddle;

    // In ButtonType order.
    phone->imageButtonMemory =
        CreateHudButton("ButtonMemory", phonePart, BOTTOM_RIGHT, {-100.0f, 280.0f}, "btn_soul");
    CreateHudButton("ButtonPause", phonePart, TOP_RIGHT, {-100.0f, -100.0f}, "btn_pause");
    CreateHudButton("ButtonDead", phonePart, TOP_RIGHT, {-640.0f, -100.0f}, "btn_dead");
    phone->imageButtonAction =
        CreateHudButton("ButtonAction", phonePart, BOTTOM_RIGHT, {-280.0f, 100.0f}, "btn_action");
    phone->imageButtonJump =
        CreateHudButton("ButtonJump", phonePart, BOTTOM_RIGHT, {-100.0f, 100.0f}, "btn_jump_up");
    engine::Image* readScene = CreateHudButton("ButtonReadScene", phonePart, TOP_RIGHT,
                                               {-460.0f, -100.0f}, "btn_read_scene");
    // The rewind's cooldown over the button, a sweep that empties as the cooldown ends.
    engine::Image* cover = CreateImage("ImageMask", readScene->GetGameObject(), CENTRE, {},
                                       {160.0f, 160.0f}, nullptr, false);
    MakeCooldownCover(cover, {0.0f, 0.0f, 0.0f, 0.6f});
    scene->imageButtonReadScene_Mask = cover;
    CreateHudButton("ButtonBack", phonePart, TOP_LEFT, {100.0f, -100.0f}, "btn_back");
    engine::Image* ad =
        CreateHudButton("ButtonAD", phonePart, TOP_RIGHT, {-280.0f, -100.0f}, "ad_btn");
    phone->imageButtonADTip = CreateImage("ImageADTip", ad->GetGameObject(), TOP_RIGHT,
                                          {-10.0f, -10.0f}, {48.0f, 48.0f}, "ad_tip", false);

    scene->uiPagePhonePart = phone;
    scene->imageDirButtonBG = pad;
}

// An untextured picture (or text) of the level page; the feature that shows it gives it a look.
engine::GameObject* Part(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    object->AddComponent<engine::Image>();
    return object;
}

engine::GameObject* TextPart(const char* name, engine::GameObject* parent) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    object->AddComponent<engine::Text>();
    return object;
}

engine::Button* ButtonPart(const char* name, engine::GameObject* parent) {
    return Part(name, parent)->AddComponent<engine::Button>();
}

// Places a part of the level page `position` px from its parent's centre, `size` px, with a
// Scene-atlas picture when `spriteName` is given; decoration parts catch no touches.
engine::GameObject* Laid(engine::GameObject* part, engine::Vector2 position, engine::Vector2 size,
                         const char* spriteName = nullptr) {
    engine::RectTransform* rect = part->GetRectTransform();
    rect->SetAnchoredPosition(position);
    rect->SetSizeDelta(size);
    if (auto* image = part->GetComponent<engine::Image>()) {
        if (spriteName)
            image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, spriteName));
        if (!part->GetComponent<engine::Button>()) image->SetRaycastTarget(false);
    }
    return part;
}

engine::Text* Styled(engine::GameObject* part, int fontSize, engine::TextAnchor alignment) {
    auto* text = part->GetComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetAlignment(alignment);
    text->SetRaycastTarget(false);
    return text;
}

// A text that fills its picture at 1 / `scale` of the picture's scale, so that a magnified
// picture keeps sharp letters.
engine::Text* UnscaledText(engine::GameObject* picture, float scale, int fontSize) {
    engine::GameObject* part = TextPart("Text", picture);
    part->GetTransform()->SetLocalScale({1.0f / scale, 1.0f / scale, 1.0f});
    const engine::Vector2 size = picture->GetRectTransform()->GetSizeDelta();
    Laid(part, {}, {size.x * scale, size.y * scale});
    engine::Text* text = Styled(part, fontSize, engine::TextAnchor::MiddleCenter);
    text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
    return text;
}

// The parts both data panels share: the head, the key mark, the rewind mark with its cooldown
// cover and the read-scene item, laid out from the panel's right edge `right` px.
void BuildPanelCorner(engine::GameObject* panel, float headX, float right) {
    Laid(Part("ImageHead", panel), {headX, 0.0f}, {96.0f, 96.0f}, "head_01");
    Laid(
        Part("ImageKey", Laid(Part("ImageKeyBG", panel), {right, 30.0f}, {48.0f, 48.0f}, "key_bg")),
        {}, {40.0f, 40.0f}, "chip_a_01");
    Laid(Part("ImageReadSceneItem", panel), {right - 60.0f, -30.0f}, {44.0f, 44.0f});
    Laid(Part("ImageR", panel), {right, -30.0f}, {48.0f, 48.0f}, "back_icon");
    // Light on the dark panel.
    MakeCooldownCover(Laid(Part("ImageMask", panel), {right, -30.0f}, {48.0f, 48.0f})
                          ->GetComponent<engine::Image>(),
                      {1.0f, 1.0f, 1.0f, 0.4f});
}

// The stage data panel of story and pack levels, top left: head, stage digits, collected count,
// three memory slots over their empty markers, key and rewind marks.
engine::GameObject* BuildDataPanel(engine::GameObject* common) {
    engine::GameObject* panel =
        Laid(Part("ImageDataBG", common), {-730.0f, 455.0f}, {420.0f, 130.0f}, "data_bg");
    Styled(Laid(TextPart("TextCollectCount", panel), {50.0f, 30.0f}, {120.0f, 44.0f}), 30,
           engine::TextAnchor::MiddleLeft);
    const char* digits[] = {"ImageLevel1", "ImageLevel2", "ImageLevel3", "ImageLevel4"};
    const float digitXs[] = {-95.0f, -45.0f, -70.0f, -15.0f};
    for (int i = 0; i < 4; ++i)
        Laid(Part(digits[i], panel), {digitXs[i], 30.0f}, {32.0f, 40.0f}, "stage_nb_1");
    for (int i = 0; i < 3; ++i) {
        const std::string number = std::to_string(i + 1);
        const engine::Vector2 at{-90.0f + 50.0f * static_cast<float>(i), -30.0f};
        Laid(Part(("ImageMemoryNull" + number).c_str(), panel), at, {40.0f, 40.0f}, "memory_null");
        auto* slot =
            Laid(Part(("ImageMemory" + number).c_str(), panel), at, {40.0f, 40.0f}, "soul_01")
                ->GetComponent<engine::Image>();
        slot->SetType(engine::Image::Type::Filled);
        slot->SetFillMethod(engine::Image::FillMethod::Vertical);
        slot->SetFillOrigin(engine::Image::ORIGIN_BOTTOM);
    }
    BuildPanelCorner(panel, -160.0f, 160.0f);
    return panel;
}

// The community panel, top left: head, collected count, memory count, play time, key and
// rewind marks.
void BuildCommunityPanel(engine::GameObject* common, UIPageScene* scene) {
    engine::GameObject* panel =
        Laid(Part("ImageDataBGUGC", common), {-700.0f, 455.0f}, {480.0f, 130.0f}, "data_bg");
    Styled(Laid(TextPart("TextCollectCount", panel), {-60.0f, 30.0f}, {120.0f, 44.0f}), 30,
           engine::TextAnchor::MiddleLeft);
    Styled(Laid(TextPart("TextMemoryCount", panel), {-60.0f, -30.0f}, {120.0f, 44.0f}), 30,
           engine::TextAnchor::MiddleLeft);
    scene->textTimer = Styled(Laid(TextPart("TextTimer", panel), {60.0f, 0.0f}, {140.0f, 44.0f}),
                              28, engine::TextAnchor::MiddleCenter);
    BuildPanelCorner(panel, -190.0f, 190.0f);
}

// The timer-only panel of community levels played with invisible controls: time, memory and
// key counts.
void BuildTimerPanel(engine::GameObject* common, UIPageScene* scene) {
    engine::GameObject* panel =
        Laid(Part("ImageTimerMaster", common), {-790.0f, 490.0f}, {320.0f, 70.0f}, "timer_bg");
    scene->imageTimerMaster = panel->GetComponent<engine::Image>();
    scene->textTimerMaster =
        Styled(Laid(TextPart("TextTimer", panel), {-50.0f, 0.0f}, {160.0f, 44.0f}), 28,
               engine::TextAnchor::MiddleCenter);
    scene->textSoulCount =
        Styled(Laid(TextPart("TextSoulCount", panel), {60.0f, 0.0f}, {40.0f, 44.0f}), 28,
               engine::TextAnchor::MiddleCenter);
    scene->textGetKeyCount =
        Styled(Laid(TextPart("TextGetKeyCount", panel), {120.0f, 0.0f}, {40.0f, 44.0f}), 28,
               engine::TextAnchor::MiddleCenter);
}

// The tip panel, parked above the screen: its text, and a second line shown once the text is
// revealed.
void BuildTipPanel(engine::GameObject* common) {
    engine::GameObject* parent =
        Laid(engine::GameObject::CreateUI("ImageTipParent", common), {0.0f, 880.0f}, {});
    engine::GameObject* tip = Laid(Part("ImageTip", parent), {}, {1100.0f, 240.0f}, "tip_bg");
    engine::Text* text = Styled(Laid(TextPart("Text", tip), {0.0f, 20.0f}, {1020.0f, 170.0f}), 34,
                                engine::TextAnchor::MiddleCenter);
    text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
    Styled(Laid(TextPart("TextTip", tip), {0.0f, -90.0f}, {1020.0f, 40.0f}), 24,
           engine::TextAnchor::MiddleRight);
}

// The speech dialog at the bottom of the screen, parked below it; its pivot is its bottom edge,
// so it grows upwards with its text.
void BuildDialog(engine::GameObject* common) {
    engine::GameObject* dialog =
        Laid(Part("ImageDialog", common), {0.0f, -2120.0f}, {1200.0f, 44.0f}, "dialog_bg");
    dialog->GetRectTransform()->SetPivot({0.5f, 0.0f});
    engine::GameObject* text = TextPart("Text", dialog);
    engine::RectTransform* rect = text->GetRectTransform();
    rect->SetAnchorMin({0.0f, 0.0f});
    rect->SetAnchorMax({1.0f, 1.0f});
    rect->SetSizeDelta({-40.0f, 0.0f});
    Styled(text, 28, engine::TextAnchor::MiddleCenter);
}

// The text tip over the player and the help pad of tip triggers, hidden until asked for; both
// are pictures at the level's image scale.
void BuildTextTipAndHelpPad(engine::GameObject* common, UIPageScene* scene) {
    constexpr float S = MathUtil::IMAGE_SCALE;
    engine::GameObject* textTip =
        Laid(Part("ImageTipForLevel1", common), {}, {43.0f, 14.0f}, "text_tip_bg");
    textTip->GetTransform()->SetLocalScale({S, S, 1.0f});
    scene->imageTipForLevel1 = textTip->GetComponent<engine::Image>();
    scene->textTipForLevel1 = UnscaledText(textTip, S, 20);
    textTip->SetActive(false);

    // Standing on its bottom edge, so that it rises above the sign it is put under.
    engine::GameObject* pad =
        Laid(Part("ImageTipHelpPad", common), {}, {153.0f, 60.0f}, "help_text_a");
    pad->GetRectTransform()->SetPivot({0.5f, 0.0f});
    scene->imageTipHelpPad = pad->GetComponent<engine::Image>();
    scene->textTiphelp = UnscaledText(pad, S, 28);
    scene->textTiphelp->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);
    pad->SetActive(false);
}

// The story layers over the level: letterbox bars, the caption, the chapter board with its 13
// piece slots (1-6 the six-piece board's 3 x 2, 7-13 the seven-piece board's 4 over 3) and the
// black mask with its texts, drawn over the board so that a zoomed board fades to black.
void BuildBoards(engine::GameObject* common) {
    constexpr engine::Color BLACK{0.0f, 0.0f, 0.0f, 1.0f};
    constexpr engine::Vector2 BAR_SIZE{MathUtil::SCENE_WIDTH, 160.0f};  // px
    const float barY = MathUtil::MOVIE_LINE_POS_Y + 200.0f;
    for (const auto& [name, y] :
         {std::pair{"ImageMovieUpLine", barY}, std::pair{"ImageMovieDownLine", -barY}}) {
        engine::GameObject* bar = Laid(Part(name, common), {0.0f, y}, BAR_SIZE);
        bar->GetComponent<engine::Image>()->SetColor(BLACK);
    }
    engine::GameObject* caption =
        Laid(Part("ImageStroyTextBG", common), {0.0f, -300.0f}, {1400.0f, 100.0f});
    caption->GetComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    Styled(Laid(TextPart("Text", caption), {}, {1360.0f, 100.0f}), 40,
           engine::TextAnchor::MiddleCenter);

    engine::GameObject* board = Laid(Part("ImageCGBG", common), {0.0f, -MathUtil::SCENE_HEIGHT},
                                     {MathUtil::SCENE_WIDTH, MathUtil::SCENE_HEIGHT}, "pic_pad_a");
    constexpr engine::Vector2 SIX_SIZE{480.0f, 360.0f};    // px
    constexpr engine::Vector2 SEVEN_SIZE{400.0f, 300.0f};  // px
    const engine::Vector2 slots[] = {
        {-560.0f, 200.0f}, {0.0f, 200.0f},    {560.0f, 200.0f},   {-560.0f, -200.0f},
        {0.0f, -200.0f},   {560.0f, -200.0f}, {-660.0f, 180.0f},  {-220.0f, 180.0f},
        {220.0f, 180.0f},  {660.0f, 180.0f},  {-440.0f, -180.0f}, {0.0f, -180.0f},
        {440.0f, -180.0f},
    };
    for (int i = 0; i < 13; ++i)
        Laid(Part(std::to_string(i + 1).c_str(), board), slots[i], i < 6 ? SIX_SIZE : SEVEN_SIZE);

    engine::GameObject* mask = UIUtils::CreateStretched("ImageMask", common);
    mask->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
    Styled(Laid(TextPart("Text", mask), {}, {1600.0f, 200.0f}), 48,
           engine::TextAnchor::MiddleCenter);
    engine::Text* tip =
        Styled(Laid(TextPart("TextEndingTip", mask), {0.0f, -400.0f}, {1200.0f, 80.0f}), 36,
               engine::TextAnchor::MiddleCenter);
    tip->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    for (const char* name : {"TextTalk1", "TextTalk2", "TextTalk3"})
        Styled(Laid(TextPart(name, mask), {}, {900.0f, 100.0f}), 44,
               engine::TextAnchor::MiddleLeft);
}

// A prop button beside the data panel with its count text and the count's "ImageAdd" badge.
// A prop button of community levels, right of their panel at `position`, with its count and
// add badge.
engine::Button* BuildPropButton(const char* name, const char* countName, const char* spriteName,
                                engine::Vector2 position, engine::GameObject* common) {
    engine::Button* button = ButtonPart(name, common);
    Laid(button->GetGameObject(), position, {100.0f, 100.0f});
    button->GetGameObject()->GetComponent<engine::Image>()->SetSprite(
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, spriteName));
    Part("ImageAdd", TextPart(countName, button->GetGameObject()));
    return button;
}

constexpr engine::Vector2 EVENT_BUBBLE_SIZE{20.0f, 18.0f};  // picture px
constexpr engine::Vector2 MEMORY_TIP_SIZE{640.0f, 360.0f};  // px: 160 x 90 picture px
constexpr engine::Vector2 MEMORY_TIP_CLOSE_POSITION{270.0f, 130.0f};
// The level page's waiting and message panel: over every page of the scene.
constexpr int LEVEL_PANEL_SORTING_ORDER = 10;

// The level page's common part ("UICommonPart"): overlays, boards, the data panels, the tip,
// dialog, text tip and help pad, and the memory-tip and prop buttons, wired into the page's
// scene references.
void BuildCommonPart(engine::GameObject* page, UIPageScene* scene) {
    engine::GameObject* common = UIUtils::CreateStretched("UICommonPart", page);
    scene->uICommonPart = common->GetTransform();
    // The bubble is always shown under an actor's picture, so its size is in the pictures' own
    // pixels: the pads' size.
    Part("ImageEventBG", common)->GetRectTransform()->SetSizeDelta(EVENT_BUBBLE_SIZE);
    engine::GameObject* dataPanel = BuildDataPanel(common);
    BuildCommunityPanel(common, scene);
    BuildTimerPanel(common, scene);
    for (int i = 1; i <= 5; ++i) {
        Part(("ImageTutorialArrow" + std::to_string(i)).c_str(), common);
        Part(("ImageTutorialLock" + std::to_string(i)).c_str(), common);
    }
    BuildBoards(common);
    // Over the boards: the chapter board's prompt is a dialog, and tips come over a story's mask.
    BuildDialog(common);
    BuildTipPanel(common);
    for (const char* name : {"ImageBlack1", "ImageBlack2", "ImageBlack3"}) {
        engine::GameObject* cover = UIUtils::CreateStretched(name, common);
        cover->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
        cover->SetActive(false);
    }
    BuildTextTipAndHelpPad(common, scene);

    // The memory tip, its picture's size at the image scale, with its close button in its top
    // right corner.
    engine::GameObject* memoryTip =
        Laid(Part("ImageMemoryTip", common), {}, MEMORY_TIP_SIZE, "memory_tip");
    scene->imageMemoryTip = memoryTip->GetComponent<engine::Image>();
    engine::Button* closeMemoryTip = ButtonPart("ButtonCloseMemoryTip", memoryTip);
    Laid(closeMemoryTip->GetGameObject(), MEMORY_TIP_CLOSE_POSITION, {100.0f, 100.0f});
    closeMemoryTip->GetGameObject()->GetComponent<engine::Image>()->SetSprite(
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, "btn_back"));
    scene->buttonCloseMemoryTip = closeMemoryTip;
    Styled(Laid(TextPart("TextMemoryTip", memoryTip), {0.0f, -20.0f}, {540.0f, 260.0f}), 34,
           engine::TextAnchor::MiddleCenter);
    memoryTip->SetActive(false);
    // Over the memory slots.
    engine::Button* memoryTipButton = ButtonPart("ButtonMemoryTip", dataPanel);
    Laid(memoryTipButton->GetGameObject(), {-40.0f, -30.0f}, {150.0f, 50.0f});
    memoryTipButton->GetGameObject()->GetComponent<engine::Image>()->SetColor(
        {1.0f, 1.0f, 1.0f, 0.0f});
    scene->buttonMemoryTip = memoryTipButton;
    scene->buttonCheckPointSave = BuildPropButton("ButtonCheckPointSave", "TextCheckPointCount",
                                                  "save_item_icon", {-380.0f, 455.0f}, common);
    scene->buttonSoulTip = BuildPropButton("ButtonSoulTip", "TextSoulTipCount", "tip_item_icon",
                                           {-260.0f, 455.0f}, common);
    scene->commonLoading = CommonLoading::CreatPanel(common);
    // Drawn over the pages that report through it (the coin-props page's purchase, the shop).
    auto* panelCanvas = scene->commonLoading->GetGameObject()->AddComponent<engine::Canvas>();
    panelCanvas->SetOverrideSorting(true);
    panelCanvas->SetSortingOrder(LEVEL_PANEL_SORTING_ORDER);
    scene->waitTips = WaitTips::CreatPanel(common);
    scene->chooseTips = ChooseTips::CreatPanel(common);
}

// ---- The home interior ----
// The home-interior page, drawn over the level while the player is inside the home: a dark
// backdrop; the interior picture (HOMEINSIDE), whose floor lies under the home's birth place
// (220, -160) with the door on its left, holding the picture stand (HOMEDATA) between them;
// the gallery's hint line; and the gallery, a horizontal scroll view of the five chapter
// boards, each a button over its pieces (the level page boards' "cg1".."cg32").
constexpr int HOME_INSIDE_SORTING_ORDER = -10;
constexpr float HOME_BACKDROP_SCALE = 1.6f;
constexpr engine::Vector2 HOME_INSIDE_POS{0.0f, 12.0f};  // px: its floor's top at -216
// The stand in the picture's own units (px / IMAGE_SCALE), right of the door, left of the birth.
constexpr engine::Vector2 HOME_DATA_POS{15.0f, -42.0f};
constexpr engine::Vector2 GALLERY_BOARD_SIZE{720.0f, 405.0f};  // px, the level board at 3 / 8
constexpr float GALLERY_BOARD_STEP = 780.0f;                   // px between board centres
constexpr float GALLERY_BOARD_SCALE = GALLERY_BOARD_SIZE.x / MathUtil::SCENE_WIDTH;

// An actor picture of the Scene atlas whose ability comes from its hand-set number, added when
// the page first wakes (its object is built inactive).
engine::Image* HomeActorImage(const char* name, engine::GameObject* parent, const char* spriteName,
                              AbilityType ability) {
    engine::GameObject* object = engine::GameObject::CreateUI(name, parent);
    auto* image = object->AddComponent<engine::Image>();
    image->SetSprite(AtlasHelper::GetInstance()->GetSprite(AtlasTpye::SCENE, spriteName));
    image->SetRaycastTarget(false);
    auto* actor = object->AddComponent<Actor>();
    actor->abilityExternel = ability;
    // Part of the game scene, not of a level: the level's registry neither lists nor clears it.
    actor->isNotGameActor = true;
    return image;
}

// One chapter board of the gallery: group `group` (1-5) with `pieces` pieces from `firstCG`.
void BuildGalleryBoard(engine::GameObject* content, int group, int pieces, int firstCG) {
    const std::string name = "ImageCGBG" + std::to_string(group);
    engine::Button* board = ButtonPart(name.c_str(), content);
    const float x = GALLERY_BOARD_STEP * (static_cast<float>(group) - 3.0f);
    Laid(board->GetGameObject(), {x, 0.0f}, GALLERY_BOARD_SIZE,
         pieces == 6 ? "pic_pad_a" : "pic_pad_b");
    // The level page's slots: the six-piece board's 3 x 2, the seven-piece board's 4 over 3.
    const engine::Vector2 six[] = {{-560.0f, 200.0f},  {0.0f, 200.0f},  {560.0f, 200.0f},
                                   {-560.0f, -200.0f}, {0.0f, -200.0f}, {560.0f, -200.0f}};
    const engine::Vector2 seven[] = {{-660.0f, 180.0f}, {-220.0f, 180.0f},  {220.0f, 180.0f},
                                     {660.0f, 180.0f},  {-440.0f, -180.0f}, {0.0f, -180.0f},
                                     {440.0f, -180.0f}};
    const engine::Vector2 pieceSize =
        (pieces == 6 ? engine::Vector2{480.0f, 360.0f} : engine::Vector2{400.0f, 300.0f}) *
        GALLERY_BOARD_SCALE;
    for (int n = 1; n <= pieces; ++n) {
        const engine::Vector2 at = (pieces == 6 ? six[n - 1] : seven[n - 1]) * GALLERY_BOARD_SCALE;
        Laid(Part(std::to_string(n).c_str(), board->GetGameObject()), at, pieceSize,
             ("cg" + std::to_string(firstCG + n - 1)).c_str());
    }
}

void BuildHomeInside(engine::GameObject* root) {
    engine::GameObject* object = UIUtils::CreateStretched("UIPageHomeInside", root);
    // Once the camera's container holds it, it draws in a layer of its own: over the level's
    // player band, under the level page's overlays (the tips, the dialog, the HUD).
    auto* canvas = object->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(HOME_INSIDE_SORTING_ORDER);
    // The parts first: the page finds them when it is created and wires its buttons when it
    // begins.
    object->SetActive(false);
    // Wide enough to fill the view at the camera's widest zoom.
    engine::GameObject* backdrop = Laid(Part("ImageBg", object), {},
                                        {MathUtil::SCENE_WIDTH * HOME_BACKDROP_SCALE,
                                         MathUtil::SCENE_HEIGHT * HOME_BACKDROP_SCALE});
    backdrop->GetComponent<engine::Image>()->SetColor({0.09f, 0.07f, 0.12f, 1.0f});

    engine::Image* home =
        HomeActorImage("home_inside_01", object, "home_inside_01", AbilityType::HOMEINSIDE);
    ElementHelper::SetNativeSize(home);
    home->GetGameObject()->GetRectTransform()->SetAnchoredPosition(HOME_INSIDE_POS);
    engine::Image* stand = HomeActorImage("ImageHomeData", home->GetGameObject(),
                                          "home_inside_stand", AbilityType::HOMEDATA);
    stand->SetNativeSize();
    stand->GetGameObject()->GetRectTransform()->SetAnchoredPosition(HOME_DATA_POS);

    engine::GameObject* tip = Laid(TextPart("TextTip", object), {0.0f, 440.0f}, {1600.0f, 80.0f});
    Styled(tip, 40, engine::TextAnchor::MiddleCenter)->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    tip->SetActive(false);

    // Over the interior; it takes the touches meant for what lies behind it.
    engine::GameObject* gallery =
        Laid(Part("GameObjectCGs", object), {}, {MathUtil::SCENE_WIDTH, MathUtil::SCENE_HEIGHT});
    auto* galleryImage = gallery->GetComponent<engine::Image>();
    galleryImage->SetColor({0.0f, 0.0f, 0.0f, 0.85f});
    galleryImage->SetRaycastTarget(true);
    engine::GameObject* view = Laid(engine::GameObject::CreateUI("Scroll View", gallery),
                                    {0.0f, -20.0f}, {1600.0f, 480.0f});
    engine::GameObject* viewport = UIUtils::CreateStretched("Viewport", view);
    viewport->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
    viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    engine::GameObject* content = Laid(engine::GameObject::CreateUI("Content", viewport), {},
                                       {GALLERY_BOARD_STEP * 5.0f, 480.0f});
    int firstCG = 1;
    for (const auto& [group, pieces] :
         {std::pair{1, 6}, std::pair{2, 6}, std::pair{3, 7}, std::pair{4, 6}, std::pair{5, 7}}) {
        BuildGalleryBoard(content, group, pieces, firstCG);
        firstCG += pieces;
    }
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(true);
    scroll->SetVertical(false);
    CreateImage("ButtonBack", gallery, {0.5f, 0.5f}, {-840.0f, 420.0f}, {120.0f, 120.0f},
                "btn_back", true)
        ->GetGameObject()
        ->AddComponent<MyButton>();

    object->AddComponent<UIPageHomeInside>();
    object->SetActive(true);
}

}  // namespace

engine::GameObject* BuildGameUIRoot() {
    engine::GameObject* root = engine::GameObject::CreateUI("UIRoot");
    // Drawn by the camera, so that the camera's frame effects reach the level and its HUD.
    root->AddComponent<engine::Canvas>()->SetRenderMode(
        engine::Canvas::RenderMode::ScreenSpaceCamera);

    // First: pages begin in creation order, and the level page moves its bands into this one.
    engine::GameObject* movePart = UIUtils::CreateStretched("UIPageMovePart", root);
    movePart->AddComponent<engine::Canvas>();
    UIUtils::CreateStretched("MovePart", movePart);
    movePart->AddComponent<UIPageMovePart>();
    // Behind the level page's overlays, in front of the level.
    BuildHomeInside(root);

    engine::GameObject* page = UIUtils::CreateStretched("UIPageScene", root);
    page->AddComponent<engine::Canvas>();
    CreateLayer("LayerBackGround", page, -100);
    CreateLayer("LayerEntity", page, -60);
    CreateLayer("LayerPlayer", page, -20);
    CreateBorder("ColliderLeft", page, -1.0f);
    CreateBorder("ColliderRight", page, 1.0f);
    auto* scene = page->AddComponent<UIPageScene>();
    BuildCommonPart(page, scene);

    engine::GameObject* phonePart = UIUtils::CreateStretched("UIPagePhonePart", root);
    phonePart->AddComponent<engine::Canvas>();
    BuildPhonePart(phonePart, scene);

    // The other pages of the game scene; each closes itself when it begins, unless it is
    // meant to show.
    // Editor scene model: the desktop editor's page with its background sheet and, over it, the
    // sprite picker with its scrolling grid (which the picker fills when it first opens).
    {
        engine::GameObject* editor =
            CreatePage<UIPageEditor>("UIPageEditor", root)->GetGameObject();
        engine::GameObject* sheet = UIUtils::CreateStretched("ImageBG", editor);
        sheet->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.0f});
        sheet->AddComponent<DragListener>();
        engine::GameObject* picker = UIUtils::CreateStretched("UIPageItem", editor);
        picker->AddComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.85f});
        engine::GameObject* view = UIUtils::CreateStretched("Scroll View", picker);
        engine::GameObject* viewport = UIUtils::CreateStretched("Viewport", view);
        viewport->AddComponent<engine::Image>()->SetColor({1.0f, 1.0f, 1.0f, 0.0f});
        viewport->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
        engine::GameObject* content = engine::GameObject::CreateUI("Content", viewport);
        content->GetRectTransform()->SetSizeDelta({1416.0f, 2950.0f});  // 12 x 25 buttons
        auto* scroll = view->AddComponent<engine::ScrollRect>();
        scroll->SetViewport(viewport->GetRectTransform());
        scroll->SetContent(content->GetRectTransform());
        scroll->SetHorizontal(false);
        scroll->SetVertical(true);
        picker->AddComponent<UIPageItem>();
    }
    UIPageEditorPhone::CreatPage(root);
    UIPageUGCInGame::CreatPage(root);
    UIPageDLCSuccess::CreatPage(root);
    // Chapter-end videos: the controller and its ten players, drawn on the video page.
    UIPageVideo* videoPage = UIPageVideo::CreatPage(root);
    VideoController::CreatController(root, videoPage->videoDisplay.Get());
    UIPageVideoPad::CreatPage(root);
    UIPageAD::CreatPage(root);
    scene->uiPageUGCAD = UIPageUGCAD::CreatPage(root);
    // Under the shop and the props page, which it opens over itself.
    UIPagePauseGame::CreatPage(root);
    CreatePage<UIPageSendGiftAndShop>("UIPageSendGiftAndShop", root);
    UIPageQuickBuyProps::CreatPage(root);
    UIPageShare::CreatPage(root);
    UIPageRate::CreatPage(root);
    CreatePage<UIPageDetail>("UIPageDetail", root);
    UIPageAchievement::CreatPage(root);
    UIPageCommonStartScene::CreatPage(root);
    UIPageGameOver::CreatPage(root);
    UIPageCommon::CreatPage(root);

    // Last: the root finds its pages among its descendants when it is created.
    root->AddComponent<UIRoot>();
    return root;
}

CameraConreoller* BuildGameCamera() {
    engine::GameObject* object = engine::GameObject::Create("Main Camera");
    object->AddComponent<engine::Camera>();
    object->AddComponent<RenderTextureSnowEffect>();
    return object->AddComponent<CameraConreoller>();
}

void BuildGameScene(engine::Scene&) {
    BuildGameCamera();
    engine::GameObject::Create("GameController")->AddComponent<GameController>();
    engine::GameObject::Create("InputController")->AddComponent<InputController>();
    BuildGameUIRoot();
}

void BuildDiagnostics() {
    engine::GameObject* diagnostics = engine::GameObject::Create("Diagnostics");
    diagnostics->AddComponent<OutLog>();
    diagnostics->AddComponent<FPSHelper>();
}

}  // namespace twofold
