#include "game/online/NetworkController.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "game/core/PersistentInstance.h"

namespace twofold {

engine::Ref<NetworkController> NetworkController::instance;

void NetworkController::OnCreate() {
    BaseBehaviour::OnCreate();
    ClaimPersistentInstance(instance, this);
}

void NetworkController::OnDestroyed() {
    if (instance.Get() != this) return;
    instance = nullptr;
    // Without a client no community level is being played.
    RunMode::isPlayNetworkMap = false;
}

NetworkController* NetworkController::GetInstance() {
    if (!instance) {
        engine::GameObject* object = engine::GameObject::Create("NetworkController");
        object->AddComponent<NetworkController>();
    }
    return instance.Get();
}

void NetworkController::Common_UserProgress(const std::string& progress) {
    if (token.empty()) return;
    engine::OrderedJson body = engine::OrderedJson::object();
    body["progress"] = progress;
    Post("common_setUserProgress", "", std::move(body));
}

void NetworkController::Common_UploadTxt(const std::string& text, std::function<void()> callBack,
                                         bool isCacheUpLoad) {
    if (isCacheUpLoad) {
        curUploadCacheTxt = text;
    } else {
        curUploadTxt = text;
        curUploadTxtCallBack = std::move(callBack);
    }
    engine::OrderedJson body = engine::OrderedJson::object();
    body["txt_str"] = text;
    Post("common_uploadTxt", isCacheUpLoad ? "-1" : "", std::move(body));
}

void NetworkController::Stage_Start(int sid, int author_id) {
    engine::OrderedJson body = engine::OrderedJson::object();
    body["sid"] = sid;
    body["author_id"] = author_id;
    Post("stage_start", "", std::move(body));
}

void NetworkController::Stage_Finish(int sid, int author_id, int64_t time,
                                     std::function<void()> onSuccess) {
    engine::OrderedJson body = engine::OrderedJson::object();
    body["sid"] = sid;
    body["author_id"] = author_id;
    body["time"] = time;
    stageFinishCallBack = std::move(onSuccess);
    Post("stage_finish", "", std::move(body));
}

void NetworkController::SetImageFromUrl(engine::Image* image, const std::string& url,
                                        std::function<void()> callBack, int repeatCount) {
    // TODO(wire): placeholder and spinner at once, then the download with its retries.
    imageRequests.push_back({image, url, std::move(callBack), repeatCount});
}

void NetworkController::Post(std::string reqType, std::string other, engine::OrderedJson body) {
    postedRequests.push_back({std::move(reqType), std::move(other), std::move(body)});
}

}  // namespace twofold
