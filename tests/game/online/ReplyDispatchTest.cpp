/*
 * Follows a server reply from its raw body to the handler it ends in, with the routing table, the
 * comparison of error codes, the limits on depth and size, and the masking of secrets in the log.
 * Most tests script a reply by reqType in ServerDouble, start Post as a routine and run a few
 * frames; others call the dispatch or the mask directly. Handlers are observed through the log, so
 * the fixture collects the lines and Handlers() turns them into names. A reply must be scripted
 * before its routine starts, and the lines are cleared between cases.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/io/Json.h"
#include "game/online/NetworkController.h"
#include "game/online/ReplyError.h"
#include "game/online/ServerErrorCode.h"
#include "game/online/ServerLogMask.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using twofold::NetworkController;
using twofold::ServerErrorCode;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The table is compared row by row, so the order of the routes counts as well as their content.
// Handler names are spelled out because they do not follow from the reqType: stage_complainComment
// leads to Stage_ReportComment_Success, and common_setUserProgress has one name for both results.
TEST(ReplyDispatch, RoutingTableHasTheSixtyNineOperationsAndTheirHandlers) {
    const struct {
        std::string_view reqType;
        std::string_view success;
        // An empty name, here or for the success, means that the operation has no handler for that
        // result.
        std::string_view failure;
    } expected[] = {
        {"login_canSkipAntiAddiction", "Login_CanSkipAntiAddiction_Success",
         "Login_CanSkipAntiAddiction_Fail"},
        {"login_register", "Login_Register_Success", "Login_Register_Fail"},
        {"login_bind", "Login_Bind_Success", ""},
        {"login_guest", "Login_Guest_Success", "Login_Guest_Fail"},
        {"login_user", "Login_User_Success", "Login_User_Fail"},
        {"mystage_create", "MyStage_Create_Success", "MyStage_Create_Fail"},
        {"mystage_save", "MyStage_Save_Success", "MyStage_Save_Fail"},
        {"mystage_delete", "MyStage_Delete_Success", "MyStage_Delete_Fail"},
        {"mystage_recall", "MyStage_Recall_Success", "MyStage_Recall_Fail"},
        {"mystage_list", "MyStage_List_Success", "MyStage_List_Fail"},
        {"mystage_publish", "MyStage_Publish_Success", "MyStage_Publish_Fail"},
        {"stage_listAll", "Stage_List_Success", "Stage_List_Fail"},
        {"stage_recommend", "Stage_Recommend_Success", "Stage_Recommend_Fail"},
        {"stage_history", "Stage_History_Success", "Stage_History_Fail"},
        {"stage_detail", "Stage_Detail_Success", "Stage_Detail_Fail"},
        {"stage_followed", "Stage_List_Followed_Success", "Stage_List_Followed_Fail"},
        {"stage_collection", "Stage_List_Collection_Success", "Stage_List_Collection_Fail"},
        {"stage_addComment", "Stage_AddComment_Success", "Stage_AddComment_Fail"},
        {"stage_deleteComment", "Stage_DeleteComment_Success", ""},
        {"stage_supportComment", "Stage_SupportComment_Success", "Stage_SupportComment_Fail"},
        {"stage_unsupportComment", "Stage_UnsupportComment_Success", "Stage_UnsupportComment_Fail"},
        {"stage_complainComment", "Stage_ReportComment_Success", "Stage_ReportComment_Fail"},
        {"stage_listComment", "Stage_ListComment_Success", ""},
        {"stage_listRecords", "Stage_ListRecord_Success", ""},
        {"stage_start", "Stage_Start_Success", ""},
        {"stage_finish", "Stage_Finish_Success", "Stage_Finish_Fail"},
        {"stage_actionCollect", "Stage_Collect_Success", "Stage_Collect_Fail"},
        {"stage_actionUncollect", "Stage_Uncollect_Success", "Stage_Uncollect_Fail"},
        {"stage_actionSupport", "Stage_Support_Success", "Stage_Support_Fail"},
        {"stage_actionUnsupport", "Stage_Unsupport_Success", "Stage_Unsupport_Fail"},
        {"stage_actionReward", "Stage_Reward_Success", "Stage_Reward_Fail"},
        {"stage_actionRewardFree", "Stage_RewardFree_Success", "Stage_RewardFree_Fail"},
        {"stage_actionComplain", "Stage_Complain_Success", "Stage_Complain_Fail"},
        {"stage_setTag", "Stage_SetTag_Success", "Stage_SetTag_Fail"},
        {"stage_getTag", "Stage_GetTag_Success", "Stage_GetTag_Fail"},
        {"stage_listRandom", "Stage_ListRandom_Success", "Stage_ListRandom_Fail"},
        {"common_uploadImg", "Common_UploadImg_Success", "Common_UploadImg_Fail"},
        {"common_uploadTxt", "Common_UploadTxt_Success", "Common_UploadTxt_Fail"},
        {"common_modifyUser", "Common_ModifyUser_Success", "Common_ModifyUser_Fail"},
        {"common_getPlayerInfo", "Common_GetPalyerInfo_Success", "Common_GetPalyerInfo_Fail"},
        {"common_getMyInfo", "Common_GetMyInfo_Success", "Common_GetMyInfo_Fail"},
        {"common_followPlayer", "Common_FollowPlayer_Success", "Common_FollowPlayer_Fail"},
        {"common_unfollowPlayer", "Common_UnfollowPlayer_Success", "Common_UnfollowPlayer_Fail"},
        {"common_timeNow", "Common_TimeNow_Success", "Common_TimeNow_Fail"},
        {"common_finishedSidList", "Common_FinishedList_Success", "Common_FinishedList_Fail"},
        {"common_upLoadFBFriendsList", "", ""},
        {"common_followedAndFriendsList", "Common_FollowedAndFriendsList_Success", ""},
        {"common_friendUpdates", "Common_FriendUpdates_Success", ""},
        {"common_notifies", "Common_Notice_Success", ""},
        {"common_mails", "Common_Email_Success", ""},
        {"common_mailRead", "", "Common_EmailRead_Fail"},
        {"common_mailStar", "", "Common_EmailStar_Fail"},
        {"common_mailGetAttach", "", "Common_EmailGetAttach_Fail"},
        {"common_mailGetAll", "Common_EmailGetAll_Success", "Common_EmailGetAll_Fail"},
        {"common_buyAvatar", "Common_BuySkin_Success", "Common_BuySkin_Fail"},
        {"common_buyTheme", "Common_BuyTheme_Success", "Common_BuyTheme_Fail"},
        {"common_buyItem", "Common_BuyItem_Success", "Common_BuyItem_Fail"},
        {"common_setUserProgress", "Common_UserProgress_Ended", "Common_UserProgress_Ended"},
        {"common_getMallList", "Common_GetMallList_Success", ""},
        {"common_getRankScore", "Common_GetRankScore_Success", "Common_GetRankScore_Fail"},
        {"common_getRankRich", "Common_GetRankRich_Success", "Common_GetRankRich_Fail"},
        {"common_getNotice", "Common_GetNotice_Success", ""},
        {"account_bind", "Account_Bind_Success", "Account_Bind_Fail"},
        {"account_processUpload", "Account_ProcessUpload_Success", "Account_ProcessUpload_Fail"},
        {"account_processDownload", "Account_ProcessDownload_Success",
         "Account_ProcessDownload_Fail"},
        {"account_notice", "Account_Notice_Success", "Account_Notice_Fail"},
        {"login_clientVersion", "Login_ClientVersion_Success", "Login_ClientVersion_Fail"},
        {"common_gotNotifies", "", ""},
        {"common_useItem", "Common_UseItem_Success", "Common_UseItem_Fail"},
    };
    const auto& routes = NetworkController::Routes();
    // Has to stop the test when it fails, because the loop below uses the index of a route to read
    // expected[i].
    ASSERT_EQ(routes.size(), std::size(expected));
    for (size_t i = 0; i < routes.size(); ++i) {
        const NetworkController::Route& route = routes[i];
        SCOPED_TRACE(std::string(expected[i].reqType));
        EXPECT_EQ(route.reqType, expected[i].reqType);
        // The module is the part of reqType before its first underscore: "common_mailRead" belongs
        // to "common".
        EXPECT_EQ(route.module, route.reqType.substr(0, route.reqType.find('_')));
        EXPECT_EQ(route.successHandler, expected[i].success);
        EXPECT_EQ(route.failHandler, expected[i].failure);
        // Name and function must be present together or absent together, so a name without a
        // function fails just as a function without a name does.
        EXPECT_EQ(route.onSuccess != nullptr, !route.successHandler.empty());
        EXPECT_EQ(route.onFail != nullptr, !route.failHandler.empty());
        // Compares addresses, so the lookup must return the table's own entry. This also rules out
        // two rows with the same reqType, since a lookup could return just one of them.
        EXPECT_EQ(NetworkController::FindRoute(route.reqType), &route);
    }
    EXPECT_EQ(NetworkController::FindRoute("Stage_listAll"), nullptr) << "case-sensitive";
    EXPECT_EQ(NetworkController::FindRoute("stage_listAll "), nullptr) << "exact";
}

// As text, the number 644 and the string "644" are equal, while "0644" is not, because nothing is
// converted to a number. As an integer, only a JSON number counts, so "644" fails. A payload that
// is null under the key, lacks the key or is no object matches in neither way.
TEST(ReplyDispatch, CodesCompareAsTextOrAsIntegerByTheirRow) {
    const struct {
        const char* payload;
        bool asText644;
        bool asInteger644;
    } comparisons[] = {
        {R"({"errCode":644})", true, true},
        {R"({"errCode":"644"})", true, false},
        {R"({"errCode":"0644"})", false, false},
        {R"({"errCode":644.5})", false, false},
        {R"({"errCode":null})", false, false},
        {R"({"error_msg":"644"})", false, false},
        {R"("errempty response string")", false, false},
    };
    for (const auto& c : comparisons) {
        // The result is dereferenced unchecked, so each payload in the table must be valid JSON.
        // The last one is: a bare string with its quotes, not an object.
        const engine::Json payload = *engine::ParseJson(c.payload);
        EXPECT_EQ(ServerErrorCode::IsCodeAsText(payload, 644), c.asText644) << c.payload;
        EXPECT_EQ(ServerErrorCode::IsCodeAsInteger(payload, 644), c.asInteger644) << c.payload;
    }
    // Which comparison applies depends on the operation and the code together. 644 for
    // stage_listAll and 620 for mystage_publish compare as text, so a quoted code matches; 627 for
    // stage_actionCollect compares as an integer, so "627" does not. 629 is equal as a number and
    // still fails, since that pair has no match of its own.
    const struct {
        const char* payload;
        const char* reqType;
        int code;
        bool matches;
    } rows[] = {
        {R"({"errCode":"644","error_msg":"end"})", "stage_listAll", 644, true},
        {R"({"errCode":"627","error_msg":"x"})", "stage_actionCollect", 627, false},
        {R"({"errCode":627})", "stage_actionCollect", 627, true},
        {R"({"errCode":"620"})", "mystage_publish", 620, true},
        {R"({"errCode":629})", "stage_actionCollect", 629, false},
    };
    for (const auto& c : rows) {
        EXPECT_EQ(ServerErrorCode::Matches(*engine::ParseJson(c.payload), c.reqType, c.code),
                  c.matches)
            << c.payload << " " << c.reqType;
    }
    // The presence of the key decides, not its value: a code of 0 and a null errorType are
    // failures too.
    EXPECT_TRUE(twofold::ReplyError::IsFailure(*engine::ParseJson(R"({"errCode":0})")));
    EXPECT_TRUE(twofold::ReplyError::IsFailure(*engine::ParseJson(R"({"errorType":null})")));
    EXPECT_FALSE(twofold::ReplyError::IsFailure(*engine::ParseJson(R"({"sid":0})")));
}

// Collects log lines from the constructor on, so a test sees what was written before its first
// clear() as well.
class ReplyDispatchTest : public ::testing::Test {
  protected:
    ReplyDispatchTest() {
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
    }
    // Handler names that logged, in order: unwired ones and the comment handlers.
    std::vector<std::string> Handlers() const {
        // The name is whatever stands before the marker: "Stage_ReportComment_Fail: payload
        // errempty response string" gives "Stage_ReportComment_Fail". Lines in no known form are
        // skipped, so a handler that logs differently stays invisible here until its line is added
        // to the list below.
        std::vector<std::string> names;
        for (const std::string& line : lines) {
            if (const size_t at = line.find(": not wired yet"); at != std::string::npos)
                names.push_back(line.substr(0, at));
            else if (const size_t handled = line.find(": payload "); handled != std::string::npos)
                names.push_back(line.substr(0, handled));
            // Wired handlers whose work shows elsewhere name themselves in the log.
            else if (line == "MyStage_Publish_Success" || line == "MyStage_Save_Fail" ||
                     line == "Common_GetRankScore_Fail")
                names.push_back(line);
        }
        return names;
    }

    TestEngine t;
    ServerDouble server;
    std::vector<std::string> lines;
};

// An error code does not always lead to the failure handler. For some operations a certain code
// means that the wish is already fulfilled, and then the success handler runs. The replies come
// with and without the outer "body", and both forms must be understood.
TEST_F(ReplyDispatchTest, RepliesReachTheHandlerTheirCodeCallsFor) {
    const struct {
        const char* what;
        const char* reqType;
        ServerDouble::Outcome reply;
        std::vector<std::string> handlers;
        // How often the callback given to Post runs. It stays at 0 for 624 and 620 although the
        // success handler runs, so the callback depends on a reply without an error, not on the
        // handler chosen. An operation without handlers still gets its callback.
        int callbacks;
    } cases[] = {
        {"624 counts as a successful comment like",
         "stage_supportComment",
         ServerDouble::Reply(R"({"body":{"errCode":624,"error_msg":"x"}})"),
         {"Stage_SupportComment_Success"},
         0},
        {"625 sent as text is no integer code",
         "stage_unsupportComment",
         ServerDouble::Reply(R"({"errCode":"625","error_msg":"x"})"),
         {"Stage_UnsupportComment_Fail"},
         0},
        {"620 as text: published already",
         "mystage_publish",
         ServerDouble::Reply(R"({"errCode":"620"})"),
         {"MyStage_Publish_Success"},
         0},
        {"a failed transfer carries no code",
         "stage_supportComment",
         ServerDouble::Failure(engine::HttpState::TimedOut, true),
         {"Stage_SupportComment_Fail"},
         0},
        {"errorType to a save",
         "mystage_save",
         ServerDouble::Reply(R"({"body":{"errorType":"Runtime"}})"),
         {"MyStage_Save_Fail"},
         0},
        {"an operation without handlers",
         "common_gotNotifies",
         ServerDouble::Reply(R"({"body":{}})"),
         {},
         1},
        {"a report's success",
         "stage_complainComment",
         ServerDouble::Reply(R"({"body":{}})"),
         {"Stage_ReportComment_Success"},
         1},
    };
    NetworkController* network = NetworkController::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // The callback counts into this local by reference, so the routine has to finish within
        // the frames run below, before the variable goes out of scope.
        int callbacks = 0;
        // A single send: a time-out fails at once.
        server.Script(c.reqType, {c.reply});
        // "stage" is passed for every row, also for mystage_save and common_gotNotifies. The
        // handler still comes out right because the dispatch goes by reqType.
        network->StartRoutine(network->Post(
            "stage", c.reqType, "{}", "", [&] { ++callbacks; }, true, 0));
        t.RunFrames(2);
        // The whole list is compared, so a second handler running for the same reply fails the
        // case as well.
        EXPECT_EQ(Handlers(), c.handlers);
        EXPECT_EQ(callbacks, c.callbacks);
    }
}

// An ordinary operation gets the error object taken out of "body", or the fixed give-up text when
// the reply is empty or not JSON. The uploads report the reply as it came, and a reply that is not
// JSON appears there just as a byte count: "<html>x</html>" is 6 + 1 + 7 = 14 bytes.
TEST_F(ReplyDispatchTest, FailurePayloadsAreTheErrorObjectTheGiveUpTextOrTheUploadReply) {
    NetworkController* network = NetworkController::GetInstance();
    const struct {
        const char* reqType;
        const char* errorJsonBody;
        // Compared with a whole line, not a part of one. The two Chinese texts say that uploading
        // the map failed and that uploading the picture failed.
        const char* logged;  // what the failure handler got
    } cases[] = {
        {"stage_complainComment", "", "Stage_ReportComment_Fail: payload errempty response string"},
        {"stage_complainComment", R"({"body":{"errCode":644,"error_msg":"end"}})",
         R"(Stage_ReportComment_Fail: payload {"errCode":644,"error_msg":"end"})"},
        {"stage_complainComment", "Internal Server Error",
         "Stage_ReportComment_Fail: payload errempty response string"},
        {"common_uploadTxt", R"({"errCode":3})", R"(上传地图失败{"errCode":3})"},
        {"common_uploadImg", "", "上传图片失败"},
        {"common_uploadImg", "<html>x</html>", "上传图片失败(not JSON, 14 bytes)"},
    };
    for (const auto& c : cases) {
        lines.clear();
        // Called directly, without a server or frames, so the line is there as soon as the call
        // returns.
        network->OnResponseFail(c.reqType, c.errorJsonBody, "");
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.logged), lines.end())
            << c.reqType << " " << c.errorJsonBody;
    }
    lines.clear();
    // These go in as successful transfers. The array is valid JSON and is turned away all the
    // same, because the dispatch works on an object.
    network->OnResponseSuccess("stage_listComment", "", "");
    network->OnResponseSuccess("stage_listComment", "[1]", "");
    network->OnResponseSuccess("stage_listComment", "not json", "");
    EXPECT_TRUE(Handlers().empty()) << "nothing runs for an empty, non-object or non-JSON reply";
}

// Every line the road and the dispatch write while the secrets travel.
TEST_F(ReplyDispatchTest, NoSecretReachesTheLog) {
    // Each value is distinctive, so a hit in the log shows which path let it through: request
    // bodies, the token in a reply, an error message, the token already held, or a page that is no
    // JSON.
    const std::vector<std::string> secrets = {"acct-7731", "pw-8842",       "tok-9953",
                                              "dev-1164",  "QQ_union-2275", "tok-old-3386",
                                              "page-4497"};
    NetworkController* network = NetworkController::GetInstance();
    // Set before the requests start, so the client holds this token while the lines are written.
    // The stage_start request below carries the same one.
    network->token = "tok-old-3386";
    server.Script("login_user",
                  {ServerDouble::Reply(R"({"body":{"token":"tok-9953","uid":5,"nickname":"n"}})")});
    server.Script("login_register",
                  {ServerDouble::Reply(R"({"errCode":639,"error_msg":"QQ_union-2275"})")});
    // An error status with an HTML page: there are no keys to mask by, so the log may give just
    // the size, "(not JSON, 22 bytes)", and nothing of the text.
    server.Script("account_bind", {ServerDouble::Reply("<html>page-4497</html>", 502)});
    network->StartRoutine(network->Post(
        "login", "login_user",
        R"({"reqType":"login_user","body":{"account":"acct-7731","password":"pw-8842"}})", "",
        nullptr, true, 0));
    network->StartRoutine(network->Post(
        "login", "login_register",
        R"({"reqType":"login_register","body":{"account":"acct-7731","password":"acct-7731",)"
        R"("nickname":"n","device_id":"dev-1164"}})",
        "", nullptr, true, 0));
    network->StartRoutine(network->Post(
        "account", "account_bind",
        R"({"reqType":"account_bind","body":{"account_id":"acct-7731","device_id":"dev-1164"}})",
        "", nullptr, true, 0));
    // No reply is scripted for this one; it is here for the token in its request.
    network->StartRoutine(network->Post(
        "stage", "stage_start", R"({"reqType":"stage_start","token":"tok-old-3386","body":{}})", "",
        nullptr, false, 0));
    t.RunFrames(3);

    // Without a single line the loop below would pass without having checked anything.
    ASSERT_FALSE(lines.empty());
    for (const std::string& line : lines) {
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
    }
    // What is no secret stays readable.
    const auto logged = [&](const std::string& text) {
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        });
    };
    EXPECT_TRUE(logged(R"("account":"***","password":"***")"));
    EXPECT_TRUE(logged(R"("token":"***","uid":5,"nickname":"n")"));
    EXPECT_TRUE(logged("errCode : 639;error_msg: ***"));
    EXPECT_TRUE(logged("(not JSON, 22 bytes)"));
    // The key is masked inside a list as well, while "e" stays, because stage_listAll is neither a
    // login nor an account operation.
    EXPECT_EQ(twofold::ServerLogMask::Mask(R"({"list":[{"device_id":"d"}],"error_msg":"e"})",
                                           "stage_listAll"),
              R"({"list":[{"device_id":"***"}],"error_msg":"e"})")
        << "any depth; error_msg only of login and account replies";
}

// A JSON text of `depth` arrays nested, wrapped as a reply.
std::string Nested(int depth) {
    // The two objects around the arrays count as levels too, so Nested(62) is 64 deep and
    // Nested(63) is 65. The text is 16 bytes in front, two for each array and two at the end.
    return R"({"body":{"list":)" + std::string(static_cast<size_t>(depth), '[') +
           std::string(static_cast<size_t>(depth), ']') + "}}";
}

// A reply whose payload holds a list of `count` numbers.
std::string Crowded(int count) {
    // The first number is part of the opening text and the loop adds count - 1 more, so a count
    // below 1 still gives a list of one.
    std::string text = R"({"body":{"list":[0)";
    for (int i = 1; i < count; ++i)
        text += ",0";
    return text + "]}}";
}

// Depth has one limit at 64, met exactly by the first row and passed by the second. The limit on
// the number of values depends on the operation: 20,000 pass for a rank list but not for a comment
// like, and 60,000 are too many even for the list. The exact numbers are not fixed here, just that
// the limits lie between these counts.
TEST_F(ReplyDispatchTest, RepliesTooDeepOrTooCrowdedForTheirKindFailBeforeTheyAreRead) {
    const struct {
        const char* what;
        const char* reqType;
        std::string reply;
        const char* handler;
        // Also tells which result is expected: nullptr means success, any text means failure. An
        // empty text stands for a failure handler that logs no payload.
        const char* payload;  // what the handler logged after "payload "
    } cases[] = {
        {"62 arrays in the payload: 64 deep", "stage_supportComment", Nested(62),
         "Stage_SupportComment_Success", nullptr},
        {"63 arrays: 65 deep", "stage_supportComment", Nested(63), "Stage_SupportComment_Fail",
         "errempty response string"},
        {"60,000 deep", "stage_supportComment", Nested(60'000), "Stage_SupportComment_Fail",
         "errempty response string"},
        {"20,000 numbers are a list page", "common_getRankScore", Crowded(20'000),
         "Common_GetRankScore_Success", nullptr},
        {"but too many for one record", "stage_supportComment", Crowded(20'000),
         "Stage_SupportComment_Fail", "errempty response string"},
        // Its failure handler takes no payload.
        {"60,000 numbers are too many for a page", "common_getRankScore", Crowded(60'000),
         "Common_GetRankScore_Fail", ""},
    };
    NetworkController* network = NetworkController::GetInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        int callbacks = 0;
        // The transfer itself succeeds in every row, so a failure handler can run only because the
        // content was turned down.
        server.Script(c.reqType, {ServerDouble::Reply(c.reply)});
        network->StartRoutine(network->Post(
            "stage", c.reqType, "{}", "", [&] { ++callbacks; }, true, 0));
        t.RunFrames(2);
        EXPECT_EQ(Handlers(), std::vector<std::string>{c.handler});
        // The callback follows the same rule as for other replies: once on success, not at all
        // when the reply was refused.
        EXPECT_EQ(callbacks, c.payload ? 0 : 1);
        if (c.payload) {
            // The comment handlers log the payload alone; the rank board's failure, which takes
            // none, names itself.
            const std::string logged =
                std::string(c.handler) + (std::string_view(c.reqType) == "stage_supportComment"
                                              ? ": payload " + std::string(c.payload)
                                              : std::string());
            EXPECT_NE(std::find(lines.begin(), lines.end(), logged), lines.end());
        }
        // Handed to the dispatch directly, the reply goes the same way.
        lines.clear();
        // This skips Post, so the limits must hold within the dispatch too and not just on the way
        // to it.
        network->OnResponseSuccess(c.reqType, c.reply, "");
        EXPECT_EQ(Handlers(), std::vector<std::string>{c.handler});
    }
    // Masking has to walk the text as well, so it keeps the same depth limit and logs a summary
    // instead. The size is 18 + 2 * 60,000 = 120,018 bytes.
    EXPECT_EQ(twofold::ServerLogMask::Mask(Nested(60'000), "stage_listAll"),
              "(nested deeper than 64, 120018 bytes)");
}

// Masking by key is not enough, because a secret can stand under another key or in the middle of a
// message. These cases look for the value itself, both for secrets passed in and for those found
// under a secret key in the same text.
TEST_F(ReplyDispatchTest, SecretsTheGameHoldsAreMaskedWhereverTheyStand) {
    // Passed to Mask() as the values known beforehand. The first row needs it: neither of its
    // token keys nor its note is a plain "token" entry.
    const std::vector<std::string> held = {"tok-5521-held"};
    // The password pw-77%"q contains a percent sign and a quote that is escaped in JSON, so its
    // copy must be found in escaped form too. At eight characters it is masked everywhere, while
    // the seven of "1234567" are masked under their key alone. Otherwise the password "a" would
    // tear holes into "banana" and a short token would hide an unrelated sid.
    const struct {
        const char* what;
        const char* text;
        const char* logged;
    } cases[] = {
        {"the held token under other keys and inside a text",
         R"({"Token":"tok-5521-held","guestToken":"tok-5521-held","note":"was tok-5521-held!"})",
         R"({"Token":"***","guestToken":"***","note":"was ***!"})"},
        {"a password of the text itself, wherever else it stands",
         R"({"password":"pw-77%\"q","nickname":"pw-77%\"q"})",
         R"({"password":"***","nickname":"***"})"},
        {"a one-character secret is masked where it is and nowhere else",
         R"({"password":"a","nickname":"banana","account":"b"})",
         R"({"password":"***","nickname":"banana","account":"***"})"},
        {"a short value under a secret key spreads no mask", R"({"token":"1234567","sid":1234567})",
         R"({"token":"***","sid":1234567})"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(twofold::ServerLogMask::Mask(c.text, "stage_start", held), c.logged) << c.what;
    }

    // On the road: the token the client holds is masked in replies that name it otherwise.
    NetworkController* network = NetworkController::GetInstance();
    // The client's own token takes the place of the list passed in above, so Post and the dispatch
    // have to hand it to the mask themselves.
    network->token = "tok-5521-held";
    server.Script("login_guest",
                  {ServerDouble::Reply(R"({"body":{"guestToken":"tok-5521-held","uid":5}})")});
    // The error_msg of a stage operation is not masked as a whole, so the token inside it can be
    // caught by its value alone.
    server.Script("stage_actionSupport",
                  {ServerDouble::Reply(R"({"errCode":5,"error_msg":"bad token tok-5521-held"})")});
    network->StartRoutine(network->Post("login", "login_guest", R"({"reqType":"login_guest"})", "",
                                        nullptr, true, 0));
    network->StartRoutine(
        network->Post("stage", "stage_actionSupport", "{}", "", nullptr, true, 0));
    t.RunFrames(3);
    ASSERT_FALSE(lines.empty());
    // Shows that the guest reply was logged at all and that its uid stayed readable. Without this,
    // a log that left the reply out would pass the loop too.
    bool isUidShown = false;
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("tok-5521-held"), std::string::npos) << line;
        isUidShown = isUidShown || line.find(R"("guestToken":"***","uid":5)") != std::string::npos;
    }
    EXPECT_TRUE(isUidShown);
}

}  // namespace
