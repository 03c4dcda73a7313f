#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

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

// One row of the mail dialog's list. The row owns its title and attachment marker; the detail
// pane (title, text, star, collect button, attachment icons) and the selection frame are the
// dialog's, shared by every row. A tap opens the mail in the pane. A mail is known to the server
// by its creation time stamp.
class EmailInfo : public BaseBehaviour, public engine::IPointerClickHandler {
  public:
    EmailInfo() = default;
    EmailInfo(const EmailInfo& other) = default;
    ENGINE_CLONEABLE(EmailInfo)

    // Fills the row from one mail; `giftAttach` (null: the mail has none) maps gift kinds to
    // counts, kinds outside 0..6 left out. Title and text are shown as written, never as markup.
    void SetEmailInfo(int64_t ts_create, const std::string& title, const std::string& content,
                      bool isRead, bool isStar, bool isGot,
                      const std::map<int32_t, int32_t>* giftAttach);
    // The row's marker shows until the attachments are collected.
    void EnsureGiftIcon();
    // Opens the mail in the pane, marks it read and tells the server; a read the server does not
    // take leaves the mail unread.
    void OnTap();
    void OnPointerClick(const engine::PointerEventData& data) override;
    // Flips the star at once; a star the server does not take flips back.
    void OnClickStar();
    // Collects the attachments: nothing once collected or while a collect is on its way; the
    // mail counts as collected once the server took it.
    void OnClickGetAttach();
    // The server took the collecting of this mail's attachments (one or all).
    void OnAttachCollected();

    static constexpr int TEXT_COLLECT = 242;
    static constexpr int TEXT_COLLECTED = 246;

    engine::Ref<engine::Text> textTitleInButton;
    engine::Ref<engine::Text> textTitle;
    engine::Ref<engine::Text> textContent;
    engine::Ref<engine::Image> imageEmailStar;
    engine::Ref<engine::Button> buttonEmailReward;
    engine::Ref<engine::Text> textReward;
    engine::Ref<engine::Image> imageGift;
    engine::Ref<engine::Image> imageSelected;
    std::vector<engine::Ref<engine::Image>> imageGiftIcons;
    bool isRead = false;
    bool isStar = false;
    bool isGot = false;
    std::map<int32_t, int32_t> hashGift;
    std::string title;
    std::string content;
    int64_t ts_create = 0;

  private:
    UIPageUGC* Page() const;
    // The star sprite and the collect caption from the flags.
    void EnsureStar();
    void EnsureReward();
    // What the server has taken of this mail: its read and star state as the list gave them or
    // the last read or star it took. A refused request puts the flag back to it.
    bool isReadTaken = false;
    bool isStarTaken = false;
    // Requests of this mail on their way: the latest read and star (a refusal of an older one
    // changes nothing), and a collect.
    int32_t readTicket = 0;
    int32_t starTicket = 0;
    bool isCollecting = false;
};

}  // namespace twofold
