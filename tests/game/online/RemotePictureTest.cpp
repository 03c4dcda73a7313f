// Remote pictures into canvas images: against the loopback game-server peer (real HTTPS on
// 127.0.0.1) and, for outcomes a peer cannot produce, against the scripted server double.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/device/Device.h"
#include "engine/render/Texture.h"
#include "engine/store/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/online/NetworkController.h"
#include "game/online/RemotePicture.h"
#include "game/ui/LoadingImg.h"
#include "tests/peer/Peer.h"
#include "tests/support/ServerDouble.h"
#include "tests/support/TestEngine.h"

namespace {

using engine::FilterMode;
using engine::GameObject;
using engine::HttpState;
using twofold::NetworkController;
using twofold::test::Peer;
using twofold::test::ServerDouble;
using twofold::test::TestEngine;

// The name does double duty: the fixture writes a sprite under it, and the tests compare it with
// what Shown() returns to tell that no picture replaced it.
constexpr const char* PLACEHOLDER = "imgLoadingBG";

// PNG bytes of a width x height picture.
std::string Png(int width, int height) {
    // The fill is one opaque colour because the tests look at the size of a picture, not its
    // pixels. A failed encode comes back as an empty string, which shows up later as a picture
    // that did not arrive.
    engine::Texture texture(width, height);
    texture.Fill({200, 40, 40, 255});
    const auto bytes = texture.EncodePng();
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

// A canvas image with the phone atlas's placeholder and spinner frame at hand.
class RemotePictureFixture : public ::testing::Test {
  protected:
    // The sprites and the spinner's template must be in place before a test calls SetImageFromUrl,
    // because the tests look for the placeholder's name on the image and for a LoadingImg child
    // under it.
    RemotePictureFixture() {
        t.WriteSpritePng("UIPhone", PLACEHOLDER, 4, 4, {90, 90, 90, 255});
        t.WriteSpritePng("UIPhone", "loading_01", 2, 2, {255, 255, 255, 255});
        t.Get().GetResources().RegisterTemplate(twofold::LoadingImg::PREFAB_PATH,
                                                &twofold::LoadingImg::BuildTemplate);
        network = NetworkController::GetInstance();
        // This sprite has a name but no texture. Shown() returns a name before it looks at a
        // texture, so the name alone is enough to recognise the built-in avatar.
        auto head = std::make_shared<engine::Sprite>();
        head->name = "authorHead";
        network->authorHeadSprite = head;
        engine::Log::Subscribe(
            [this](engine::LogKind, const std::string& line) { lines.push_back(line); });
    }

    // The object's name matters: expected log lines such as "load image fail: Cover" contain it.
    engine::Image* NewImage() {
        return GameObject::CreateUI("Cover")->AddComponent<engine::Image>();
    }
    // The sprite's name, the size of a downloaded picture ("30x30") or "-".
    static std::string Shown(const engine::Image* image) {
        // A named sprite reports its name, and a nameless one with a texture reports its size, so
        // a downloaded picture is recognised by having no name. A nameless sprite without a
        // texture gives an empty string, which differs from the "-" of no sprite at all.
        const auto& sprite = image->GetSprite();
        if (!sprite) return "-";
        if (!sprite->name.empty() || !sprite->texture) return sprite->name;
        return std::to_string(sprite->texture->Width()) + "x" +
               std::to_string(sprite->texture->Height());
    }
    static bool HasSpinner(const engine::Image* image) {
        return image->GetGameObject()->FindChild("LoadingImg") != nullptr;
    }
    // False both for a hidden spinner and for an image that has none; HasSpinner() tells the two
    // apart.
    static bool SpinnerShows(const engine::Image* image) {
        const GameObject* spinner = image->GetGameObject()->FindChild("LoadingImg");
        return spinner && spinner->ActiveSelf();
    }
    // Counts lines, not occurrences: a line that contains the text twice still adds one.
    int LinesWith(const std::string& part) const {
        int count = 0;
        for (const std::string& line : lines)
            count += line.find(part) != std::string::npos ? 1 : 0;
        return count;
    }
    // Returns false when the limit runs out first. An image without a spinner satisfies the
    // condition at once, so this says something about a download only after SetImageFromUrl has
    // put a spinner there.
    bool WaitForSpinnerToHide(const engine::Image* image) {
        return t.RunFramesUntil([image] { return !SpinnerShows(image); }, 10.0);
    }

    TestEngine t;
    NetworkController* network = nullptr;
    std::vector<std::string> lines;
};

class RemotePicturePeerTest : public RemotePictureFixture {
  protected:
    // Both address settings get the peer's URL, so the tests do not depend on which of the two is
    // read. The peer's own CA file goes to ConfigureServer because the peer speaks real HTTPS and
    // its certificate has to be verifiable.
    RemotePicturePeerTest() {
        engine::SettingsStore& settings = t.Get().Settings();
        for (const char* key :
             {NetworkController::SERVER_URL_KEY, NetworkController::SERVER_URL_FOREIGN_KEY})
            settings.SetString(key, peer.BaseUrl());
        NetworkController::ConfigureServer("", peer.CaFile());
        peer.PutFile("p30", Png(30, 30));
        peer.PutFile("p103", Png(103, 79));
        peer.PutFile("p31", Png(31, 30));
        peer.PutFile("text", "<html>not a picture</html>");
        peer.PutFile("p1024", Png(1024, 2));
        peer.PutFile("p1025", Png(2, 1025));
        // A PNG's header claiming 16,000 x 16,000 pixels, then a megabyte of data.
        std::string bomb = Png(1, 1);
        // In a PNG the width stands at byte 16 and the height at byte 20, each as four big-endian
        // bytes. 00 00 3e 80 is 62 * 256 + 128 = 16,000. Decoded at four bytes a pixel, such a
        // picture would take about 1 GB, which is why the size has to be judged from the header.
        for (const size_t at : {16u, 20u}) {
            bomb[at] = 0, bomb[at + 1] = 0, bomb[at + 2] = 0x3e,
            bomb[at + 3] = static_cast<char>(0x80);
        }
        peer.PutFile("bomb", bomb + std::string(size_t{1} << 20, '\0'));
    }

    Peer peer;
};

// Each row sets one address on a new image and then checks the sprite, the spinner, the number of
// requests and the log. A refused address must send nothing at all, so looking at the image alone
// would not be enough.
TEST_F(RemotePicturePeerTest, ShowsWhatTheAddressGivesAndFetchesOnlyFromTheGameServer) {
    // Dropping the five letters of "https" and putting "http" in front keeps the peer's host and
    // port, so the scheme is the one thing that can cause the refusal.
    const std::string http = "http" + peer.FileUrl("p30").substr(5);
    const struct Case {
        const char* what;
        std::string url;
        // Also sets the expected number of requests: exactly one for a download, none otherwise.
        bool isDownload;  // wait for the spinner to hide
        const char* shown;
        bool hasSpinner;
        bool spinnerShows;
        // Compared just for rows in which a downloaded picture ends up on the image; in the other
        // rows the value is filler.
        FilterMode filter;
        // An empty text skips the log check; any other must appear in exactly one line.
        const char* logged;
    } cases[] = {
        {"an integer is a built-in avatar", "12", false, "authorHead", false, false,
         FilterMode::Point, ""},
        {"null keeps the placeholder and a turning spinner", "null", false, PLACEHOLDER, true, true,
         FilterMode::Point, ""},
        {"a bare path is refused, not read", "/etc/hostname", false, PLACEHOLDER, true, false,
         FilterMode::Point, "refused /etc/hostname"},
        {"file: is refused", "file:///etc/hostname", false, PLACEHOLDER, true, false,
         FilterMode::Point, "refused file:///etc/hostname"},
        {"http: is refused", http, false, PLACEHOLDER, true, false, FilterMode::Point,
         "refused http://"},
        {"https: on another host is refused", "https://pictures.example/p.png", false, PLACEHOLDER,
         true, false, FilterMode::Point, "refused https://pictures.example"},
        {"credentials do not make another host ours", "https://127.0.0.1@pictures.example/p", false,
         PLACEHOLDER, true, false, FilterMode::Point, "refused"},
        {"30 x 30 is pixel art", peer.FileUrl("p30"), true, "30x30", true, false, FilterMode::Point,
         ""},
        {"103 x 79 is pixel art", peer.FileUrl("p103"), true, "103x79", true, false,
         FilterMode::Point, ""},
        {"31 x 30 is smoothed", peer.FileUrl("p31"), true, "31x30", true, false,
         FilterMode::Bilinear, ""},
        {"a body that is no picture keeps the placeholder", peer.FileUrl("text"), true, PLACEHOLDER,
         true, false, FilterMode::Point, "holds no picture"},
        {"1024 px wide is drawn", peer.FileUrl("p1024"), true, "1024x2", true, false,
         FilterMode::Bilinear, ""},
        {"1025 px high is refused", peer.FileUrl("p1025"), true, PLACEHOLDER, true, false,
         FilterMode::Point, "picture refused: 2 x 1025 px"},
        {"a header of 16,000 x 16,000 px is refused before decoding", peer.FileUrl("bomb"), true,
         PLACEHOLDER, true, false, FilterMode::Point, "picture refused: 16000 x 16000 px"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // The journal grows over all rows, so a row is judged by the difference from this count.
        const size_t sentBefore = peer.Journal().size();
        engine::Image* image = NewImage();
        network->SetImageFromUrl(image, c.url, 0);
        if (c.isDownload) {
            ASSERT_TRUE(WaitForSpinnerToHide(image));
        } else {
            // These rows have no event to wait for. A few frames give an unwanted request or a
            // late change of the sprite the chance to show.
            t.RunFrames(3);
        }
        EXPECT_EQ(Shown(image), c.shown);
        EXPECT_EQ(HasSpinner(image), c.hasSpinner);
        EXPECT_EQ(SpinnerShows(image), c.spinnerShows);
        EXPECT_EQ(peer.Journal().size() - sentBefore, c.isDownload ? 1u : 0u);
        if (c.isDownload && Shown(image) != PLACEHOLDER) {
            EXPECT_EQ(image->GetSprite()->texture->filter, c.filter);
        }
        if (*c.logged) {
            EXPECT_EQ(LinesWith(c.logged), 1) << "one line";
        }
        // Whatever the outcome, refused, failed or shown, the image must end up fully opaque.
        EXPECT_FLOAT_EQ(image->GetColor().a, 1.0f);
    }
}

// Five tries each log "Finished with Error!", and the sixth send is the plain fetch, whose failure
// logs "load image fail". Six sends but five error lines therefore belong together.
TEST_F(RemotePicturePeerTest, AnUnreachablePictureIsTriedFiveTimesThenFetchedOncePlainly) {
    Peer::Fault drop;
    drop.kind = Peer::Fault::Kind::Drop;
    // One drop more than the six expected sends, so that a surplus send would meet the same fault
    // and be counted.
    for (int attempt = 1; attempt <= 7; ++attempt)
        peer.Script("/files/gone", attempt, drop);
    engine::Image* image = NewImage();
    network->SetImageFromUrl(image, peer.FileUrl("gone"), 0);
    ASSERT_TRUE(t.RunFramesUntil([this] { return LinesWith("load image fail: Cover") > 0; }, 20));
    // Runs on after the final report, so that a send after giving up would still be seen by the
    // count below.
    t.RunFrames(5);
    EXPECT_EQ(peer.SendsOf("/files/gone"), 6) << "tries 0 to 4, then the plain fetch";
    EXPECT_EQ(LinesWith("Setimage Request Finished with Error!"), 5);
    EXPECT_EQ(Shown(image), PLACEHOLDER);
    EXPECT_FALSE(SpinnerShows(image));
}

// The stalled reply keeps the transfer open while its image goes away. The end of the image must
// end the work without a retry and without a report.
TEST_F(RemotePicturePeerTest, AnImageDestroyedMidDownloadIsLeftAloneAndNotTriedAgain) {
    Peer::Fault stall;
    stall.kind = Peer::Fault::Kind::Stall;
    peer.Script("/files/p30", 1, stall);
    engine::Image* image = NewImage();
    network->SetImageFromUrl(image, peer.FileUrl("p30"), 0);
    // Destroying the object before the peer has the request would test a cancelled start instead
    // of a transfer under way.
    ASSERT_TRUE(t.RunFramesUntil([this] { return peer.SendsOf("/files/p30") == 1; }));
    engine::Destroy(image->GetGameObject());
    // The condition is never true, so this simply lets the frames run for the whole limit, and the
    // result is of no interest.
    t.RunFramesUntil([] { return false; }, 0.5);
    EXPECT_EQ(peer.SendsOf("/files/p30"), 1);
    EXPECT_EQ(LinesWith("Setimage"), 0) << "neither retried nor reported";
}

// The delay makes the first picture arrive after the second, so the order of arrival is the
// reverse of the order of calls. The late picture must be dropped because the image by then
// belongs to another address.
TEST_F(RemotePicturePeerTest, OfTwoDownloadsIntoOneImageOnlyTheLaterAddressShows) {
    Peer::Fault slow;
    slow.kind = Peer::Fault::Kind::Delay;
    slow.delay = std::chrono::milliseconds(400);
    peer.Script("/files/p30", 1, slow);
    engine::Image* row = NewImage();
    network->SetImageFromUrl(row, peer.FileUrl("p30"), 0);
    network->SetImageFromUrl(row, peer.FileUrl("p103"), 0);  // the row now shows another entry
    // Waiting for the drop itself matters: checked earlier, the image could look right simply
    // because the late reply had not come yet.
    ASSERT_TRUE(t.RunFramesUntil([this] { return LinesWith("p30 dropped") == 1; }));
    EXPECT_EQ(Shown(row), "103x79");
    EXPECT_EQ(NetworkController::GetImageUrl(row), peer.FileUrl("p103"));
    EXPECT_FALSE(SpinnerShows(row));

    // A built-in avatar after a download that is still under way.
    peer.Script("/files/p31", 1, slow);
    network->SetImageFromUrl(row, peer.FileUrl("p31"), 0);
    // No frame runs between this call and the next checks, so the avatar must be set and the
    // spinner hidden within the call itself.
    network->SetImageFromUrl(row, "7", 0);
    EXPECT_EQ(Shown(row), "authorHead");
    EXPECT_FALSE(SpinnerShows(row));
    ASSERT_TRUE(t.RunFramesUntil([this] { return LinesWith("p31 dropped") == 1; }));
    EXPECT_EQ(Shown(row), "authorHead");
}

class RemotePictureDoubleTest : public RemotePictureFixture {
  protected:
    ServerDouble server;
};

// Outcomes are used up one per fetch, so the length of a row's list matches its number of fetches:
// five tries and a plain fetch make six, while an abort stops after one.
TEST_F(RemotePictureDoubleTest, AbortsEndAtOnceOtherFailuresRetryThenFallBackOnABoundedFetch) {
    using Outcome = ServerDouble::Outcome;
    const Outcome error = ServerDouble::Failure(HttpState::Error, false);
    const struct Case {
        const char* what;
        std::vector<Outcome> outcomes;
        size_t fetches;
        const char* shown;
        const char* logged;
    } cases[] = {
        {"an abort is not tried again",
         {ServerDouble::Failure(HttpState::Aborted, true)},
         1,
         PLACEHOLDER,
         "Setimage Request Aborted!"},
        {"time-outs and errors are tried again, then the plain fetch shows the picture",
         {ServerDouble::Failure(HttpState::TimedOut, true),
          ServerDouble::Failure(HttpState::ConnectionTimedOut, false), error, error, error,
          ServerDouble::Reply(Png(30, 30))},
         6,
         "30x30",
         "Setimage request ConnectionTimedOut"},
        {"a plain fetch answered with an error status leaves the placeholder",
         {error, error, error, error, error, ServerDouble::Reply("missing", 404)},
         6,
         PLACEHOLDER,
         "load image fail: Cover : HTTP status 404"},
        {"a plain fetch without a picture says so",
         {error, error, error, error, error, ServerDouble::Reply("text")},
         6,
         PLACEHOLDER,
         "load image success but texture == null: Cover"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        lines.clear();
        // An address of its own for each row keeps the scripted outcomes of one row from answering
        // another.
        const std::string url = "https://game.test/files/" + std::to_string(n++);
        server.ScriptGet(url, c.outcomes);
        const size_t before = server.Fetched().size();
        engine::Image* image = NewImage();
        network->SetImageFromUrl(image, url, 0);
        t.RunFrames(20);
        ASSERT_EQ(server.Fetched().size() - before, c.fetches);
        for (size_t i = before; i < server.Fetched().size(); ++i) {
            // Counted from zero, index 5 is the sixth fetch, the plain one with its own time-out.
            // The abort row stops at index 0 and never gets there.
            const bool isPlain = i - before == 5;
            EXPECT_DOUBLE_EQ(server.Fetched()[i].timeoutSeconds,
                             isPlain ? NetworkController::IMAGE_FALLBACK_TIMEOUT_SECONDS
                                     : NetworkController::IMAGE_TIMEOUT_SECONDS);
            // The plain fetch must keep the same owner and the same size limit as the tries before
            // it, not just differ in its time-out.
            EXPECT_EQ(server.Fetched()[i].owner, image->GetGameObject());
            EXPECT_EQ(server.Fetched()[i].maxReplyBytes, twofold::RemotePicture::MAX_BYTES);
        }
        EXPECT_EQ(Shown(image), c.shown);
        EXPECT_FALSE(SpinnerShows(image));
        EXPECT_EQ(LinesWith(c.logged), 1);
    }
}

// A refused address leaves a hidden spinner behind. The next call has to show that one again
// rather than add a second.
TEST_F(RemotePictureDoubleTest, ASecondCallRestartsTheSpinnerItLeftInTheImage) {
    engine::Image* image = NewImage();
    network->SetImageFromUrl(image, "https://elsewhere.example/a.png", 0);  // refused
    ASSERT_FALSE(SpinnerShows(image));
    network->SetImageFromUrl(image, "https://game.test/files/b.png", 0);  // pending for ever
    t.RunFrames(2);
    EXPECT_TRUE(SpinnerShows(image));
    const GameObject* object = image->GetGameObject();
    // FindChild() gives a single child, so a duplicate spinner would go unnoticed without counting
    // the children by name.
    int spinners = 0;
    for (int i = 0; i < object->ChildCount(); ++i)
        spinners += object->GetChild(i)->GetName() == "LoadingImg" ? 1 : 0;
    EXPECT_EQ(spinners, 1);
    EXPECT_EQ(server.Fetched().size(), 1u);
}

TEST(RemotePictureAddress, TheHostOfAPlainHttpsAddressOnly) {
    const struct {
        const char* url;
        const char* host;
    } cases[] = {
        {"https://Pictures.Example/a.png", "pictures.example"},
        {"HTTPS://127.0.0.1:8443/files/x?v=1#top", "127.0.0.1"},
        {"https://[::1]:443/a", "::1"},
        {"https://cdn.example", "cdn.example"},
        {"http://cdn.example/a", ""},
        {"https://user:pw@cdn.example/a", ""},
        {"https://cdn.example@evil.example/a", ""},
        {"https://cdn.example:80x/a", ""},
        {"https://cdn.example\\@evil.example/", ""},
        {"https://cdn example/a", ""},
        {"https://cdn.example/a\nb", ""},
        {"https://", ""},
        {"https://[::1/a", ""},
        {"/sdcard/a.png", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(twofold::RemotePicture::HttpsHost(c.url), c.host);
    }
}

}  // namespace
