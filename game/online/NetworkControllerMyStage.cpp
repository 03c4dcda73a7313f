// The editor's save road on the server: the level data and cover uploads, the creation of a new
// level or the save over an own one, the server time and the publish; the retry prompts of
// each step; and the backup level, an upload cut short that goes up again after a login.
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "engine/routines/Routine.h"
#include "engine/ui/Text.h"
#include "game/content/EditorSaveEvents.h"
#include "game/content/EventHub.h"
#include "game/content/GameData.h"
#include "game/content/GameSetting.h"
#include "game/content/GameString.h"
#include "game/core/GameUtils.h"
#include "game/flow/CommonLoading.h"
#include "game/flow/SceneHelper.h"
#include "game/level_ui/UIPageScene.h"
#include "game/online/GAHelper.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_CommonShop.h"
#include "game/online/Request_MyStage.h"
#include "game/online/ServerErrorCode.h"
#include "game/ui/ChooseTips.h"
#include "game/ui/UIRoot.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

// Both uploads, the level data and the cover, answer with this same shape, so their two success
// handlers share the table.
constexpr ReplyKey URL_REPLY[] = {R::Required("url", K::Text, C::Address)};
// Shared by the creation and the save: each answers with the id of the level it wrote.
constexpr ReplyKey SID_REPLY[] = {R::Required("sid", K::Integer)};
constexpr ReplyKey TIME_REPLY[] = {R::Required("time", K::Text, C::Name)};

// Lines of the language files: the level is published; the note of a level saved without one.
constexpr int TEXT_PUBLISHED = 224;
constexpr int TEXT_EMPTY_NOTE = 253;

// The tag of every request of the backup chain.
constexpr const char* BACKUP_TAG = "-1";

// Both texts are built before the choice is made, so an argument put together with a level name or
// a server reply costs its concatenation in either edition.
std::string Pick(const std::string& foreign, const std::string& domestic) {
    return GameUtils::IsForeignVersion() ? foreign : domestic;
}

// The backup level's name, and its note at the first and at a renewed creation.
std::string BackupName() {
    return Pick("Backup map in case of unexpected exit", "意外退出备份关卡");
}
// The flag changes the domestic text only; the foreign one reads the same at the first creation
// and at a renewed one.
std::string BackupNote(bool isRenewed) {
    return Pick("This level is an unsaved level that failed to upload",
                isRenewed ? "此关卡为上传失败未保存关卡" : "此关卡为上传失败时意外退出未保存关卡");
}

// Null when there is no UI root, so callers check the result. It is looked up anew at each use
// instead of being kept, since the page does not outlive its scene.
UIPageScene* LevelPage() {
    UIRoot* root = UIRoot::GetInstance();
    return root ? root->GetPage<UIPageScene>() : nullptr;
}

CommonLoading* LevelPanel() {
    UIPageScene* page = LevelPage();
    return page ? page->commonLoading.Get() : nullptr;
}

// A failure payload as the prompt ends with it: a text as it stands, an object as JSON.
std::string PlainText(const engine::Json& payload) {
    // Taken out as a string because dump() would put quotes and escapes around it. A null payload
    // gives an empty text, so the question it is appended to simply ends there.
    if (payload.is_string()) return payload.get<std::string>();
    if (payload.is_null()) return std::string();
    return payload.dump();
}

// A failed step of the editor's road: the level page's UpLoadMap panel fails and hides, and
// the OK/Cancel prompt asks; OK shows the panel again with `continueText` and sends again.
// Nothing without the game scene's level page.
void AskAgain(const std::string& failText, const std::string& question,
              const std::string& continueText, std::function<void()> resend) {
    UIPageScene* page = LevelPage();
    if (!page) return;
    if (CommonLoading* panel = page->commonLoading.Get())
        panel->LoadingFail(CommonLoadType::UpLoadMap, failText, false, true);
    // A missing loading panel does not stop the prompt, but a missing prompt ends here: the panel
    // shows the failure and `resend` is never called.
    ChooseTips* tips = page->chooseTips.Get();
    if (!tips) return;
    // The question may end with the server's own words: shown as they stand.
    if (tips->textTips) tips->textTips->SetRichText(false);
    // The callback runs when the player answers, perhaps long after this call returned. It
    // therefore owns its text and `resend`, and looks the page up again instead of holding the
    // pointers found above.
    tips->ShowChooseTip(question, true, [continueText, resend = std::move(resend)] {
        UIPageScene* scene = LevelPage();
        if (CommonLoading* panel = scene ? scene->commonLoading.Get() : nullptr)
            panel->ContinueLoading(CommonLoadType::UpLoadMap, continueText);
        // The box is hidden before the resend, so that a prompt raised out of the resend would not
        // be closed by this line.
        if (ChooseTips* box = scene ? scene->chooseTips.Get() : nullptr) box->HideChooseTip();
        if (resend) resend();
    });
}

}  // namespace

// ---- operations ----

void NetworkController::Common_UploadTxt(const std::string& text, std::function<void()> callBack,
                                         bool isCacheUpLoad) {
    // Two roads share this request. The player's own upload keeps its text and callback for the
    // retry prompt; the backup upload keeps only its text and is marked with BACKUP_TAG, which
    // comes back as `other` in the reply handlers and picks the road there.
    Request_Common_UploadText request;
    request.body.txt_str = text;
    if (isCacheUpLoad) {
        // Sent from outside the chain (after a login): a new chain, its pauses start over.
        if (!isBackupResending) ++backupChain;
        // Counted after the chain number is settled and before the send, so that a failure finds
        // this try already included when it works out its pause.
        CountBackupTry();
        curUploadCacheTxt = text;
    } else {
        curUploadTxt = text;
        // Copied, not moved: the same callback still goes into Send below, and a retry from the
        // prompt needs it again.
        curUploadTxtCallBack = callBack;
    }
    Send(request, ModuleType_Common, isCacheUpLoad ? BACKUP_TAG : "", std::move(callBack), false);
}

void NetworkController::Common_UploadImg(std::shared_ptr<engine::Texture> texture2D,
                                         std::function<void()> callBack, bool isCacheUpload) {
    // Works like the text upload: the texture is kept in the slot of its road and encoded afresh
    // on each try. No new chain starts here, because a backup cover goes out only as the step
    // after the backup data or as its own retry.
    Request_Common_UploadImg request;
    // Must come before the branches below, which move the texture into a member and leave
    // `texture2D` empty.
    request.body.base64_str = UIUtils::TextureToBase64(texture2D.get());
    if (isCacheUpload) {
        CountBackupTry();
        curUpLoadCacheImg = std::move(texture2D);
    } else {
        curUpLoadImg = std::move(texture2D);
        curUploadImgCallBack = callBack;
    }
    Send(request, ModuleType_Common, isCacheUpload ? BACKUP_TAG : "", std::move(callBack), false);
}

void NetworkController::MyStage_Create(const std::string& name, const std::string& note,
                                       const std::string& cover, const std::string& data,
                                       bool isCacheStage) {
    // A backup creation leaves the mystageCreate fields alone, so it cannot overwrite a creation
    // of the player's that still waits for its answer. Its own retry rebuilds the texts and takes
    // the two cached addresses instead.
    if (isCacheStage) {
        CountBackupTry();
    } else {
        mystageCreateName = name;
        mystageCreateNote = note;
        mystageCreateCover = cover;
        mystageCreateData = data;
    }
    Request_MyStage_Create request;
    request.body.name = name;
    request.body.cover = cover;
    request.body.note = note;
    request.body.data = data;
    Send(request, ModuleType_MyStage, isCacheStage ? BACKUP_TAG : "", nullptr, true);
}

void NetworkController::MyStage_Save(int32_t sid, const std::string& name, const std::string& note,
                                     const std::string& cover, const std::string& data) {
    // All arguments are kept for the retry prompt. On a retry they are these very members passed
    // by reference, so the assignments then copy each value onto itself and change nothing.
    mystageSaveSid = sid;
    mystageSaveName = name;
    mystageSaveNote = note;
    mystageSaveCover = cover;
    mystageSaveData = data;
    Request_MyStage_Save request;
    request.body.sid = sid;
    request.body.name = name;
    request.body.note = note.empty() ? GameString::GetString(TEXT_EMPTY_NOTE) : note;
    request.body.cover = cover;
    request.body.data = data;
    Send(request, ModuleType_MyStage, "", nullptr, false);
}

void NetworkController::MyStage_Publish(int32_t sid, int32_t time_cost) {
    // Kept until the publish succeeds: the retry sends both values again, and the prompt names the
    // level by this id.
    publishSID = sid;
    publishTimeCost = time_cost;
    Request_MyStage_Publish request;
    request.body.sid = sid;
    request.body.time_cost = time_cost;
    Send(request, ModuleType_MyStage, "", nullptr, false);
}

void NetworkController::Common_TimeNow(std::function<void()> CallBack,
                                       std::function<void(const std::string&)> onFailed) {
    // There is one slot for the failure handler, set before the send. A second call made before
    // the first is answered replaces the first one's handler, also when the new one is null.
    timeNowFailed = std::move(onFailed);
    Request_Common_TimeNow request;
    Send(request, ModuleType_Common, "", std::move(CallBack), false);
}

// ---- the backup chain's pacing ----

void NetworkController::CountBackupTry() {
    // The count belongs to one step, not to the whole chain. The data upload failing twice and
    // then going through counts 1, 2, 3; the cover upload that follows is sent from a reply,
    // outside a resend, and starts at 1 again.
    backupStepTries = isBackupResending ? backupStepTries + 1 : 1;
}

void NetworkController::RetryBackupStep(const std::string& step, std::function<void()> send) {
    // Giving up clears nothing: GameData's cached map and cover are wiped only once the backup
    // creation succeeds.
    if (backupStepTries >= BACKUP_MAX_TRIES) {
        engine::Log::Warning("backup level: " + step + " failed " +
                             std::to_string(backupStepTries) +
                             " times; the level stays cached until the next login");
        return;
    }
    // The pause doubles with each failed try: after try 1 the factor is 1 << 0 = 1, after try 2 it
    // is 2, after try 3 it is 4. The shift needs a count of at least 1, which holds because every
    // backup send goes through CountBackupTry first.
    const double delay = BACKUP_FIRST_DELAY * static_cast<double>(1 << (backupStepTries - 1));
    // The chain number is passed by value as it stands now. If this wait belongs to chain 3 and a
    // fresh backup upload raises backupChain to 4, the routine wakes, sees the difference and
    // sends nothing.
    StartRoutine(ResendBackupStep(backupChain, delay, std::move(send)));
}

// The parameters are taken by value because the routine outlives its caller: a reference to `send`
// would dangle after the wait.
engine::Routine NetworkController::ResendBackupStep(int chain, double delay,
                                                    std::function<void()> send) {
    engine::detail::WaitAwaiter wait = engine::RealSeconds(delay);
    co_await wait;
    // A login meanwhile started the chain over.
    if (chain != backupChain) co_return;
    // Raised just around the call. The send functions read it while they run, to count a further
    // try and to stay in the same chain. There must be no co_await between the two assignments, or
    // an unrelated send could be taken for a retry.
    isBackupResending = true;
    send();
    isBackupResending = false;
}

// ---- replies ----

void NetworkController::Common_UploadTxt_Success(const engine::Json& payload,
                                                 const std::string& other) {
    if (!R::Accept("common_uploadTxt", payload, URL_REPLY)) {
        // A reply that breaks its table is treated as a failed step: DropReply is given the
        // failure path to run, with no server text to show. `other` is captured by copy so that a
        // backup reply still ends in the backup retry.
        DropReply([this, other] { Common_UploadTxt_Fail("", other); });
        return;
    }
    const std::string url = R::Text(payload, "url");
    // The backup chain runs from reply to reply: data upload, cover upload, creation. The address
    // is kept because the creation, two steps on, needs it together with the cover's.
    if (other == BACKUP_TAG) {
        engine::Log::Info("缓存地图信息已上传,开始上传缓存封面");
        cacheTxtURL = url;
        Common_UploadImg(UIUtils::Base64ToTexture(GameData::cacheMapCoverBase64), nullptr, true);
        return;
    }
    if (!UIRoot::GetInstance()) return;
    // Cleared before the event goes out: a listener that starts another upload fills these fields
    // anew, and clearing them afterwards would lose its retry data. Without a UI root they stay as
    // they are and no event is raised.
    curUploadTxt.clear();
    curUploadTxtCallBack = nullptr;
    EventHub::Raise(SaveMapDataUploaded{url});
}

void NetworkController::Common_UploadTxt_Fail(const std::string& reply, const std::string& other) {
    engine::Log::Info("上传地图失败" + MaskForLog(reply, "common_uploadTxt"));
    if (other == BACKUP_TAG) {
        // Backup failures never prompt the player; they are retried after a pause. The lambda
        // reads curUploadCacheTxt when the pause is over, not now.
        RetryBackupStep("the data upload",
                        [this] { Common_UploadTxt(curUploadCacheTxt, nullptr, true); });
        return;
    }
    AskAgain(Pick("Failed to save map", "保存地图失败"),
             Pick("Failed to save map to server, do you want to try again?",
                  "保存地图至服务器失败,是否重试?") +
                 reply,
             Pick("Retry map upload", "重试地图上传中..."),
             [this] { Common_UploadTxt(curUploadTxt, curUploadTxtCallBack, false); });
}

void NetworkController::Common_UploadImg_Success(const engine::Json& payload,
                                                 const std::string& other) {
    if (!R::Accept("common_uploadImg", payload, URL_REPLY)) {
        DropReply([this, other] { Common_UploadImg_Fail("", other); });
        return;
    }
    const std::string url = R::Text(payload, "url");
    if (other == BACKUP_TAG) {
        cacheImgURL = url;
        // Both addresses are known by now, so the level can be created. The order matters, as all
        // four are plain strings: the cover's address comes first, then the data's.
        MyStage_Create(BackupName(), BackupNote(false), cacheImgURL, cacheTxtURL, true);
        return;
    }
    if (!UIRoot::GetInstance()) return;
    curUpLoadImg.reset();
    curUploadImgCallBack = nullptr;
    EventHub::Raise(SaveMapCoverUploaded{url});
}

void NetworkController::Common_UploadImg_Fail(const std::string& reply, const std::string& other) {
    engine::Log::Info("上传图片失败" + MaskForLog(reply, "common_uploadImg"));
    if (other == BACKUP_TAG) {
        RetryBackupStep("the cover upload",
                        [this] { Common_UploadImg(curUpLoadCacheImg, nullptr, true); });
        return;
    }
    AskAgain(Pick("Failed to save picture to server", "保存图片到服务器失败") + reply,
             Pick("Failed to save the picture to the server, do you want to try again?",
                  "保存图片到服务器失败,是否重试?") +
                 reply,
             Pick("Retry uploading image ...", "重试上传图片中..."), [this] {
                 // The picture is read at the moment of the answer. An upload that succeeded in
                 // the meantime has reset it, and then there is nothing left to send.
                 if (curUpLoadImg) Common_UploadImg(curUpLoadImg, curUploadImgCallBack, false);
             });
}

void NetworkController::MyStage_Create_Success(const engine::Json& payload,
                                               const std::string& other) {
    // The last step of the backup chain. The new level's id is not used, so the reply is not
    // checked against its table. The cached map goes only here, so a chain broken off at an
    // earlier step can start again from the same data.
    if (other == BACKUP_TAG) {
        cacheImgURL.clear();
        cacheTxtURL.clear();
        engine::Log::Info("删除地图缓存");
        GameData::cacheMapData.clear();
        GameData::cacheMapCoverBase64.clear();
        GameData::Save();
        return;
    }
    if (!R::Accept("mystage_create", payload, SID_REPLY)) {
        DropReply([this, other] { MyStage_Create_Fail(other); });
        return;
    }
    // An empty name also marks that no creation is waiting: the retry in MyStage_Create_Fail
    // checks it before sending.
    mystageCreateName.clear();
    mystageCreateNote.clear();
    mystageCreateCover.clear();
    mystageCreateData.clear();
    const int32_t sid = R::Int(payload, "sid");
    engine::Log::Info("上传地图成功,发布关卡id: " + std::to_string(sid));
    // The flag tells listeners a newly created level (true) from a save over an existing one
    // (false, in MyStage_Save_Success).
    if (UIRoot::GetInstance()) EventHub::Raise(SaveMapUploaded{sid, true});
}

void NetworkController::MyStage_Create_Fail(const std::string& other) {
    if (other == BACKUP_TAG) {
        // Only the creation is repeated: the addresses from the two finished uploads are still
        // held, so neither the data nor the cover goes up again.
        RetryBackupStep("the creation", [this] {
            MyStage_Create(BackupName(), BackupNote(true), cacheImgURL, cacheTxtURL, true);
        });
        return;
    }
    const std::string name = mystageCreateName;
    AskAgain(Pick("Map creation failed: " + name, "请求地图创建失败: " + name),
             Pick("map: " + name + "Creation failed, do you want to re-request?",
                  name + ":请求地图创建失败,是否重新请求?"),
             Pick("map: " + name + "request...", name + ":重新请求地图新建..."), [this] {
                 // The fields are read when the player answers, while the prompt's texts use the
                 // name copied at the failure. If a creation has succeeded since, the name is
                 // empty and the resend is skipped.
                 if (mystageCreateName.empty()) return;
                 MyStage_Create(mystageCreateName, mystageCreateNote, mystageCreateCover,
                                mystageCreateData, false);
             });
}

void NetworkController::MyStage_Save_Success(const engine::Json& payload) {
    if (!R::Accept("mystage_save", payload, SID_REPLY)) {
        DropReply([this] { MyStage_Save_Fail(); });
        return;
    }
    // The kept copy is dropped only after the reply has passed its check; on the failure path
    // above it must still be whole for the retry. The id raised below comes from the reply, not
    // from this field.
    mystageSaveSid = 0;
    mystageSaveName.clear();
    mystageSaveNote.clear();
    mystageSaveCover.clear();
    mystageSaveData.clear();
    const int32_t sid = R::Int(payload, "sid");
    engine::Log::Info("上传地图成功,发布关卡id: " + std::to_string(sid));
    if (UIRoot::GetInstance()) EventHub::Raise(SaveMapUploaded{sid, false});
}

// Takes no tag, unlike the creation's failure: the backup chain creates its level and never saves
// over one, so this failure always leads to the prompt.
void NetworkController::MyStage_Save_Fail() {
    engine::Log::Info("MyStage_Save_Fail");
    const std::string name = mystageSaveName;
    AskAgain(Pick("Request failed, please try again", "请求覆盖地图失败"),
             Pick(name + ":Request failed, do you want to re-request?",
                  name + ":请求覆盖地图失败,是重新请求?"),
             Pick(name + "Saving…", name + ":重新请求地图覆盖..."), [this] {
                 if (mystageSaveName.empty()) return;
                 MyStage_Save(mystageSaveSid, mystageSaveName, mystageSaveNote, mystageSaveCover,
                              mystageSaveData);
             });
}

// The payload is ignored, which lets MyStage_Publish_Fail call this with an error payload as well.
void NetworkController::MyStage_Publish_Success(const engine::Json&) {
    engine::Log::Info("MyStage_Publish_Success");
    publishSID = 0;
    publishTimeCost = 0;
    // The panel belongs to the level page, so it is finished before the start scene is loaded. The
    // event and the two editor flags also come first, so that the load begins with the editor
    // already switched off.
    if (CommonLoading* panel = LevelPanel())
        panel->FinishAllTask(CommonLoadType::UpLoadMap, GameString::GetString(TEXT_PUBLISHED),
                             false);
    EventHub::Raise(MapPublished{});
    GameSetting::IS_OPEN_EDITOR = false;
    GameSetting::IS_USE_FOR_PHONE_EDITOR = false;
    SceneHelper::LoadScene(SceneHelper::SCENE_START);
    GAHelper::SendEvent("Uploadmap");
}

void NetworkController::MyStage_Publish_Fail(const engine::Json& payload) {
    engine::Log::Info(" MyStage_Publish_Fail : " + PayloadText(payload, "mystage_publish"));
    // Error 620 is taken as a finished publish: the player gets the same ending as after a success
    // and no retry prompt.
    if (ServerErrorCode::Matches(payload, "mystage_publish", 620)) {
        MyStage_Publish_Success(payload);
        return;
    }
    ShowPublishRetry(PlainText(payload));
}

// With publishSID 42 the foreign panel text starts with "42Failed to publish the level". The texts
// hold the id as of now, while the resend reads publishSID and publishTimeCost when the player
// answers; a failure leaves both in place.
void NetworkController::ShowPublishRetry(const std::string& failure) {
    const std::string sid = std::to_string(publishSID);
    AskAgain(Pick(sid + "Failed to publish the level", sid + "发布失败"),
             Pick("map:" + sid + "Failed to publish the level,do you want to try again?",
                  "关卡" + sid + "发布失败,是否尝试重新发布?") +
                 failure,
             Pick(sid + "Republishing…", sid + "重新发布中..."),
             [this] { MyStage_Publish(publishSID, publishTimeCost); });
}

void NetworkController::Common_TimeNow_Success(const engine::Json& payload) {
    if (!R::Accept("common_timeNow", payload, TIME_REPLY)) {
        // The payload is copied into the callback because it is only a reference here. The
        // rejected reply then serves as the failure text that the handler receives.
        DropReply([this, payload] { Common_TimeNow_Fail(payload); });
        return;
    }
    timeNow = R::Text(payload, "time");
    // The handler is released once the time has arrived, so a later failure cannot call one that
    // belongs to this request.
    timeNowFailed = nullptr;
}

void NetworkController::Common_TimeNow_Fail(const engine::Json& payload) {
    engine::Log::Info("Common_TimeNow_Fail : " + PayloadText(payload, "common_timeNow"));
    // The slot is emptied before the handler runs, so the handler may call Common_TimeNow again
    // and its new handler is not wiped. The explicit null is needed because a moved-from
    // std::function is left in an unspecified state.
    std::function<void(const std::string&)> failed = std::move(timeNowFailed);
    timeNowFailed = nullptr;
    if (failed) failed(PlainText(payload));
}

}  // namespace twofold
