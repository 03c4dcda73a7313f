#pragma once

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/EventHandlers.h"
#include "game/core/BaseBehaviour.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace twofold {

class UIPageUGC;

// One comment row of the level detail: the commenter's head and name, the date, the comment,
// its likes, and delete (own comments only), like and report. A tap on the row outside its
// buttons answers the comment.
class MapInfoCommentBG : public BaseBehaviour, public engine::IPointerClickHandler {
  public:
    MapInfoCommentBG() = default;
    // A copy wires its own buttons.
    MapInfoCommentBG(const MapInfoCommentBG& other)
        : BaseBehaviour(other),
          imageHead(other.imageHead),
          textCommentSupport(other.textCommentSupport),
          textCommentTime(other.textCommentTime),
          textPlayerName(other.textPlayerName),
          textComment(other.textComment),
          buttonDeleteComment(other.buttonDeleteComment),
          buttonSupportComment(other.buttonSupportComment),
          buttonReportComment(other.buttonReportComment),
          cid(other.cid),
          is_support(other.is_support),
          is_report(other.is_report) {}
    ENGINE_CLONEABLE(MapInfoCommentBG)

    // Wires delete, like and report (once).
    void OnBegin() override;
    void WireButtons();

    // Fills the row. The texts are shown as written, never as markup.
    void SetComment(int32_t cid, int32_t uid, const std::string& head, const std::string& comment,
                    const std::string& playerName, const std::string& commentTime,
                    int32_t commentSupport, bool is_support, bool is_report);
    void SetID(int32_t id) { cid = id; }
    int32_t GetID() const { return cid; }
    bool IsSupported() const { return is_support; }
    bool IsReported() const { return is_report; }
    // The like and report pictures from the flags.
    void EnsureSupportedButton();
    void EnsureReportedButton();
    // The server took a like (+1) or unlike (-1): the count (never below 0) and the flag follow.
    void OnSupportAnswered(int32_t change);
    // The server took the report.
    void OnReportAnswered();

    void OnClickDeleteCommet();
    void OnClickSupportCommet();
    void OnClickReportCommet();
    // Answers this comment: "@" + the shown name + " ".
    void OnTap();
    void OnPointerClick(const engine::PointerEventData& data) override;

    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textCommentSupport;
    engine::Ref<engine::Text> textCommentTime;
    engine::Ref<engine::Text> textPlayerName;
    engine::Ref<engine::Text> textComment;
    engine::Ref<engine::Button> buttonDeleteComment;
    engine::Ref<engine::Button> buttonSupportComment;
    engine::Ref<engine::Button> buttonReportComment;
    int32_t cid = 0;
    bool is_support = false;
    bool is_report = false;

  private:
    UIPageUGC* Page() const;
    // The like count the row shows.
    int32_t ShownSupport() const;
    bool isWired = false;
};

}  // namespace twofold
