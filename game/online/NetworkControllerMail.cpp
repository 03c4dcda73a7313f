// The player's mail: the list, reading, stars and attachments. The list goes to the community
// page through CommunitySocialEvents, only while the start scene's root is there; the actions
// tell their caller whether the server took them.
#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/Json.h"
#include "game/content/CommunitySocialEvents.h"
#include "game/content/EventHub.h"
#include "game/core/MathUtil.h"
#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/ReplyReader.h"
#include "game/online/Request_CommonMail.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

using engine::Json;
using K = ReplyKind;
using C = ReplyTextCap;
using R = ReplyReader;

constexpr ReplyKey ATTACH[] = {
    R::Optional("gift_0", K::Integer), R::Optional("gift_1", K::Integer),
    R::Optional("gift_2", K::Integer), R::Optional("gift_3", K::Integer),
    R::Optional("gift_4", K::Integer), R::Optional("gift_5", K::Integer),
    R::Optional("gift_6", K::Integer),
};
constexpr ReplyKey MAIL[] = {
    R::Required("ts_create", K::Integer64),   R::Required("title", K::Text, C::Text),
    R::Required("content", K::Text, C::Text), R::Required("is_read", K::Boolean),
    R::Required("is_star", K::Boolean),       R::Required("is_got", K::Boolean),
    R::ObjectOf("attach", ATTACH, false),
};
constexpr ReplyKey MAILS_REPLY[] = {R::ArrayOf("mails", MAIL)};

// The tag of a mail list asked for to show the dialog.
constexpr const char* REFRESH_TAG = "refresh";

// The mails of a checked reply; an "attach" written as null counts as none.
std::optional<std::vector<MailEntry>> ReadMails(Json payload) {
    if (Json* mails =
            payload.is_object() && payload.contains("mails") ? &payload["mails"] : nullptr;
        mails && mails->is_array()) {
        for (Json& mail : *mails)
            if (mail.is_object() && mail.contains("attach") && mail["attach"].is_null())
                mail.erase("attach");
    }
    if (!R::Accept("common_mails", payload, MAILS_REPLY)) return std::nullopt;
    std::vector<MailEntry> read;
    for (const Json& m : payload.at("mails")) {
        MailEntry mail;
        mail.ts_create = R::Int64(m, "ts_create");
        mail.title = R::Text(m, "title");
        mail.content = R::Text(m, "content");
        mail.is_read = R::Bool(m, "is_read");
        mail.is_star = R::Bool(m, "is_star");
        mail.is_got = R::Bool(m, "is_got");
        if (const Json* attach = R::Find(m, "attach")) {
            mail.hasAttach = true;
            for (int32_t i = 0; i < MathUtil::GiftCount; ++i) {
                const std::string key = "gift_" + std::to_string(i);
                if (R::Find(*attach, key)) mail.attach.push_back({i, R::Int(*attach, key)});
            }
        }
        read.push_back(std::move(mail));
    }
    return read;
}

// A ticket for a mail action, its onFail kept under it until the answer comes.
std::string WaitForAnswer(NetworkController& client, std::function<void()> onFail) {
    std::string ticket = "mail-" + std::to_string(++client.mailTicket);
    if (onFail) client.mailRefused.emplace_back(ticket, std::move(onFail));
    return ticket;
}

// The road's callback of a mail action: the action was taken, so its onFail goes.
std::function<void()> OnTaken(NetworkController& client, std::string ticket,
                              std::function<void()> onSuccess) {
    return [self = engine::Ref<NetworkController>(&client), ticket = std::move(ticket),
            onSuccess = std::move(onSuccess)] {
        if (self)
            std::erase_if(self->mailRefused,
                          [&](const auto& entry) { return entry.first == ticket; });
        if (onSuccess) onSuccess();
    };
}

}  // namespace

// ---- requests ----

void NetworkController::Common_EmailRead(int64_t ts_create, std::function<void()> onSuccess,
                                         std::function<void()> onFail) {
    Request_Common_EmailRead request;
    request.body.ts_create = ts_create;
    std::string ticket = WaitForAnswer(*this, std::move(onFail));
    Send(request, ModuleType_Common, ticket, OnTaken(*this, ticket, std::move(onSuccess)), false);
}

void NetworkController::Common_EmailStar(int64_t ts_create, bool is_star,
                                         std::function<void()> onSuccess,
                                         std::function<void()> onFail) {
    Request_Common_EmailStar request;
    request.body.ts_create = ts_create;
    request.body.is_star = is_star;
    std::string ticket = WaitForAnswer(*this, std::move(onFail));
    Send(request, ModuleType_Common, ticket, OnTaken(*this, ticket, std::move(onSuccess)), false);
}

void NetworkController::Common_EmailGetAttach(int64_t ts_create, std::function<void()> onSuccess,
                                              std::function<void()> onFail) {
    Request_Common_EmailGetAttach request;
    request.body.ts_create = ts_create;
    std::string ticket = WaitForAnswer(*this, std::move(onFail));
    Send(request, ModuleType_Common, ticket, OnTaken(*this, ticket, std::move(onSuccess)), false);
}

void NetworkController::Common_EmailGetAll(const std::vector<int64_t>& ts_create_list,
                                           std::function<void()> onSuccess,
                                           std::function<void()> onFail) {
    Request_Common_EmailGetAll request;
    request.body.ts_create_list = ts_create_list;
    std::string ticket = WaitForAnswer(*this, std::move(onFail));
    Send(request, ModuleType_Common, ticket, OnTaken(*this, ticket, std::move(onSuccess)), false);
}

// ---- replies ----

void NetworkController::Common_Email_Success(const engine::Json& payload) {
    LogReply("Common_Email_Success", "common_mails", payload);
    // Each list tells whether it was asked for to show the dialog; called without a reply, the
    // flag of the last request decides.
    const bool isRefresh =
        handlingReply.empty() ? isWillRefreshEmailDialog : handlingOther == REFRESH_TAG;
    if (!UIRootMain::GetInstance()) return;
    std::optional<std::vector<MailEntry>> mails = ReadMails(payload);
    // A reply that breaks its table changes nothing: the rows of the last one stay.
    if (!mails) return DropReply([] {});
    EventHub::Raise(CommunityMailsArrived{std::move(*mails), isRefresh});
}

void NetworkController::Common_EmailGetAll_Success(const engine::Json& payload) {
    LogReply("Common_EmailGetAll_Success", "common_mailGetAll", payload);
    Common_Email(true);
}

namespace {

void RunRefused(NetworkController& client, const std::string& other) {
    const auto it = std::find_if(client.mailRefused.begin(), client.mailRefused.end(),
                                 [&](const auto& entry) { return entry.first == other; });
    if (it == client.mailRefused.end()) return;
    std::function<void()> onFail = std::move(it->second);
    client.mailRefused.erase(it);
    onFail();
}

}  // namespace

void NetworkController::Common_EmailRead_Fail(const std::string& other) {
    RunRefused(*this, other);
}

void NetworkController::Common_EmailStar_Fail(const std::string& other) {
    RunRefused(*this, other);
}

void NetworkController::Common_EmailGetAttach_Fail(const std::string& other) {
    RunRefused(*this, other);
}

void NetworkController::Common_EmailGetAll_Fail(const std::string& other) {
    RunRefused(*this, other);
}

}  // namespace twofold
