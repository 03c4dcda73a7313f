// The community page's frame and tab contents.
#include "game/community/UIPageUGCBuilder.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextAnchor.h"
#include "game/community/MapCoverBG.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/MapCover.h"
#include "game/ui/MyText.h"
#include "game/ui/UIUtils.h"

namespace twofold::ugc_builder {

namespace {

constexpr engine::Color PAGE_COLOUR{0.1f, 0.12f, 0.2f, 1.0f};
constexpr engine::Color DIM{0.0f, 0.0f, 0.0f, 0.6f};
constexpr engine::Color CLEAR{0.0f, 0.0f, 0.0f, 0.0f};
constexpr engine::Color SLOT_COLOUR{0.2f, 0.24f, 0.35f, 1.0f};
constexpr engine::Color NAME_BAR_COLOUR{0.06f, 0.07f, 0.11f, 0.85f};
constexpr engine::Vector2 CORNER{110.0f, 110.0f};  // px
constexpr float BAR_Y = 440.0f;                    // px
constexpr float SUB_BAR_Y = 350.0f;                // px: the rank and order buttons
// The top tabs' row: it ends short of the search button, clear of the player's head.
constexpr float FIRST_TAB_X = -560.0f;         // px
constexpr float TAB_STEP_X = 200.0f;           // px
constexpr engine::Vector2 ICON{64.0f, 64.0f};  // px: a tab's or an order button's icon
constexpr int TEXT_SIZE = 30;
// The strip the menu panel shows in: from this x (px from the page's centre) to the right edge.
constexpr float MENU_STRIP_LEFT = 540.0f;
constexpr engine::Vector2 MENU_STRIP_SIZE{420.0f, 1080.0f};
// The menu panel's captions.
constexpr int TEXT_FRIENDS = 864;
constexpr int TEXT_NOTICES = 865;
constexpr int TEXT_MAIL = 866;
constexpr int TAB_COUNT = 6;
constexpr int BIG_COVERS = 3;
constexpr int RANK_COVERS = 10;
// The scroll views of the tabs and the slots inside them.
constexpr engine::Vector2 VIEW_SIZE{1500.0f, 760.0f};
constexpr engine::Vector2 VIEW_AT{0.0f, -90.0f};
constexpr engine::Vector2 SLOT_SIZE{440.0f, 540.0f};
constexpr engine::Vector2 LITTLE_SIZE{440.0f, 330.0f};
constexpr engine::Vector2 FIRST_SLOT{-481.0f, -290.0f};    // from the content's top
constexpr engine::Vector2 FIRST_LITTLE{-481.0f, -560.0f};  // below the big covers

engine::Text* Label(const char* name, engine::GameObject* parent, engine::Vector2 size,
                    engine::Vector2 position, int fontSize = TEXT_SIZE) {
    return UIUtils::CreateLabel(name, parent, size, position, fontSize);
}

// A menu button's caption: line `textId` in the player's language.
void MenuCaption(engine::Button* button, int textId) {
    auto* line = Label("Text", button->GetGameObject(), {200.0f, 100.0f}, {})
                     ->GetGameObject()
                     ->AddComponent<MyText>();
    line->IndexOfGameString = textId;
    line->OnChangeLanguage();
}

engine::Image* Panel(const char* name, engine::GameObject* parent, engine::Color colour = DIM) {
    return UIUtils::CreateTouchPanel(name, parent, colour);
}

engine::Button* ButtonAt(const char* name, engine::GameObject* parent, engine::Vector2 size,
                         engine::Vector2 position, const char* sprite = "board_nav_1_normal") {
    return UIUtils::CreatePhoneButton(name, parent, size, position, sprite);
}

engine::GameObject* Go(engine::Button* button) {
    return button->GetGameObject();
}

// An icon at the button's middle tells it from the other buttons of its face. The icon takes no
// touches, and the button's own picture stays the one its state swaps.
engine::Button* WithIcon(engine::Button* button, const char* icon) {
    UIUtils::CreatePhonePicture("ImageIcon", Go(button), ICON, {}, {0.5f, 0.5f}, icon);
    return button;
}

// A cover: the level picture on its own object, with the texts, head and finished mark below;
// the component comes last so that it finds its children.
MapCover* Cover(const char* name, engine::GameObject* parent, engine::Vector2 size,
                engine::Vector2 position) {
    engine::GameObject* object = CoverFace(name, parent, size, position, true);
    const float w = size.x;
    const float h = size.y;
    engine::Image* head = UIUtils::CreatePhonePicture("ImageHead", object, {70.0f, 70.0f},
                                                      {-w / 2 + 45.0f, h / 2 - 45.0f});
    head->SetRaycastTarget(true);
    head->GetGameObject()->AddComponent<UserHead>();
    UIUtils::CreatePhonePicture("ImageComplete", object, {90.0f, 90.0f},
                                {w / 2 - 55.0f, h / 2 - 55.0f})
        ->GetGameObject()
        ->SetActive(false);
    return object->AddComponent<MapCover>();
}

// A grid slot with its cover and the mark of a level not yet checked.
MapCoverBG* Slot(const char* name, engine::GameObject* parent, engine::Vector2 size,
                 engine::Vector2 position) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, size, position, {0.5f, 1.0f});
    object->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    Cover("MapCover", object, {size.x - 20.0f, size.y - 20.0f}, {});
    engine::Image* check =
        UIUtils::CreatePhonePicture("ImageCheck", object, {120.0f, 50.0f}, {0.0f, 0.0f});
    auto* slot = object->AddComponent<MapCoverBG>();
    slot->imageCheck = check;
    check->GetGameObject()->SetActive(false);
    return slot;
}

// A scroll list of a tab: `onPull` runs on every move of its content.
engine::RectTransform* ScrollList(const char* name, engine::GameObject* parent, UIPageUGC& page,
                                  void (*onPull)(UIPageUGC&)) {
    engine::RectTransform* content =
        VerticalScroll(name, parent, VIEW_SIZE, VIEW_AT, UIPageUGC::LITTLE_BASE_HEIGHT);
    auto* scroll =
        content->GetGameObject()->GetParent()->GetParent()->GetComponent<engine::ScrollRect>();
    scroll->OnValueChanged().AddListener(
        [ref = engine::Ref<UIPageUGC>(&page), onPull](engine::Vector2) {
            if (UIPageUGC* shown = ref.Get()) onPull(*shown);
        });
    return content;
}

}  // namespace

engine::GameObject* CoverFace(const char* name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 position, bool withAuthor) {
    engine::GameObject* object = UIUtils::CreatePlaced(name, parent, size, position);
    auto* picture = object->AddComponent<engine::Image>();
    picture->SetRaycastTarget(true);
    const float w = size.x;
    const float h = size.y;
    engine::Image* nameBar =
        UIUtils::CreatePhonePicture("ImageMapNameBG", object, {w, 60.0f}, {0.0f, -h / 2 + 30.0f});
    // A dark bar under the light name.
    nameBar->SetColor(NAME_BAR_COLOUR);
    Label("TextMapName", nameBar->GetGameObject(), {w - 20.0f, 56.0f}, {});
    if (withAuthor)
        Label("TextAuthorName", object, {w - 120.0f, 40.0f}, {40.0f, h / 2 - 30.0f}, 24);
    Label("TextPlayed", object, {120.0f, 36.0f}, {-w / 3, -h / 2 + 90.0f}, 22);
    Label("TextSupport", object, {120.0f, 36.0f}, {0.0f, -h / 2 + 90.0f}, 22);
    Label("TextCommentCount", object, {120.0f, 36.0f}, {w / 3, -h / 2 + 90.0f}, 22);
    Label("TextTimePublish", object, {w - 20.0f, 30.0f}, {0.0f, -h / 2 + 130.0f}, 20);
    return object;
}

namespace {

// A scroll view of `size` at `at` (view, viewport, content), scrolling one way: the content,
// `contentSize` large, hangs from the viewport's point `edge` (its anchor and pivot).
engine::RectTransform* Scroll(const char* name, engine::GameObject* parent, engine::Vector2 size,
                              engine::Vector2 at, engine::Vector2 contentSize, engine::Vector2 edge,
                              bool isHorizontal) {
    engine::GameObject* view = UIUtils::CreatePlaced(name, parent, size, at);
    auto* viewImage = view->AddComponent<engine::Image>();
    viewImage->SetColor(CLEAR);
    viewImage->SetRaycastTarget(true);
    engine::GameObject* viewport = UIUtils::CreateStretched("Viewport", view);
    viewport->AddComponent<engine::Image>()->SetColor(CLEAR);
    viewport->AddComponent<engine::Mask>();
    engine::GameObject* content = UIUtils::CreatePlaced("Content", viewport, contentSize, {}, edge);
    content->GetRectTransform()->SetPivot(edge);
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(viewport->GetRectTransform());
    scroll->SetContent(content->GetRectTransform());
    scroll->SetHorizontal(isHorizontal);
    scroll->SetVertical(!isHorizontal);
    return content->GetRectTransform();
}

}  // namespace

engine::RectTransform* VerticalScroll(const char* name, engine::GameObject* parent,
                                      engine::Vector2 size, engine::Vector2 at, float height) {
    return Scroll(name, parent, size, at, {size.x, height}, {0.5f, 1.0f}, false);
}

engine::RectTransform* HorizontalScroll(const char* name, engine::GameObject* parent,
                                        engine::Vector2 size, engine::Vector2 at, float width) {
    return Scroll(name, parent, size, at, {width, size.y}, {0.0f, 0.5f}, true);
}

void BuildFrame(UIPageUGC& page, engine::GameObject* object) {
    // A full-screen background that takes the touches meant for the menu below.
    Panel("ImageUGCBG", object, PAGE_COLOUR);

    // The top tabs: the buttons first, then each tab's highlight, which holds the tab itself.
    static constexpr const char* TAB_NAMES[TAB_COUNT] = {
        "ButtonTopRecommend",  "ButtonTopRank",    "ButtonTopFollowed",
        "ButtonTopCollection", "ButtonTopHistory", "ButtonTopAllMap"};
    static constexpr const char* TAB_ICONS[TAB_COUNT] = {
        "icon_tab_recommend",  "icon_tab_rank",    "icon_tab_followed",
        "icon_tab_collection", "icon_tab_history", "icon_tab_all"};
    for (int i = 0; i < TAB_COUNT; ++i)
        page.buttonTops.emplace_back(
            WithIcon(ButtonAt(TAB_NAMES[i], object, {190.0f, 90.0f},
                              {FIRST_TAB_X + TAB_STEP_X * static_cast<float>(i), BAR_Y}),
                     TAB_ICONS[i]));
    for (int i = 0; i < TAB_COUNT; ++i) {
        const std::string name = "ImageTopItem" + std::to_string(i);
        auto* item = UIUtils::CreateStretched(name.c_str(), object)->AddComponent<engine::Image>();
        item->SetColor(CLEAR);
        item->SetRaycastTarget(false);
        page.imageItems.emplace_back(item);
    }

    UIUtils::CreatePhoneButton("ButtonExit", object, CORNER, {-860.0f, BAR_Y}, "btn_back");
    page.imageTopHead = UIUtils::CreatePhonePicture("ImageTopHead", object, {100.0f, 100.0f},
                                                    {-730.0f, BAR_Y}, {0.5f, 0.5f}, "head_1");
    page.buttonSearchMap =
        Go(ButtonAt("ButtonSearch", object, CORNER, {620.0f, BAR_Y}))->GetRectTransform();
    page.buttonMenuStar =
        Go(ButtonAt("ButtonMenuStar", object, CORNER, {740.0f, BAR_Y}))->GetRectTransform();
    page.imageMenuStarRedTip =
        UIUtils::CreatePhonePicture("ImageMenuStarRedTip", page.buttonMenuStar->GetGameObject(),
                                    {30.0f, 30.0f}, {40.0f, 40.0f}, {0.5f, 0.5f}, "red_tip");
    page.buttonShop =
        Go(ButtonAt("ButtonShop", object, CORNER, {860.0f, BAR_Y}))->GetRectTransform();
    page.buttonEndLess =
        Go(ButtonAt("ButtonEndLess", object, CORNER, {860.0f, -BAR_Y}))->GetRectTransform();
    page.buttonEditor = ButtonAt("ButtonEditor", object, CORNER, {-860.0f, -BAR_Y});
    page.buttonMyMap = ButtonAt("ButtonMyMap", object, CORNER, {-730.0f, -BAR_Y});

    // The menu panel rests off the right edge; the star button slides it in, its close button
    // 1000 px to the left, out of the strip it shows in. The strip's pivot stays on the page's
    // centre, so the panel moves in the page's own units.
    engine::GameObject* strip =
        UIUtils::CreatePlaced("MenuStarStrip", object, MENU_STRIP_SIZE, {0.0f, 0.0f});
    strip->GetRectTransform()->SetPivot(
        {-MENU_STRIP_LEFT / MENU_STRIP_SIZE.x, 0.5f});  // the page's centre, left of the strip
    strip->AddComponent<engine::Mask>()->SetShowMaskGraphic(false);
    engine::GameObject* menu =
        UIUtils::CreatePlaced("MenuStarBG", strip, {300.0f, 700.0f}, {1200.0f, 0.0f});
    menu->AddComponent<engine::Image>()->SetColor(SLOT_COLOUR);
    page.menuStarBG = menu->GetRectTransform();
    ButtonAt("ButtonCloseMenuStarBG", menu, {90.0f, 90.0f}, {100.0f, 300.0f}, "btn_back");
    engine::Button* friends = ButtonAt("ButtonFriend", menu, {200.0f, 100.0f}, {0.0f, 150.0f});
    engine::Button* notice = ButtonAt("ButtonNotice", menu, {200.0f, 100.0f}, {0.0f, 20.0f});
    page.imageNoticeRedTip = UIUtils::CreatePhonePicture(
        "ImageNoticeRedTip", Go(notice), {30.0f, 30.0f}, {90.0f, 40.0f}, {0.5f, 0.5f}, "red_tip");
    engine::Button* mail = ButtonAt("ButtonEmail", menu, {200.0f, 100.0f}, {0.0f, -110.0f});
    page.imageEmailRedTip = UIUtils::CreatePhonePicture(
        "ImageEmailRedTip", Go(mail), {30.0f, 30.0f}, {90.0f, 40.0f}, {0.5f, 0.5f}, "red_tip");
    MenuCaption(friends, TEXT_FRIENDS);
    MenuCaption(notice, TEXT_NOTICES);
    MenuCaption(mail, TEXT_MAIL);

    // The roots of the dialogs of the other community features.
    page.imageMyMap = Panel("ImageMyMap", object)->GetGameObject();
    page.imageMyInfo = Panel("ImageMyInfo", object)->GetGameObject();
    page.imageMyFriends = Panel("ImageMyFriends", object)->GetGameObject();
    page.imageSearch = Panel("ImageSearch", object)->GetGameObject();
    page.imageOtherUserInfo = Panel("ImageOtherUserInfo", object)->GetGameObject();
    page.imageNotice = Panel("ImageNotice", object)->GetGameObject();
    page.imageEmail = Panel("ImageEmail", object)->GetGameObject();

    // The message dialog, drawn above everything when shown.
    page.imageDialog = Panel("ImageDialog", object);
    engine::GameObject* board =
        UIUtils::CreatePhonePicture("ImageDialogBoard", page.imageDialog->GetGameObject(),
                                    {900.0f, 500.0f}, {}, {0.5f, 0.5f}, "panel_board")
            ->GetGameObject();
    page.textDialog = Label("TextDialog", board, {800.0f, 300.0f}, {0.0f, 60.0f});
    page.objDialogButtonOK =
        Go(ButtonAt("ButtonDialogOK", board, {240.0f, 100.0f}, {0.0f, -160.0f}));
    page.objDialogButtonSure =
        Go(ButtonAt("ButtonDialogSure", board, {240.0f, 100.0f}, {180.0f, -160.0f}));
    page.objDialogButtonCancel =
        Go(ButtonAt("ButtonDialogCancel", board, {240.0f, 100.0f}, {-180.0f, -160.0f}));
}

void BuildLists(UIPageUGC& page, engine::GameObject*) {
    if (page.imageItems.size() < static_cast<std::size_t>(TAB_COUNT)) return;
    const auto tab = [&page](int i) {
        return page.imageItems[static_cast<std::size_t>(i)]->GetGameObject();
    };

    // Tab 0: a row of big covers over the growing grid of little ones.
    page.contentRecommond = ScrollList("ScrollViewRecommend", tab(0), page,
                                       [](UIPageUGC& p) { p.OnRecommondScrollViewValueChange(); });
    engine::GameObject* recommend = page.contentRecommond->GetGameObject();
    for (int i = 0; i < BIG_COVERS; ++i) {
        const std::string name = "MapCoverBigRecommend" + std::to_string(i);
        engine::GameObject* holder = UIUtils::CreatePlaced(
            "BigHolder", recommend, {460.0f, 380.0f},
            {-481.0f + 481.0f * static_cast<float>(i), -210.0f}, {0.5f, 1.0f});
        page.mapCoverBigRecommond.emplace_back(Cover(name.c_str(), holder, {460.0f, 380.0f}, {}));
    }
    page.mapCoverBGLittleRecommond = Slot("MapCoverBGLittle", recommend, LITTLE_SIZE, FIRST_LITTLE);

    // Tab 1: the level rank, and the player rank boards beside it.
    ButtonAt("ButtonRankMap", tab(1), {240.0f, 80.0f}, {-130.0f, SUB_BAR_Y},
             "board_nav_1_selected");
    ButtonAt("ButtonRankPlayer", tab(1), {240.0f, 80.0f}, {130.0f, SUB_BAR_Y});
    page.panelMapRank = UIUtils::CreatePlaced("PanelMapRank", tab(1), VIEW_SIZE, VIEW_AT);
    for (int i = 0; i < RANK_COVERS; ++i) {
        const std::string name = "MapCoverRank" + std::to_string(i);
        const float x = -600.0f + 300.0f * static_cast<float>(i % 5);
        const float y = 190.0f - 380.0f * static_cast<float>(i / 5);
        page.mapCoverRankTopTen.emplace_back(
            Cover(name.c_str(), page.panelMapRank.Get(), {280.0f, 360.0f}, {x, y}));
    }
    page.panelPlayerRank = UIUtils::CreatePlaced("PanelPlayerRank", tab(1), VIEW_SIZE, VIEW_AT);
    page.panelPlayerRank->SetActive(false);

    // Tabs 2 to 5: one grid each.
    page.contentFollowed = ScrollList("ScrollViewFollowed", tab(2), page,
                                      [](UIPageUGC& p) { p.OnFollowedScrollViewValueChange(); });
    page.mapCoverBGFollowed =
        Slot("MapCoverBGFollowed", page.contentFollowed->GetGameObject(), SLOT_SIZE, FIRST_SLOT);
    page.contentCollection = ScrollList("ScrollViewCollection", tab(3), page, [](UIPageUGC& p) {
        p.OnCollectionScrollViewValueChange();
    });
    page.mapCoverBGCollection = Slot(
        "MapCoverBGCollection", page.contentCollection->GetGameObject(), SLOT_SIZE, FIRST_SLOT);
    page.contentHistory = ScrollList("ScrollViewHistory", tab(4), page,
                                     [](UIPageUGC& p) { p.OnHistoryScrollViewValueChange(); });
    page.mapCoverBGHistory =
        Slot("MapCoverBGHistory", page.contentHistory->GetGameObject(), SLOT_SIZE, FIRST_SLOT);
    static constexpr const char* ORDERS[] = {"ButtonAllMapNewest", "ButtonAllMapHotest",
                                             "ButtonAllMapLikest", "ButtonAllMapRandom"};
    static constexpr const char* ORDER_ICONS[] = {"icon_order_newest", "icon_order_hottest",
                                                  "icon_order_likest", "icon_order_random"};
    for (int i = 0; i < 4; ++i)
        WithIcon(ButtonAt(ORDERS[i], tab(5), {240.0f, 80.0f},
                          {-390.0f + 260.0f * static_cast<float>(i), SUB_BAR_Y}),
                 ORDER_ICONS[i]);
    page.contentAllMap = ScrollList("ScrollViewAllMap", tab(5), page,
                                    [](UIPageUGC& p) { p.OnAllMapScrollViewValueChange(); });
    page.mapCoverBGAllMap =
        Slot("MapCoverBGAllMap", page.contentAllMap->GetGameObject(), SLOT_SIZE, FIRST_SLOT);
}

}  // namespace twofold::ugc_builder
