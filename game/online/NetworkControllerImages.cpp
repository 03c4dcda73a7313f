/*
 * Fills UI images with pictures from the network. SetImageFromUrl records the wanted address on
 * the image, shows a placeholder with a spinner and starts DownloadImage, which repeats after
 * time-outs and errors and finally hands over to DownloadImageFallback. The recorded address is
 * the state they share: a routine that wakes with another address drops its result. First
 * downloads also share a waiting list, so that pictures landing together are decoded in one batch.
 * Both routines fetch through FetchPicture, which checks the host before a request goes out.
 */
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/core/ProcessReset.h"
#include "engine/core/Transform.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/look/AtlasHelper.h"
#include "game/look/ResourcesHelper.h"
#include "game/online/BuildConfig.h"
#include "game/online/NetworkController.h"
#include "game/online/RemoteImageUrl.h"
#include "game/online/RemotePicture.h"
#include "game/online/ServerTransport.h"
#include "game/ui/LoadingImg.h"
#include "game/ui/UIUtils.h"

namespace twofold {

namespace {

// RestartSpinner finds its earlier child by this name, so an image that changes its address
// several times keeps one spinner.
constexpr const char* SPINNER_NAME = "LoadingImg";

// The word null counts as no address, like an empty text; both download routines end on it before
// they fetch.
bool IsNullAddress(const std::string& url) {
    return url.empty() || url == "null";
}

std::string NameOf(const engine::Image* image) {
    const engine::GameObject* object = image->GetGameObject();
    return object ? object->GetName() : std::string();
}

// The image still waits for this address; a later call asked for another.
bool IsLatest(const engine::Image* image, const std::string& url) {
    if (NetworkController::GetImageUrl(image) == url) return true;
    engine::Log::Info("Setimage: " + NameOf(image) + " asks for another picture now, " + url +
                      " dropped");
    return false;
}

// The image must have a game object, which SetImageFromUrl has checked. An existing child is
// played again, not added a second time.
void RestartSpinner(engine::Image* image) {
    engine::GameObject* object = image->GetGameObject();
    if (engine::GameObject* child = object->FindChild(SPINNER_NAME)) {
        if (LoadingImg* spinner = child->GetComponent<LoadingImg>()) spinner->PlayAnimation();
        return;
    }
    engine::GameObject* prefab = ResourcesHelper::Load<engine::GameObject>(LoadingImg::PREFAB_PATH);
    if (!prefab) return;
    engine::GameObject* spinner = engine::Instantiate(prefab, object);
    spinner->SetName(SPINNER_NAME);
    spinner->GetTransform()->SetLocalScale(engine::Vector3::One());
}

// A picture download's decoded picture, made ahead of its routine when other downloads land in the
// same frame: a page's covers land together, and decoding them one by one on the main thread took
// most of the page's layout.
struct LandedPicture {
    std::shared_ptr<ServerExchange> exchange;
    // Set once a batch has dealt with this record, even when no picture came of it; texture is
    // then null and why holds the reason.
    bool isDecoded = false;
    std::shared_ptr<engine::Texture> texture;
    std::string why;
};

// The downloads not decoded yet; each routine holds its own record.
std::vector<std::weak_ptr<LandedPicture>>& WaitingPictures() {
    // The entries are weak so that a routine that ends early takes its record with it; the next
    // batch sweeps out the expired entry.
    static std::vector<std::weak_ptr<LandedPicture>> waiting;
    return waiting;
}

// Decodes every waiting download that has finished, on the engine's workers with this thread
// taking part; the pictures are the same as decoded one at a time (decoding reads only the bytes).
void DecodeLandedPictures() {
    // These strong references keep the records alive through the decoding, after their entries
    // have left the waiting list.
    std::vector<std::shared_ptr<LandedPicture>> landed;
    std::vector<std::string> bytes;
    std::vector<std::weak_ptr<LandedPicture>>& waiting = WaitingPictures();
    // Expired and finished entries leave the list, the rest stay. With one expired, three finished
    // and one pending, three are decoded and one remains. Taking the finished ones out here means
    // that no later batch decodes them again.
    std::erase_if(waiting, [&](const std::weak_ptr<LandedPicture>& entry) {
        const std::shared_ptr<LandedPicture> picture = entry.lock();
        if (!picture) return true;
        if (picture->exchange->State() != engine::HttpState::Finished) return false;
        // Both lists grow together, so index k means the same picture in each. The texts are held
        // here because the spans below point into them.
        bytes.push_back(picture->exchange->Text());
        landed.push_back(picture);
        return true;
    });
    // The workers read the engine's own pictures alone; the codec reads the others here.
    std::vector<uint8_t> isLeft(landed.size(), 0);
    engine::RenderWorkers::Run(static_cast<int>(landed.size()), [&](int i, int) {
        const size_t k = static_cast<size_t>(i);
        const std::string& text = bytes[k];
        bool left = false;
        landed[k]->texture = RemotePicture::DecodeOwnPng(
            std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()), &landed[k]->why,
            &left);
        // Each job writes only to its own index. The flags are whole bytes because a vector of
        // bool packs neighbours into one word, which threads must not write at the same time.
        isLeft[k] = left;
    });
    for (size_t k = 0; k < landed.size(); ++k) {
        if (isLeft[k]) {
            const std::string& text = bytes[k];
            landed[k]->texture = RemotePicture::Decode(
                std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()),
                &landed[k]->why);
        }
        // Set for refused pictures as well, so that their routine reports the reason and does not
        // decode the same bytes again.
        landed[k]->isDecoded = true;
    }
}

// Without a texture the image keeps the sprite and alpha it had, and the reason goes to the log.
bool ShowPicture(engine::Image* image, std::shared_ptr<engine::Texture> texture,
                 const std::string& why) {
    if (!texture) {
        engine::Log::Info("Setimage: " + NameOf(image) + ": picture refused: " + why);
        return false;
    }
    image->SetSprite(UIUtils::TextureToSprite(std::move(texture)));
    UIUtils::SetAlpha(image, 1.0f);
    return true;
}

}  // namespace

// The list is a function's static and outlives the routines that filled it, so a reset has to
// empty it by hand.
TWOFOLD_REGISTER_RESET(WaitingPictures, Statics, [] { WaitingPictures().clear(); });

// A null image or one without a record gives an empty address, which IsLatest takes as different
// from a real one.
std::string NetworkController::GetImageUrl(const engine::Image* image) {
    const RemoteImageUrl* record = image ? image->GetComponent<RemoteImageUrl>() : nullptr;
    return record ? record->url : std::string();
}

bool NetworkController::IsPictureAddressAllowed(std::string_view url) {
    const std::string host = RemotePicture::HttpsHost(url);
    // An address without an https host ends here. This must come before the comparison below,
    // where two empty hosts would count as equal.
    if (host.empty()) return false;
    if (host == RemotePicture::HttpsHost(urlInternel())) return true;
    return BuildConfig::GetInstance()->IsPictureHost(host);
}

// Accepts null, since FetchPicture passes on whatever is left of an image that may be gone by
// then.
void NetworkController::HideImageSpinner(engine::Image* image) {
    engine::GameObject* object = image ? image->GetGameObject() : nullptr;
    if (!object) return;
    if (LoadingImg* spinner = object->GetComponentInChildren<LoadingImg>())
        spinner->HideLoadingImg();
}

// Decodes at once on the calling thread, outside the batch; the fallback download shows its
// picture this way.
bool NetworkController::ShowImage(engine::Image* image, const std::string& bytes) {
    const auto* data = reinterpret_cast<const uint8_t*>(bytes.data());
    std::string why;
    std::shared_ptr<engine::Texture> texture =
        RemotePicture::Decode(std::span<const uint8_t>(data, bytes.size()), &why);
    return ShowPicture(image, std::move(texture), why);
}

void NetworkController::SetImageFromUrl(engine::Image* image, const std::string& url,
                                        int repeatCount) {
    if (!image || !image->GetGameObject()) return;
    // Recorded before anything else, for a built-in avatar too: from here on a download still
    // running for an earlier address fails IsLatest and cannot overwrite the new picture.
    image->GetGameObject()->EnsureComponent<RemoteImageUrl>()->url = url;
    int32_t avatar = 0;
    if (engine::NumberFormat::ParseInt(url, avatar)) {
        // A built-in avatar: the author head of the community level's detail. A spinner left by
        // an earlier address goes: that download's completion is dropped and cannot hide it.
        image->SetSprite(authorHeadSprite);
        HideImageSpinner(image);
        return;
    }
    image->SetSprite(
        AtlasHelper::GetInstance()->GetSprite(AtlasTpye::UIPHONE, IMAGE_PLACEHOLDER_SPRITE));
    RestartSpinner(image);
    UIUtils::SetAlpha(image, 1.0f);
    StartRoutine(DownloadImage(url, image, repeatCount));
}

// Gives null for a refused address, with the spinner already hidden, so callers only have to end.
// The reply's size is bounded by RemotePicture::MAX_BYTES.
std::shared_ptr<ServerExchange> NetworkController::FetchPicture(const std::string& url,
                                                                engine::Image* image,
                                                                double timeoutSeconds) {
    if (!IsPictureAddressAllowed(url)) {
        engine::Log::Warning("Setimage: refused " + url +
                             ": pictures come only over https: from the game server or the "
                             "picture hosts");
        HideImageSpinner(image);
        return nullptr;
    }
    ServerGet get;
    get.url = url;
    get.timeoutSeconds = timeoutSeconds;
    get.maxReplyBytes = RemotePicture::MAX_BYTES;
    // A closed page's downloads stop with it.
    get.owner = image ? image->GetGameObject() : nullptr;
    return Road().Get(get);
}

// The address is taken by value and the image as a Ref because the routine outlives the call that
// started it, and the image may be destroyed while it waits.
engine::Routine NetworkController::DownloadImage(std::string url, engine::Ref<engine::Image> image,
                                                 int repeatCount) {
    if (IsNullAddress(url)) co_return;
    const std::shared_ptr<ServerExchange> exchange =
        FetchPicture(url, image.Get(), IMAGE_TIMEOUT_SECONDS);
    if (!exchange) co_return;
    const auto landed = std::make_shared<LandedPicture>();
    landed->exchange = exchange;
    // The list gets a weak entry; the record itself lives as long as this routine's landed.
    WaitingPictures().push_back(landed);
    // A named awaiter: a suspended temporary is destroyed twice when the routine is.
    engine::detail::WaitAwaiter done =
        engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
    co_await done;

    // Looked up again after the wait. If the image is gone or wants another address, the routine
    // leaves without touching the spinner, which then belongs to the later call.
    engine::Image* target = image.Get();
    if (!target || !IsLatest(target, url)) co_return;
    switch (exchange->State()) {
        case engine::HttpState::Finished:
            // The first routine to wake decodes for the others: when four covers have finished, it
            // decodes all four and the other three find isDecoded set.
            if (!landed->isDecoded) DecodeLandedPictures();
            // Bytes that hold no picture end the work here without a repeat; the placeholder stays
            // and the spinner goes.
            if (!ShowPicture(target, std::move(landed->texture), landed->why))
                engine::Log::Info("Setimage: " + url + " holds no picture");
            HideImageSpinner(target);
            UnloadUnusedAssets();
            co_return;
        // An aborted request is not repeated, while the cases that break go on to the repeat
        // below.
        case engine::HttpState::Aborted:
            engine::Log::Warning("Setimage Request Aborted!");
            HideImageSpinner(target);
            co_return;
        case engine::HttpState::ConnectionTimedOut:
            engine::Log::Warning("Setimage request ConnectionTimedOut");
            break;
        case engine::HttpState::TimedOut:
            engine::Log::Warning("Setimage request timeout");
            break;
        case engine::HttpState::Error: {
            const std::string reason = exchange->ErrorText();
            engine::Log::Warning("Setimage Request Finished with Error! " +
                                 (reason.empty() ? std::string("No Exception") : reason));
            break;
        }
        case engine::HttpState::Pending:
            break;
    }
    // The spinner keeps running through the repeats. With a limit of 2, a call that starts at 0
    // would download at counts 0, 1 and 2, and then go to the fallback.
    if (repeatCount < MAX_IMAGE_REPEAT_COUNT) {
        StartRoutine(DownloadImage(std::move(url), std::move(image), repeatCount + 1));
    } else {
        StartRoutine(DownloadImageFallback(std::move(url), std::move(image)));
    }
}

engine::Routine NetworkController::DownloadImageFallback(std::string url,
                                                         engine::Ref<engine::Image> image) {
    if (IsNullAddress(url)) co_return;
    // The plain fetch is bounded too: a stalled host never holds a spinner for ever.
    const std::shared_ptr<ServerExchange> exchange =
        FetchPicture(url, image.Get(), IMAGE_FALLBACK_TIMEOUT_SECONDS);
    if (!exchange) co_return;
    engine::detail::WaitAwaiter done =
        engine::Until([exchange] { return exchange->State() != engine::HttpState::Pending; });
    co_await done;

    engine::Image* target = image.Get();
    if (!target || !IsLatest(target, url)) co_return;
    const engine::HttpState state = exchange->State();
    const long status = exchange->Status();
    // Finished only says that a reply came, so the status is tested too: a 404 is finished, yet it
    // goes to the failure log below with its status as the reason.
    if (state == engine::HttpState::Finished && status >= 200 && status < 300) {
        if (!ShowImage(target, exchange->Text()))
            engine::Log::Info("load image success but texture == null: " + NameOf(target));
        HideImageSpinner(target);
        UnloadUnusedAssets();
        co_return;
    }
    const std::string reason = state == engine::HttpState::Finished
                                   ? "HTTP status " + std::to_string(status)
                                   : exchange->ErrorText();
    engine::Log::Info("load image fail: " + NameOf(target) + " : " + reason);
    // The last attempt ends here: nothing starts another download, and the image keeps its
    // placeholder without a spinner.
    HideImageSpinner(target);
}

}  // namespace twofold
