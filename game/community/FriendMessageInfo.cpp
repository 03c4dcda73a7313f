/*
 * Shows news as plain text; a FriendUpdate is first joined into one sentence and passed to the
 * string overload.
 */
#include "game/community/FriendMessageInfo.h"

#include "engine/ui/Text.h"
#include "game/content/CommunitySocialEvents.h"

namespace twofold {

void FriendMessageInfo::SetInfo(const std::string& message) {
    if (!textMessage) return;
    textMessage->SetRichText(false);
    textMessage->SetText(message);
}

void FriendMessageInfo::SetInfo(const FriendUpdate& jsonBody) {
    if (jsonBody.type != "publish_stage") return;
    SetInfo(jsonBody.who + PUBLISHED_LEVEL + jsonBody.where);
}

}  // namespace twofold
