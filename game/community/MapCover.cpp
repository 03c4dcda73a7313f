// The cover's operations that ask the server client or the community page.
#include "game/content/MapCover.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/community/UIPageUGC.h"
#include "game/community/UserHead.h"
#include "game/content/GameString.h"
#include "game/online/NetworkController.h"
#include "game/ui/UIRootMain.h"

namespace twofold {

namespace {

// The level's note and names come from other players: drawn as they stand, never as markup.
void SetServerText(const engine::Ref<engine::Text>& text, const std::string& shown) {
    // A cover without this text leaves the reference empty; the call then does nothing.
    if (!text) return;
    text->SetRichText(false);
    text->SetText(shown);
}

// Sets the field when the child exists and carries a T. Otherwise the field keeps its earlier
// value, so a reference assigned beforehand survives a missing child.
template <class T>
void TakeChild(const engine::GameObject* object, const char* path, engine::Ref<T>& field) {
    if (const engine::GameObject* child = object->Find(path))
        if (T* part = child->GetComponent<T>()) field = part;
}

// Red, green and blue of a finished level's picture; its alpha is kept.
constexpr float GREY = 0.5f;

}  // namespace

void MapCover::OnCreate() {
    engine::GameObject* object = GetGameObject();
    image = object->GetComponent<engine::Image>();
    TakeChild(object, "TextPlayed", textPlayed);
    TakeChild(object, "TextCommentCount", textCommentCount);
    TakeChild(object, "TextSupport", textSupport);
    TakeChild(object, "TextAuthorName", textAuthorName);
    // Two layouts are accepted: the name inside its background image, which wins, or directly
    // under the cover.
    if (object->Find("ImageMapNameBG/TextMapName"))
        TakeChild(object, "ImageMapNameBG/TextMapName", textMapName);
    else
        TakeChild(object, "TextMapName", textMapName);
    TakeChild(object, "TextTimePublish", textTimePushlish);
    TakeChild(object, "ImageHead", imageHead);
    TakeChild(object, "ImageComplete", imageComplete);
    // A button assigned beforehand is kept; the lookup is a fallback.
    if (!buttonDelect) TakeChild(object, "ButtonDelect", buttonDelect);
    if (buttonDelect) {
        buttonDelect->OnClick().AddListener([this] { OnClickDelete(); });
        // Stays hidden until ShowDeleteButton is called.
        HideDeleteButton();
    }
}

// Takes the record by value so it can be moved into mapInfo further down. The comparisons with the
// old record must come before that move.
void MapCover::SetMapInfo(MapInfo info) {
    // A refill with the same sid sends no second picture request. hasMapInfo makes the first fill
    // count as new even if the sid equals the one in the still unfilled mapInfo.
    const bool isNewLevel = !hasMapInfo || info.sid != mapInfo.sid;
    const bool isNewAuthor = !hasMapInfo || info.author_id != mapInfo.author_id;
    if (!isJustShowDetail && isNewLevel && image)
        NetworkController::GetInstance()->SetImageFromUrl(image.Get(), info.cover, 0);
    SetServerText(textAuthorName, info.author_name);
    // Text 252 stands in for the name until is_checked is true.
    SetServerText(textMapName, info.is_checked ? info.name : GameString::GetString(252));
    if (textSupport) textSupport->SetText(std::to_string(info.support));
    if (textPlayed) textPlayed->SetText(std::to_string(info.played));
    if (textCommentCount) textCommentCount->SetText(std::to_string(info.comment));
    // Keeps the first ten characters. A shorter or empty time is taken whole, since start 0 is
    // valid for every string.
    if (textTimePushlish) textTimePushlish->SetText(info.time_publish.substr(0, 10));
    if (textMapID) textMapID->SetText("ID:" + std::to_string(info.sid));
    SetServerText(textNote, info.note);
    if (isNewAuthor && imageHead) {
        UIRootMain* root = UIRootMain::GetInstance();
        if (UIPageUGC* page = root ? root->GetPage<UIPageUGC>() : nullptr)
            page->SetHead(imageHead.Get(), info.author_head);
        if (UserHead* head = imageHead->GetGameObject()->GetComponent<UserHead>())
            head->SetID(info.author_id);
    }
    // From here on read mapInfo, because info has been moved from. ShowComplete needs the new sid,
    // so the store comes before it.
    mapInfo = std::move(info);
    hasMapInfo = true;
    // A reused cover may still be grey from a finished level. White undoes that, and ShowComplete
    // greys it again if needed.
    if (image) {
        engine::Color colour = image->GetColor();
        image->SetColor({1.0f, 1.0f, 1.0f, colour.a});
    }
    if (isAlwaysHideComplete) {
        if (imageComplete) imageComplete->GetGameObject()->SetActive(false);
        return;
    }
    if (!imageComplete) return;
    NetworkController* client = NetworkController::GetInstance();
    if (client->IsCanOpenUGC()) {
        ShowComplete();
        return;
    }
    // The list is on its way: one request for every cover that waits for it.
    const engine::Ref<MapCover> self(this);
    // A cover filled twice before the list arrives is queued once.
    if (std::find(coversWaitingFinishedList.begin(), coversWaitingFinishedList.end(), self) ==
        coversWaitingFinishedList.end())
        coversWaitingFinishedList.push_back(self);
    // No callback is needed, since the queue above is served on arrival; this starts the request
    // or joins the pending one.
    WhenFinishedListLoaded(nullptr);
}

// Runs `then` at once when the list is there and no request is pending. Otherwise it queues
// `then`, and only the first caller sends the request.
void MapCover::WhenFinishedListLoaded(std::function<void()> then) {
    NetworkController* client = NetworkController::GetInstance();
    if (client->IsCanOpenUGC() && !isFinishedListPending) {
        if (then) then();
        return;
    }
    if (then) callersWaitingFinishedList.push_back(std::move(then));
    if (isFinishedListPending) return;
    // Set before the request, so an answer handled during the call can clear it and stay cleared.
    isFinishedListPending = true;
    // The list's arrival and failure come back as events (FinishedListArrived, FinishedListFailed).
    client->Common_FinishedList(nullptr);
}

// Looks for the level's sid in the finished list. It darkens the picture but does not lighten it,
// so it relies on the white set in SetMapInfo.
void MapCover::ShowComplete() {
    if (!imageComplete) return;
    const std::vector<int32_t>& finished = NetworkController::GetInstance()->GetFinishedList();
    const bool isFinished =
        std::find(finished.begin(), finished.end(), mapInfo.sid) != finished.end();
    imageComplete->GetGameObject()->SetActive(isFinished);
    if (isFinished && image) {
        const engine::Color colour = image->GetColor();
        image->SetColor({GREY, GREY, GREY, colour.a});
    }
}

void MapCover::OnFinishedListArrived() {
    isFinishedListPending = false;
    // Both queues are emptied into locals before anything is called. A callback may then queue new
    // waiters without disturbing the loops below.
    std::vector<engine::Ref<MapCover>> waiting = std::move(coversWaitingFinishedList);
    coversWaitingFinishedList.clear();
    std::vector<std::function<void()>> callers = std::move(callersWaitingFinishedList);
    callersWaitingFinishedList.clear();
    // isAlwaysHideComplete is tested again because it may have changed while the cover waited.
    for (const engine::Ref<MapCover>& cover : waiting)
        if (cover && !cover->isAlwaysHideComplete) cover->ShowComplete();
    for (const std::function<void()>& then : callers)
        then();
}

// The waiters are dropped without being called. With the flag cleared, the next
// WhenFinishedListLoaded can send a new request.
void MapCover::OnFinishedListFailed() {
    isFinishedListPending = false;
    coversWaitingFinishedList.clear();
    callersWaitingFinishedList.clear();
}

void MapCover::OnPointerClick(const engine::PointerEventData&) {
    OnTap();
}

// The ban comes before the callback, and a set callback replaces the detail request.
void MapCover::OnTap() {
    if (isForbidShowDetail) return;
    if (onClickCover) {
        onClickCover();
        return;
    }
    ShowMapInfo();
}

void MapCover::ShowMapInfo() {
    // An unfilled cover has no sid to ask for.
    if (!hasMapInfo) return;
    NetworkController::GetInstance()->Stage_Detail(this, mapInfo.sid, false, 0);
}

void MapCover::ShowDeleteButton() {
    if (buttonDelect) buttonDelect->GetGameObject()->SetActive(true);
}

void MapCover::HideDeleteButton() {
    if (buttonDelect) buttonDelect->GetGameObject()->SetActive(false);
}

void MapCover::OnClickDelete() {
    // A level that lives only on the server is not deleted or withdrawn on one tap: the page
    // asks first.
    UIRootMain* root = UIRootMain::GetInstance();
    // Without the root or the page the tap does nothing.
    if (UIPageUGC* page = root ? root->GetPage<UIPageUGC>() : nullptr)
        page->AskDeleteMyMap(mapInfo);
}

}  // namespace twofold
