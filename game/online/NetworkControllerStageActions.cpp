// The level detail's sends: collect, like, report, tags and the collection list.
#include <string>
#include <utility>
#include <vector>

#include "game/online/NetworkController.h"
#include "game/online/NetworkControllerSend.h"
#include "game/online/Request_StageAction.h"
#include "game/online/Request_StageList.h"

namespace twofold {

namespace {

// Fits a request whose body has both sid and author_id; any other record fails to compile here.
// The two tag requests pass no author and are filled by hand.
template <class Record>
Record SidAuthor(int32_t sid, int32_t author_id) {
    Record request;
    request.body.sid = sid;
    request.body.author_id = author_id;
    return request;
}

}  // namespace

// The sid goes out twice: in the body for the server, and as text beside the request, from which
// HandlingSid() tells the handlers the level. For level 42 that text is "42". The other sends for
// one level do the same.
void NetworkController::Stage_Collect(int32_t sid, int32_t author_id) {
    auto request = SidAuthor<Request_Stage_Collect>(sid, author_id);
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_Uncollect(int32_t sid, int32_t author_id) {
    auto request = SidAuthor<Request_Stage_Uncollect>(sid, author_id);
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_Support(int32_t sid, int32_t author_id) {
    auto request = SidAuthor<Request_Stage_Support>(sid, author_id);
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_Unsupport(int32_t sid, int32_t author_id) {
    auto request = SidAuthor<Request_Stage_Unsupport>(sid, author_id);
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_Complain(int32_t sid, int32_t author_id) {
    auto request = SidAuthor<Request_Stage_Complain>(sid, author_id);
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

void NetworkController::Stage_GetTag(int32_t sid) {
    Request_Stage_GetTag request;
    request.body.sid = sid;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// The tags are not checked here: an empty main tag or an empty list of subtags is put into the
// request as it stands.
void NetworkController::Stage_SetTag(int32_t sid, const std::string& main,
                                     const std::vector<std::string>& sub) {
    Request_Stage_SetTag request;
    request.body.sid = sid;
    request.body.tags.main = main;
    request.body.tags.sub = sub;
    Send(request, ModuleType_Stage, std::to_string(sid), nullptr, false);
}

// The list belongs to the player, not to a level, so there is no sid to fill in or to send along.
void NetworkController::Stage_List_Collection(std::function<void()> callBack) {
    Request_Stage_Collection request;
    Send(request, ModuleType_Stage, "", std::move(callBack), false);
}

}  // namespace twofold
