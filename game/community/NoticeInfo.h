#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Text;
}  // namespace engine

namespace twofold {

class UIPageUGC;

// One row of the notice dialog: what another player did with one of the player's levels or
// comments. A tap opens the level's detail, on the comment concerned when there is one.
class NoticeInfo : public BaseBehaviour, public engine::IPointerClickHandler {
  public:
    NoticeInfo() = default;
    NoticeInfo(const NoticeInfo& other) = default;
    ENGINE_CLONEABLE(NoticeInfo)

    // Fill the row: the level's name followed by the notice's line. `type` is the name of the
    // reply list the notice came from, sent back when the notice is marked as seen. A reply to
    // the level (isMapComment 1) or to a comment targets that comment in the detail; a like of
    // the level (isMapSupport 1) opens the detail as it is, a like of a comment on the comment.
    void SetNotice_Gift(int32_t sid, const std::string& stage_name, int32_t author_id,
                        const std::string& type);
    void SetNotice_Comment(int32_t sid, const std::string& stage_name, int32_t author_id,
                           int32_t cid, int32_t isMapComment, const std::string& type);
    void SetNotice_Support(int32_t sid, const std::string& stage_name, int32_t author_id,
                           int32_t cid, int32_t isMapSupport, const std::string& type);

    const std::string& GetNoticeType() const { return noticeType; }
    int32_t GetAuthorID() const { return author_id; }
    int32_t GetSID() const { return sid; }

    // Closes the notice dialog and asks for the level's detail.
    void OnTap();
    void OnPointerClick(const engine::PointerEventData& data) override;

    // Lines of the row texts: a gift, a reply to the level, to a comment, a like of the level,
    // of a comment.
    static constexpr int TEXT_GIFT = 265;
    static constexpr int TEXT_REPLY_STAGE = 266;
    static constexpr int TEXT_REPLY_COMMENT = 267;
    static constexpr int TEXT_SUPPORT_STAGE = 268;
    static constexpr int TEXT_SUPPORT_COMMENT = 269;

    engine::Ref<engine::Text> textNotice;
    int32_t sid = 0;
    std::string stageName;
    int32_t cid = 0;
    int32_t author_id = 0;
    bool isToTargetComment = false;
    std::string noticeType;

  private:
    // Stores the notice and shows the name (as written, never as markup) and line `textId`.
    void SetNotice(int32_t levelSid, const std::string& name, int32_t author, int32_t commentId,
                   const std::string& type, int textId);
};

}  // namespace twofold
