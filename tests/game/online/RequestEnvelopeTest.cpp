/*
 * Checks the text that RequestEnvelope::Write makes from request records, first byte by byte for
 * chosen records and then by shape for the whole list in AllRecords. The first test fills records
 * by hand and compares each result with a literal, sending escape cases through one upload record.
 * The second runs CheckRecord on a default-made record of each type, collecting the reqTypes in
 * one shared set. That set catches two records with the same reqType, and its final size is
 * compared with the route table, so records and routes must be changed together.
 */
#include "game/online/RequestEnvelope.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/Json.h"
#include "game/online/NetworkController.h"
#include "game/online/Request_Account.h"
#include "game/online/Request_Common.h"
#include "game/online/Request_CommonMail.h"
#include "game/online/Request_CommonShop.h"
#include "game/online/Request_Login.h"
#include "game/online/Request_MyStage.h"
#include "game/online/Request_Stage.h"
#include "game/online/Request_StageAction.h"
#include "game/online/Request_StageComment.h"
#include "game/online/Request_StageList.h"

namespace {

using twofold::RequestEnvelope;

// Puts one string through a whole envelope, so escaping is tested as part of what Write returns
// and not on its own.
std::string Text(std::string value) {
    twofold::Request_Common_UploadText request;
    request.token = "t";
    request.body.txt_str = std::move(value);
    return RequestEnvelope::Write(request);
}

// Takes text that is already escaped as JSON and pastes it in unchanged; the caller spells out
// each backslash the envelope should hold.
std::string Uploaded(const std::string& escaped) {
    return R"({"reqType":"common_uploadTxt","token":"t","body":{"txt_str":")" + escaped + R"("}})";
}

// The comparison is of whole strings, so key order, the absence of spaces and the upper-case hex
// digits of escapes are all part of what is fixed here.
TEST(RequestEnvelope, WritesTheBytesTheServerReads) {
    twofold::Request_MyStage_Publish publish;
    publish.token = "tok";
    publish.body.sid = 123;
    publish.body.time_cost = 4567;

    // This record carries its token inside the body. Only the language is set, so the expected
    // text also fixes the unset values: a null token and a uid of 0, both written and not left
    // out.
    twofold::Request_Login_Guest firstGuest;
    firstGuest.body.language = "English";

    twofold::Request_MyStage_List list;
    list.token = "t";

    twofold::Request_Stage_ListRandom random;
    random.token = "t";

    // The token is left unset on purpose: the envelope must still hold the key, with null, while
    // the body is written as usual. The negative author_id checks that the sign is kept.
    twofold::Request_Stage_Finish beforeLogin;
    beforeLogin.body.sid = 7;
    beforeLogin.body.author_id = -2;
    beforeLogin.body.time_cost = 12345;

    // Only the first and last gifts are set; the five between them must still be written, as 0, in
    // their order.
    twofold::Request_Stage_Reward reward;
    reward.token = "t";
    reward.body.sid = 1;
    reward.body.author_id = 2;
    reward.body.gift.gift_0 = 3;
    reward.body.gift.gift_6 = 4;

    // Covers an object inside the body that itself holds an array of strings.
    twofold::Request_Stage_SetTag tags;
    tags.token = "t";
    tags.body.sid = 9;
    tags.body.tags.main = "puzzle";
    tags.body.tags.sub = {"jump", "box"};

    // The timestamp is far beyond 32 bits, so a narrowed field would change its digits.
    twofold::Request_Common_EmailStar star;
    star.token = "t";
    star.body.ts_create = 1700000000123;
    star.body.is_star = true;

    // 9007199254740993 is 2 to the 53rd plus 1, which a double cannot hold; passing through one
    // would give 9007199254740992.
    twofold::Request_Common_EmailGetAll all;
    all.token = "t";
    all.body.ts_create_list = {1, 9007199254740993};

    const struct {
        const char* what;
        std::string written;
        std::string expected;
    } cases[] = {
        {"the publish example", RequestEnvelope::Write(publish),
         R"({"reqType":"mystage_publish","token":"tok","body":{"sid":123,"time_cost":4567}})"},
        {"a login record has no token; absent texts are null", RequestEnvelope::Write(firstGuest),
         R"({"reqType":"login_guest","body":{"language":"English","token":null,"uid":0}})"},
        {"an empty body", RequestEnvelope::Write(list),
         R"({"reqType":"mystage_list","token":"t","body":{}})"},
        {"no body", RequestEnvelope::Write(random),
         R"({"reqType":"stage_listRandom","token":"t"})"},
        {"before login", RequestEnvelope::Write(beforeLogin),
         R"({"reqType":"stage_finish","token":null,"body":{"sid":7,"author_id":-2,"time_cost":12345}})"},
        {"a nested record", RequestEnvelope::Write(reward),
         R"({"reqType":"stage_actionReward","token":"t","body":{"sid":1,"author_id":2,"gift":{)"
         R"("gift_0":3,"gift_1":0,"gift_2":0,"gift_3":0,"gift_4":0,"gift_5":0,"gift_6":4}}})"},
        {"a nested record with a text array", RequestEnvelope::Write(tags),
         R"({"reqType":"stage_setTag","token":"t","body":{"sid":9,"tags":{"main":"puzzle",)"
         R"("sub":["jump","box"]}}})"},
        {"64-bit and boolean", RequestEnvelope::Write(star),
         R"({"reqType":"common_mailStar","token":"t","body":{"ts_create":1700000000123,"is_star":true}})"},
        {"an array of 64-bit integers", RequestEnvelope::Write(all),
         R"({"reqType":"common_mailGetAll","token":"t","body":{"ts_create_list":[1,9007199254740993]}})"},
        {"quote and backslash", Text(R"(say "a\b")"), Uploaded(R"(say \"a\\b\")")},
        {"the five control escapes", Text("\b\f\n\r\t"), Uploaded(R"(\b\f\n\r\t)")},
        {"other control characters", Text(std::string("\x01\x1f", 2)), Uploaded(R"(\u0001\u001F)")},
        {"printable ASCII as it is", Text(" ~/<>&'"), Uploaded(" ~/<>&'")},
        {"DEL", Text("\x7f"), Uploaded(R"(\u007F)")},
        {"e acute", Text("caf\xc3\xa9"), Uploaded(R"(caf\u00E9)")},
        {"a CJK character", Text("\xe7\xbd\x91"), Uploaded(R"(\u7F51)")},
        {"beyond the BMP: a surrogate pair", Text("\xf0\x9f\x98\x80"), Uploaded(R"(\uD83D\uDE00)")},
        {"broken UTF-8 bytes", Text("a\xff\xc3"), Uploaded(R"(a\uFFFD\uFFFD)")},
        {"an overlong form", Text("\xc0\xaf"), Uploaded(R"(\uFFFD\uFFFD)")},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, c.expected) << c.what;
        // Parsing the text as well guards against a mistake shared by the written and the expected
        // string.
        EXPECT_TRUE(engine::ParseJson(c.written)) << c.what;
    }
}

// Every record of the client, one of each.
using AllRecords = std::tuple<
    twofold::Request_Account_Bind, twofold::Request_Account_ProcessUpload,
    twofold::Request_Account_ProcessDownload, twofold::Request_Account_Notice,
    twofold::Request_Common_ModifyUser, twofold::Request_Common_GetPalyerInfo,
    twofold::Request_Common_GetMyInfo, twofold::Request_Common_FollowPlayer,
    twofold::Request_Common_UnfollowPlayer, twofold::Request_Common_FollowedAndFriendsList,
    twofold::Request_Common_FriendUpdates, twofold::Request_Common_UpLoadFBFriendsList,
    twofold::Request_Common_FinishedList, twofold::Request_Common_Notifies,
    twofold::Request_Common_GotNotifies, twofold::Request_Common_GetNotice,
    twofold::Request_Common_Emails, twofold::Request_Common_EmailRead,
    twofold::Request_Common_EmailStar, twofold::Request_Common_EmailGetAttach,
    twofold::Request_Common_EmailGetAll, twofold::Request_Common_GetMallList,
    twofold::Request_Common_BuySkin, twofold::Request_Common_BuyTheme,
    twofold::Request_Common_BuyItem, twofold::Request_Common_UseItem,
    twofold::Request_Common_GetRankScore, twofold::Request_Common_GetRankRich,
    twofold::Request_Common_TimeNow, twofold::Request_Common_UserProgress,
    twofold::Request_Login_Guest, twofold::Request_Login_User, twofold::Request_Login_Register,
    twofold::Request_Login_Bind, twofold::Request_Login_ClientVersion,
    twofold::Request_Login_CanSkipAntiAddiction, twofold::Request_MyStage_Create,
    twofold::Request_MyStage_Save, twofold::Request_MyStage_List, twofold::Request_MyStage_Publish,
    twofold::Request_MyStage_Delete, twofold::Request_MyStage_Recall,
    twofold::Request_Common_UploadImg, twofold::Request_Common_UploadText,
    twofold::Request_Stage_Detail, twofold::Request_Stage_Start, twofold::Request_Stage_Finish,
    twofold::Request_Stage_ListRecord, twofold::Request_Stage_Support,
    twofold::Request_Stage_Unsupport, twofold::Request_Stage_Collect,
    twofold::Request_Stage_Uncollect, twofold::Request_Stage_Reward,
    twofold::Request_Stage_RewardFree, twofold::Request_Stage_Complain,
    twofold::Request_Stage_SetTag, twofold::Request_Stage_GetTag,
    twofold::Request_Stage_ListComment, twofold::Request_Stage_AddComment,
    twofold::Request_Stage_DeleteComment, twofold::Request_Stage_SupportComment,
    twofold::Request_Stage_UnsupportComment, twofold::Request_Stage_ReportComment,
    twofold::Request_Stage_ListAll, twofold::Request_Stage_Recommend,
    twofold::Request_Stage_Followed, twofold::Request_Stage_Collection,
    twofold::Request_Stage_History, twofold::Request_Stage_ListRandom>;

// One record fresh from its constructor: its reqType is routed, and its envelope holds "reqType",
// then "token" (null) only in the stage, mystage and common modules and the version check, then
// "body" (an object) except for the random list.
template <class Record>
void CheckRecord(std::set<std::string>& reqTypes) {
    const std::string reqType(Record::reqType);
    SCOPED_TRACE(reqType);
    // insert reports false when the reqType is already in the set, so two records sharing one fail
    // at the second.
    EXPECT_TRUE(reqTypes.insert(reqType).second) << "a reqType of two records";
    const twofold::NetworkController::Route* route = twofold::NetworkController::FindRoute(reqType);
    // A fatal failure leaves only this call of CheckRecord, so the remaining records are still
    // checked. It also keeps the null route from being read below.
    ASSERT_NE(route, nullptr);
    // The keys are compared in the order they were written, so the parse has to keep that order.
    // Record{} leaves the fields at their defaults, which is why the token is expected to be null.
    const auto envelope = engine::ParseOrderedJson(RequestEnvelope::Write(Record{}));
    ASSERT_TRUE(envelope && envelope->is_object());
    std::vector<std::string> keys;
    for (const auto& item : envelope->items())
        keys.push_back(item.key());
    // The version check's route is in none of the three modules, so it is named by its reqType.
    const bool hasToken = route->module == "stage" || route->module == "mystage" ||
                          route->module == "common" || reqType == "login_clientVersion";
    std::vector<std::string> expected{"reqType"};
    if (hasToken) expected.push_back("token");
    if (reqType != "stage_listRandom") expected.push_back("body");
    EXPECT_EQ(keys, expected);
    EXPECT_EQ(envelope->at("reqType"), reqType);
    if (hasToken) {
        EXPECT_TRUE(envelope->at("token").is_null());
    }
    // A body missing by mistake has already failed the comparison of keys, so this only looks at
    // the kind of one that is there.
    if (envelope->contains("body")) {
        EXPECT_TRUE(envelope->at("body").is_object());
    }
}

TEST(RequestEnvelope, EveryRecordHasItsRouteTokenAndBody) {
    std::set<std::string> reqTypes;
    // The tuple serves only to list the types: the fold calls CheckRecord once for each, from left
    // to right, and each call makes its own record.
    std::apply([&](auto... records) { (CheckRecord<decltype(records)>(reqTypes), ...); },
               AllRecords{});
    // The number is the length of AllRecords, so a new record changes both. A duplicate reqType
    // would leave the set one short.
    EXPECT_EQ(reqTypes.size(), 69u);
    // Each record's route was looked up above; equal sizes then show that the table holds no route
    // without a record.
    EXPECT_EQ(reqTypes.size(), twofold::NetworkController::Routes().size());
}

}  // namespace
