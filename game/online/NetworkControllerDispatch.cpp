/*
 * Takes the server's replies to the handler that belongs to their request type. A reply text is
 * checked for length, unwrapped and parsed, then searched for an error code or error type; either
 * one turns it into a failure, otherwise the success handler from the route table runs. Failures,
 * including requests given up on, pass through OnResponseFail, which builds the payload that the
 * failure handlers see. While a handler runs, handlingOther holds the tag its request was sent
 * with, and the previous value is put back afterwards. Reply texts are masked before they reach
 * the log.
 */
#include "game/online/NetworkController.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "game/online/ReplyEnvelope.h"
#include "game/online/ReplyError.h"
#include "game/online/ReplyLimits.h"
#include "game/online/ServerLogMask.h"

namespace twofold {

namespace {

// The failure payload of a request given up on, and of any failure without an error object.
constexpr const char* GIVE_UP_PAYLOAD = "errempty response string";

// These two types are the ones whose failure routes pass on the raw reply. OnResponseFail asks
// here before giving that text away, so a new upload type must be added here as well as to the
// table.
bool IsUpload(std::string_view reqType) {
    return reqType == "common_uploadImg" || reqType == "common_uploadTxt";
}

}  // namespace

// The table is built on the first call and not changed afterwards, which lets FindRoute keep
// pointers into it. A row holds the request type, its module (the part before the underscore), the
// names of the two handlers and the two calls. Where a side has no handler, the name is empty and
// the call is nullptr, and these two should stay in step. A row with neither, such as
// common_gotNotifies, still makes the type known while its replies end in a log line.
const std::vector<NetworkController::Route>& NetworkController::Routes() {
    static const std::vector<Route> routes = {
        {"login_canSkipAntiAddiction", "login", "Login_CanSkipAntiAddiction_Success",
         "Login_CanSkipAntiAddiction_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The usual form of a success call: the payload goes to the member function and the
             // tag is left unnamed. A handler that needs the tag anyway can read handlingOther,
             // which is set around this call.
             n.Login_CanSkipAntiAddiction_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Login_CanSkipAntiAddiction_Fail(payload); }},
        {"login_register", "login", "Login_Register_Success", "Login_Register_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Login_Register_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Login_Register_Fail(payload); }},
        {"login_bind", "login", "Login_Bind_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // There is no failure handler for this type, so a refused bind is logged by
             // OnResponseFail and goes no further.
             n.Login_Bind_Success(payload);
         },
         nullptr},
        {"login_guest", "login", "Login_Guest_Success", "Login_Guest_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Login_Guest_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Login_Guest_Fail(payload); }},
        {"login_user", "login", "Login_User_Success", "Login_User_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             // Both sides of this route receive the tag given when the request was sent. The
             // failure side receives nothing else, so it cannot tell an error code from a request
             // given up on.
             n.Login_User_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Login_User_Fail(other); }},
        {"mystage_create", "mystage", "MyStage_Create_Success", "MyStage_Create_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             n.MyStage_Create_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.MyStage_Create_Fail(other); }},
        {"mystage_save", "mystage", "MyStage_Save_Success", "MyStage_Save_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.MyStage_Save_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             // A failure handler without arguments is told just that the request failed. If it
             // ever has to react to a certain error code, this call must pass the payload, as the
             // publish route does.
             n.MyStage_Save_Fail();
         }},
        {"mystage_delete", "mystage", "MyStage_Delete_Success", "MyStage_Delete_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.MyStage_Delete_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.MyStage_Delete_Fail();
         }},
        {"mystage_recall", "mystage", "MyStage_Recall_Success", "MyStage_Recall_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.MyStage_Recall_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.MyStage_Recall_Fail();
         }},
        {"mystage_list", "mystage", "MyStage_List_Success", "MyStage_List_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.MyStage_List_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.MyStage_List_Fail();
         }},
        {"mystage_publish", "mystage", "MyStage_Publish_Success", "MyStage_Publish_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The failure side gets the payload here, so the handler can look at the error. That
             // payload may also be the plain give-up text, so a handler has to check for an object
             // before reading members.
             n.MyStage_Publish_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.MyStage_Publish_Fail(payload); }},
        {"stage_listAll", "stage", "Stage_List_Success", "Stage_List_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The key is the server's request type and need not resemble the handler:
             // "stage_listAll" leads to Stage_List_Success. Lookup goes by the key alone, so
             // renaming a handler leaves the key as it is.
             n.Stage_List_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_List_Fail(payload); }},
        {"stage_recommend", "stage", "Stage_Recommend_Success", "Stage_Recommend_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Recommend_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_Recommend_Fail();
         }},
        {"stage_history", "stage", "Stage_History_Success", "Stage_History_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_History_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_History_Fail();
         }},
        {"stage_detail", "stage", "Stage_Detail_Success", "Stage_Detail_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Detail_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_Detail_Fail();
         }},
        {"stage_followed", "stage", "Stage_List_Followed_Success", "Stage_List_Followed_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_List_Followed_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_List_Followed_Fail();
         }},
        {"stage_collection", "stage", "Stage_List_Collection_Success", "Stage_List_Collection_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_List_Collection_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_List_Collection_Fail();
         }},
        {"stage_addComment", "stage", "Stage_AddComment_Success", "Stage_AddComment_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The success handler takes the sid from handlingOther, while the failure handler is
             // given the tag as an argument. That argument lets the success handler call it too,
             // when the returned list cannot be read.
             n.Stage_AddComment_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Stage_AddComment_Fail(other); }},
        {"stage_deleteComment", "stage", "Stage_DeleteComment_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_DeleteComment_Success(payload);
         },
         nullptr},
        {"stage_supportComment", "stage", "Stage_SupportComment_Success",
         "Stage_SupportComment_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The failure side needs the payload because Stage_SupportComment_Fail looks for code
             // 624 in it and, on a match, runs this success handler.
             n.Stage_SupportComment_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_SupportComment_Fail(payload); }},
        {"stage_unsupportComment", "stage", "Stage_UnsupportComment_Success",
         "Stage_UnsupportComment_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The same arrangement as for the like, with code 625. Dropping the payload from the
             // failure call would leave the handler unable to recognise that case.
             n.Stage_UnsupportComment_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_UnsupportComment_Fail(payload); }},
        {"stage_complainComment", "stage", "Stage_ReportComment_Success",
         "Stage_ReportComment_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // Reports about a comment arrive under "stage_complainComment". The similar
             // "stage_actionComplain" further down is a separate route, with the Stage_Complain
             // handlers.
             n.Stage_ReportComment_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_ReportComment_Fail(payload); }},
        {"stage_listComment", "stage", "Stage_ListComment_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // A failed comment list has no handler, so no event follows and a target comment
             // noted for scrolling stays noted until a later list is accepted.
             n.Stage_ListComment_Success(payload);
         },
         nullptr},
        {"stage_listRecords", "stage", "Stage_ListRecord_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_ListRecord_Success(payload);
         },
         nullptr},
        {"stage_start", "stage", "Stage_Start_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Start_Success(payload);
         },
         nullptr},
        {"stage_finish", "stage", "Stage_Finish_Success", "Stage_Finish_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Finish_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_Finish_Fail();
         }},
        {"stage_actionCollect", "stage", "Stage_Collect_Success", "Stage_Collect_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Collect_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Collect_Fail(payload); }},
        {"stage_actionUncollect", "stage", "Stage_Uncollect_Success", "Stage_Uncollect_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Uncollect_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Uncollect_Fail(payload); }},
        {"stage_actionSupport", "stage", "Stage_Support_Success", "Stage_Support_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Support_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Support_Fail(payload); }},
        {"stage_actionUnsupport", "stage", "Stage_Unsupport_Success", "Stage_Unsupport_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Unsupport_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Unsupport_Fail(payload); }},
        {"stage_actionReward", "stage", "Stage_Reward_Success", "Stage_Reward_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Reward_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Reward_Fail(payload); }},
        {"stage_actionRewardFree", "stage", "Stage_RewardFree_Success", "Stage_RewardFree_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The free reward is a request type of its own with its own pair of handlers, so a
             // change to the handling of "stage_actionReward" does not reach it.
             n.Stage_RewardFree_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_RewardFree_Fail(payload); }},
        {"stage_actionComplain", "stage", "Stage_Complain_Success", "Stage_Complain_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_Complain_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_Complain_Fail(payload); }},
        {"stage_setTag", "stage", "Stage_SetTag_Success", "Stage_SetTag_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_SetTag_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_SetTag_Fail();
         }},
        {"stage_getTag", "stage", "Stage_GetTag_Success", "Stage_GetTag_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_GetTag_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Stage_GetTag_Fail(payload); }},
        {"stage_listRandom", "stage", "Stage_ListRandom_Success", "Stage_ListRandom_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Stage_ListRandom_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Stage_ListRandom_Fail();
         }},
        {"common_uploadImg", "common", "Common_UploadImg_Success", "Common_UploadImg_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             // The upload failures differ from the other routes: the parsed payload is ignored and
             // the handler gets the raw reply text with the tag. That text is empty when the
             // request was given up on or the reply was longer than its cap.
             n.Common_UploadImg_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json&, const std::string& reply,
            const std::string& other) { n.Common_UploadImg_Fail(reply, other); }},
        {"common_uploadTxt", "common", "Common_UploadTxt_Success", "Common_UploadTxt_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             n.Common_UploadTxt_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json&, const std::string& reply,
            const std::string& other) { n.Common_UploadTxt_Fail(reply, other); }},
        {"common_modifyUser", "common", "Common_ModifyUser_Success", "Common_ModifyUser_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_ModifyUser_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Common_ModifyUser_Fail(payload); }},
        {"common_getPlayerInfo", "common", "Common_GetPalyerInfo_Success",
         "Common_GetPalyerInfo_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetPalyerInfo_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Common_GetPalyerInfo_Fail(payload); }},
        {"common_getMyInfo", "common", "Common_GetMyInfo_Success", "Common_GetMyInfo_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetMyInfo_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_GetMyInfo_Fail();
         }},
        {"common_followPlayer", "common", "Common_FollowPlayer_Success", "Common_FollowPlayer_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_FollowPlayer_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_FollowPlayer_Fail();
         }},
        {"common_unfollowPlayer", "common", "Common_UnfollowPlayer_Success",
         "Common_UnfollowPlayer_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_UnfollowPlayer_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_UnfollowPlayer_Fail();
         }},
        {"common_timeNow", "common", "Common_TimeNow_Success", "Common_TimeNow_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_TimeNow_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Common_TimeNow_Fail(payload); }},
        {"common_finishedSidList", "common", "Common_FinishedList_Success",
         "Common_FinishedList_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_FinishedList_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_FinishedList_Fail();
         }},
        {"common_upLoadFBFriendsList", "common", "", "", nullptr, nullptr},
        {"common_followedAndFriendsList", "common", "Common_FollowedAndFriendsList_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_FollowedAndFriendsList_Success(payload);
         },
         nullptr},
        {"common_friendUpdates", "common", "Common_FriendUpdates_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_FriendUpdates_Success(payload);
         },
         nullptr},
        {"common_notifies", "common", "Common_Notice_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_Notice_Success(payload);
         },
         nullptr},
        {"common_mails", "common", "Common_Email_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_Email_Success(payload);
         },
         nullptr},
        {"common_mailRead", "common", "", "Common_EmailRead_Fail", nullptr,
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Common_EmailRead_Fail(other); }},
        {"common_mailStar", "common", "", "Common_EmailStar_Fail", nullptr,
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Common_EmailStar_Fail(other); }},
        {"common_mailGetAttach", "common", "", "Common_EmailGetAttach_Fail", nullptr,
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Common_EmailGetAttach_Fail(other); }},
        {"common_mailGetAll", "common", "Common_EmailGetAll_Success", "Common_EmailGetAll_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // This mail request has handlers on both sides. The read, star and attachment rows
             // above have a failure handler alone, which receives the tag, so for them a success
             // ends in the log line for a missing handler.
             n.Common_EmailGetAll_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Common_EmailGetAll_Fail(other); }},
        {"common_buyAvatar", "common", "Common_BuySkin_Success", "Common_BuySkin_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The server calls it an avatar and the handlers call it a skin. Of the three
             // purchase routes here, this is the one whose failure handler sees the payload; the
             // theme and item ones are called without arguments.
             n.Common_BuySkin_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Common_BuySkin_Fail(payload); }},
        {"common_buyTheme", "common", "Common_BuyTheme_Success", "Common_BuyTheme_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_BuyTheme_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_BuyTheme_Fail();
         }},
        {"common_buyItem", "common", "Common_BuyItem_Success", "Common_BuyItem_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_BuyItem_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_BuyItem_Fail();
         }},
        {"common_setUserProgress", "common", "Common_UserProgress_Ended",
         "Common_UserProgress_Ended",
         [](NetworkController& n, const engine::Json&, const std::string&) {
             // Success and failure run the same function, because either way the copy is no longer
             // on the road: the sending flag is cleared and a save that waited is sent.
             n.Common_UserProgress_Ended();
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             // Without this side a failed copy would leave the sending flag set, and later saves
             // would just replace one another in the waiting slot without being sent.
             n.Common_UserProgress_Ended();
         }},
        {"common_getMallList", "common", "Common_GetMallList_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetMallList_Success(payload);
         },
         nullptr},
        {"common_getRankScore", "common", "Common_GetRankScore_Success", "Common_GetRankScore_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetRankScore_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_GetRankScore_Fail();
         }},
        {"common_getRankRich", "common", "Common_GetRankRich_Success", "Common_GetRankRich_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetRankRich_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Common_GetRankRich_Fail();
         }},
        {"common_getNotice", "common", "Common_GetNotice_Success", "",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Common_GetNotice_Success(payload);
         },
         nullptr},
        {"account_bind", "account", "Account_Bind_Success", "Account_Bind_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             // Both handlers get the payload and the tag, and this is the one failure call in the
             // table that passes the two together.
             n.Account_Bind_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string& other) { n.Account_Bind_Fail(payload, other); }},
        {"account_processUpload", "account", "Account_ProcessUpload_Success",
         "Account_ProcessUpload_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Account_ProcessUpload_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Account_ProcessUpload_Fail();
         }},
        {"account_processDownload", "account", "Account_ProcessDownload_Success",
         "Account_ProcessDownload_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             // The failure side passes the payload because its handler chooses the message by it:
             // a payload without an error code, code 603 and other codes are treated differently.
             // The upload route above needs no such choice and passes nothing.
             n.Account_ProcessDownload_Success(payload);
         },
         [](NetworkController& n, const engine::Json& payload, const std::string&,
            const std::string&) { n.Account_ProcessDownload_Fail(payload); }},
        {"account_notice", "account", "Account_Notice_Success", "Account_Notice_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Account_Notice_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Account_Notice_Fail();
         }},
        {"login_clientVersion", "login", "Login_ClientVersion_Success", "Login_ClientVersion_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string&) {
             n.Login_ClientVersion_Success(payload);
         },
         [](NetworkController& n, const engine::Json&, const std::string&, const std::string&) {
             n.Login_ClientVersion_Fail();
         }},
        {"common_gotNotifies", "common", "", "", nullptr, nullptr},
        {"common_useItem", "common", "Common_UseItem_Success", "Common_UseItem_Fail",
         [](NetworkController& n, const engine::Json& payload, const std::string& other) {
             // The tag goes to both handlers, and the failure handler has nothing but the tag to
             // tell which use of an item was refused.
             n.Common_UseItem_Success(payload, other);
         },
         [](NetworkController& n, const engine::Json&, const std::string&,
            const std::string& other) { n.Common_UseItem_Fail(other); }},
    };
    return routes;
}

const NetworkController::Route* NetworkController::FindRoute(std::string_view reqType) {
    // Built once, on the first lookup. The keys are views and the values are pointers into the
    // static table, so both stay valid as long as that table is left unchanged. emplace keeps the
    // first entry, so if a request type were listed twice, the later row would have no effect.
    static const std::unordered_map<std::string_view, const Route*> byReqType = [] {
        std::unordered_map<std::string_view, const Route*> map;
        for (const Route& route : Routes())
            map.emplace(route.reqType, &route);
        return map;
    }();
    const auto it = byReqType.find(reqType);
    // An unknown type gives nullptr, the same as a missing row. Callers have to test the pointer
    // before they look at its handlers, as both dispatch functions do.
    return it == byReqType.end() ? nullptr : it->second;
}

std::string NetworkController::MaskForLog(std::string_view text, std::string_view reqType) {
    std::vector<std::string> held;
    // The current token is handed over as a value to hide wherever it appears in the text, in
    // addition to what is masked for the request type. Before a controller exists or a token is
    // known the list stays empty, so this can be called at any time.
    if (instance && !instance->token.empty()) held.push_back(instance->token);
    return ServerLogMask::Mask(text, reqType, held);
}

std::string NetworkController::PayloadText(const engine::Json& payload, std::string_view reqType) {
    // Objects and other non-text payloads are turned back into JSON text first, so that they pass
    // through the same masking as a raw reply.
    if (!payload.is_string()) return MaskForLog(engine::DumpJson(payload), reqType);
    // A text payload is the give-up text or an upload's raw reply, which may be anything.
    const std::string& text = payload.get_ref<const std::string&>();
    // The give-up text is a constant of this program and is logged as it stands. Any other text
    // came from outside and is masked.
    return text == GIVE_UP_PAYLOAD ? text : MaskForLog(text, reqType);
}

void NetworkController::OnResponseSuccess(const std::string& reqType,
                                          const std::string& responseString,
                                          const std::string& other) {
    // An empty reply ends here with neither handler called. OnResponseFail treats an empty body
    // differently: there it stands for a request given up on, and the failure handler does run.
    if (responseString.empty()) {
        engine::Log::Info("empty response string");
        return;
    }
    const ReplyCap cap = ReplyLimits::ForReqType(reqType);
    // The length is checked before any parsing, so an oversized text is not parsed at all. `why`
    // receives the reason and exists just for this branch.
    if (std::string why; !ReplyLimits::Fits(responseString, cap, &why)) {
        engine::Log::Warning(reqType + ": reply " + why + ", taken as a failure");
        // The body is passed on as empty, not as the long text, so the failure handler sees the
        // give-up payload and the oversized reply is not written to the log.
        OnResponseFail(reqType, "", other);
        return;
    }
    const std::optional<engine::Json> payload = ReplyEnvelope::ReadPayload(responseString, cap);
    // A text that cannot be read and one that holds something other than an object, for example a
    // bare array, are treated alike: the masked text is logged and no handler runs. Past this
    // point the payload is known to be an object.
    if (!payload || !payload->is_object()) {
        engine::Log::Info(reqType + ": reply payload is not a JSON object, dropped: " +
                          MaskForLog(responseString, reqType));
        return;
    }
    OnResponseSuccess(reqType, responseString, other, *payload);
}

void NetworkController::OnResponseSuccess(const std::string& reqType,
                                          const std::string& responseString,
                                          const std::string& other, const engine::Json& payload) {
    // The server can report an error inside a reply that arrived normally, so this test comes
    // before the route lookup. Otherwise a success handler would be given an error object.
    if (ReplyError::HasErrCode(payload)) {
        std::vector<std::string> held;
        if (!token.empty()) held.push_back(token);
        // The message is logged apart from the rest of the reply, so it needs masking of its own:
        // the fixed mask if "error_msg" is a masked key for this request type, otherwise the text
        // with the token hidden.
        const std::string message =
            ServerLogMask::IsMaskedKey("error_msg", reqType)
                ? std::string(ServerLogMask::MASK)
                : ServerLogMask::Hide(ReplyError::ErrorMsgText(payload), held);
        engine::Log::Info("errCode : " + ReplyError::ErrCodeText(payload) +
                          ";error_msg: " + message);
        // The raw text is passed on and not the parsed payload. OnResponseFail reads it again and
        // decides by itself whether it is a failure object that the handler may see.
        OnResponseFail(reqType, responseString, other);
        return;
    }
    // Reached just when there is no error code. A reply that carries both is therefore logged by
    // its code and message, and fails once.
    if (ReplyError::HasErrorType(payload)) {
        engine::Log::Info("errorType : " + MaskForLog(responseString, reqType));
        OnResponseFail(reqType, responseString, other);
        return;
    }
    const Route* route = FindRoute(reqType);
    // The two cases share one log line: a type missing from the table and a type whose row has no
    // success handler, such as common_mailRead.
    if (!route || !route->onSuccess) {
        engine::Log::Info(reqType + ": no success handler, reply dropped");
        return;
    }
    // Handlers that keep the reply's member order read the text again (OrderedPayload).
    const std::string outerReply = std::exchange(handlingReply, responseString);
    // The old values are kept because a handler may cause another reply to be handled before it
    // returns. If the outer tag is "12" and the inner one "34", the outer handler finds "12" again
    // after the inner call.
    const std::string outerOther = std::exchange(handlingOther, other);
    // Both members have to be set before this call, since handlers such as
    // Stage_SupportComment_Success read the tag from handlingOther and not from an argument.
    route->onSuccess(*this, payload, other);
    handlingReply = outerReply;
    handlingOther = outerOther;
}

void NetworkController::OnResponseFail(const std::string& reqType, const std::string& errorJsonBody,
                                       const std::string& other) {
    // Starts as the give-up text, a JSON string, and is replaced only if the body can be read and
    // is recognised as a failure. A failure handler must therefore expect a string as well as an
    // object.
    engine::Json payload = GIVE_UP_PAYLOAD;
    const ReplyCap cap = ReplyLimits::ForReqType(reqType);
    // A text beyond its cap is never read nor handed on: it fails as one given up on.
    const bool isReadable = ReplyLimits::Fits(errorJsonBody, cap);
    // An empty body means there is no server answer to read. Otherwise the body is parsed, and a
    // text that parses but is not recognised as a failure is not passed on as the payload, so the
    // handler gets the give-up text for it.
    if (errorJsonBody.empty()) {
        engine::Log::Info(GIVE_UP_PAYLOAD);
    } else if (std::optional<engine::Json> read = ReplyEnvelope::ReadPayload(errorJsonBody, cap);
               read && ReplyError::IsFailure(*read)) {
        payload = std::move(*read);
    }
    const std::string body = MaskForLog(errorJsonBody, reqType);
    engine::Log::Info("Fail : reqType : " + reqType + " errBody : " + body + " errStr: " + body);
    // Comes after the log line, so a failure without a request type still leaves a trace, though
    // there is no route to look up.
    if (reqType.empty()) return;
    const Route* route = FindRoute(reqType);
    if (!route || !route->onFail) {
        engine::Log::Info(reqType + ": no failure handler, dropped");
        return;
    }
    // The uploads' handlers show the reply text itself in their retry prompts.
    const std::string outerOther = std::exchange(handlingOther, other);
    // For the other request types the reply argument is always empty, and for an upload it is
    // empty when the text went beyond its cap. handlingReply is not set on this path, so a failure
    // handler has to work from its arguments and handlingOther.
    route->onFail(*this, payload, IsUpload(reqType) && isReadable ? errorJsonBody : std::string(),
                  other);
    // Restored for the same reason as after a success: a failure can be handled inside another
    // reply's handler, for instance when a success handler's work leads to a second request that
    // fails at once.
    handlingOther = outerOther;
}

void NetworkController::LogUnwired(std::string_view handler, std::string_view reqType,
                                   const engine::Json* payload) {
    std::string line = std::string(handler) + ": not wired yet";
    // The payload is a pointer so that a caller without one can pass null; the line then names
    // just the handler. A payload that is given goes through PayloadText and is masked by its
    // request type.
    if (payload) line += ", payload " + PayloadText(*payload, reqType);
    engine::Log::Info(line);
}

}  // namespace twofold
