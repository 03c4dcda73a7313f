/*
 * Chooses one of several line numbers by build flags and hands it to TextHelper. The first show
 * finds the text and applies the line; later shows stop early, so after that only OnChangeLanguage
 * refreshes it.
 */
#include "game/ui/MyTextOfVision.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/ui/TextHelper.h"

namespace twofold {

void MyTextOfVision::OnCreate() {
    BaseBehaviour::OnCreate();
    GameData::Load();
}

std::optional<int32_t> MyTextOfVision::GetEditionIndex() const {
    // Order decides when several flags are set: with Rivpod and GP both on, IndexOfRivpod wins.
    if (GameSetting::IS_ANDROID_VESSIMORA_VERSION) return IndexOfKorst;
    if (GameSetting::IS_ANDROID_RIVPOD_VERSION) return IndexOfRivpod;
    if (GameSetting::IS_IOS_IN_VERSION) return IndexOfIOS;
    if (GameSetting::IS_IOS_OUT_VERSION) return IndexOfIOSOUT;
    if (GameSetting::IS_ANDROID_GP_VERSION) return IndexOfGP;
    return std::nullopt;
}

void MyTextOfVision::Apply() {
    if (const std::optional<int32_t> index = GetEditionIndex())
        TextHelper::SetText(text.Get(), *index, isInBook, 0);
}

void MyTextOfVision::OnShown() {
    if (text) return;
    text = GetGameObject()->GetComponent<engine::Text>();
    if (text) Apply();
}

void MyTextOfVision::OnChangeLanguage() {
    // A text never shown yet has not been looked for.
    if (!text) text = GetGameObject()->GetComponent<engine::Text>();
    if (text) Apply();
}

}  // namespace twofold
