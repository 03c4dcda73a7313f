/*
 * Drives the phone editor's save panel by its buttons, as a player would, and checks what a save
 * stores or why it is refused. SaveEditor opens the scene, places objects and presses through
 * menu, name and save. A successful save is then compared in three places: the page's saveMapData,
 * the text in GameData::cacheMapData and the settings file on disk. The cache, the build flag and
 * the publish play flag are static and shared by the whole process, so the tests set or clear them
 * where they matter. A frame has to run after a save before its result can be checked.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/community/BadWords.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/MapData.h"
#include "game/core/Actor.h"
#include "game/core/LevelView.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/ui/UIRoot.h"
#include "tests/support/EditorScene.h"
#include "tests/support/LevelScene.h"
#include "tests/support/TestEngine.h"

namespace twofold {
namespace {

namespace fs = std::filesystem;
using test::TestEngine;

// The centre of grid cell (col, row) in canvas px.
const auto X = &test::CellX;
const auto Y = &test::CellY;

// A null object counts as not shown. The whole chain of parents is checked, so a button inside a
// closed panel is not shown even if it is itself active.
bool Shown(const engine::GameObject* object) {
    return object && object->ActiveInHierarchy();
}
bool Shown(const engine::Ref<engine::GameObject>& object) {
    return Shown(object.Get());
}

// Objects whose name starts with `prefix`.
int Count(const MapData& record, const std::string& prefix) {
    // A record without a sprite list counts as zero. In the search below, rfind with position 0
    // can match only at the very start of the name, and an unnamed sprite is treated as an empty
    // name.
    if (!record.spriteDatas) return 0;
    return static_cast<int>(std::count_if(
        record.spriteDatas->begin(), record.spriteDatas->end(),
        [&](const SpriteData& s) { return s.spriteName.value_or("").rfind(prefix, 0) == 0; }));
}

// The phone editor open on its template, the first visit's help closed, as a player finds it
// before saving.
struct SaveEditor {
    explicit SaveEditor(TestEngine& engine) : t(engine) {
        // The ground tiles are saved by their picture's name.
        for (int n = 1; n <= 4; ++n)
            t.WriteSpritePng("Scene", "cube_a_" + std::to_string(n), 27, 27, {90, 70, 50, 255});
        test::WriteNumberedEnglish(t);
        const test::EditorScene scene = test::OpenEditorScene(t);
        page = scene.page;
        model = scene.model;
        if (!page || !model) return;
        page->HidePenTutorial();
        page->HideNameHelp();
    }

    // What the pen draws: placed with all the editor does around it.
    Actor* Draw(const std::string& name, int col, int row) {
        // AddSpriteInScene takes only a position, so the name has to be set on the model first.
        model->SetCurSpriteName(name);
        return model->AddSpriteInScene(X(col), Y(row));
    }
    // Built as a level read builds it: no replacement of an older one of its kind.
    Actor* Build(const std::string& name, int col, int row, int32_t layer) {
        // The view makes the actor from the record, and its image is then handed to the model so
        // that the editor knows of it too. This lets a test stack objects that drawing would
        // replace.
        SpriteData record = test::Cell(name, col, row, layer);
        Actor* actor = LevelView::Current()->ShowImageBySpriteData(record, 0);
        model->AddImage(actor->GetImage());
        return actor;
    }

    // Calls the click handler directly, whether or not the button can be seen. The ASSERT leaves
    // only this helper, not the calling test.
    void Press(const char* name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        button->OnClick().Invoke();
    }
    // Menu, save, the name typed, save.
    void SaveAs(const std::string& name) {
        // The panel is opened anew before the name is typed, so whatever opening sets up is in
        // place when the save reads the name.
        Press("ButtonMenu");
        Press("ButtonMenuSave");
        page->textMapName->SetText(name);
        Press("ButtonSaveSave");
        // The cover is taken at the end of the frame, and the level cached with it.
        t.RunFrames(1);
    }

    UIPageUGCInGame* Dialog() const { return UIRoot::GetInstance()->GetUIPageUGCInGame(); }
    // The message the player reads; empty while none shows.
    std::string Message() const {
        // The dialog may not exist yet, or may be up without its message box. Both give an empty
        // text, so comparing with "" checks that no message shows.
        const UIPageUGCInGame* dialog = Dialog();
        if (!dialog || !dialog->IsShowing() || !Shown(dialog->imageDialog->GetGameObject()))
            return {};
        return dialog->textDialog->GetText();
    }
    void PressDialogOK() {
        UIPageUGCInGame* dialog = Dialog();
        ASSERT_TRUE(dialog && dialog->objDialogButtonOK);
        dialog->objDialogButtonOK->GetComponent<engine::Button>()->OnClick().Invoke();
    }

    size_t ObjectCount() const { return model->GetAllSpriteDatas().size(); }
    fs::path SettingsFile() const { return t.DataFolder() / "settings.json"; }
    // The cached level as the device holds it, read from the settings file.
    std::string CachedOnDevice() const {
        // A new store is built on the file each time, so the answer comes from disk and not from
        // values the running engine holds. A missing key gives an empty string.
        return engine::SettingsStore(SettingsFile()).GetString("cacheMapData", "");
    }

    // Held by reference: the engine must be created before the SaveEditor and outlive it, as the
    // order of declarations in each test ensures.
    TestEngine& t;
    UIPageEditorPhone* page = nullptr;
    UIPageEditor* model = nullptr;
};

TEST(UIPageEditorPhoneSave, ThePanelOffersSaveUnlessAPublishPlaySucceededAndShowsTheThemeCover) {
    // The cover's number is the topic index plus one: topic 0 shows theme_cover_1 and topic 3
    // shows theme_cover_4.
    const struct {
        bool isPublishPlaySuccess;
        int topic;
        const char* cover;
    } cases[] = {
        {false, 0, "theme_cover_1"}, {true, 0, "theme_cover_1"}, {false, 3, "theme_cover_4"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.cover) +
                     (c.isPublishPlaySuccess ? " after a publish play" : ""));
        TestEngine t;
        SaveEditor e(t);
        ASSERT_NE(e.page, nullptr);
        // Topic and flag are set before the menu is used, because the panel chooses its cover and
        // buttons as it opens.
        e.page->topicIndex = c.topic;
        UIPageUGCInGame::SetIsPublishPlaySuccess(c.isPublishPlaySuccess);
        e.Press("ButtonMenu");
        e.Press("ButtonMenuSave");
        engine::GameObject* panel = e.page->gameObjectSaveMap.Get();
        EXPECT_TRUE(Shown(panel));
        // After a successful publish play only the upload remains on offer; otherwise both buttons
        // show.
        EXPECT_EQ(Shown(panel->FindChild("ButtonSaveSave")), !c.isPublishPlaySuccess);
        EXPECT_TRUE(Shown(panel->FindChild("ButtonSaveUpload")));
        const engine::Image* cover = e.page->imageSaveMapCover.Get();
        ASSERT_TRUE(cover->GetSprite());
        EXPECT_EQ(cover->GetSprite()->name, c.cover);
        const engine::Vector2 size = cover->GetGameObject()->GetRectTransform()->GetSizeDelta();
        EXPECT_EQ(size.x, 416.0f) << "the default cover fills the frame";
        EXPECT_EQ(size.y, 320.0f);

        // Closing forgets the publish play: publishing asks for a new one.
        e.Press("ButtonSaveClose");
        EXPECT_FALSE(Shown(panel));
        EXPECT_FALSE(UIPageUGCInGame::GetIsPublishPlaySuccess());
    }
}

TEST(UIPageEditorPhoneSave, APickedCoverShowsAtItsOwnSizeInTheMiddleOfTheFrame) {
    TestEngine t;
    SaveEditor e(t);
    ASSERT_NE(e.page, nullptr);
    auto picture = std::make_shared<engine::Sprite>();
    picture->name = "album_0001";
    // Wider than the 416 x 320 frame but lower, so a cover stretched to fill the frame or cut to
    // fit it would fail the size checks below.
    picture->rect = {0.0f, 0.0f, 600.0f, 250.0f};
    e.page->imageSaveMapCover->SetSprite(picture);
    // Moved off centre first, so the zero position expected below can only come from opening the
    // panel.
    e.page->contentSaveMapCover->SetAnchoredPosition({40.0f, -30.0f});
    e.Press("ButtonMenu");
    e.Press("ButtonMenuSave");
    // The theme's cover must not replace a picture already picked.
    EXPECT_EQ(e.page->imageSaveMapCover->GetSprite()->name, "album_0001");
    const engine::Vector2 size =
        e.page->imageSaveMapCover->GetGameObject()->GetRectTransform()->GetSizeDelta();
    EXPECT_EQ(size.x, 600.0f);
    EXPECT_EQ(size.y, 250.0f);
    const engine::RectTransform* content = e.page->contentSaveMapCover.Get();
    EXPECT_EQ(content->GetSizeDelta().x, 600.0f);
    EXPECT_EQ(content->GetSizeDelta().y, 250.0f);
    EXPECT_EQ(content->GetAnchoredPosition().x, 0.0f);
    EXPECT_EQ(content->GetAnchoredPosition().y, 0.0f);
}

TEST(UIPageEditorPhoneSave, TheCachedLevelIsTheSceneWithItsCountThemeAndMemoryCells) {
    const struct {
        const char* what;
        // Column and row pairs, deliberately out of column order, so a save that sorted them would
        // be noticed.
        std::vector<std::pair<int, int>> memoryCells;
    } cases[] = {{"no memory point", {}}, {"three memory points", {{4, 5}, {9, 6}, {2, 7}}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        SaveEditor e(t);
        ASSERT_NE(e.page, nullptr);
        // Counted before anything is drawn, so the saved "w1" parts can be matched exactly with
        // what the template brought.
        const int templateParts = static_cast<int>(e.ObjectCount());
        ASSERT_GT(templateParts, 0);
        for (int col = 5; col <= 7; ++col)
            e.Draw("cube_a_1", col, 6);
        // Two eagles, which drawing would not allow. The save keeps one, and their different
        // columns, 3 and 10, tell which: the first built.
        Actor* firstEagle = e.Build("eg_01", 3, 8, -58);
        e.Build("eg_01", 10, 8, -58);
        for (const auto& [col, row] : c.memoryCells)
            test::PlaceActor({AbilityType::MEMORYPOINT}, col, row);
        // Set to 3 in both cases, even with no memory point placed: the saved count comes from
        // this setting and not from the number of cells.
        e.page->SetMemoryCount(3);
        e.page->topicIndex = 2;

        e.SaveAs("Three steps");
        EXPECT_EQ(e.Message(), "");
        EXPECT_FALSE(Shown(e.page->gameObjectSaveMap)) << "the panel closes after the save";

        const std::string cached = GameData::cacheMapData;
        EXPECT_EQ(e.CachedOnDevice(), cached) << "written to the device";
        std::string error;
        // Read back through the same reader a downloaded level goes through. Being equal to
        // saveMapData then shows that writing and reading lose nothing.
        const std::optional<MapData> read = CommunityMapJson::ReadDownload(cached, &error);
        ASSERT_TRUE(read) << error;
        ASSERT_TRUE(e.page->saveMapData);
        EXPECT_EQ(*read, *e.page->saveMapData);
        EXPECT_EQ(read->mapID, 0);
        EXPECT_EQ(read->memoryCount, 3);
        EXPECT_EQ(read->topic, 2);
        EXPECT_EQ(Count(*read, "cube_a_"), 3);
        EXPECT_EQ(Count(*read, "w1"), templateParts) << "the template goes with the level";
        EXPECT_EQ(Count(*read, "eg_01"), 1);
        const auto eagle =
            std::find_if(read->spriteDatas->begin(), read->spriteDatas->end(),
                         [](const SpriteData& s) { return s.spriteName == "eg_01"; });
        ASSERT_NE(eagle, read->spriteDatas->end());
        // Saved positions are whole numbers; the cast drops the fraction in the same way before
        // comparing.
        EXPECT_EQ(eagle->spritePosX,
                  static_cast<int64_t>(firstEagle->GetRectTransform()->GetAnchoredPosition().x));

        std::vector<int32_t> xs;
        std::vector<int32_t> ys;
        // Columns go to the X list and rows to the Y list in the order placed: here {4, 9, 2} and
        // {5, 6, 7}.
        for (const auto& [col, row] : c.memoryCells) {
            xs.push_back(col);
            ys.push_back(row);
        }
        EXPECT_EQ(read->memoryGridPositionsX, xs);
        EXPECT_EQ(read->memoryGridPositionsY, ys);
        // Looked up in the raw text, because an empty list has to be written out as [] and not
        // left out or written as null.
        if (c.memoryCells.empty()) {
            EXPECT_NE(cached.find("\"memoryGridPositionsX\":[]"), std::string::npos) << cached;
            EXPECT_NE(cached.find("\"memoryGridPositionsY\":[]"), std::string::npos) << cached;
        }
        // A plain save is not marked for publishing and has no uploaded addresses yet.
        EXPECT_FALSE(e.page->isSaveMapPublish);
        EXPECT_TRUE(e.page->saveMapDataUrl.empty());
        EXPECT_TRUE(e.page->saveMapCoverUrl.empty());
    }
}

// A save the checks refuse, after an earlier save went through: the message shows over the
// open panel, and the scene, the name and the earlier cache stay; once the fault is mended the
// same panel saves.
struct Refusal {
    const char* what;
    // Chooses the build the case runs as, which decides the language of the message for an empty
    // level.
    bool isForeign;
    std::string name;
    // Runs after the first, successful save and causes the refusal; mend undoes just that cause
    // once the message is closed.
    std::function<void(SaveEditor&)> spoil;
    std::function<void(SaveEditor&)> mend;
    // The message, or (for a refused record) how it starts, the reason following.
    std::function<std::string()> message;
    // When set, the message is compared only by its beginning and must also name the reason.
    bool isReasonAdded = false;
};

TEST(UIPageEditorPhoneSave, ARefusedSaveShowsWhyAndKeepsTheSceneTheNameAndTheEarlierCache) {
    const auto nothing = [](SaveEditor&) {};
    const auto named = [](SaveEditor& e) { e.page->textMapName->SetText("Mended"); };
    // The frame lets the removal finish before the objects are counted.
    const auto clear = [](SaveEditor& e) {
        e.model->OnClickClearEditor();
        e.t.RunFrames(1);
    };
    const auto drawGround = [](SaveEditor& e) { e.Draw("cube_a_1", 12, 6); };
    // Shared by the two pile steps through a reference, so it must live as long as the cases do.
    // Each build clears it of actors from an earlier scene.
    std::vector<engine::Ref<Actor>> pile;
    const auto buildPile = [&pile](SaveEditor& e) {
        pile.clear();
        // Five objects in one cell are one more than the reader accepts. Taking a single one away
        // leaves four, which is allowed, so the mended save goes through.
        for (int i = 0; i < 5; ++i)
            pile.emplace_back(e.Build("cube_b_1", 20, 6, -56));
    };
    const auto takeFromPile = [&pile](SaveEditor& e) {
        e.page->DeleteImage(pile.back()->GetImage());
        e.t.RunFrames(1);
    };
    // With a folder at the file's path the write to the device fails. The extra ground tile makes
    // this level differ from the first, so a cache that changed in spite of the failure would
    // show.
    const auto lockSettings = [](SaveEditor& e) {
        fs::remove(e.SettingsFile());
        fs::create_directory(e.SettingsFile());  // a folder where the file should go
        e.Draw("cube_a_1", 12, 6);
    };
    // fs::remove also deletes an empty folder, which frees the path for the next write.
    const auto unlockSettings = [](SaveEditor& e) { fs::remove(e.SettingsFile()); };
    const auto noName = [] { return std::string("line 251"); };
    // Names of nothing but blanks, ASCII or not, are refused like an empty one. The last two cases
    // start with the same text, but only the pile adds a reason after it.
    const Refusal cases[] = {
        {"no name", true, "", nothing, named, noName},
        {"a name of blanks", true, "   ", nothing, named, noName},
        {"a name of full-width blanks", true, "\xE3\x80\x80 \xC2\xA0", nothing, named, noName},
        {"nothing placed, foreign build", true, "Empty", clear, drawGround,
         [] { return std::string("Please save after placing a item."); }},
        {"nothing placed", false, "Empty", clear, drawGround,
         [] { return std::string("请放置物体后保存"); }},
        {"a pile the game refuses to read", true, "Pile", buildPile, takeFromPile,
         [] { return std::string("line 934\n"); }, true},
        {"a settings file that cannot be written", true, "Locked", lockSettings, unlockSettings,
         [] { return std::string("line 934"); }},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.what);
        // Set before the engine and the scene are made, so the whole pass runs as one build.
        GameSetting::IS_ANDROID_GP_VERSION = c.isForeign;
        TestEngine t;
        SaveEditor e(t);
        ASSERT_NE(e.page, nullptr);
        e.Draw("cube_a_1", 6, 6);
        // A good save first: it fills the cache that the refused save must leave alone.
        e.SaveAs("First");
        const std::string earlier = GameData::cacheMapData;
        ASSERT_FALSE(earlier.empty());

        c.spoil(e);
        // Taken after the scene is spoiled and before the save, so that any difference found later
        // is the refused save's doing.
        const size_t objects = e.ObjectCount();
        const std::optional<MapData> kept = e.page->saveMapData;
        e.SaveAs(c.name);
        if (c.isReasonAdded) {
            EXPECT_EQ(e.Message().rfind(c.message(), 0), 0u) << e.Message();
            EXPECT_NE(e.Message().find("holds more than 4 objects"), std::string::npos);
        } else {
            EXPECT_EQ(e.Message(), c.message());
        }
        EXPECT_EQ(GameData::cacheMapData, earlier);
        EXPECT_EQ(e.page->saveMapData, kept) << "the level to upload is still the earlier one";
        // While the settings path is a folder there is no file to read, so this check is passed
        // over for that case.
        if (fs::is_regular_file(e.SettingsFile())) {
            EXPECT_EQ(e.CachedOnDevice(), earlier) << "the device keeps the earlier level";
        }
        EXPECT_EQ(e.ObjectCount(), objects);
        EXPECT_EQ(e.page->textMapName->GetText(), c.name);
        EXPECT_TRUE(Shown(e.page->gameObjectSaveMap));

        // OK closes the message and leaves the panel to save again.
        e.PressDialogOK();
        EXPECT_EQ(e.Message(), "");
        EXPECT_FALSE(e.Dialog()->IsShowing());
        EXPECT_TRUE(Shown(e.page->gameObjectSaveMap));
        c.mend(e);
        // Only the save button is pressed: the panel stayed open, and the name is still there
        // unless mending replaced it.
        e.Press("ButtonSaveSave");
        e.t.RunFrames(1);
        EXPECT_EQ(e.Message(), "");
        // The cache must now hold the mended scene, so it is compared with a record built afresh
        // from the page.
        EXPECT_EQ(CommunityMapJson::ReadDownload(GameData::cacheMapData),
                  e.page->BuildSaveMapData());
        EXPECT_EQ(e.CachedOnDevice(), GameData::cacheMapData);
        EXPECT_FALSE(Shown(e.page->gameObjectSaveMap));
    }
}

// The name goes through the word filter, trimmed and in any case of its ASCII letters, before a
// save and before a publish: a refused name keeps the level off the device and the server.
TEST(UIPageEditorPhoneSave, ANameWithASensitiveWordIsRefusedBeforeSavingAndPublishing) {
    struct Name {
        const char* what;
        std::string name;
        bool isRefused;
    };
    // A listed word is found inside a longer name, and letter case does not matter. "bad words"
    // passes because its blank breaks up "badword": only blanks around the name are trimmed, not
    // those within it.
    const Name cases[] = {
        {"a clean name", "Mossy Steps", false},
        {"a word of the list in another case", "My BadWord maze", true},
        {"a word of the list between blanks", "\xE3\x80\x80坏词 ", true},
        {"close to a word but not it", "bad words", false},
    };
    for (const Name& c : cases) {
        SCOPED_TRACE(c.what);
        TestEngine t;
        // The list has to be in place before the first save asks the filter.
        BadWords::InitFilter({"badword", "foulword", "坏词"});  // the packaged list
        SaveEditor e(t);
        ASSERT_NE(e.page, nullptr);
        e.Draw("cube_a_1", 6, 6);

        e.SaveAs(c.name);
        EXPECT_EQ(e.Message(), c.isRefused ? "文本内容违规,请修改" : "");
        // A clean name must fill the cache, which shows that the filter refuses no more than it
        // should.
        EXPECT_EQ(GameData::cacheMapData.empty(), c.isRefused);
        if (c.isRefused) e.PressDialogOK();

        // Publishing asks for the test play only with a name the filter lets through.
        GameData::cacheMapData.clear();
        e.Press("ButtonMenu");
        e.Press("ButtonMenuSave");
        e.page->textMapName->SetText(c.name);
        e.Press("ButtonSaveUpload");
        e.t.RunFrames(1);
        EXPECT_EQ(e.Message(), c.isRefused ? "文本内容违规,请修改" : "line 250");
        // Empty for clean names too: asking for the test play does not yet cache the level.
        EXPECT_TRUE(GameData::cacheMapData.empty());
    }
}

}  // namespace
}  // namespace twofold
