#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/ProgressStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/BindType.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/frontend/UIPageCommonStartScene.h"
#include "game/frontend/UIPageSettingPhone.h"
#include "game/online/BuildConfig.h"
#include "game/ui/MyText.h"
#include "game/ui/UIRootMain.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::GameObject;
using twofold::BindType;
using twofold::GameData;
using twofold::GameSetting;
using twofold::UIPageSettingPhone;
using BoundType = UIPageSettingPhone::BoundType;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

constexpr const char* TEXT_BROKEN = "数据异常,请重启后重新绑定此账号";

void ClearEditions() {
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = false;
    GameSetting::IS_ANDROID_RIVPOD_VERSION = false;
    GameSetting::IS_IOS_IN_VERSION = false;
    GameSetting::IS_IOS_OUT_VERSION = false;
    GameSetting::IS_ANDROID_GP_VERSION = false;
}

// The start scene's root with the settings page and the version notice as the game builds them;
// the pages have begun.
struct Settings {
    Settings() {
        ClearEditions();
        GameData::ResetToDefaults();
        GameData::Load();
        GameData::languageIndex = 0;
        GameObject* rootObject = GameObject::CreateUI("UIRootMain");
        page = UIPageSettingPhone::CreatPage(rootObject);
        notice = twofold::UIPageCommonStartScene::CreatPage(rootObject);
        auto* root = rootObject->AddComponent<twofold::UIRootMain>();
        root->SetPage(page);
        root->SetPage(notice);
        t.RunFrames(1);
    }
    ~Settings() { ClearEditions(); }

    void Click(const std::string& name) {
        engine::Button* button = page->GetButton(name);
        ASSERT_NE(button, nullptr) << name;
        ASSERT_TRUE(button->GetGameObject()->ActiveInHierarchy()) << name << " is hidden";
        button->OnClick().Invoke();
    }
    bool Shown(const engine::Ref<GameObject>& object) const { return object->ActiveSelf(); }
    std::string BoardSprite() const { return page->imageBG1->GetSprite()->name; }
    float CancelX() const {
        return page->buttonSettingTipCancel->GetGameObject()->GetTransform()->GetLocalPosition().x;
    }
    int FontSize(size_t j) const {
        return page->textChangeLanguage[j]
            ->GetGameObject()
            ->GetComponent<engine::Text>()
            ->GetFontSize();
    }
    int SavedInt(const char* key) { return t.Get().Progress().GetInt(key, -1); }

    TestEngine t;
    ServerDouble server;
    UIPageSettingPhone* page = nullptr;
    twofold::UIPageCommonStartScene* notice = nullptr;
};

TEST(SettingsPage, LanguageButtonsToggleEnglishAndChineseAndSizeTheTexts) {
    Settings s;
    const struct {
        int from;
        const char* button;
        int to;
        std::vector<int> sizes;  // elements 0 to 3
    } cases[] = {
        {2, "ButtonLanguageLeft", 1, {11, 11, 11, 11}},  // French goes to Chinese
        {1, "ButtonLanguageRight", 0, {9, 9, 8, 8}},
        {0, "ButtonLanguageLeft", 1, {11, 11, 11, 11}},
        {6, "ButtonLanguageRight", 1, {11, 11, 11, 11}},
    };
    s.page->Show();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        GameData::languageIndex = c.from;
        s.Click(c.button);
        EXPECT_EQ(GameData::languageIndex, c.to);
        for (size_t j = 0; j < c.sizes.size(); ++j)
            EXPECT_EQ(s.FontSize(j), c.sizes[j]) << "element " << j;
        EXPECT_EQ(s.page->textButtonDelete->text->GetText(),
                  twofold::GameString::GetString(UIPageSettingPhone::TEXT_DELETE_DATA, c.to));
    }
    EXPECT_TRUE(twofold::UIPageUGC::languageChanged);
    EXPECT_FALSE(s.page->anySettingChange) << "a language switch alone saves nothing";
}

TEST(SettingsPage, FontSizesReachOnlyTheElementsTheArrayHas) {
    Settings s;
    twofold::MyText* fourth = s.page->textChangeLanguage[3].Get();
    engine::Text* fourthText = fourth->GetGameObject()->GetComponent<engine::Text>();
    fourthText->SetFontSize(40);
    s.page->textChangeLanguage.resize(3);
    for (int language : {0, 5, 6}) {
        GameData::languageIndex = language;
        s.page->ApplyLanguageFontSizes();
        EXPECT_EQ(fourthText->GetFontSize(), 40) << language;
    }
    EXPECT_EQ(s.FontSize(2), 7);  // Russian
    GameData::languageIndex = 8;  // no such language: nothing changes
    s.page->ApplyLanguageFontSizes();
    EXPECT_EQ(s.FontSize(2), 7);
}

TEST(SettingsPage, TheProgressIsResetOnlyBySecondPressInARow) {
    Settings s;
    const auto played = [] {
        GameData::curLevel = 12;
        GameData::isFinishAllTutorial = true;
    };
    played();
    s.page->Show();

    s.Click("ButtonDeleteData");
    EXPECT_TRUE(s.page->IsDeleteConfirmShown());
    EXPECT_FALSE(s.Shown(s.page->gameObjectSetting));
    EXPECT_EQ(s.BoardSprite(), "settings_pad_b");
    EXPECT_EQ(s.page->textButtonDelete->IndexOfGameString, UIPageSettingPhone::TEXT_DELETE_CONFIRM);
    EXPECT_TRUE(s.page->IsShowing());
    EXPECT_EQ(GameData::curLevel, 12);

    // Closed and shown again: the confirmation is gone and one press is not enough.
    s.Click("ButtonCloseSetting");
    s.page->Show();
    EXPECT_FALSE(s.page->IsDeleteConfirmShown());
    EXPECT_EQ(s.BoardSprite(), "settings_pad");
    EXPECT_EQ(s.page->textButtonDelete->IndexOfGameString, UIPageSettingPhone::TEXT_DELETE_DATA);
    s.Click("ButtonDeleteData");
    EXPECT_EQ(GameData::curLevel, 12);

    s.Click("ButtonDeleteData");
    EXPECT_EQ(GameData::curLevel, 0);
    EXPECT_FALSE(GameData::isFinishAllTutorial);
    EXPECT_FALSE(s.page->IsShowing());
}

TEST(SettingsPage, CloseSavesOnlyAfterASliderChangedSomething) {
    Settings s;
    GameData::liuhaiOffsetValue = 3;
    GameData::musicVol = 70;
    GameData::Save();
    s.page->Show();
    EXPECT_EQ(s.page->silderMusic->GetValue(), 70.0f);

    // The notch slider moved to the step it holds, and a value changed in memory elsewhere.
    s.page->sliderLiuhaiOffset->SetValue(2.0f);
    s.page->sliderLiuhaiOffset->SetValue(3.0f);
    GameData::liuhaiOffsetValue = 3;
    s.page->anySettingChange = false;
    s.page->sliderLiuhaiOffset->SetValue(3.0f);
    GameData::soundVol = 11;
    s.Click("ButtonCloseSetting");
    EXPECT_FALSE(s.page->IsShowing());
    EXPECT_NE(s.SavedInt("soundVol"), 11) << "nothing saved";

    s.page->Show();
    s.page->silderMusic->SetValue(40.0f);
    EXPECT_EQ(GameData::musicVol, 40);
    s.page->OnSelectBack();  // the back key closes without saving
    EXPECT_EQ(s.SavedInt("musicVol"), 70);
    s.page->Show();
    s.page->silderMusic->SetValue(40.0f);
    s.Click("ButtonCloseSetting");
    EXPECT_EQ(s.SavedInt("musicVol"), 40);
    EXPECT_FALSE(s.page->anySettingChange);
}

TEST(SettingsPage, MessageBoxCancelStandsAloneWithoutOKAndOKRunsOnlyTheNewestCallback) {
    Settings s;
    s.page->Show();
    const float origin = s.CancelX();
    s.Click("ButtonDeviceID");
    EXPECT_TRUE(s.page->IsSettingTipShown());
    EXPECT_FALSE(s.page->buttonSettingTipOK->GetGameObject()->ActiveSelf());
    EXPECT_FLOAT_EQ(s.CancelX(), origin + UIPageSettingPhone::CANCEL_ALONE_SHIFT);

    std::vector<std::string> ran;
    s.page->ShowSettingTip("first", true, [&] { ran.push_back("first"); });
    s.page->ShowSettingTip("second", true, [&] { ran.push_back("second"); });
    EXPECT_FLOAT_EQ(s.CancelX(), origin);
    EXPECT_EQ(s.page->textSettingTip->GetText(), "second");
    s.page->buttonSettingTipOK->OnClick().Invoke();
    EXPECT_EQ(ran, std::vector<std::string>{"second"});
    EXPECT_TRUE(s.page->IsSettingTipShown()) << "OK leaves the box to its callback";
    s.Click("ButtonSettingTipCancel");
    EXPECT_FALSE(s.page->IsSettingTipShown());
}

TEST(SettingsPage, TransfersAskFirstThenSendTheBoundAccountWithoutLoggingIt) {
    Settings s;
    GameSetting::IS_ANDROID_VESSIMORA_VERSION = true;
    GameData::isBindKorstChannel = true;
    GameData::unionIDKorst = "korst-acct-5521";
    std::string logged;
    const int listener = engine::Log::Subscribe(
        [&](engine::LogKind, const std::string& line) { logged += line + "\n"; });
    s.page->Show();
    for (const char* button : {"ButtonUpLoadProgress", "ButtonDownLoadProgress"}) {
        SCOPED_TRACE(button);
        const size_t sent = s.server.Posted().size();
        s.Click(button);
        EXPECT_TRUE(s.page->IsSettingTipOKShown());
        EXPECT_EQ(s.server.Posted().size(), sent) << "nothing sent before OK";
        s.Click("ButtonSettingTipOK");
        EXPECT_FALSE(s.page->IsSettingTipOKShown());
    }
    s.t.RunFrames(3);
    engine::Log::Unsubscribe(listener);
    EXPECT_EQ(s.server.SendsOf("account_processUpload"), 1);
    EXPECT_EQ(s.server.SendsOf("account_processDownload"), 1);
    EXPECT_EQ(s.page->GetSettingTip(),
              twofold::GameString::GetString(UIPageSettingPhone::TEXT_DOWNLOADING));
    EXPECT_EQ(logged.find("korst-acct-5521"), std::string::npos) << logged;
    EXPECT_EQ(s.page->textSettingTip->GetText().find("korst"), std::string::npos);
}

TEST(SettingsPage, ABindingWithoutItsAccountIdIsClearedAndNothingIsSent) {
    const struct {
        const char* what;
        bool* edition;
        std::function<void()> bind;
        std::function<bool()> isStillBound;
        bool isQQLeft;
    } cases[] = {
        {"Rivpod WeChat with an empty id", &GameSetting::IS_ANDROID_RIVPOD_VERSION,
         [] {
             GameData::isBindWX = true;
             GameData::isBindQQ = true;
             GameData::unionIDRivpodQQ = "qq-1";
         },
         [] { return GameData::isBindWX; }, true},
        {"Korst with an empty id", &GameSetting::IS_ANDROID_VESSIMORA_VERSION,
         [] { GameData::isBindKorstChannel = true; }, [] { return GameData::isBindKorstChannel; },
         false},
        {"GP with no account", &GameSetting::IS_ANDROID_GP_VERSION,
         [] { GameData::bindType = BindType::GP_GP; },
         [] { return GameData::bindType != BindType::NULL_; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        *c.edition = true;
        c.bind();
        s.page->Show();
        ASSERT_TRUE(s.page->IsShowingBound());
        s.page->UpLoadProcess();
        EXPECT_FALSE(c.isStillBound());
        EXPECT_EQ(GameData::isBindQQ, c.isQQLeft);
        EXPECT_FALSE(s.page->IsShowingBound());
        EXPECT_FALSE(s.page->IsSettingTipOKShown());
        EXPECT_NE(s.page->GetSettingTip().find("数据异常"), std::string::npos);
        s.t.RunFrames(2);
        EXPECT_EQ(s.server.Posted().size(), 0u);
        // The repair was saved.
        GameData::isLoaded = false;
        GameData::Load();
        EXPECT_FALSE(c.isStillBound());
    }
}

TEST(SettingsPage, EachEditionShowsItsBoundPanelOrItsBindPanel) {
    struct Case {
        const char* what;
        bool* edition;
        std::function<void()> bind;
        std::optional<BoundType> bound;
        bool logoShown;
        const char* logo;  // the logo's sprite when shown
        const char* unboundButton;
    };
    const Case cases[] = {
        {"Korst bound", &GameSetting::IS_ANDROID_VESSIMORA_VERSION,
         [] { GameData::isBindKorstChannel = true; }, BoundType::Korst, false, nullptr, nullptr},
        {"Korst", &GameSetting::IS_ANDROID_VESSIMORA_VERSION, [] {}, std::nullopt, false, nullptr,
         "ButtonBindChannelOfKorst"},
        {"Rivpod WeChat", &GameSetting::IS_ANDROID_RIVPOD_VERSION,
         [] {
             GameData::isBindWX = true;
             GameData::isBindQQ = true;
         },
         BoundType::WeChat, true, "logo_wechat", nullptr},
        {"Rivpod QQ", &GameSetting::IS_ANDROID_RIVPOD_VERSION, [] { GameData::isBindQQ = true; },
         BoundType::QQ, true, "logo_qq", nullptr},
        {"Rivpod", &GameSetting::IS_ANDROID_RIVPOD_VERSION, [] {}, std::nullopt, false, nullptr,
         "ButtonWeChatBound"},
        {"iOS domestic", &GameSetting::IS_IOS_IN_VERSION,
         [] { GameData::bindType = BindType::IOS_IN_APPLE; }, BoundType::IOSCN_APPLE, false,
         nullptr, nullptr},
        {"iOS domestic, a foreign binding", &GameSetting::IS_IOS_IN_VERSION,
         [] { GameData::bindType = BindType::IOS_OUT_APPLE; }, std::nullopt, false, nullptr,
         "ButtonBind_IOSCN_Apple"},
        {"iOS foreign by Facebook", &GameSetting::IS_IOS_OUT_VERSION,
         [] { GameData::bindType = BindType::IOS_OUT_FB; }, BoundType::IOSOUT_APPLE, false, nullptr,
         nullptr},
        {"GP Google", &GameSetting::IS_ANDROID_GP_VERSION,
         [] { GameData::bindType = BindType::GP_GP; }, BoundType::GP_GOOGLE, false, nullptr,
         nullptr},
        {"GP Facebook", &GameSetting::IS_ANDROID_GP_VERSION,
         [] { GameData::bindType = BindType::GP_FB; }, BoundType::GP_FB, false, nullptr, nullptr},
        {"GP", &GameSetting::IS_ANDROID_GP_VERSION, [] {}, std::nullopt, false, nullptr,
         "ButtonBind_GP_GP"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Settings s;
        *c.edition = true;
        c.bind();
        s.page->Show();
        EXPECT_EQ(s.page->goBoundedBG->ActiveSelf(), c.bound.has_value());
        const std::vector<engine::Ref<GameObject>> panels = {
            s.page->goNoBoundBG, s.page->goNoBindBGKorst, s.page->goNoBindBGIosIn,
            s.page->goNoBindBGIosOut, s.page->goNoBindBGGP};
        int shownPanels = 0;
        for (const auto& panel : panels)
            shownPanels += panel->ActiveSelf() ? 1 : 0;
        EXPECT_EQ(shownPanels, c.bound ? 0 : 1);
        if (c.bound) {
            EXPECT_EQ(s.page->GetBoundShown(), *c.bound);
            const engine::Image* logo = s.page->imageHeadImageOfBound.Get();
            EXPECT_EQ(logo->GetGameObject()->ActiveSelf(), c.logoShown);
            if (c.logo) {
                EXPECT_EQ(logo->GetSprite()->name, c.logo);
            }
        } else {
            const engine::Button* button = s.page->GetButton(c.unboundButton);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->GetGameObject()->ActiveInHierarchy());
        }
    }
    // No edition: neither panel.
    Settings s;
    s.page->Show();
    EXPECT_FALSE(s.page->goBoundedBG->ActiveSelf());
    EXPECT_FALSE(s.page->goNoBoundBG->ActiveSelf());
    EXPECT_FALSE(s.page->goNoBindBGGP->ActiveSelf());
}

TEST(SettingsPage, TheDomesticAppleButtonFollowsTheLanguage) {
    Settings s;
    GameSetting::IS_IOS_IN_VERSION = true;
    s.page->Show();
    engine::Button* apple = s.page->GetButton("ButtonBind_IOSCN_Apple");
    GameObject* sign = apple->GetGameObject()->FindChild("TextSignWithApple");
    EXPECT_EQ(apple->GetGameObject()->GetComponent<engine::Image>()->GetSprite()->name, "s_in_6");
    EXPECT_FALSE(sign->ActiveSelf());
    s.Click("ButtonLanguageLeft");
    EXPECT_EQ(apple->GetGameObject()->GetComponent<engine::Image>()->GetSprite()->name, "s_in");
    EXPECT_TRUE(sign->ActiveSelf());
}

// ---- the version notice ----

TEST(VersionNotice, ShowsOncePerRunInEitherSceneAndItsCloseButtonHidesIt) {
    {
        Settings s;
        s.notice->ShowPushNoticeByVision("Version 2 is out");
        EXPECT_TRUE(s.notice->IsPushNoticeShown());
        EXPECT_EQ(s.notice->textPushNoticeByVision->GetText(), "Version 2 is out");
        s.notice->ShowPushNoticeByVision("again");
        EXPECT_EQ(s.notice->textPushNoticeByVision->GetText(), "Version 2 is out");
        s.notice->closePushNoticeByVision->OnClick().Invoke();
        EXPECT_FALSE(s.notice->IsPushNoticeShown());
        s.notice->ShowPushNoticeByVision("again");
        EXPECT_FALSE(s.notice->IsPushNoticeShown()) << "shown once per run";
    }
    // The game scene's own page, later in the same run.
    TestEngine t;
    GameData::isShowedPushNotice = true;
    auto* page = twofold::UIPageCommonStartScene::CreatPage(GameObject::CreateUI("UIRoot"));
    t.RunFrames(1);
    page->ShowPushNoticeByVision("Version 2 is out");
    EXPECT_FALSE(page->IsPushNoticeShown());
    GameData::isShowedPushNotice = false;
    page->ShowPushNoticeByVision("Version 2 is out");
    EXPECT_TRUE(page->IsPushNoticeShown());
}

TEST(VersionNotice, TheBuildsNoticeShowsOnTheStartSceneOnlyWhenItHasOne) {
    Settings s;
    twofold::BuildConfig::GetInstance()->versionNotice.clear();
    twofold::UIPageCommonStartScene::ShowVersionNoticeOfBuild();
    EXPECT_FALSE(s.notice->IsPushNoticeShown());
    EXPECT_FALSE(GameData::isShowedPushNotice);
    twofold::BuildConfig::GetInstance()->versionNotice = "<b>2.0</b> is out";
    twofold::UIPageCommonStartScene::ShowVersionNoticeOfBuild();
    EXPECT_TRUE(s.notice->IsPushNoticeShown());
    EXPECT_EQ(s.notice->textPushNoticeByVision->GetText(), "<b>2.0</b> is out");
    EXPECT_FALSE(s.notice->textPushNoticeByVision->IsRichText());
}

}  // namespace
