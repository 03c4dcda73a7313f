// Uploading the phone editor's level: the cover taken from the save panel, the device cache,
// then data, cover, creation or save and, for a publish, the server time and the publish, each
// step on the success of the one before, behind the level page's waiting panel.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/device/Device.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Sprite.h"
#include "game/content/GameData.h"
#include "game/content/GameString.h"
#include "game/core/GameUtils.h"
#include "game/editor/UIPageEditorPhone.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/GameController.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// Lines of the language files: the first and the publish step of the waiting panel.
constexpr int TEXT_UPLOADING = 598;
constexpr int TEXT_PUBLISHING = 599;
// The cover frame on the 1920 x 1080 canvas: its centre, and the border left out of a grab.
constexpr float COVER_FRAME_X = -358.0f;
constexpr float COVER_FRAME_Y = -56.0f;
constexpr float COVER_FRAME_BORDER = 2.0f;
constexpr engine::Vector2 COVER_FRAME_SIZE{416.0f, 320.0f};

// Both texts are built before the choice, so neither argument may depend on the version being
// right for it.
std::string Pick(const std::string& foreign, const std::string& domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// Looked up anew at each step, because the callbacks run later, when the scene or its panel may be
// gone. With null, the callers skip the display and carry on with the upload.
CommonLoading* UploadPanel() {
    UIPageScene* scene = GameController::GetUIPageScene();
    return scene ? scene->commonLoading.Get() : nullptr;
}

// The picture a sprite shows: its own rectangle of its texture (an atlas holds many).
std::shared_ptr<engine::Texture> SpritePicture(const engine::Sprite* sprite) {
    // An image without a sprite, or a sprite without a texture, has no picture; the null travels
    // on to the caller.
    if (!sprite || !sprite->texture) return nullptr;
    const engine::Texture& texture = *sprite->texture;
    const int x = static_cast<int>(sprite->rect.x);
    const int y = static_cast<int>(sprite->rect.y);
    const int w = static_cast<int>(sprite->rect.width);
    const int h = static_cast<int>(sprite->rect.height);
    // A sprite that covers its whole texture shares that texture instead of copying it.
    if (x == 0 && y == 0 && w == texture.Width() && h == texture.Height()) return sprite->texture;
    // An empty rectangle cannot be cropped, so the whole texture stands in.
    if (w <= 0 || h <= 0) return sprite->texture;
    return texture.Crop(x, y, w, h);
}

}  // namespace

// Scales the frame from canvas units to whole screen pixels, measured from the screen centre, and
// trims the border on each side. At 1920 x 1080 the scale is 1: the size is 412 x 316, x is 960 -
// 564 = 396 and y is 540 - 214 = 326. At 2400 x 1080 the height still gives a scale of 1, so only
// x changes, to 1200 - 564 = 636.
engine::Rect UIPageEditorPhone::GetCoverGrabRect(int screenWidth, int screenHeight) {
    const float width = static_cast<float>(screenWidth);
    const float height = static_cast<float>(screenHeight);
    const float widthRatio = width / 1920.0f;
    const float heightRatio = height / 1080.0f;
    // The canvas matches the screen's height on screens wider than 16:9, its width otherwise.
    const float r = widthRatio / heightRatio > 1.0f ? heightRatio : widthRatio;
    const engine::Vector2 frame = COVER_FRAME_SIZE;
    // The casts drop the fraction: at 1280 x 720 the scale is 2/3, and 274.67 x 210.67 becomes 274
    // x 210.
    const int w = static_cast<int>(r * (frame.x - 2.0f * COVER_FRAME_BORDER));
    const int h = static_cast<int>(r * (frame.y - 2.0f * COVER_FRAME_BORDER));
    const int x =
        static_cast<int>(width * 0.5f + r * (COVER_FRAME_X - frame.x * 0.5f + COVER_FRAME_BORDER));
    const int y =
        static_cast<int>(height * 0.5f + r * (COVER_FRAME_Y - frame.y * 0.5f + COVER_FRAME_BORDER));
    return {static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
            static_cast<float>(h)};
}

// Gives the cover as a texture, or null when there is no cover image or no picture in it. It may
// read the screen, so both coroutines call it only after the end of the frame, while the save
// panel is still showing.
std::shared_ptr<engine::Texture> UIPageEditorPhone::TakeCover() {
    engine::Image* cover = imageSaveMapCover.Get();
    if (!cover) return nullptr;
    const engine::Vector2 size = cover->GetGameObject()->GetRectTransform()->GetSizeDelta();
    // Both axes must fit. A cover that is too large on one axis only is grabbed from the screen as
    // well.
    if (size.x <= saveMapCoverMinSize.x && size.y <= saveMapCoverMinSize.y)
        return SpritePicture(cover->GetSprite().get());
    // Larger than the frame: what the frame shows of it.
    const engine::Device& device = engine::Engine::Current().GetDevice();
    std::shared_ptr<engine::Texture> picture = engine::Renderer::Current().ReadPixels(
        GetCoverGrabRect(device.ScreenWidth(), device.ScreenHeight()));
    // If the screen cannot be read, the sprite's own picture is used, without the frame's crop.
    if (!picture) return SpritePicture(cover->GetSprite().get());
    cover->SetSprite(UIUtils::TextureToSprite(picture));
    return picture;
}

// The record and its text are taken by value because the coroutine goes on using them after the
// wait, when a caller's objects may no longer exist.
engine::Routine UIPageEditorPhone::CutTextureAndUpload(MapData record, std::string recordText) {
    engine::GameObject* panel = gameObjectSaveMap.Get();
    engine::GameObject* coverButton = panel ? panel->FindChild("ButtonSaveUploadImage") : nullptr;
    // Hidden before the wait, so that the button is not drawn into the frame that TakeCover may
    // read.
    if (coverButton) coverButton->SetActive(false);
    engine::detail::WaitAwaiter endOfFrame = engine::EndOfFrame();
    co_await endOfFrame;

    const std::shared_ptr<engine::Texture> cover = TakeCover();
    // The device copy comes before any request. If it fails, nothing is sent, the save panel stays
    // open with its button back, and the state of the previous upload is untouched.
    if (!CacheSaveMap(recordText, UIUtils::TextureToBase64(cover.get()))) {
        if (coverButton) coverButton->SetActive(true);
        co_return;
    }
    // The upload state starts afresh only for a level that is kept.
    saveMapData = std::move(record);
    // Empty addresses mark uploads that have not delivered yet; OnSaveMapUploadCoverSuccess relies
    // on this to tell a missing data upload from a finished one.
    saveMapCoverUrl.clear();
    saveMapDataUrl.clear();

    // The tasks are data, cover, and creation or save, with the publish as a fourth. The count
    // sets the slider's share: the first task creeps to 0.7 / 4 = 0.175 with a publish and to
    // about 0.233 without.
    if (CommonLoading* loading = UploadPanel())
        loading->Show(CommonLoadType::UpLoadMap, isSaveMapPublish ? 4 : 3,
                      GameString::GetString(TEXT_UPLOADING), 1.0f);
    // The cover request starts inside the data upload's success callback, which holds the texture
    // alive until then.
    NetworkController::GetInstance()->Common_UploadTxt(
        recordText,
        [cover] {
            if (CommonLoading* loading = UploadPanel())
                loading->SetNextTask(CommonLoadType::UpLoadMap,
                                     Pick("Saving...", "地图信息已保存,封面保存中..."));
            // This callback only logs. The chain goes on in OnSaveMapUploadCoverSuccess, which
            // receives the cover's address.
            NetworkController::GetInstance()->Common_UploadImg(
                cover, [] { engine::Log::Info("editor save: the cover is uploaded"); }, false);
        },
        false);
    // Made active again for the next time the save panel opens; the panel itself is hidden right
    // after.
    if (coverButton) coverButton->SetActive(true);
    HideSaveMap();
}

// Writes the cover that an upload would take to a PNG in the data folder, without caching or
// sending anything. Like the real path, it can replace the sprite shown in the panel.
engine::Routine UIPageEditorPhone::CutTextureAndUpload_ForTest() {
    engine::detail::WaitAwaiter endOfFrame = engine::EndOfFrame();
    co_await endOfFrame;
    const std::shared_ptr<engine::Texture> cover = TakeCover();
    const auto png = cover ? cover->EncodePng() : std::nullopt;
    // No cover or a failed encoding leaves the file on disk as it was.
    if (!png) co_return;
    // Binary mode keeps the PNG bytes exact on platforms that translate line ends in text mode. An
    // existing file is overwritten.
    std::ofstream file(engine::Engine::Current().DataFolder() / "mapCover.png", std::ios::binary);
    file.write(reinterpret_cast<const char*>(png->data()),
               static_cast<std::streamsize>(png->size()));
}

// Has to run before OnSaveMapUploadCoverSuccess, which sends this address along with the cover's.
void UIPageEditorPhone::OnSaveMapUploadDataSuccess(const std::string& url) {
    saveMapDataUrl = url;
}

void UIPageEditorPhone::OnSaveMapUploadCoverSuccess(const std::string& url) {
    saveMapCoverUrl = url;
    CommonLoading* loading = UploadPanel();
    // A level cannot be stored without its data, so the chain ends here, with the message and a
    // close button left on the panel.
    if (saveMapDataUrl.empty()) {
        if (loading)
            loading->LoadingFail(CommonLoadType::UpLoadMap,
                                 Pick("Fail code:234234", "封面已上传,地图数据为空,无法上传关卡"),
                                 true, false);
        return;
    }
    // Name and note are read now, not when the upload began; a missing field counts as empty text.
    const std::string name = textMapName ? textMapName->GetText() : std::string();
    const std::string note = textMapNote ? textMapNote->GetText() : std::string();
    NetworkController* client = NetworkController::GetInstance();
    // An id of 0 or less means the level is not tied to a stored one, so a new one is created. A
    // positive id names the level to overwrite.
    if (saveMapSidFromReadMap <= 0) {
        if (loading)
            loading->SetNextTask(CommonLoadType::UpLoadMap,
                                 Pick("Saving...", "地图:" + name + " 新建保存..."));
        client->MyStage_Create(name, note, saveMapCoverUrl, saveMapDataUrl, false);
    } else {
        if (loading)
            loading->SetNextTask(CommonLoadType::UpLoadMap,
                                 Pick("Saving...", "地图:" + name + " 覆盖保存..."));
        client->MyStage_Save(saveMapSidFromReadMap, name, note, saveMapCoverUrl, saveMapDataUrl);
    }
}

void UIPageEditorPhone::OnSaveMapUpload(int32_t sid, bool isNewMap) {
    // Every later save of this visit overwrites the level.
    saveMapSid = sid;
    // This id is what OnSaveMapUploadCoverSuccess tests: after a creation that returned 57, the
    // next upload calls MyStage_Save with 57 instead of creating a second level.
    saveMapSidFromReadMap = sid;
    NetworkController* client = NetworkController::GetInstance();
    if (isSaveMapPublish) {
        // Playing time in whole milliseconds: 12.5 s gives 12500, and no scene gives 0. It is
        // measured when the time request is answered, not when it is sent.
        const auto timeCost = [] {
            UIPageScene* scene = GameController::GetUIPageScene();
            return static_cast<int32_t>((scene ? scene->GetPlayingTime() : 0.0f) * 1000.0f);
        };
        // The reply may arrive after the page is gone, so the callbacks hold a reference that they
        // test instead of a bare this.
        engine::Ref<UIPageEditorPhone> self(this);
        client->Common_TimeNow(
            [self, timeCost] {
                UIPageEditorPhone* page = self.Get();
                const int32_t cost = timeCost();
                if (page) page->saveMapTimeCost = cost;
                if (CommonLoading* loading = UploadPanel())
                    loading->SetNextTask(CommonLoadType::UpLoadMap,
                                         GameString::GetString(TEXT_PUBLISHING));
                NetworkController::GetInstance()->MyStage_Publish(page ? page->saveMapSid : 0,
                                                                  cost);
            },
            // Without the server's time the publish fails with its prompt, which publishes
            // again on OK.
            [self, timeCost](const std::string& failure) {
                UIPageEditorPhone* page = self.Get();
                if (!page) return;
                page->saveMapTimeCost = timeCost();
                NetworkController* network = NetworkController::GetInstance();
                // The retry prompt is passed only the failure text, so the level id and the time
                // have to be stored in the controller before it opens.
                network->publishSID = page->saveMapSid;
                network->publishTimeCost = page->saveMapTimeCost;
                network->ShowPublishRetry(failure);
            });
    } else if (CommonLoading* loading = UploadPanel()) {
        // Without a publish this is the last step, so the panel is finished and hidden.
        loading->FinishAllTask(CommonLoadType::UpLoadMap,
                               isNewMap ? "保存新增地图成功" : "覆盖已保存地图成功", true);
    }
    if (!isSaveMapPublish && isNewMap) GAHelper::SendEvent("Savemap");
    // The level has its id by now, so the device copy is dropped, even when a publish was just
    // requested and is still unanswered. Save comes last so that the emptied fields are what gets
    // stored.
    GameData::cacheMapCoverBase64.clear();
    GameData::cacheMapData.clear();
    GameData::Save();
}

}  // namespace twofold
