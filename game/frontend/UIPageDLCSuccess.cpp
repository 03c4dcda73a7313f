/*
 * Shows how a level run ended and keeps the best time for it. OnGameStateEnterStart stores the
 * start time in a static shared by all instances; Show subtracts it, derives the pack from the
 * portal id and the level index from the current map id, updates the record in GameData and fills
 * the texts. The portal id must be set before Show, since the pack, the record and the close
 * button's target all follow from it.
 */
#include "game/frontend/UIPageDLCSuccess.h"

#include <cstdio>
#include <iterator>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/MapDataUtils.h"
#include "game/core/TimeHelper.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/look/AudioController.h"
#include "game/ui/TextHelper.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

constexpr engine::Vector2 PANEL_SIZE{1200.0f, 760.0f};  // px
constexpr engine::Color PANEL_COLOR{0.12f, 0.14f, 0.22f, 0.95f};

// The first map id and the name line of packs 1 to 9.
constexpr int PACK_FIRST_MAP_IDS[] = {
    MapDataUtils::MapIDForDLC1, MapDataUtils::MapIDForDLC2, MapDataUtils::MapIDForDLC3,
    MapDataUtils::MapIDForDLC4, MapDataUtils::MapIDForDLC5, MapDataUtils::MapIDForDLC6,
    MapDataUtils::MapIDForDLC7, MapDataUtils::MapIDForDLC8, MapDataUtils::MapIDForDLC9};
constexpr int PACK_NAME_TEXTS[] = {272, 275, 382, 385, 458, 464, 467, 471, 473};
// A pack added to PACK_COUNT but not to both tables stops the build here, before GetPack could
// lead to an index past their end.
static_assert(std::size(PACK_FIRST_MAP_IDS) == UIPageDLCSuccess::PACK_COUNT);
static_assert(std::size(PACK_NAME_TEXTS) == UIPageDLCSuccess::PACK_COUNT);

// The pack number shown for a portal id `d` past the first hub: the first two packs trade
// places, the others show d + 1.
int ShownNumber(int d) {
    // With the first hub at 401, portal 401 gives d = 0 and shows 2, 402 shows 1 and 403 shows 3.
    if (d == 0) return 2;
    if (d == 1) return 1;
    if (d >= 2 && d <= 13) return d + 1;
    return 0;
}

// At least one integer digit and two decimals.
std::string Seconds(double seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

engine::Text* Label(const char* name, engine::GameObject* panel, engine::Vector2 position,
                    int size) {
    return UIUtils::CreateLabel(name, panel, {700.0f, 90.0f}, position, size);
}

}  // namespace

// The texts and the picture are filled by Show. The two buttons are recognised by name later, in
// OnClick and Show, so the names given here must match those there.
UIPageDLCSuccess* UIPageDLCSuccess::CreatPage(engine::GameObject* parent) {
    engine::GameObject* object = UIUtils::CreateModalPage("UIPageDLCSuccess", parent);
    auto* page = object->AddComponent<UIPageDLCSuccess>();
    engine::GameObject* panel = UIUtils::CreatePlaced("ImageBG", object, PANEL_SIZE);
    page->imageBG = panel->AddComponent<engine::Image>();
    page->imageBG->SetColor(PANEL_COLOR);
    page->imageTopic =
        UIUtils::CreatePhonePicture("ImageTopic", panel, {1100.0f, 300.0f}, {0.0f, 200.0f});
    page->textDLCName = Label("TextDLCName", panel, {0.0f, 250.0f}, 56);
    page->textDLCLevel = Label("TextDLCLevel", panel, {0.0f, 0.0f}, 64);
    page->textTime = Label("TextTime", panel, {-250.0f, -120.0f}, 52);
    page->textRecord = Label("TextRecord", panel, {250.0f, -120.0f}, 52);
    UIUtils::CreatePhoneButton("ButtonCloseDLCSuccess", panel, {320.0f, 120.0f}, {0.0f, -280.0f},
                               "btn_green");
    UIUtils::CreatePhoneButton("ButtonDLCShare", panel, {120.0f, 120.0f}, {480.0f, -280.0f},
                               "btn_green");
    return page;
}

void UIPageDLCSuccess::InitPage() {
    UIPage::InitPage();
    Close();
}

void UIPageDLCSuccess::OnGameStateEnterStart() {
    timeStart = TimeHelper::GetCurTime();
}

bool UIPageDLCSuccess::IsDLC1() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal;
}
bool UIPageDLCSuccess::IsDLC2() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 1;
}
bool UIPageDLCSuccess::IsDLC3() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 2;
}
bool UIPageDLCSuccess::IsDLC4() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 3;
}
bool UIPageDLCSuccess::IsDLC5() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 4;
}
bool UIPageDLCSuccess::IsDLC6() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 5;
}
bool UIPageDLCSuccess::IsDLC7() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 6;
}
bool UIPageDLCSuccess::IsDLC8() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 7;
}
bool UIPageDLCSuccess::IsDLC9() const {
    return mapIDForDLCPortal == MapDataUtils::MapIDForDLC1Portal + 8;
}

// The nine tests exclude one another, so at most one entry is true; portal 403 makes the third
// true and gives 3.
int UIPageDLCSuccess::GetPack() const {
    const bool is[PACK_COUNT] = {IsDLC1(), IsDLC2(), IsDLC3(), IsDLC4(), IsDLC5(),
                                 IsDLC6(), IsDLC7(), IsDLC8(), IsDLC9()};
    for (int p = 0; p < PACK_COUNT; ++p)
        if (is[p]) return p + 1;
    return 0;
}

// Also 0 when no level page exists. The result can be negative or exceed the pack's size, so it
// must be checked before it is used as an index, as Show does.
int UIPageDLCSuccess::GetIndexInDLC() const {
    const int pack = GetPack();
    if (!pack) return 0;
    UIRoot* root = UIRoot::GetInstance();
    const UIPageScene* scene = root ? root->GetPage<UIPageScene>() : nullptr;
    if (!scene) return 0;
    return scene->GetCurMapID() - PACK_FIRST_MAP_IDS[pack - 1];
}

void UIPageDLCSuccess::Show() {
    // The base Show is skipped when the page is already up, yet the rest still runs and refreshes
    // the result.
    if (!IsShowing()) UIPage::Show();
    UIRoot* root = UIRoot::GetInstance();
    UIPageScene* scene = root ? root->GetPage<UIPageScene>() : nullptr;
    const int mapID = scene ? scene->GetCurMapID() : 0;

    if (const UIPageEditorPhone* editor = root ? root->GetPage<UIPageEditorPhone>() : nullptr) {
        const int sceneIndex = MapDataUtils::GetSceneIndex(mapID);
        // The cast comes after the test for a negative index, which would otherwise turn into a
        // huge unsigned value. Without a matching sprite the old picture stays.
        if (imageTopic && sceneIndex >= 0 &&
            static_cast<size_t>(sceneIndex) < editor->spriteTheme.size())
            imageTopic->SetSprite(editor->spriteTheme[static_cast<size_t>(sceneIndex)]);
    }

    const int index = GetIndexInDLC();
    // The index counts from 0 and the text from 1: index 4 of the third pack reads 3 - 5.
    TextHelper::SetText(
        textDLCLevel.Get(),
        std::to_string(ShownNumber(mapIDForDLCPortal - MapDataUtils::MapIDForDLC1Portal)) + " - " +
            std::to_string(index + 1));
    const double seconds = TimeHelper::GetCurTime() - timeStart;
    TextHelper::SetText(textTime.Get(), Seconds(seconds));

    // A level outside its pack's ten records (a map id before the pack's first, or past its
    // last) is neither recorded nor shown.
    double record = 0.0;
    const int pack = GetPack();
    GameData::DLCTimeRecord* records = GameData::GetDLCTimeRecord(pack);
    if (records && index >= 0 && index < GameData::DLC_LEVEL_COUNT) {
        // A reference into the record array, so the assignment below changes the stored time. A
        // negative entry means no time yet: from -1, a run of 42.5 s is stored; after that 45 s
        // leaves it and 40 s replaces it.
        float& best = (*records)[static_cast<size_t>(index)];
        if (best < 0.0f || seconds < best) best = static_cast<float>(seconds);
        record = best;
    }
    if (pack) {
        const int nameText = PACK_NAME_TEXTS[pack - 1];
        TextHelper::SetText(textDLCName.Get(), nameText);
    }
    // record is still 0 when nothing was recorded, and the text is then cleared rather than
    // showing 0.00.
    TextHelper::SetText(textRecord.Get(), record > 0.0 ? Seconds(record) : std::string());

    if (scene) {
        scene->HideDataBG();
        scene->HideAllButton();
    }
    TimeHelper::SetTimeScale(0.0f);
    if (imageBG) UIUtils::PlayShowAnimation_FromDown(imageBG->GetGameObject()->GetRectTransform());
    if (AudioController* audio = AudioController::GetInstance()) audio->StopAllSound();
    if (engine::Button* share = GetButton("ButtonDLCShare"))
        share->GetGameObject()->SetActive(false);
}

void UIPageDLCSuccess::OnClick(engine::Button* button) {
    if (!button) return;
    // Other buttons are ignored here; the portal id is passed on as the map to load.
    if (button->GetGameObject()->GetName() == "ButtonCloseDLCSuccess")
        SceneHelper::LoadScene(SceneHelper::SCENE_GAME, mapIDForDLCPortal);
}

}  // namespace twofold
