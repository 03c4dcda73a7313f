#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/io/Json.h"
#include "engine/routines/Routine.h"
#include "game/content/BindType.h"
#include "game/content/MapInfo.h"
#include "game/content/RunMode.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Image;
class Texture;
struct Sprite;
}  // namespace engine

namespace twofold {

class CommonLoading;
class MapCover;
class ServerExchange;
class ServerTransport;

// The game's only client of its game server: one persistent component, made on first use. Each
// operation fills its request record, writes it as its RequestEnvelope and starts the request
// road Post on the client, which sends it over HTTPS, sends it again after transport failures
// and passes the reply to the dispatch (OnResponseSuccess / OnResponseFail), which calls the
// operation's handler by its reqType. Without a server address the client is offline: every
// request fails at once through its failure handler. Main thread only.
class NetworkController : public BaseBehaviour {
  public:
    // Module names; a request goes to the module's base address followed by its name.
    static inline const std::string ModuleType_Login = "login";
    static inline const std::string ModuleType_Stage = "stage";
    static inline const std::string ModuleType_MyStage = "mystage";
    static inline const std::string ModuleType_Common = "common";
    static inline const std::string ModuleType_Account = "account";

    // Settings keys of the server addresses, domestic and foreign (GameUtils::IsForeignVersion):
    // the game-server base (ending in "/prod/"), the account base (default: the game-server
    // base) and the whole address of the login notice (default: game-server base + "account").
    static constexpr const char* SERVER_URL_KEY = "serverUrl";
    static constexpr const char* SERVER_URL_FOREIGN_KEY = "serverUrlForeign";
    static constexpr const char* ACCOUNT_URL_KEY = "accountUrl";
    static constexpr const char* ACCOUNT_URL_FOREIGN_KEY = "accountUrlForeign";
    static constexpr const char* NOTICE_URL_KEY = "noticeUrl";
    static constexpr const char* NOTICE_URL_FOREIGN_KEY = "noticeUrlForeign";

    // Time-out of one send (s), and how often a request is sent again after a transport failure.
    static constexpr double REQUEST_TIMEOUT_SECONDS = 15.0;
    static constexpr int MAX_REPEAT_COUNT = 6;
    // Scaled seconds from QuitGame's start to the quit.
    static constexpr double QUIT_GAME_DELAY = 10.0;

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

    // ---- server addresses and reachability ----
    // At start-up: `serverUrl` (from --server; empty: the settings decide) replaces the
    // game-server base, from which the account base and the notice address then follow; an
    // extra CA file (from --server-ca; empty: none) is trusted besides the system's. Logs one
    // line: the server used, or that the game plays offline and why.
    static void ConfigureServer(std::string serverUrl, std::filesystem::path caFile);
    // The game-server and account bases of this build and the notice address; empty when none
    // is set or the one set is no https: address.
    static std::string urlInternel();
    static std::string url_Accouunt();
    static std::string GetNoticeUrl();
    // The device reaches the internet (carrier or local network) and a server address is set.
    static bool NetAvailable();
    // The device reaches the internet through a local network (Wi-Fi or cable).
    static bool IsWifi();
    bool IsCanOpenUGC() const { return isLoadedFinishStageList; }
    // "force_update_v" followed by the application's version.
    static std::string GetForceUpdateVision();
    // Warns "QuitGame1", waits QUIT_GAME_DELAY scaled seconds (never at time scale 0), warns
    // "QuitGame2" and quits. Start it on the client.
    engine::Routine QuitGame();

    // ---- the request road ----
    // One send of a request and what follows from its outcome; start it on the client. The
    // first step runs inside the call that starts it: the log line, then, offline, the
    // no-network tip (once per run) and the failure handler, nothing sent. Transport failures
    // send the same text again (counts 0..MAX_REPEAT_COUNT) as a new routine, then the failure
    // handler gets ""; the server sees it MAX_REPEAT_COUNT + 1 times at most, as each time the
    // transport sent it counts. A single-send request goes out once on a new connection and is
    // sent again only when no connection was made. A refused certificate or a redirect is
    // logged once as a warning and goes to the failure handler, never sent again.
    // A reply reaches the success dispatch when it is a 2xx JSON object or an error object of
    // any status; anything else (empty, not JSON, no object, another status) goes to the
    // failure dispatch; a reply beyond its reqType's ReplyLimits goes there with "" (given up on),
    // before it is read or logged. The callback runs after the success dispatch of a payload
    // without an error key that its handler took, never for a failure, a reply its handler
    // dropped (DropReply), a time-out, an aborted request or offline.
    engine::Routine Post(std::string moduleType, std::string reqType, std::string strJsonRequest,
                         std::string other, std::function<void()> callBack, bool isSingleSend,
                         int repeatCount);
    // Posts of the road and level downloads not yet ended: a request counts until its last send
    // has ended and its handlers have run (a re-send, or a download its callback starts, counts
    // before the one it follows ends).
    static int RequestsUnderway();

    // ---- reply dispatch ----
    // A reply text of reqType: a payload with "errCode" or "errorType" goes to OnResponseFail
    // with the whole text, any other object to the operation's success handler. An empty text,
    // one that is not JSON or a payload that is no object is only logged; a text nested deeper
    // or holding more elements than ReplyLimits allows its reqType is a failure, given "".
    void OnResponseSuccess(const std::string& reqType, const std::string& responseString,
                           const std::string& other);
    // The same for a text already checked against ReplyLimits, whose object payload is `payload`
    // (the road reads each reply once).
    void OnResponseSuccess(const std::string& reqType, const std::string& responseString,
                           const std::string& other, const engine::Json& payload);
    // A failure of reqType: the failure handler gets the reply's error object, or the text value
    // "errempty response string" for an empty text (a request given up on) and anything that is
    // not an error object; the two uploads get errorJsonBody itself as text.
    void OnResponseFail(const std::string& reqType, const std::string& errorJsonBody,
                        const std::string& other);

    // One row of the routing table: the handlers of a reqType (a null one runs nothing).
    struct Route {
        std::string_view reqType;
        std::string_view module;
        std::string_view successHandler;
        std::string_view failHandler;
        void (*onSuccess)(NetworkController& client, const engine::Json& payload,
                          const std::string& other);
        void (*onFail)(NetworkController& client, const engine::Json& payload,
                       const std::string& errorJsonBody, const std::string& other);
    };
    // The 69 rows, built once; looked up by exact, case-sensitive reqType.
    static const std::vector<Route>& Routes();
    static const Route* FindRoute(std::string_view reqType);

    // ---- operations ----
    // "login_guest": with uid <= 0 a new guest, the body holding only the device's language;
    // otherwise the guest's own uid and token and an empty language.
    void Login_Guest(const std::string& guestToken, int32_t uid);
    // "login_user" with an account's credentials. In the start scene the small wait tip goes and
    // the Login waiting panel shows first. sucCallBack (may be empty) runs after a valid answer
    // has been taken, never after a failure or an answer that could not be read.
    void Login_User(const std::string& account, const std::string& password,
                    std::function<void()> sucCallBack);
    // "common_modifyUser": the player's profile as the server shows it to others.
    void Common_ModifyUser(const std::string& nickname, int32_t gender, const std::string& country,
                           const std::string& head, std::function<void()> callBack);
    // "common_setUserProgress" with the saved progress JSON; nothing without a login token. One
    // is on the road at a time: a save made meanwhile waits, and a newer one replaces it.
    void Common_UserProgress(const std::string& progress);
    // "login_register": an account made from an outside login, the password the account id;
    // bindType is kept in registerBindType for the answer.
    void Login_Register(BindType bindType, const std::string& account, const std::string& password,
                        const std::string& nickname, int32_t gender, const std::string& country,
                        const std::string& head);
    // "login_bind": links an account to the logged-in player.
    void Login_Bind(const std::string& account, const std::string& password,
                    const std::string& nickname, int32_t gender, const std::string& country,
                    const std::string& head);
    // "account_bind": binds the outside account `unionid` to this device; `other` reaches the
    // answer's handlers.
    void Account_account_bind(const std::string& unionid, const std::string& other);
    // "account_processUpload": the story level and the pack times under the bound account.
    void Account_account_processUpload(const std::string& unionid);
    // "account_processDownload": the progress kept under the bound account.
    void Account_account_processDownload(const std::string& unionid);
    // "common_upLoadFBFriendsList": the player's social network friends, as account ids.
    void Common_UpLoadFBFriendsList(const std::vector<std::string>& friends);
    // "common_useItem": spends `count` props named `item`, sent once. callBack runs after a reply
    // without error; onRefused after a refusal or when no answer came, so that the use can be
    // taken back.
    void Common_UseItem(const std::string& item, int32_t count, std::function<void()> callBack,
                        std::function<void()> onRefused = {});
    // In the game scene: the level page's button of that prop ("checkpoint", "tip") refreshed.
    static void OnItemCountChange(const std::string& itemid);
    // "common_buyItem": buys the prop package `packageID` (e.g. "checkpoint_1"), sent once, with
    // the BUY_ITEM waiting panel of the level page (game scene), else of the main page.
    void Common_BuyItem(const std::string& packageID, std::function<void()> sucCallBack);
    // In the game scene: the coin-props page shows the coins again.
    static void OnUserGoldCountChange();
    // "common_uploadTxt" with the level data. A backup upload (isCacheUpLoad) is tagged "-1" and
    // remembered in curUploadCacheTxt; an ordinary one keeps text and callback for its retry.
    void Common_UploadTxt(const std::string& text, std::function<void()> callBack,
                          bool isCacheUpLoad);
    // "common_getMyInfo": the player's own profile; callBack runs after a reply without error.
    // Without a login token it logs "null token!" and sends nothing.
    void Common_GetMyInfo(std::function<void()> callBack);
    // The main menu's launch and login sends.
    // "login_clientVersion": the oldest client version the server still allows; single-send.
    void Login_ClientVersion();
    // "account_notice": the notice board's text, from the notice address.
    void Account_Notice();
    // "common_notifies": the player's notices; no callback.
    void Common_Notice();
    // "common_getNotice": the game-start notice; CallBack runs after its reply.
    void Common_GetNotice(std::function<void()> CallBack);
    // "common_mails" with the build's channel, after storing the flag its reply reads.
    void Common_Email(bool isWillRefreshEmailDialog);
    // "common_getMallList": the coin-shop lists; no callback.
    void Common_GetMallList();
    // "common_buyAvatar" with "avatar_" + the skin id: the BuySkin waiting panel shows on the
    // main page (start scene), else on the level page. callBack runs after a bought skin.
    void Common_BuySkin(const std::string& id, std::function<void()> callBack);
    // "common_buyTheme" with "theme_" + the theme id, paid with gift coins when is_sGold: the
    // BuyTheme waiting panel, placed as the skin's. callBack runs after a bought theme.
    void Common_BuyTheme(const std::string& id, bool is_sGold, std::function<void()> callBack);
    // "common_finishedSidList": the finished-level list; sucCallBack runs once it is refilled.
    // One request is on the road at a time: a call made meanwhile sends nothing and its callback
    // runs with the first one's (a failure runs none of them).
    void Common_FinishedList(std::function<void()> sucCallBack);
    // The ids of the community levels the player has finished, made empty on first use; always
    // the same list, which each finished-list reply refills before it marks the list loaded (a
    // reply holding anything but 32-bit ids is dropped whole).
    std::vector<int32_t>& GetFinishedList();

    // ---- other players' profiles and following ----
    // "common_getPlayerInfo": player `uid`'s profile and levels; sucCallBack runs after a reply
    // that was taken.
    void Common_GetPalyerInfo(int32_t uid, std::function<void()> sucCallBack);
    // "common_followPlayer", "common_unfollowPlayer": follow player `uid` or stop following;
    // sucCallBack runs after a reply that was taken. A failure fails the start page's
    // FOLLOW_PLAYER panel with its close button.
    void Common_FollowPlayer(int32_t uid, std::function<void()> sucCallBack);
    void Common_UnfollowPlayer(int32_t uid, std::function<void()> sucCallBack);
    void Common_FollowPlayer_Fail();
    void Common_UnfollowPlayer_Fail();
    // ---- end of profiles ----

    // ---- the followed players, the friends and their news ----
    // "common_followedAndFriendsList" and "common_friendUpdates": the followed players with the
    // friends among them, and their news; no callback.
    void Common_FollowedAndFriendsList();
    void Common_FriendUpdates();
    // ---- end of friends ----

    // ---- notices ----
    // "common_gotNotifies": the notice of list `type` about level `sid` was seen; no callback.
    void Common_GotNotifies(const std::string& type, int32_t sid, int32_t author_id);
    // ---- end of notices ----

    // ---- mail ----
    // "common_mailRead", "common_mailStar", "common_mailGetAttach" and "common_mailGetAll": a
    // mail by its creation time stamp (all of the list's for the last). onSuccess runs once the
    // server took it; onFail after a refusal or when no answer came (offline: at once, inside
    // the call). Either may be empty.
    void Common_EmailRead(int64_t ts_create, std::function<void()> onSuccess = {},
                          std::function<void()> onFail = {});
    void Common_EmailStar(int64_t ts_create, bool is_star, std::function<void()> onSuccess = {},
                          std::function<void()> onFail = {});
    void Common_EmailGetAttach(int64_t ts_create, std::function<void()> onSuccess = {},
                               std::function<void()> onFail = {});
    void Common_EmailGetAll(const std::vector<int64_t>& ts_create_list,
                            std::function<void()> onSuccess = {},
                            std::function<void()> onFail = {});
    // Their failures: the request's onFail, found by its ticket (`other`), runs.
    void Common_EmailRead_Fail(const std::string& other);
    void Common_EmailStar_Fail(const std::string& other);
    void Common_EmailGetAttach_Fail(const std::string& other);
    void Common_EmailGetAll_Fail(const std::string& other);
    // The onFail of the mail requests waiting for their answer, by the request's ticket.
    std::vector<std::pair<std::string, std::function<void()>>> mailRefused;
    int32_t mailTicket = 0;
    // ---- end of mail ----

    // ---- player rank boards ----
    // "common_getRankScore" and "common_getRankRich": the score and rich boards; no callback.
    // The page shows the LOAD_RANK panel before it asks for both.
    void Common_GetRankScore();
    void Common_GetRankRich();
    // ---- end of rank boards ----
    // "stage_recommend": the recommended levels.
    void Stage_Recommend(std::function<void()> callBack);
    // "stage_listAll": published levels by `order` from `start` to `end` ("reward": 0 to 10).
    void Stage_List_All(const std::string& order, std::function<void()> sucCB, int32_t start,
                        int32_t end);
    // "stage_followed", "stage_collection", "stage_history": the levels of the followed authors,
    // the collected and the played ones. "stage_listRandom": a random selection (no body).
    void Stage_List_Followed(std::function<void()> callBack);
    void Stage_List_Collection(std::function<void()> callBack);
    void Stage_History(std::function<void()> callBack);
    void Stage_ListRandom(std::function<void()> sucCallBack);
    // Actions on one level. Like and unlike show the SupportInGame panel themselves (the caller
    // of collect and uncollect shows CollectInGame); tags show theirs only in the start scene.
    // Each reply is told with the sid it was asked for.
    void Stage_Support(int32_t sid, int32_t author_id);
    void Stage_Unsupport(int32_t sid, int32_t author_id);
    void Stage_Collect(int32_t sid, int32_t author_id);
    void Stage_Uncollect(int32_t sid, int32_t author_id);
    void Stage_Complain(int32_t sid, int32_t author_id);
    void Stage_SetTag(int32_t sid, const std::string& mainTag,
                      const std::vector<std::string>& subtags);
    void Stage_GetTag(int32_t sid, std::function<void()> sucCallBack);
    // Gifts for a level's author: giftCount[i] of gift i, or the free gift a watched video
    // earned. Sent once, without a waiting panel; the reply reaches the scene's gift page.
    void Stage_Reward(int32_t sid, int32_t author_id, const std::array<int32_t, 7>& giftCount);
    void Stage_RewardFree(int32_t sid, int32_t author_id);
    // "mystage_recall" takes an own published level back; "mystage_delete" deletes an own level.
    void MyStage_Recall(int32_t sid);
    void MyStage_Delete(int32_t sid);
    // ---- the editor's save road and the backup level ----
    // "mystage_create", sent once; the editor's creation (not isCacheStage) is remembered for
    // its retry prompt, the backup creation is tagged "-1".
    void MyStage_Create(const std::string& name, const std::string& note, const std::string& cover,
                        const std::string& data, bool isCacheStage);
    // "mystage_save" over level `sid`, remembered; an empty note goes as line 253.
    void MyStage_Save(int32_t sid, const std::string& name, const std::string& note,
                      const std::string& cover, const std::string& data);
    // "mystage_publish" of level `sid` with its test-play time (ms), remembered.
    void MyStage_Publish(int32_t sid, int32_t time_cost);
    // "common_uploadImg" with the picture as PNG in Base64. A backup upload (isCacheUpload) is
    // tagged "-1" and remembered in curUpLoadCacheImg; an ordinary one keeps picture and
    // callback for its retry.
    void Common_UploadImg(std::shared_ptr<engine::Texture> texture2D,
                          std::function<void()> callBack, bool isCacheUpload);
    // "common_timeNow": CallBack runs once timeNow holds the reply's time; onFailed, with the
    // failure as text, when no time came.
    void Common_TimeNow(std::function<void()> CallBack,
                        std::function<void(const std::string&)> onFailed = {});
    const std::optional<std::string>& GetTimeNow() const { return timeNow; }
    void Common_TimeNow_Fail(const engine::Json& payload);
    // The level page's UpLoadMap panel fails with the publish text of the remembered level and
    // its OK/Cancel prompt offers to publish again; `failure` ends the question.
    void ShowPublishRetry(const std::string& failure);
    // A failed backup step goes again after 2, 4, 8 and 16 s (unscaled), five tries in all; then
    // the level waits in the device cache for the next login.
    static constexpr int BACKUP_MAX_TRIES = 5;
    static constexpr double BACKUP_FIRST_DELAY = 2.0;
    // Tries of the backup step under way, and the chain they belong to (a login starts anew).
    int backupStepTries = 0;
    int backupChain = 0;
    bool isBackupResending = false;
    std::function<void(const std::string&)> timeNowFailed;
    // Counts one try of a backup step: the first of a step, or a renewed one.
    void CountBackupTry();
    // After a failed backup step: `send` again after its pause, or nothing after the last try.
    void RetryBackupStep(const std::string& step, std::function<void()> send);
    engine::Routine ResendBackupStep(int chain, double delay, std::function<void()> send);
    // "mystage_list": the player's published levels and drafts; sucCallBack runs after a reply
    // that was taken.
    void MyStage_List(std::function<void()> sucCallBack);
    static void ShowDeleteMyStagePanel(const std::string& text);
    // The profile reply's data every scene keeps: the prop counts of its "assets".
    static void OnResponseGetMyInfo_JustData(const engine::Json& payload);
    // "stage_detail": asks for the detail of level `sid`. Its reply fills `mapCover`'s record
    // (none: a new record); a reply for another level than the latest asked for is dropped.
    // callBack runs after a reply that was taken.
    void Stage_Detail(MapCover* mapCover, int32_t sid, bool isToTargetComment, int32_t cid,
                      std::function<void()> callBack = {});
    MapCover* GetClickedMapCover() const;
    // The waiting panel of the start scene's main page, or of the level page; null without.
    static CommonLoading* StartPagePanel();
    static CommonLoading* LevelPagePanel();
    // The panel of the scene that is loaded: the start page's in the start scene, else the
    // level page's.
    static CommonLoading* ScenePanel();
    // Starts DownloadMapData on the client and returns at once; callers pass repeatCount 0.
    void GetMapData(const MapInfo& mapInfo, std::function<void()> callBack, int repeatCount);
    // One try of the level data at mapInfo.dataUrl, read as a CommunityMapJson. In the game scene
    // it is shown on the level page and callBack runs; elsewhere it becomes the current community
    // level and the game scene loads. Transport failures try again up to
    // MAX_MAP_DATA_REPEAT_COUNT times; a give-up or unreadable data fails the LoadMap panel.
    engine::Routine DownloadMapData(MapInfo mapInfo, std::function<void()> callBack,
                                    int repeatCount);
    static constexpr double MAP_DATA_TIMEOUT_SECONDS = 15.0;
    static constexpr int MAX_MAP_DATA_REPEAT_COUNT = 4;
    // "stage_start": a community level starts.
    void Stage_Start(int32_t sid, int32_t author_id);
    // "stage_finish": a community level was completed in time_cost ms; sucCallBack runs after
    // the reply's handler.
    void Stage_Finish(int32_t sid, int32_t author_id, int32_t time_cost,
                      std::function<void()> sucCallBack);
    // ---- comments and best times (NetworkControllerComments.cpp) ----
    // "stage_listComment", "stage_deleteComment": the level's comments; their replies list them
    // all. "stage_addComment": an empty name goes as "nil", an empty content is not sent; sent
    // once, never again after a failure. Like and unlike show the SupportComment panel in the
    // start scene; "stage_complainComment" reports a comment. "stage_listRecords": best times.
    void Stage_ListComment(int32_t sid);
    void Stage_AddComment(int32_t sid, int32_t author_id, const std::string& head,
                          const std::string& name, const std::string& content, int32_t at_cid);
    void Stage_DeleteComment(int32_t sid, int32_t cid, int32_t author_id);
    void Stage_SupportComment(int32_t sid, int32_t cid);
    void Stage_UnsupportComment(int32_t sid, int32_t cid);
    void Stage_ReportComment(int32_t sid, int32_t cid);
    void Stage_ListRecord(int32_t sid);

    // ---- reply handlers, by their operation ----
    // "login_canSkipAntiAddiction": whether the real-name registration may be closed
    // unregistered (RealNameSkipAnswered); never sent on the Google Play and foreign iOS builds.
    void Login_CanSkipAntiAddiction();
    void Login_CanSkipAntiAddiction_Success(const engine::Json& payload);
    void Login_CanSkipAntiAddiction_Fail(const engine::Json& payload);
    // The stored outside account is the bound one from now on: the channel account, or on the
    // store channel WeChat before QQ (after a registration, its 615 answer or a bind).
    static void MarkOutsideAccountBound();
    void Login_Register_Success(const engine::Json& payload);
    void Login_Register_Fail(const engine::Json& payload);
    void Login_Bind_Success(const engine::Json& payload);
    // A login answer lacking a member or holding one of another kind is taken as the
    // operation's failure and changes nothing.
    void Login_Guest_Success(const engine::Json& payload);
    void Login_Guest_Fail(const engine::Json& payload);
    void Login_User_Success(const engine::Json& payload, const std::string& other);
    void Login_User_Fail(const std::string& other);
    void MyStage_Create_Success(const engine::Json& payload, const std::string& other);
    void MyStage_Create_Fail(const std::string& other);
    void MyStage_Save_Success(const engine::Json& payload);
    void MyStage_Save_Fail();
    void MyStage_Delete_Success(const engine::Json& payload);
    void MyStage_Delete_Fail();
    void MyStage_Recall_Success(const engine::Json& payload);
    void MyStage_Recall_Fail();
    void MyStage_List_Success(const engine::Json& payload);
    void MyStage_List_Fail();
    void MyStage_Publish_Success(const engine::Json& payload);
    void MyStage_Publish_Fail(const engine::Json& payload);
    void Stage_List_Success(const engine::Json& payload);
    void Stage_List_Fail(const engine::Json& payload);
    void Stage_Recommend_Success(const engine::Json& payload);
    void Stage_Recommend_Fail();
    void Stage_History_Success(const engine::Json& payload);
    void Stage_History_Fail();
    void Stage_Detail_Success(const engine::Json& payload);
    void Stage_Detail_Fail();
    void Stage_List_Followed_Success(const engine::Json& payload);
    void Stage_List_Followed_Fail();
    void Stage_List_Collection_Success(const engine::Json& payload);
    void Stage_List_Collection_Fail();
    void Stage_AddComment_Success(const engine::Json& payload);
    void Stage_AddComment_Fail(const std::string& other);
    void Stage_DeleteComment_Success(const engine::Json& payload);
    void Stage_SupportComment_Success(const engine::Json& payload);
    void Stage_SupportComment_Fail(const engine::Json& payload);
    void Stage_UnsupportComment_Success(const engine::Json& payload);
    void Stage_UnsupportComment_Fail(const engine::Json& payload);
    void Stage_ReportComment_Success(const engine::Json& payload);
    void Stage_ReportComment_Fail(const engine::Json& payload);
    void Stage_ListComment_Success(const engine::Json& payload);
    void Stage_ListRecord_Success(const engine::Json& payload);
    void Stage_Start_Success(const engine::Json& payload);
    void Stage_Finish_Success(const engine::Json& payload);
    // The finish could not be reported: its waiting panel fails with its close button and the
    // result board shows the time that was sent.
    void Stage_Finish_Fail();
    void Stage_Collect_Success(const engine::Json& payload);
    void Stage_Collect_Fail(const engine::Json& payload);
    void Stage_Uncollect_Success(const engine::Json& payload);
    void Stage_Uncollect_Fail(const engine::Json& payload);
    void Stage_Support_Success(const engine::Json& payload);
    void Stage_Support_Fail(const engine::Json& payload);
    void Stage_Unsupport_Success(const engine::Json& payload);
    void Stage_Unsupport_Fail(const engine::Json& payload);
    void Stage_Reward_Success(const engine::Json& payload);
    void Stage_Reward_Fail(const engine::Json& payload);
    void Stage_RewardFree_Success(const engine::Json& payload);
    void Stage_RewardFree_Fail(const engine::Json& payload);
    // What both gift replies do: the page of the scene hears it, then the analytics.
    void RewardAnswered();
    void RewardRefused(const engine::Json& payload, bool isFree);
    void Stage_Complain_Success(const engine::Json& payload);
    void Stage_Complain_Fail(const engine::Json& payload);
    void Stage_SetTag_Success(const engine::Json& payload);
    void Stage_SetTag_Fail();
    void Stage_GetTag_Success(const engine::Json& payload);
    void Stage_GetTag_Fail(const engine::Json& payload);
    void Stage_ListRandom_Success(const engine::Json& payload);
    void Stage_ListRandom_Fail();
    void Common_UploadImg_Success(const engine::Json& payload, const std::string& other);
    void Common_UploadImg_Fail(const std::string& reply, const std::string& other);
    void Common_UploadTxt_Success(const engine::Json& payload, const std::string& other);
    void Common_UploadTxt_Fail(const std::string& reply, const std::string& other);
    void Common_ModifyUser_Success(const engine::Json& payload);
    void Common_ModifyUser_Fail(const engine::Json& payload);
    void Common_GetPalyerInfo_Success(const engine::Json& payload);
    void Common_GetPalyerInfo_Fail(const engine::Json& payload);
    // The counts the reply's `item` gives are taken; the use's refusal handler is dropped.
    void Common_UseItem_Success(const engine::Json& payload, const std::string& other);
    void Common_UseItem_Fail(const std::string& other);
    void Common_GetMyInfo_Success(const engine::Json& payload);
    void Common_GetMyInfo_Fail();
    void Common_FollowPlayer_Success(const engine::Json& payload);
    void Common_UnfollowPlayer_Success(const engine::Json& payload);
    void Common_TimeNow_Success(const engine::Json& payload);
    void Common_FinishedList_Success(const engine::Json& payload);
    void Common_FinishedList_Fail();
    void Common_FollowedAndFriendsList_Success(const engine::Json& payload);
    void Common_FriendUpdates_Success(const engine::Json& payload);
    void Common_Notice_Success(const engine::Json& payload);
    void Common_Email_Success(const engine::Json& payload);
    void Common_EmailGetAll_Success(const engine::Json& payload);
    void Common_BuySkin_Success(const engine::Json& payload);
    void Common_BuySkin_Fail(const engine::Json& payload);
    void Common_BuyTheme_Success(const engine::Json& payload);
    void Common_BuyTheme_Fail();
    void Common_BuyItem_Success(const engine::Json& payload);
    void Common_BuyItem_Fail();
    void Common_GetMallList_Success(const engine::Json& payload);
    void Common_GetRankScore_Success(const engine::Json& payload);
    void Common_GetRankScore_Fail();
    void Common_GetRankRich_Success(const engine::Json& payload);
    void Common_GetRankRich_Fail();
    // Only with "title": the start scene's game-start notice, each text none when missing or no
    // text.
    void Common_GetNotice_Success(const engine::Json& payload);
    void Account_Bind_Success(const engine::Json& payload, const std::string& other);
    void Account_Bind_Fail(const engine::Json& payload, const std::string& other);
    void Account_ProcessUpload_Success(const engine::Json& payload);
    void Account_ProcessUpload_Fail();
    void Account_ProcessDownload_Success(const engine::Json& payload);
    void Account_ProcessDownload_Fail(const engine::Json& payload);
    // The start scene's page gets the notice in the player's language ("cn" for language 1,
    // else "en"), or none for a failure or a reply without a usable notice text.
    void Account_Notice_Success(const engine::Json& payload);
    void Account_Notice_Fail();
    // An answer whose "version" names a newer version than GetForceUpdateVision() (the numbers
    // after "force_update_v" compared one by one, so 1.10 is newer than 1.9) starts QuitGame
    // and, in the start scene, shows the update message with a button that quits at once. A
    // version of another form is logged and changes nothing, as do any other answer and a
    // failure.
    void Login_ClientVersion_Success(const engine::Json& payload);
    void Login_ClientVersion_Fail();
    // ---- cloud save and the save copy ----
    // The save copy's reply or failure: the next waiting copy, if any, goes.
    void Common_UserProgress_Ended();

    // ---- community play ----
    // The community level being played: a copy whose lists are its own and whose mapData is
    // shared with the original.
    void SetCurMapInfo(const MapInfo& mapInfo) { curMapInfo = mapInfo; }
    const MapInfo& GetCurMapInfo() const { return curMapInfo; }
    bool GetIsPlayNetworkMap() const { return isPlayNetworkMap; }
    // A community level is being played; false while no client exists (asking makes none).
    static bool IsPlayingNetworkMap() { return RunMode::isPlayNetworkMap; }
    void SetIsPlayNetworkMap(bool value) { isPlayNetworkMap = value; }

    // ---- seams ----
    // Posts and picture fetches go through `transport` (not owned) instead of the HTTPS
    // client; null restores it.
    static void SetTransport(ServerTransport* transport);
    // The time-out of each send (s).
    static void SetRequestTimeout(double seconds) { requestTimeoutSeconds = seconds; }
    // Quits the application for QuitGame; empty: the engine's quit.
    static void SetQuitApplication(std::function<void()> quit) {
        quitApplication = std::move(quit);
    }
    // Told of every login answer taken (guest or account), after the start scene's page, with the
    // answer's "progress" (the server's save, or "unknown"): a run without the start scene logs
    // in through it. Empty: nobody.
    static void SetLoginListener(std::function<void(const std::string& progress)> listener) {
        loginListener = std::move(listener);
    }
    // Every static above back to its start-up value: no override, no CA, the HTTPS transport,
    // the full time-out, the engine's quit, no login listener, no tip shown yet, nothing underway.
    static void ResetToDefaults();

    // ---- remote pictures ----
    // The placeholder of the UIPhone atlas shown while a picture downloads.
    static constexpr const char* IMAGE_PLACEHOLDER_SPRITE = "imgLoadingBG";
    // Time-outs (s) of one download try and of the plain fetch after the last try.
    static constexpr double IMAGE_TIMEOUT_SECONDS = 15.0;
    static constexpr double IMAGE_FALLBACK_TIMEOUT_SECONDS = 30.0;
    // Tries after the first before the plain fetch.
    static constexpr int MAX_IMAGE_REPEAT_COUNT = 4;

    // Fills `image` (null: nothing) from the picture at `url`; callers pass repeatCount 0.
    // Returns at once. An integer address shows authorHeadSprite, without download (a spinner
    // an earlier address left is hidden). Otherwise the placeholder and the spinner show at
    // once (alpha 1) and the download routine starts: "" and "null" end it there; an address
    // that IsPictureAddressAllowed refuses hides the spinner (one warning); a picture that
    // arrives is shown (pixel art point-filtered) and the spinner hidden; an abort hides the
    // spinner; other failures are tried again up to MAX_IMAGE_REPEAT_COUNT times, then fetched
    // once more plainly. Only the latest address asked for an image is shown in it; a
    // destroyed image is left alone.
    void SetImageFromUrl(engine::Image* image, const std::string& url, int repeatCount);
    // The latest address asked for `image`; empty when none.
    static std::string GetImageUrl(const engine::Image* image);
    // Pictures come only over https: from the game server's host or a host of the build's
    // picture list (BuildConfig::pictureHosts).
    static bool IsPictureAddressAllowed(std::string_view url);
    // The download routine (one try) and the plain fetch after the last try.
    engine::Routine DownloadImage(std::string url, engine::Ref<engine::Image> image,
                                  int repeatCount);
    engine::Routine DownloadImageFallback(std::string url, engine::Ref<engine::Image> image);

    // ---- fields, as the operations and handlers share them ----
    // Author head picture of the community level being started.
    std::shared_ptr<const engine::Sprite> authorHeadSprite;
    // A downloaded community level is being played; lives in RunMode, so every client shares it.
    bool& isPlayNetworkMap = RunMode::isPlayNetworkMap;
    // The level cover last passed to Stage_Detail (its detail reply updates its record); gone
    // with its scene.
    engine::Ref<MapCover> mapCover;
    // The level last asked for by Stage_Detail: a reply or failure of another is an old one.
    int32_t detailSid = 0;
    // The time in ms of the last finish sent: the result board's time when no reply comes.
    int32_t finishTimeCost = 0;
    // A finished-level list is on the road; the callbacks waiting for it, in call order.
    bool isFinishedListPending = false;
    std::vector<std::function<void()>> finishedListCallBacks;
    // Set by a success handler that dropped its reply (and ran its failure handler): the road
    // then runs no callback for it.
    bool isReplyDropped = false;
    // The `other` tag of the reply or failure being handled (the actions' sid); empty outside.
    std::string handlingOther;
    // Server time of the last "common_timeNow" reply.
    std::optional<std::string> timeNow;
    // Community levels the player has finished; made empty on first use.
    std::optional<std::vector<int32_t>> finishedList;
    bool isToTargetComment = false;
    int32_t cid = 0;
    bool isWillRefreshEmailDialog = false;
    // The login token, empty before the first login; a secret, never logged.
    std::string token;
    bool isLoadedFinishStageList = false;
    BindType registerBindType = BindType::NULL_;
    // Arguments of the last level creation, save and publish, for their retry prompts.
    std::string mystageCreateName;
    std::string mystageCreateNote;
    std::string mystageCreateCover;
    std::string mystageCreateData;
    int32_t mystageSaveSid = 0;
    std::string mystageSaveName;
    std::string mystageSaveNote;
    std::string mystageSaveCover;
    std::string mystageSaveData;
    int32_t publishSID = 0;
    int32_t publishTimeCost = 0;
    // The last ordinary and backup picture and text uploads.
    std::shared_ptr<engine::Texture> curUpLoadImg;
    std::function<void()> curUploadImgCallBack;
    std::shared_ptr<engine::Texture> curUpLoadCacheImg;
    std::string curUploadTxt;
    std::function<void()> curUploadTxtCallBack;
    std::string curUploadCacheTxt;
    // Refusal handlers of the prop uses waiting for their reply, by the use's ticket.
    std::vector<std::pair<std::string, std::function<void()>>> useItemRefused;
    int32_t useItemTicket = 0;
    // Success callbacks of the account logins waiting for their answer, by the login's ticket.
    std::vector<std::pair<std::string, std::function<void()>>> loginUserCallBacks;
    int32_t loginUserTicket = 0;
    // The reply text whose success handler runs now; empty outside a handler.
    std::string handlingReply;
    // Addresses of the uploaded backup picture and backup level data.
    std::string cacheImgURL;
    std::string cacheTxtURL;
    // ---- cloud save and the save copy ----
    // A save copy is on the road; the newest save made meanwhile waits for it.
    bool isUserProgressSending = false;
    std::optional<std::string> waitingUserProgress;

  private:
    // Quits the application at once (the QuitGame seam, else the engine's quit).
    static void QuitApplication();
    // The login listener, when set, learns of a login answer taken.
    static void TellLoginListener(const std::string& progress);
    // Writes the record and starts its road: token copied in where the record has one.
    template <class Record>
    void Send(Record& record, const std::string& moduleType, std::string other,
              std::function<void()> callBack, bool isSingleSend);
    // The token as a record carries it: null before the first login.
    std::optional<std::string> TokenOrNull() const;
    // Where a request of this module and reqType goes.
    static std::string AddressOf(const std::string& moduleType, const std::string& reqType);
    // The no-network text in the current scene's wait tip, once per run.
    static void ShowNoNetworkTip(const std::string& text);
    // One log line for a handler whose work is not built yet.
    static void LogUnwired(std::string_view handler, std::string_view reqType,
                           const engine::Json* payload);
    // One log line for a handled reply: "HANDLER: payload PAYLOAD", masked.
    static void LogReply(std::string_view handler, std::string_view reqType,
                         const engine::Json& payload);
    // A success handler's reply broke its table: marked dropped, and the failure handler runs.
    void DropReply(const std::function<void()>& failure);
    // The sid of the action being handled (its `other` tag); 0 without.
    int32_t HandlingSid() const;
    // A like (+1) or unlike (-1) the server took; isFlagOnly when it had been counted before.
    void SupportAnswered(int32_t change, bool isFlagOnly);
    void CollectAnswered(int32_t change);
    // The waiting panel of the shop's purchases: the main page's in the start scene, else the
    // level page's; null with neither.
    static CommonLoading* ShopPanel();
    // The payload of the reply being handled with its members in the reply's order; `payload`
    // itself (keys sorted) when the handler was reached without a reply text.
    engine::OrderedJson OrderedPayload(const engine::Json& payload) const;
    // The payload as text for logs, masked.
    static std::string PayloadText(const engine::Json& payload, std::string_view reqType);
    // A request or reply text for logs, masked, the login token included wherever it stands.
    static std::string MaskForLog(std::string_view text, std::string_view reqType);
    // After a completed download: assets nothing references any more are released.
    static void UnloadUnusedAssets();
    // The transport of posts and picture fetches.
    static ServerTransport& Road();
    // Ends a picture's download that may not or cannot go on: the spinner hides.
    static void HideImageSpinner(engine::Image* image);
    // Starts the fetch of a picture into `image` (stopped with the image's object); null, with
    // the spinner hidden and one warning, for an address IsPictureAddressAllowed refuses.
    static std::shared_ptr<ServerExchange> FetchPicture(const std::string& url,
                                                        engine::Image* image,
                                                        double timeoutSeconds);
    // Shows a downloaded picture in `image`; false when the bytes hold none.
    static bool ShowImage(engine::Image* image, const std::string& bytes);
    // Counts a post or download in RequestsUnderway while it lives (a local of its routine).
    struct Underway {
        Underway() { ++requestsUnderway; }
        ~Underway() { --requestsUnderway; }
        Underway(const Underway&) = delete;
        Underway& operator=(const Underway&) = delete;
    };

    static engine::Ref<NetworkController> instance;
    static inline std::string serverUrlOverride;
    static inline ServerTransport* transport = nullptr;
    static inline double requestTimeoutSeconds = REQUEST_TIMEOUT_SECONDS;
    static inline std::function<void()> quitApplication;
    static inline std::function<void(const std::string&)> loginListener;
    static inline bool isShowedNoNetworkTip = false;
    static inline int requestsUnderway = 0;
    TWOFOLD_REGISTER_RESET(NetworkController, Statics, &NetworkController::ResetToDefaults);

    MapInfo curMapInfo;
};

}  // namespace twofold
