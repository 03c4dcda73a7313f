/*
 * Checks how text components pick their line, font and size by language, and how the typewriter
 * reveals a line. The base fixture writes a small file for each language, so a result such as
 * "de2" tells both the language and the line it came from. Tests set the shared language index,
 * then call TextHelper directly or activate an object holding a text component. The printer
 * fixture adds the pause page, because a finished printer shows one of that page's close buttons.
 * FontHelper is tested without a fixture, as its test needs two engines one after the other.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Font.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/StringHelper.h"
#include "game/frontend/GameSceneBuilder.h"
#include "game/level_ui/UIPagePauseGame.h"
#include "game/look/FontHelper.h"
#include "game/ui/MyText.h"
#include "game/ui/MyTextOfVision.h"
#include "game/ui/TextHelper.h"
#include "game/ui/TextPrinter.h"
#include "game/ui/UIRoot.h"
#include "tests/support/TestEngine.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;
using twofold::FontHelper;
using twofold::GameData;
using twofold::GameSetting;
using twofold::Language;
using twofold::MyText;
using twofold::MyTextOfVision;
using twofold::TextHelper;
using twofold::TextPrinter;
using twofold::test::TestEngine;

// Indexed by language number, like CODES below; both must keep the order of the Language values,
// since SetLanguage() turns such a value straight into the index.
const char* const FILE_NAMES[twofold::GameString::LANGUAGE_COUNT] = {
    "Text_English.txt",  "Text_ChineseUGC.txt", "Text_French.txt",  "Text_German.txt",
    "Text_Japanese.txt", "Text_Portuguese.txt", "Text_Russian.txt", "Text_Spanish.txt",
};
const char* const CODES[twofold::GameString::LANGUAGE_COUNT] = {"en", "cn", "fr", "de",
                                                                "ja", "pt", "ru", "es"};

// Ten characters, two of them three bytes long in UTF-8.
constexpr int LINE_TEN = 3;
// The literal is split because a hex escape takes in each hex digit that follows: joined up, \xBD
// would swallow the c, d, e and f of "cdefgh".
constexpr const char* TEN =
    "ab\xE4\xBD\xA0\xE5\xA5\xBD"
    "cdefgh";
constexpr int LINE_EMPTY = 4;

// Every language file: lines 0..2 "<code>0".."<code>2", line 3 the ten characters, line 4
// empty. The language is whatever a test sets.
class TextComponentsTest : public ::testing::Test {
  protected:
    TextComponentsTest() {
        GameData::isLoaded = true;
        for (int language = 0; language < twofold::GameString::LANGUAGE_COUNT; ++language) {
            std::string lines;
            for (int line = 0; line < 3; ++line)
                lines += std::string(CODES[language]) + std::to_string(line) + "\n";
            lines += std::string(TEN) + "\n\n";
            t.WriteAsset(fs::path("Language") / FILE_NAMES[language], lines);
        }
    }
    static void SetLanguage(Language language) {
        // The index is static and outlives a test's objects, so a test that depends on the
        // language sets it first.
        GameData::languageIndex = static_cast<int>(language);
    }
    // Pass false to add and set up a component before it first becomes active; MyText and
    // MyTextOfVision write their text on activation.
    static engine::Text* NewText(const char* name, bool active = true) {
        GameObject* object = GameObject::CreateUI(name);
        object->SetActive(active);
        return object->AddComponent<engine::Text>();
    }

    TestEngine t;
};

std::string FontOf(const engine::Text* text) {
    // A text without a font gives "(none)", so a missing font fails a comparison instead of
    // crashing.
    return text->GetFont() ? text->GetFont()->Path() : "(none)";
}

TEST_F(TextComponentsTest, EachLanguageGetsItsFontOnceAndOthersKeepTheirs) {
    // 8 and -1 lie just outside the languages 0..7: the text becomes empty and the font stays as
    // it was.
    const struct {
        int language;
        const char* line;
        const char* font;
    } cases[] = {
        {4, "ja1", "Font\\Japanese"}, {3, "de1", "Font\\Book"},  {6, "ru1", "Font\\Russian"},
        {0, "en1", "Font\\Book"},     {1, "cn1", "Font\\Book"},  {7, "es1", "Font\\Book"},
        {8, "", "Font\\Russian"},     {-1, "", "Font\\Russian"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        engine::Text* text = NewText("Text");
        text->SetFontPath("Font\\Russian");  // the scene's font
        TextHelper::SetText(text, 1, c.language);
        EXPECT_EQ(text->GetText(), c.line);
        EXPECT_EQ(FontOf(text), c.font);
        // Rendering here brings the rebuild count up to date, so a rebuild caused by the second
        // SetText() would be counted by the next render.
        text->RenderedTexture();
        const int builds = text->RebuildCount();
        TextHelper::SetText(text, 1, c.language);
        text->RenderedTexture();
        EXPECT_EQ(text->RebuildCount(), builds) << "the same font is not assigned again";
    }
}

TEST_F(TextComponentsTest, LiteralsAndBookTextsKeepWhatTheyAreAskedToKeep) {
    SetLanguage(Language::Japanese);
    engine::Text* text = NewText("Text");
    text->SetFontSize(22);
    TextHelper::SetText(text, "hello");
    EXPECT_EQ(text->GetText(), "hello");
    EXPECT_EQ(FontOf(text), "Font\\Japanese");

    engine::Text* book = NewText("Book");
    // The flag keeps the font as it is, and this new text has none.
    TextHelper::SetText(book, "plain", true);
    EXPECT_EQ(FontOf(book), "(none)");
    // Mind the arguments: with four of them the third is the keep-font flag and the fourth a size,
    // while the three-argument call with a line number takes the language as its third.
    TextHelper::SetText(book, 2, true, 0);
    EXPECT_EQ(book->GetText(), "ja2");
    EXPECT_EQ(FontOf(book), "(none)");
    EXPECT_EQ(book->GetFontSize(), 14) << "size 0 keeps it";
    TextHelper::SetText(book, 2, false, 31);
    EXPECT_EQ(FontOf(book), "Font\\Japanese");
    EXPECT_EQ(book->GetFontSize(), 31);
    TextHelper::SetText(nullptr, 2, false, 31);  // no text: nothing, no crash
}

TEST(FontHelper, FontsAreCachedAndLoadedAgainOnceTheirEngineIsGone) {
    // The helper is fetched once and used with both engines, so what it remembers from the first
    // is still there when the second starts.
    FontHelper* fonts = FontHelper::GetInstance();
    std::weak_ptr<engine::Font> old;
    {
        TestEngine first;
        const std::shared_ptr<engine::Font> book = fonts->GetChineseFont();
        EXPECT_EQ(book->Path(), "Font\\Book");
        EXPECT_EQ(fonts->GetChineseFont(), book) << "cached";
        EXPECT_EQ(fonts->GetJananeseFont()->Path(), "Font\\Japanese");
        EXPECT_EQ(fonts->GetRussianFont()->Path(), "Font\\Russian");
        // Kept as a weak pointer so that the test itself does not hold the font alive. The local
        // shared pointer ends with the block, and so does the engine.
        old = book;
    }
    EXPECT_TRUE(old.expired()) << "the cache does not keep a font alive";
    TestEngine next;
    // Compares objects, not paths: the helper must hand out the very font that the new engine
    // loads.
    EXPECT_EQ(fonts->GetChineseFont(), engine::Font::Load("Font\\Book"));
}

TEST_F(TextComponentsTest, MyTextUsesTheSizeOfItsLanguageAndBookTextsKeepTheirFont) {
    // Size and font follow separate rules. English takes enFontSize, Chinese cnFontSize, and the
    // other languages here keep the 22 set on the text; isInBook keeps the font but still lets the
    // size change.
    const struct {
        Language language;
        bool isInBook;
        const char* line;
        int size;
        const char* font;
    } cases[] = {
        {Language::English, false, "en1", 40, "Font\\Book"},
        {Language::Chinese, false, "cn1", 30, "Font\\Book"},
        {Language::Russian, false, "ru1", 22, "Font\\Russian"},
        {Language::English, true, "en1", 40, "Font\\Japanese"},
        {Language::Japanese, true, "ja1", 22, "Font\\Japanese"},
        {Language::Russian, true, "ru1", 22, "Font\\Japanese"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + (c.isInBook ? " in book" : ""));
        SetLanguage(c.language);
        engine::Text* text = NewText("MyText", false);
        text->SetFontSize(22);
        text->SetFontPath("Font\\Japanese");
        auto* my = text->GetGameObject()->AddComponent<MyText>();
        my->IndexOfGameString = 1;
        my->isInBook = c.isInBook;
        my->enFontSize = 40;
        my->cnFontSize = 30;
        // No frame is run afterwards: activation alone has to apply line, size and font.
        text->GetGameObject()->SetActive(true);
        EXPECT_EQ(text->GetText(), c.line);
        EXPECT_EQ(text->GetFontSize(), c.size);
        EXPECT_EQ(FontOf(text), c.font);
    }
}

TEST_F(TextComponentsTest, MyTextInactiveDuringAChangeFollowsTheLanguageWhenShownAgain) {
    SetLanguage(Language::English);
    engine::Text* text = NewText("MyText", false);
    auto* my = text->GetGameObject()->AddComponent<MyText>();
    my->IndexOfGameString = 2;
    text->GetGameObject()->SetActive(true);
    ASSERT_EQ(text->GetText(), "en2");

    text->GetGameObject()->SetActive(false);
    SetLanguage(Language::German);
    // The object is inactive here, yet the call writes the new line straight away.
    my->OnChangeLanguage();
    EXPECT_EQ(text->GetText(), "de2") << "applied at once as well";
    // Changed once more by the settings while it stays hidden; nobody tells it.
    SetLanguage(Language::Spanish);
    // Nothing announced the change to Spanish, so activation has to read the language again
    // instead of relying on OnChangeLanguage().
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->GetText(), "es2");
    text->GetGameObject()->SetActive(false);
    SetLanguage(Language::French);
    text->GetGameObject()->SetActive(true);
    EXPECT_EQ(text->GetText(), "fr2") << "at every later show";

    // Never shown: the change finds its text first.
    engine::Text* hidden = NewText("Hidden", false);
    auto* never = hidden->GetGameObject()->AddComponent<MyText>();
    never->IndexOfGameString = 0;
    never->OnChangeLanguage();
    EXPECT_EQ(hidden->GetText(), "fr0");
    SetLanguage(Language::Chinese);
    // An early OnChangeLanguage() must not use up the first activation: the line still moves on
    // from "fr0" to "cn0".
    hidden->GetGameObject()->SetActive(true);
    EXPECT_EQ(hidden->GetText(), "cn0");
}

TEST_F(TextComponentsTest, MyTextOfVisionTakesTheLineOfTheFirstEditionFlag) {
    SetLanguage(Language::English);
    // The members stand in order of precedence, highest first, and the rows below fill them by
    // position, so reordering them changes what the rows mean.
    struct Flags {
        bool korst, rivpod, iosIn, iosOut, gp;
    };
    // Each row switches on one more flag, from the lowest upwards, and the newest one wins over
    // those below it. With none set, the text of the scene stays.
    const struct {
        Flags flags;
        const char* line;
    } cases[] = {
        {{false, false, false, false, false}, "scene"}, {{false, false, false, false, true}, "en2"},
        {{false, false, false, true, true}, "en1"},     {{false, false, true, true, true}, "en0"},
        {{false, true, true, true, true}, TEN},         {{true, true, true, true, true}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        // All five flags are static, so each row writes every one of them and nothing is left over
        // from the row before.
        GameSetting::IS_ANDROID_VESSIMORA_VERSION = c.flags.korst;
        GameSetting::IS_ANDROID_RIVPOD_VERSION = c.flags.rivpod;
        GameSetting::IS_IOS_IN_VERSION = c.flags.iosIn;
        GameSetting::IS_IOS_OUT_VERSION = c.flags.iosOut;
        GameSetting::IS_ANDROID_GP_VERSION = c.flags.gp;
        engine::Text* text = NewText("Vision", false);
        text->SetText("scene");
        auto* vision = text->GetGameObject()->AddComponent<MyTextOfVision>();
        vision->IndexOfIOS = 0;
        vision->IndexOfIOSOUT = 1;
        vision->IndexOfGP = 2;
        vision->IndexOfRivpod = LINE_TEN;
        // An empty line has to be shown as empty, not passed over for the next flag.
        vision->IndexOfKorst = LINE_EMPTY;
        text->GetGameObject()->SetActive(true);
        EXPECT_EQ(text->GetText(), c.line);
    }

    // A language change on one never shown finds its text first.
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = false;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = false;
    GameSetting::IS_IOS_IN_VERSION = true;
    SetLanguage(Language::Russian);
    engine::Text* hidden = NewText("Hidden", false);
    auto* vision = hidden->GetGameObject()->AddComponent<MyTextOfVision>();
    // No line number is set on this component, so "ru0" also relies on IndexOfIOS starting at 0.
    vision->OnChangeLanguage();
    EXPECT_EQ(hidden->GetText(), "ru0");
    EXPECT_EQ(FontOf(hidden), "Font\\Russian");
}

// The typewriter of the pause page's detail texts, with the page's two close buttons.
class TextPrinterTest : public TextComponentsTest {
  protected:
    TextPrinterTest() {
        SetLanguage(Language::English);
        twofold::BuildGameUIRoot();
        pause = twofold::UIRoot::GetInstance()->GetPage<twofold::UIPagePauseGame>();
        // The page's own close buttons, one per mechanic page, all hidden to begin with.
        EXPECT_GE(pause->buttonCloses.size(), 2u);
        // Hidden first, so a button seen active later was shown by the printer.
        for (const engine::Ref<GameObject>& button : pause->buttonCloses)
            button->SetActive(false);
        text = NewText("TextDetail");
    }
    // The fields are filled in before the next frame, which is when the printer begins. curDetel
    // picks the close button, here buttonCloses[1].
    TextPrinter* Printer(int line) {
        auto* printer = text->GetGameObject()->AddComponent<TextPrinter>();
        printer->myText = text;
        printer->index = line;
        printer->isShowCloseButton = true;
        printer->curDetel = 1;
        return printer;
    }
    bool IsCloseShown(int i) const { return pause->buttonCloses[i]->ActiveSelf(); }
    // Characters shown after each frame until the printer stops (at most `frames` frames).
    std::vector<size_t> Type(TextPrinter* printer, int frames) {
        std::vector<size_t> shown;
        // The check for an empty list lets the first frame run, because the printer may not be
        // active before it has begun.
        for (int i = 0; i < frames && (printer->isActive || shown.empty()); ++i) {
            t.RunFrames(1);
            // Counts characters, not bytes: "ab" and the two wide characters are 4 here but 8 as
            // size().
            shown.push_back(twofold::StringHelper::SpiltEachCharToString(text->GetText()).size());
        }
        return shown;
    }

    twofold::UIPagePauseGame* pause = nullptr;
    engine::Text* text = nullptr;
};

TEST_F(TextPrinterTest, TypesOneCharacterEachDelayAndAtMostOnePerFrame) {
    // The delay is 0.05 s. At 1/60 s that takes three frames; a frame of 1/15 s is longer than the
    // delay but still adds just one character, so ten characters take ten frames, about 0.67 s
    // instead of 0.5 s.
    const struct {
        double frameDelta;
        int framesPerCharacter;
    } cases[] = {{1.0 / 60.0, 3}, {1.0 / 15.0, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.frameDelta);
        t.SetFrameDelta(c.frameDelta);
        engine::Time::SetTimeScale(0.0f);  // typing runs on unscaled time
        TextPrinter* printer = Printer(LINE_TEN);
        std::vector<size_t> expected;
        // Integer division gives the steps: with 3 frames per character, frames 1 and 2 show 0,
        // frames 3 to 5 show 1, and frame 30 shows 10. That is below the limit of 40 frames, so
        // the list ends because the printer stops.
        for (int i = 1; i <= 10 * c.framesPerCharacter; ++i)
            expected.push_back(static_cast<size_t>(i / c.framesPerCharacter));
        // The first frame begins the printer; its step is the first one.
        EXPECT_EQ(Type(printer, 40), expected);
        EXPECT_EQ(text->GetText(), TEN);
        // Despite its name the field holds the seconds for each character.
        EXPECT_FLOAT_EQ(printer->charsPerSecond, 0.05f) << "0.5 s over ten characters";
        EXPECT_FALSE(printer->isActive);
        EXPECT_TRUE(IsCloseShown(1));
        EXPECT_FALSE(IsCloseShown(0));
        EXPECT_FALSE(printer->isShowCloseButton) << "used once";
        // The next case uses the same text and page, so the button is hidden again and the old
        // printer removed; otherwise two printers would write to one text.
        pause->buttonCloses[1]->SetActive(false);
        engine::DestroyImmediate(printer);
    }
}

TEST_F(TextPrinterTest, FinishThenStartTypesAgainFromTheFirstCharacter) {
    t.SetFrameDelta(1.0 / 15.0);
    TextPrinter* printer = Printer(LINE_TEN);
    // One character appears per frame at this rate, so four frames show "ab" and the two wide
    // characters.
    t.RunFrames(4);
    ASSERT_EQ(text->GetText(), "ab\xE4\xBD\xA0\xE5\xA5\xBD");
    printer->OnFinish();
    EXPECT_EQ(text->GetText(), TEN);
    EXPECT_TRUE(IsCloseShown(1));
    // Hidden by hand, so the last check can tell whether the second run shows it again.
    pause->buttonCloses[1]->SetActive(false);
    t.RunFrames(3);
    EXPECT_EQ(text->GetText(), TEN) << "stopped until started";

    // Typing restarts from nothing: two frames show two characters, and eight more complete the
    // ten.
    printer->StartEffect();
    t.RunFrames(2);
    EXPECT_EQ(text->GetText(), "ab");
    t.RunFrames(8);
    EXPECT_EQ(text->GetText(), TEN);
    EXPECT_FALSE(IsCloseShown(1)) << "the close button shows only the first time";
}

TEST_F(TextPrinterTest, AnEmptyLineFinishesAtOnce) {
    // Gives the text some content, so the check below shows that an empty line really replaces it.
    text->SetText("scene text");
    TextPrinter* printer = Printer(LINE_EMPTY);
    t.RunFrames(1);
    EXPECT_FALSE(printer->isActive);
    EXPECT_EQ(text->GetText(), "");
    EXPECT_TRUE(IsCloseShown(1));
    // With no characters to share the 0.5 s, the delay is 0 and not the result of a division by
    // zero.
    EXPECT_EQ(printer->charsPerSecond, 0.0f);
}

}  // namespace
