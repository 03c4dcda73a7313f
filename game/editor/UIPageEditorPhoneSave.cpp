// Saving the phone editor's level on the device: the save panel, the checks before a save, the
// level record and its cache in the settings store.
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "game/community/BadWords.h"
#include "game/community/UIPageUGCInGame.h"
#include "game/content/AbilityType.h"
#include "game/content/CommunityMapJson.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/core/Actor.h"
#include "game/core/ActorManager.h"
#include "game/core/GameUtils.h"
#include "game/core/MathUtil.h"
#include "game/editor/UIPageEditor.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/ui/UIRoot.h"

namespace twofold {

namespace {

// Lines of the language files: the level has no name; the level could not be saved.
constexpr int TEXT_NO_NAME = 251;
constexpr int TEXT_SAVE_FAILED = 934;
constexpr const char* NO_ITEM_FOREIGN = "Please save after placing a item.";
constexpr const char* NO_ITEM_CHINESE = "请放置物体后保存";
// Both builds show the same text for a name the word filter refuses.
constexpr const char* NAME_REFUSED = "文本内容违规,请修改";
// What a theme's default cover sprite is called; a picked picture is called anything else.
constexpr std::string_view THEME_COVER_MARK = "theme_";

// The name without the blanks a player may type around it: ASCII white space, the no-break
// space and the ideographic (full-width) space.
std::string_view TrimName(std::string_view name) {
    const auto blankAt = [](std::string_view s, size_t at) -> size_t {
        const unsigned char c = static_cast<unsigned char>(s[at]);
        if (c == ' ' || (c >= '\t' && c <= '\r')) return 1;
        if (s.substr(at, 2) == "\xC2\xA0") return 2;
        if (s.substr(at, 3) == "\xE3\x80\x80") return 3;
        return 0;
    };
    for (size_t n = 0; !name.empty() && (n = blankAt(name, 0)) != 0;)
        name.remove_prefix(n);
    while (!name.empty()) {
        size_t n = 0;
        for (size_t width = 1; width <= 3 && width <= name.size() && n == 0; ++width)
            if (blankAt(name, name.size() - width) == width) n = width;
        if (n == 0) break;
        name.remove_suffix(n);
    }
    return name;
}

// The message goes to the community result page's dialog, with one OK that closes it.
// The community page's message dialog: OK only, or Sure and Cancel.
void ShowMessage(const std::string& text, bool isSingleButton = true) {
    UIRoot* root = UIRoot::GetInstance();
    UIPageUGCInGame* dialog = root ? root->GetUIPageUGCInGame() : nullptr;
    if (!dialog) {
        engine::Log::Warning("editor save: no dialog to show \"" + text + "\"");
        return;
    }
    dialog->ShowDialog(text, isSingleButton);
}

}  // namespace

// ---- the save panel ----

void UIPageEditorPhone::ShowSaveMap() {
    engine::GameObject* panel = gameObjectSaveMap.Get();
    if (!panel) return;
    panel->SetActive(true);
    // After a publish test play reached the exit only publishing is offered.
    if (engine::GameObject* save = panel->FindChild("ButtonSaveSave"))
        save->SetActive(!UIPageUGCInGame::GetIsPublishPlaySuccess());
    // The panel lies on a canvas that matches the screen's height, so it fills the same part of
    // any 16:9 screen without a scale of its own.
    engine::Image* cover = imageSaveMapCover.Get();
    if (!cover) return;
    const SpritePtr& shown = cover->GetSprite();
    if (!shown || shown->name.find(THEME_COVER_MARK) != std::string::npos) {
        // The theme's default cover, at the size the cover has now.
        SpritePtr themeCover;
        if (topicIndex >= 0 && static_cast<size_t>(topicIndex) < spriteTheme.size())
            themeCover = spriteTheme[static_cast<size_t>(topicIndex)];
        if (!themeCover)
            themeCover = GetPhoneSprite("theme_cover_" + std::to_string(topicIndex + 1));
        cover->SetSprite(std::move(themeCover));
        return;
    }
    // A picture the player picked: at its own size, centred in the cover frame.
    cover->SetNativeSize();
    engine::RectTransform* coverRect = cover->GetGameObject()->GetRectTransform();
    if (engine::RectTransform* content = contentSaveMapCover.Get()) {
        content->SetSizeDelta(coverRect->GetSizeDelta());
        content->SetAnchoredPosition({0.0f, 0.0f});
    }
}

void UIPageEditorPhone::HideSaveMap() {
    if (gameObjectSaveMap) gameObjectSaveMap->SetActive(false);
    UIPageUGCInGame::SetIsPublishPlaySuccess(false);
}

// ---- checks before a save ----

namespace {

// The level's name as typed is empty once trimmed: the dialog asks for one.
bool IsNameMissing(const engine::InputField* textMapName) {
    const std::string name = textMapName ? textMapName->GetText() : std::string();
    if (!TrimName(name).empty()) return false;
    ShowMessage(GameString::GetString(TEXT_NO_NAME));
    return true;
}

// The name, trimmed, holds a word of the sensitive-word filter: the dialog asks for another.
bool IsNameRefused(const engine::InputField* textMapName) {
    const std::string name = textMapName ? textMapName->GetText() : std::string();
    if (!BadWords::IsContainBadWords(TrimName(name))) return false;
    ShowMessage(NAME_REFUSED);
    return true;
}

}  // namespace

void UIPageEditorPhone::OnClickSaveMap() {
    if (IsNameMissing(textMapName.Get())) return;
    if (!ActorManager::GetInstance()->GetRightestActor()) {
        ShowMessage(GameUtils::IsForeignVersion() ? NO_ITEM_FOREIGN : NO_ITEM_CHINESE);
        return;
    }
    if (IsNameRefused(textMapName.Get())) return;
    SaveMap(false);
}

void UIPageEditorPhone::OnClickPublishMap() {
    if (IsNameMissing(textMapName.Get()) || IsNameRefused(textMapName.Get())) return;
    if (UIPageUGCInGame::GetIsPublishPlaySuccess()) {
        SaveMap(true);
        UIPageUGCInGame::SetIsPublishPlaySuccess(false);
        return;
    }
    // Only a level played through to its exit is published: Sure starts that test play.
    ShowMessage(GameString::GetString(TEXT_PUBLISH_PLAY_QUESTION), false);
}

// ---- the record and its cache ----

MapData UIPageEditorPhone::BuildSaveMapData() const {
    MapData record;
    record.mapID = 0;  // an editor level is a community level
    record.memoryCount = GetMemoryCount();
    record.topic = topicIndex;
    const UIPageEditor* model = GetSceneModel();
    record.spriteDatas = model ? model->GetAllSpriteDatas() : std::vector<SpriteData>{};
    std::vector<int32_t>& xs = record.memoryGridPositionsX.emplace();
    std::vector<int32_t>& ys = record.memoryGridPositionsY.emplace();
    for (const engine::Ref<Actor>& entry :
         ActorManager::GetInstance()->GetAbilityActors(AbilityType::MEMORYPOINT)) {
        if (!ActorManager::IsLive(entry)) continue;
        const engine::Vector3 cell = MathUtil::GetGirdByImage(entry->GetImage());
        xs.push_back(engine::Mathf::TruncToInt(cell.x));
        ys.push_back(engine::Mathf::TruncToInt(cell.y));
    }
    return record;
}

void UIPageEditorPhone::SaveMap(bool isPublish) {
    MapData record = BuildSaveMapData();
    // Only a level the game can read back and play is kept: anything else would stay in the
    // cache, and go up after the next login, as a level nobody can open. The writer refuses
    // what its readers refuse; the download reader also refuses a level with nothing in it.
    std::string reason;
    std::optional<std::string> text = CommunityMapJson::Write(record, &reason);
    if (text && !CommunityMapJson::ReadDownload(*text, &reason)) text.reset();
    if (!text) {
        engine::Log::Warning("editor save: the level is not kept: " + reason);
        ShowMessage(GameString::GetString(TEXT_SAVE_FAILED) + "\n" + reason);
        return;
    }
    isSaveMapPublish = isPublish;
    StartRoutine(CutTextureAndUpload(std::move(record), std::move(*text)));
}

bool UIPageEditorPhone::CacheSaveMap(const std::string& recordText, const std::string& cover) {
    const std::string earlierData = GameData::cacheMapData;
    const std::string earlierCover = GameData::cacheMapCoverBase64;
    GameData::cacheMapData = recordText;
    GameData::cacheMapCoverBase64 = cover;
    if (GameData::Save()) return true;
    // The earlier cache stays, on the device as in memory, and the player can try again.
    GameData::cacheMapData = earlierData;
    GameData::cacheMapCoverBase64 = earlierCover;
    GameData::SaveLocalData();
    engine::Log::Warning("editor save: the level could not be written to the device");
    ShowMessage(GameString::GetString(TEXT_SAVE_FAILED));
    return false;
}

}  // namespace twofold
