#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/io/Json.h"
#include "game/content/MapInfo.h"
#include "game/content/RunMode.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
}  // namespace engine

namespace twofold {

// The game-server client: one persistent component, made on first use. For now it keeps the
// requests its operations would post (the request road to the server arrives with the online
// services) and the state their reply handlers will need. Main thread only.
class NetworkController : public BaseBehaviour {
  public:
    // One request as its operation filled it: the operation name, the tag that travels with
    // it to its handlers ("" or "-1" for the backup-level chain) and the body fields.
    struct PostedRequest {
        std::string reqType;
        std::string other;
        engine::OrderedJson body;
    };
    // One picture asked for by SetImageFromUrl, as the download will take it.
    struct ImageRequest {
        engine::Ref<engine::Image> image;
        std::string url;
        std::function<void()> callBack;
        int repeatCount = 0;
    };

    NetworkController() = default;
    NetworkController(const NetworkController& other) = default;
    ENGINE_CLONEABLE(NetworkController)

    // Registers the first client and keeps its object across scene loads; a later one destroys
    // its own object. Destroying the registered client clears isPlayNetworkMap.
    void OnCreate() override;
    void OnDestroyed() override;

    // The client, created on first use as the persistent object "NetworkController"; never null.
    static NetworkController* GetInstance();
    static bool IsInstanceNull() { return !instance; }

    // "common_setUserProgress" with the progress JSON text as "progress"; nothing without a
    // login token. No reply is awaited.
    void Common_UserProgress(const std::string& progress);
    // "common_uploadTxt" with `text` as "txt_str". A backup upload (isCacheUpLoad) is tagged
    // "-1" and has no callback; an ordinary one keeps text and callback for its retry.
    void Common_UploadTxt(const std::string& text, std::function<void()> callBack,
                          bool isCacheUpLoad);

    // "stage_start" with the level's sid and author id: a community level was started.
    void Stage_Start(int sid, int author_id);
    // "stage_finish" with the level's sid, author id and play time in whole ms: a community
    // level was completed. For now `onSuccess` is kept for the reply handler, which arrives
    // with the online services.
    void Stage_Finish(int sid, int author_id, int64_t time, std::function<void()> onSuccess);
    // The success callback of the newest finish request; empty when none.
    const std::function<void()>& GetStageFinishCallBack() const { return stageFinishCallBack; }

    // The community level being played: a copy whose lists are its own and whose mapData is
    // shared with the original.
    void SetCurMapInfo(const MapInfo& mapInfo) { curMapInfo = mapInfo; }
    const MapInfo& GetCurMapInfo() const { return curMapInfo; }
    bool GetIsPlayNetworkMap() const { return isPlayNetworkMap; }
    // A community level is being played; false while no client exists (asking makes none).
    static bool IsPlayingNetworkMap() { return RunMode::isPlayNetworkMap; }
    void SetIsPlayNetworkMap(bool value) { isPlayNetworkMap = value; }

    // Oldest first.
    const std::vector<PostedRequest>& GetPostedRequests() const { return postedRequests; }

    // Puts the picture at `url` into `image` (null: nowhere), then runs `callBack` (may be
    // empty); repeatCount is the try already made (0 for the first). Returns at once. For now
    // the request is only kept; the download arrives with the online services.
    void SetImageFromUrl(engine::Image* image, const std::string& url,
                         std::function<void()> callBack, int repeatCount);
    // Oldest first.
    const std::vector<ImageRequest>& GetImageRequests() const { return imageRequests; }

    // The login token; a secret, never logged.
    std::string token;
    std::string curUploadTxt;
    std::function<void()> curUploadTxtCallBack;
    std::string curUploadCacheTxt;
    // A downloaded community level is being played; lives in RunMode, so every client shares it.
    bool& isPlayNetworkMap = RunMode::isPlayNetworkMap;

  private:
    MapInfo curMapInfo;

    void Post(std::string reqType, std::string other, engine::OrderedJson body);

    static engine::Ref<NetworkController> instance;
    std::vector<PostedRequest> postedRequests;
    std::vector<ImageRequest> imageRequests;
    std::function<void()> stageFinishCallBack;
};

}  // namespace twofold
