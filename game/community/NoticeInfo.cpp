/*
 * Fills a row of the notice dialog and, on a tap, asks for the detail of the level it concerns.
 * The three public setters store their values through SetNotice and then set isToTargetComment,
 * which OnTap sends along with sid and cid. A row therefore has to be filled before it is tapped.
 */
#include "game/community/NoticeInfo.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/content/GameString.h"
#include "game/online/NetworkController.h"

namespace twofold {

void NoticeInfo::SetNotice(int32_t levelSid, const std::string& name, int32_t author,
                           int32_t commentId, const std::string& type, int textId) {
    sid = levelSid;
    stageName = name;
    cid = commentId;
    author_id = author;
    noticeType = type;
    // The values are stored before this test, so a row without a text still opens its level.
    if (!textNotice) return;
    // The name is another player's: shown as written.
    textNotice->SetRichText(false);
    textNotice->SetText(stageName + GameString::GetString(textId));
}

void NoticeInfo::SetNotice_Gift(int32_t levelSid, const std::string& stage_name, int32_t author,
                                const std::string& type) {
    // A gift belongs to no comment, hence comment id 0.
    SetNotice(levelSid, stage_name, author, 0, type, TEXT_GIFT);
    isToTargetComment = false;
}

void NoticeInfo::SetNotice_Comment(int32_t levelSid, const std::string& stage_name, int32_t author,
                                   int32_t commentId, int32_t isMapComment,
                                   const std::string& type) {
    // Only 1 means the level; any other value picks the comment line.
    SetNotice(levelSid, stage_name, author, commentId, type,
              isMapComment == 1 ? TEXT_REPLY_STAGE : TEXT_REPLY_COMMENT);
    isToTargetComment = true;
}

void NoticeInfo::SetNotice_Support(int32_t levelSid, const std::string& stage_name, int32_t author,
                                   int32_t commentId, int32_t isMapSupport,
                                   const std::string& type) {
    SetNotice(levelSid, stage_name, author, commentId, type,
              isMapSupport == 1 ? TEXT_SUPPORT_STAGE : TEXT_SUPPORT_COMMENT);
    // 1 gives false and the plain detail; 0 gives true and the detail at the comment.
    isToTargetComment = isMapSupport != 1;
}

void NoticeInfo::OnTap() {
    if (UIPageUGC* page = GetGameObject()->GetComponentInParent<UIPageUGC>())
        if (page->imageNotice) page->imageNotice->SetActive(false);
    // Sent even when no page or dialog was found to close.
    NetworkController::GetInstance()->Stage_Detail(nullptr, sid, isToTargetComment, cid, nullptr);
}

void NoticeInfo::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

}  // namespace twofold
