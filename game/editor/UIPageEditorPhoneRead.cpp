// The editor's read panel (the player's drafts and published levels, one read back into the
// scene), the draft the community page opens it on, and the save panel's cover picture.
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/content/GameString.h"
#include "game/content/PlatformHelper.h"
#include "game/core/GameUtils.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/online/AndroidHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/RemotePicture.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// The choice follows the game's version, not a language setting, and these texts bypass the
// GameString table.
std::string Localised(const char* foreign, const char* domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

CommonLoading* Panel() {
    return NetworkController::LevelPagePanel();
}

// A tab button's image and its child text take `alpha`.
void SetTabAlpha(const UIPageEditorPhone& page, const char* name, float alpha) {
    // A missing button is skipped quietly, so a renamed tab shows up only as a highlight that no
    // longer changes.
    engine::Button* button = page.GetButton(name);
    if (!button) return;
    engine::GameObject* object = button->GetGameObject();
    UIUtils::SetAlpha(object->GetComponent<engine::Image>(), alpha);
    if (engine::Text* text = object->GetComponentInChildren<engine::Text>(true))
        UIUtils::SetAlpha(text, alpha);
}

// Changes the look of the two tabs only; the list under them is drawn by ShowMyMap, so callers
// have to keep the two in step.
void SelectTab(const UIPageEditorPhone& page, bool isUploaded) {
    SetTabAlpha(page, "ButtonUnupload", isUploaded ? 0.0f : 1.0f);
    SetTabAlpha(page, "ButtonUploaded", isUploaded ? 1.0f : 0.0f);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool isShown) {
    if (object) object->SetActive(isShown);
}

void SetInputText(const engine::Ref<engine::InputField>& field, const std::string& text) {
    if (field) field->SetText(text);
}

}  // namespace

// ---- the read panel ----

void UIPageEditorPhone::ShowReadMap() {
    SetShown(gameObjectReadMap, true);
    // The button from the layout must be the first entry, because ShowMyMap clones all further
    // buttons from the front of this list.
    if (listButtonReadMaps.empty() && buttonReadMap) listButtonReadMaps.emplace_back(buttonReadMap);
    if (CommonLoading* panel = Panel())
        panel->Show(CommonLoadType::MY_STAGE_LIST, 1, GameString::GetString(TEXT_LOADING_MY_LEVELS),
                    1.0f);
    // No callback is passed: OnResponeMyStageList stores the lists and draws the drafts, which is
    // why the draft tab can be marked right away.
    NetworkController::GetInstance()->MyStage_List(nullptr);
    SelectTab(*this, false);
}

void UIPageEditorPhone::HideReadMap() {
    SetShown(gameObjectReadMap, false);
}

void UIPageEditorPhone::OnResponeMyStageList(const std::vector<MapInfo>& mapInfosUploaded,
                                             const std::vector<MapInfo>& mapInfosUnupload) {
    // Both lists are kept, so that later tab clicks can be served without a request. The callback
    // in OnClickReadMapTab reads these copies too.
    mapinfos_uploaded = mapInfosUploaded;
    mapinfos_unupload = mapInfosUnupload;
    ShowMyMap(*mapinfos_unupload, false);
}

void UIPageEditorPhone::OnClickReadMapTab(bool isUploaded) {
    const std::optional<std::vector<MapInfo>>& copy =
        isUploaded ? mapinfos_uploaded : mapinfos_unupload;
    // An unset optional means the list has not been received yet. A received but empty list counts
    // as set and is drawn as an empty page without asking the server again.
    if (copy) {
        ShowMyMap(*copy, isUploaded);
        SelectTab(*this, isUploaded);
        return;
    }
    const CommonLoadType type =
        isUploaded ? CommonLoadType::UPLOADED_IN_SCENE : CommonLoadType::UNUPLOAD_IN_SCENE;
    if (CommonLoading* panel = Panel())
        panel->Show(
            type, 1,
            Localised("Loading...", isUploaded ? "已发布关卡加载中..." : "未发布关卡加载中..."),
            1.0f);
    // The reply may arrive after the page is gone, so the callback holds a Ref and tests it
    // instead of capturing a bare this.
    const engine::Ref<UIPageEditorPhone> self(this);
    NetworkController::GetInstance()->MyStage_List([self, isUploaded, type] {
        if (!self) return;
        // The list is looked up again here because it was unset when the request went out. If it
        // is still unset, the tab changes and the loading panel finishes, but the buttons stay as
        // they were.
        const std::optional<std::vector<MapInfo>>& shown =
            isUploaded ? self->mapinfos_uploaded : self->mapinfos_unupload;
        if (shown) self->ShowMyMap(*shown, isUploaded);
        SelectTab(*self, isUploaded);
        // The type must be the one given to Show above, or another task would be finished and this
        // one left waiting.
        if (CommonLoading* panel = Panel())
            panel->FinishAllTask(type, isUploaded ? "已发布关卡加载成功" : "未发布关卡加载成功",
                                 true);
    });
}

// Draws the levels as a grid of three columns from a pool of buttons. The pool grows to the
// longest list shown so far and is not cut back here; buttons beyond the current list stay hidden.
void UIPageEditorPhone::ShowMyMap(const std::vector<MapInfo>& mapInfos, bool isUploaded) {
    if (listButtonReadMaps.empty() && buttonReadMap) listButtonReadMaps.emplace_back(buttonReadMap);
    // Everything is hidden first, so that a short list drawn after a long one leaves no old
    // entries behind.
    for (const engine::Ref<engine::Button>& button : listButtonReadMaps)
        if (button) button->GetGameObject()->SetActive(false);
    if (rectTransfromReadMapContent) {
        const engine::Vector2 at = rectTransfromReadMapContent->GetAnchoredPosition();
        // A new list starts at its top; only y is reset, x keeps its value.
        rectTransfromReadMapContent->SetAnchoredPosition({at.x, 0.0f});
        // Rounds up to whole rows: 7 levels give (7 + 2) / 3 = 3 rows, 6 give 8 / 3 = 2, and an
        // empty list gives 0, leaving a content height of 10.
        const int rows = (static_cast<int>(mapInfos.size()) + 2) / 3;
        rectTransfromReadMapContent->SetSizeDelta(
            {rectTransfromReadMapContent->GetSizeDelta().x,
             static_cast<float>(rows) * READ_MAP_STEP_Y + 10.0f});
    }
    if (listButtonReadMaps.empty() || !listButtonReadMaps.front()) return;
    engine::GameObject* model = listButtonReadMaps.front()->GetGameObject();
    for (std::size_t i = 0; i < mapInfos.size(); ++i) {
        engine::Button* button = nullptr;
        if (i < listButtonReadMaps.size()) {
            button = listButtonReadMaps[i].Get();
            // A reused button still carries the listener of the level it showed before; without
            // this, one click would open both.
            if (button) button->OnClick().RemoveAllListeners();
        } else {
            button = engine::Instantiate(model, model->GetParent())->GetComponent<engine::Button>();
            // Appended at index i exactly, so button i goes on belonging to level i in later
            // calls.
            listButtonReadMaps.emplace_back(button);
        }
        if (!button) continue;
        engine::GameObject* object = button->GetGameObject();
        const MapInfo& info = mapInfos[i];
        if (engine::GameObject* nameBG = object->FindChild("ImageNameBG")) {
            if (engine::Text* text = nameBG->GetComponentInChildren<engine::Text>(true)) {
                // Names come from the server: drawn as they stand.
                text->SetRichText(false);
                text->SetText(info.name);
            }
        }
        const engine::Ref<UIPageEditorPhone> self(this);
        // The capture copies the MapInfo, although info is a reference, so the click still works
        // after the stored lists have been replaced by a newer reply.
        button->OnClick().AddListener([self, info, isUploaded] {
            if (self) self->OpenReadMap(info, isUploaded);
        });
        // Column is k % 3 and row is k / 3. For k = 4 both are 1, which puts the button one step
        // right of the first and one step down, y falling with each row.
        const int k = static_cast<int>(i);
        object->GetRectTransform()->SetAnchoredPosition(
            {static_cast<float>(k % 3) * READ_MAP_STEP_X + READ_MAP_FIRST_X,
             READ_MAP_FIRST_Y - static_cast<float>(k / 3) * READ_MAP_STEP_Y});
        object->SetActive(true);
        NetworkController::GetInstance()->SetImageFromUrl(object->GetComponent<engine::Image>(),
                                                          info.cover, 0);
    }
}

void UIPageEditorPhone::OpenReadMap(const MapInfo& mapInfo, bool isUploaded) {
    // The editor leaves the inside world before another level is loaded, through the world
    // button's own click handler, so that whatever the click does for the player happens here too.
    if (GameController::IsInside()) OnClick(GetButton("ButtonChangeWorld"));
    if (CommonLoading* panel = Panel())
        panel->Show(CommonLoadType::LoadMap, 1, GameString::GetString(TEXT_LOADING_OWN_LEVEL),
                    1.0f);
    HideReadMap();
    const engine::Ref<UIPageEditorPhone> self(this);
    // The level's name, note and id are the editor's only once its scene is built: after a
    // failed download the next save must not overwrite that level with the old scene.
    NetworkController::GetInstance()->GetMapData(
        mapInfo,
        [self, mapInfo, isUploaded] {
            if (!self || !UIRoot::GetInstance()) return;
            SetInputText(self->textMapName, mapInfo.name);
            SetInputText(self->textMapNote, mapInfo.note);
            // A draft keeps its sid, so the next save goes back to that draft. A published level
            // leaves -1 instead, so the save is not tied to the published entry.
            self->saveMapSidFromReadMap = isUploaded ? -1 : mapInfo.sid;
            // The recorded undo steps belong to the scene that was just replaced and must not be
            // applied to the new one.
            self->ClearUndo();
            if (CommonLoading* panel = Panel())
                panel->FinishAllTask(CommonLoadType::LoadMap, "加载我的地图成功", true);
            self->ResetRandomThingParent();
        },
        0);
}

// Opens a draft directly, without the read panel. As in OpenReadMap, the name, note and sid are
// taken over only in the callback; the sid is kept without a test, because the level is taken to
// be a draft.
void UIPageEditorPhone::ShowUnUpLoadMap(const MapInfo& mapInfo) {
    if (CommonLoading* panel = Panel())
        panel->Show(CommonLoadType::LoadMap, 1, Localised("Loading...", "未发布地图加载中..."),
                    1.0f);
    const engine::Ref<UIPageEditorPhone> self(this);
    NetworkController::GetInstance()->GetMapData(
        mapInfo,
        [self, mapInfo] {
            // The download can outlive the page or the whole UI, so both are checked before any
            // field is touched.
            if (!self || !UIRoot::GetInstance()) return;
            SetInputText(self->textMapName, mapInfo.name);
            SetInputText(self->textMapNote, mapInfo.note);
            self->saveMapSidFromReadMap = mapInfo.sid;
            if (CommonLoading* panel = Panel())
                panel->FinishAllTask(CommonLoadType::LoadMap, "未发布地图加载成功", true);
        },
        0);
}

// ---- the cover picture ----

void UIPageEditorPhone::ShowChoosePicture() {
    // On a phone the album opens through the bridge, and the tag marks the request as one for the
    // map cover; the call returns before a picture is chosen. Elsewhere a picture is read from one
    // fixed path.
    if (PlatformHelper::IsMobile()) {
        if (AndroidHelper* bridge = AndroidHelper::GetInstance())
            bridge->OpenAlbum(AndroidHelper::ALBUM_TAG_MAP_COVER);
        return;
    }
    const engine::Ref<UIPageEditorPhone> self(this);
    StartRoutine(GetTex2DFromUrl_IEnumerator(DESKTOP_COVER_PICTURE_PATH,
                                             [self](std::shared_ptr<engine::Texture> texture) {
                                                 if (self && UIRoot::GetInstance())
                                                     self->OnMapCoverLoaded(std::move(texture));
                                             }));
}

// The callback runs only with a decoded picture; an empty url, an unreadable file or bad image
// data ends the routine without calling it. The parameters are taken by value because a coroutine
// can go on after its caller's arguments are gone.
engine::Routine UIPageEditorPhone::GetTex2DFromUrl_IEnumerator(
    std::string url, std::function<void(std::shared_ptr<engine::Texture>)> callBack) {
    if (url.empty()) co_return;
    // The scheme has to be settled before the test below, which separates files on disk from
    // pictures of the web.
    url = RemotePicture::WithFileScheme(std::move(url));
    if (!RemotePicture::IsFileUrl(url)) {
        // A picture of the web: the bridge's fetch reads it.
        if (AndroidHelper* bridge = AndroidHelper::GetInstance())
            bridge->StartRoutine(bridge->GetTex2DFromUrl(std::move(url), std::move(callBack)));
        co_return;
    }
    std::string error;
    const std::optional<std::vector<uint8_t>> bytes = RemotePicture::ReadFileUrl(url, &error);
    if (!bytes) {
        engine::Log::Warning("GetTex2DFromUrl_IEnumerator: " + error);
        co_return;
    }
    std::shared_ptr<engine::Texture> texture = RemotePicture::Decode(*bytes, &error);
    if (!texture) {
        engine::Log::Info("texture == null ");
        co_return;
    }
    if (callBack) callBack(std::move(texture));
}

// Shows the picture at one unit per pixel and starts the zoom afresh. A null texture changes
// nothing, so the previous cover stays.
void UIPageEditorPhone::OnMapCoverLoaded(std::shared_ptr<engine::Texture> texture) {
    if (!texture) return;
    const engine::Vector2 size{static_cast<float>(texture->Width()),
                               static_cast<float>(texture->Height())};
    if (imageSaveMapCover) {
        imageSaveMapCover->SetSprite(UIUtils::TextureToSprite(texture));
        imageSaveMapCover->SetNativeSize();
        // Set explicitly after SetNativeSize, whose result can depend on the sprite's pixels per
        // unit, while the pinch methods compare this size with the texture's pixel size.
        imageSaveMapCover->GetGameObject()->GetRectTransform()->SetSizeDelta(size);
    }
    if (contentSaveMapCover) {
        contentSaveMapCover->SetSizeDelta(size);
        contentSaveMapCover->SetAnchoredPosition({0.0f, 0.0f});
    }
    // This is the upper limit for On_PinchOutMapCover: the cover can be shrunk and grown back, but
    // not enlarged past its own pixels.
    saveMapCoverOriginSize = size;
    // Moved last, because the size and the sprite above still needed the pointer.
    mapCoverTexture = std::move(texture);
}

void UIPageEditorPhone::On_PinchOutMapCover() {
    if (!imageSaveMapCover) return;
    engine::RectTransform* rect = imageSaveMapCover->GetGameObject()->GetRectTransform();
    const engine::Vector2 size = rect->GetSizeDelta();
    // The height is the divisor of the aspect ratio below, so a flat rect has to be turned away
    // first.
    if (size.y <= 0.0f) return;
    const float aspect = size.x / size.y;
    // The height grows by one step and the width by the step times the aspect, which keeps the
    // proportions: a 400 x 200 cover gains two steps in width for each one in height.
    engine::Vector2 grown{size.x + COVER_PINCH_STEP * aspect, size.y + COVER_PINCH_STEP};
    // If either side would pass the limit, both take the original size, so the last pinch lands on
    // it exactly without distorting the picture.
    if (grown.x > saveMapCoverOriginSize.x || grown.y > saveMapCoverOriginSize.y)
        grown = saveMapCoverOriginSize;
    rect->SetSizeDelta(grown);
    // The content rect follows the image's size, so that the two keep covering the same area.
    if (contentSaveMapCover) contentSaveMapCover->SetSizeDelta(grown);
}

void UIPageEditorPhone::On_PinchInMapCover() {
    if (!imageSaveMapCover) return;
    engine::RectTransform* rect = imageSaveMapCover->GetGameObject()->GetRectTransform();
    const engine::Vector2 size = rect->GetSizeDelta();
    if (size.y <= 0.0f) return;
    const float aspect = size.x / size.y;
    const engine::Vector2 shrunk{size.x - COVER_PINCH_STEP * aspect, size.y - COVER_PINCH_STEP};
    // Unlike growing, a step that would go below the minimum is dropped whole. The minimum need
    // not have the picture's proportions, so clamping to it could distort the cover; the smallest
    // size reached may therefore lie somewhat above the minimum.
    if (shrunk.x < saveMapCoverMinSize.x || shrunk.y < saveMapCoverMinSize.y) return;
    rect->SetSizeDelta(shrunk);
    if (contentSaveMapCover) contentSaveMapCover->SetSizeDelta(shrunk);
}

}  // namespace twofold
