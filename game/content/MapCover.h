#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ProcessReset.h"
#include "engine/ui/EventHandlers.h"
#include "game/content/MapInfo.h"

namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace twofold {

// One community level's cover: its picture (the image of the cover's own object), name, author
// and head, counts, date, id, note and a mark on levels the player has finished. A tap opens the
// level's detail, or runs the action its owner gave it. The operations that ask the server or
// the community page live in game/community/MapCover.cpp.
class MapCover : public engine::Component, public engine::IPointerClickHandler {
  public:
    MapCover() = default;
    MapCover(const MapCover& other) = default;
    ENGINE_CLONEABLE(MapCover)

    // Takes the picture and the children that carry the texts, head and mark; wires and hides
    // the delete button.
    void OnCreate() override;
    // Shows a level. The picture loads only for a new sid, the head only for a new author.
    // Server texts are drawn as they stand, never as markup.
    void SetMapInfo(MapInfo info);
    const MapInfo& GetMapInfo() const { return mapInfo; }
    // A level was shown at least once.
    bool HasMapInfo() const { return hasMapInfo; }
    void OnPointerClick(const engine::PointerEventData& data) override;
    // Nothing with isForbidShowDetail; else the owner's action, or the level's detail.
    void OnTap();
    // Asks the server for the level's detail, which opens with this cover as the one clicked.
    void ShowMapInfo();
    void ShowDeleteButton();
    void HideDeleteButton();
    // Asks the community page to withdraw a published level or delete a draft (it asks the
    // player first).
    void OnClickDelete();

    // Runs `then` once the finished-level list has arrived (at once when it has): one request
    // is shared by every cover and caller while the list is on its way.
    static void WhenFinishedListLoaded(std::function<void()> then);
    // The finished-level list landed: every cover that waited for it sets its mark and the
    // waiting callers run.
    static void OnFinishedListArrived();
    // The finished-level list could not be fetched: the waiting covers keep their marks.
    static void OnFinishedListFailed();

    bool isForbidShowDetail = false;
    bool isJustShowDetail = false;
    bool isAlwaysHideComplete = false;
    engine::Ref<engine::Image> imageComplete;
    engine::Ref<engine::Image> imageHead;
    engine::Ref<engine::Text> textPlayed;
    engine::Ref<engine::Text> textCommentCount;
    engine::Ref<engine::Text> textSupport;
    engine::Ref<engine::Text> textAuthorName;
    engine::Ref<engine::Text> textMapName;
    engine::Ref<engine::Text> textTimePushlish;
    engine::Ref<engine::Text> textMapID;
    engine::Ref<engine::Text> textNote;
    engine::Ref<engine::Button> buttonDelect;
    std::function<void()> onClickCover;

  private:
    // Shows or hides the finished mark (and greys the picture) by the finished list.
    void ShowComplete();

    MapInfo mapInfo;
    bool hasMapInfo = false;
    engine::Ref<engine::Image> image;

    static inline bool isFinishedListPending = false;
    static inline std::vector<engine::Ref<MapCover>> coversWaitingFinishedList;
    static inline std::vector<std::function<void()>> callersWaitingFinishedList;
    static void ResetToDefaults() {
        isFinishedListPending = false;
        coversWaitingFinishedList.clear();
        callersWaitingFinishedList.clear();
    }
    TWOFOLD_REGISTER_RESET(MapCover, Statics, &MapCover::ResetToDefaults);
};

}  // namespace twofold
