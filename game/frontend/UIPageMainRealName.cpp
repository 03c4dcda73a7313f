// The real-name registration of the Korst and Rivpod editions on the main page: the check after
// every login, the offline choice, the registration panel and its two buttons. The name and the
// identity number go to the anti-addiction service and nowhere else: they are never logged nor
// saved, and the panel's entries are emptied whenever it closes.
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/flow/CommonLoadType.h"
#include "game/flow/CommonLoading.h"
#include "game/frontend/UIPageMain.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

bool IsRealNameEdition() {
    return GameSetting::IS_ANDROID_VESSIMORA_VERSION || GameSetting::IS_ANDROID_RIVPOD_VERSION;
}

// Asks the bridge whether the native anti-addiction service is enabled; without a bridge it
// counts as disabled. The answer may come again later (the bridge keeps the callback), so the
// callback holds the page by a handle and does nothing once the page is gone.
void CheckAbled(UIPageMain* page, std::function<void(UIPageMain&, bool)> answer) {
    const engine::Ref<UIPageMain> self(page);
    const auto onAnswer = [self, answer](bool isEnabled) {
        if (UIPageMain* p = self.Get()) answer(*p, isEnabled);
    };
    if (AndroidHelper* bridge = AndroidHelper::GetInstance()) {
        bridge->CheckAbled(onAnswer);
    } else {
        onAnswer(false);
    }
}

void LoginAntiAddiction() {
    if (AndroidHelper* bridge = AndroidHelper::GetInstance())
        bridge->LoginAntiAddiction(GameData::antiAddictionID);
}

void ClearEntry(const engine::Ref<engine::InputField>& field) {
    if (field) field->SetTextWithoutNotify("");
}

}  // namespace

void UIPageMain::CheckAddictionReg() {
    if (!IsRealNameEdition()) return;
    if (!GameData::antiAddictionID.empty()) {
        CheckAbled(this, [](UIPageMain&, bool isEnabled) {
            if (isEnabled) LoginAntiAddiction();
        });
        return;
    }
    CheckAbled(this, [](UIPageMain& page, bool isEnabled) {
        if (isEnabled) {
            page.ShowAntiAddictionRegister();
            return;
        }
        engine::Log::Info("账号模式,未注册fcm,不可用");
        if (GameData::localRegisterAddiction) return;
        page.localRegisterAddiction = true;
        page.ShowAntiAddictionRegister();
    });
}

void UIPageMain::OnClickOffLineAntiAddiction() {
    const auto goOffLine = [](UIPageMain& page) {
        if (!page.CheckHaveReadPrivateAndUser()) return;
        GameSetting::IS_UGC_VERSION = false;
        page.HideimageNoticeAndLogin();
    };
    if (!GameData::antiAddictionID.empty()) {
        CheckAbled(this, [](UIPageMain&, bool isEnabled) {
            if (isEnabled) LoginAntiAddiction();
        });
        goOffLine(*this);
        return;
    }
    engine::Log::Info("离线模式,未注册防沉迷");
    CheckAbled(this, [goOffLine](UIPageMain& page, bool isEnabled) {
        if (isEnabled) {
            engine::Log::Info("离线模式,未注册fcm,可用");
            page.ShowAntiAddictionRegister();
            return;
        }
        engine::Log::Info("离线模式,未注册fcm,不可用");
        if (GameData::localRegisterAddiction) {
            goOffLine(page);
            return;
        }
        page.localRegisterAddiction = true;
        page.ShowAntiAddictionRegister();
    });
}

void UIPageMain::ShowAntiAddictionRegister() {
    // The answer shows the close button only to a player the server lets skip.
    NetworkController::GetInstance()->Login_CanSkipAntiAddiction();
    UIUtils::SetShown(imageAntiAddictionRegister, true);
}

void UIPageMain::HideAntiAddictionRegister() {
    // Hidden first: an entry still being edited ends its edit, then both are emptied.
    UIUtils::SetShown(imageAntiAddictionRegister, false);
    ClearEntry(inputfieldName);
    ClearEntry(inputfieldIdCardNum);
}

void UIPageMain::OnCanSkipAntiAddiction(bool can) {
    UIUtils::SetShown(btnCloseRegisterAntiAddiction, can);
}

void UIPageMain::OnClickRegisterAntiAddiction() {
    if (commonLoading)
        commonLoading->Show(CommonLoadType::ANTI_ADDICTION_REGISTER, 1, "实名认证中", 1.0f);
    AndroidHelper* bridge = AndroidHelper::GetInstance();
    if (!bridge) {
        // No service to ask: the registration cannot pass.
        if (commonLoading)
            commonLoading->LoadingFail(CommonLoadType::ANTI_ADDICTION_REGISTER, "认证失败", true,
                                       false);
        return;
    }
    const std::string name = inputfieldName ? inputfieldName->GetText() : std::string();
    const std::string number = inputfieldIdCardNum ? inputfieldIdCardNum->GetText() : std::string();
    if (localRegisterAddiction) {
        bridge->RegAntiAddiction_Local(name, number);
    } else {
        bridge->RegAntiAddiction(name, number);
    }
}

void UIPageMain::OnClickCloseRegisterAntiAddiction() {
    HideAntiAddictionRegister();
}

}  // namespace twofold
