// The community page laying out a page of 45 level covers from a recorded server reply: the
// stage_listAll reply read through the request road (JSON parse, reply check, the page's cache),
// the newest order pressed by the reply's callback and pulled to its end, and the 45 cover
// pictures downloaded and decoded from PNG. Target: at most 8 ms per page (counter target_ms
// beside the time).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "engine/render/RenderWorkers.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "tests/game/community/CommunityPage.h"

#ifndef TWOFOLD_BENCH_DATA_DIR
#error "TWOFOLD_BENCH_DATA_DIR must name the tests' data folder"
#endif

namespace {

using twofold::MapCover;
using twofold::MapInfo;
using twofold::test::CommunityPage;
using twofold::test::ServerDouble;

constexpr double TARGET_MS = 8.0;
constexpr int COVERS = 45;
// The cover the editor grabs from a 1920 x 1080 screen: its frame less the border.
constexpr int COVER_WIDTH = 412;
constexpr int COVER_HEIGHT = 316;
constexpr const char* NEWEST = "time_publish";

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

uint32_t Mix(uint32_t x) {
    x ^= x >> 16;
    x *= 0x7feb352dU;
    x ^= x >> 15;
    x *= 0x846ca68bU;
    x ^= x >> 16;
    return x;
}

// A cover as a player's level looks from afar: a sky that darkens upwards, a ground of tiles a
// little under 23 px wide (the 108-px grid at the grab's scale) with a few floating platforms, and
// the grain that scaling pixel art down leaves on every tile. Each sid gets its own colours and
// platforms.
std::shared_ptr<engine::Texture> CoverPicture(int sid) {
    auto picture = engine::Texture::Create(COVER_WIDTH, COVER_HEIGHT);
    constexpr int TILE = 23;
    const uint32_t seed = Mix(static_cast<uint32_t>(sid) * 2654435761U);
    const int groundTop = COVER_HEIGHT - TILE * static_cast<int>(2 + seed % 3);
    for (int y = 0; y < COVER_HEIGHT; ++y) {
        for (int x = 0; x < COVER_WIDTH; ++x) {
            const int col = x / TILE, row = y / TILE;
            const uint32_t cell = Mix(seed ^ static_cast<uint32_t>(col * 131 + row * 7919));
            const bool isPlatform = y < groundTop - TILE && row % 4 == 2 && cell % 5 == 0;
            const bool isTile = y >= groundTop || isPlatform;
            engine::Color32 c;
            if (isTile) {
                const uint32_t grain = Mix(static_cast<uint32_t>(y * COVER_WIDTH + x) ^ seed) % 24;
                const bool isEdge = x % TILE == 0 || y % TILE == 0;
                const int base = isEdge ? 60 : 110 + static_cast<int>(cell % 40);
                c = {static_cast<uint8_t>(base + grain), static_cast<uint8_t>(base / 2 + grain),
                     static_cast<uint8_t>(40 + (seed % 50) + grain), 255};
            } else {
                const int sky = 120 + y * 100 / COVER_HEIGHT;
                c = {static_cast<uint8_t>(sky / 2 + seed % 30), static_cast<uint8_t>(sky),
                     static_cast<uint8_t>(200 + y * 50 / COVER_HEIGHT), 255};
            }
            picture->SetPixel(x, y, c);
        }
    }
    return picture;
}

// Whether `cover` shows `level`: its name, and the picture decoded to the very pixels of
// `picture`; `why` says what is wrong otherwise.
bool ShowsLevel(const MapCover& cover, const MapInfo& level, const engine::Texture& picture,
                std::string& why) {
    const std::string sid = std::to_string(level.sid);
    if (cover.GetMapInfo().sid != level.sid) {
        why = "a slot shows sid " + std::to_string(cover.GetMapInfo().sid) + " for " + sid;
        return false;
    }
    if (!cover.textMapName || cover.textMapName->GetText() != level.name) {
        why = "the cover of sid " + sid + " does not show the level's name";
        return false;
    }
    const auto* image = cover.GetGameObject()->GetComponent<engine::Image>();
    const auto sprite = image ? image->GetSprite() : nullptr;
    const engine::Texture* shown = sprite ? sprite->texture.get() : nullptr;
    if (!shown || shown->Width() != picture.Width() || shown->Height() != picture.Height()) {
        why = "the cover of sid " + sid + " shows no decoded picture of its size";
        return false;
    }
    const size_t bytes = static_cast<size_t>(picture.Width()) * picture.Height() * 4;
    if (std::memcmp(shown->Pixels(), picture.Pixels(), bytes) != 0) {
        why = "the cover of sid " + sid + " shows other pixels than its picture's";
        return false;
    }
    return true;
}

// The slots whose cover shows a picture of a cover's size.
int PicturesShown(const std::vector<engine::Ref<twofold::MapCoverBG>>& slots) {
    int shown = 0;
    for (const auto& slot : slots) {
        const MapCover* cover = slot ? slot->GetMapCover() : nullptr;
        const auto* image = cover ? cover->GetGameObject()->GetComponent<engine::Image>() : nullptr;
        const auto sprite = image ? image->GetSprite() : nullptr;
        if (sprite && sprite->texture && sprite->texture->Width() == COVER_WIDTH &&
            sprite->texture->Height() == COVER_HEIGHT)
            ++shown;
    }
    return shown;
}

// The start scene on the server double, its community page shown, opened afresh for each page.
struct ListBench : CommunityPage {
    ListBench() : CommunityPage(true, true) {}

    void Reopen() {
        t.Get().Scenes().LoadScene(twofold::SceneHelper::SCENE_START);
        t.RunFrames(2);
        root = twofold::UIRootMain::GetInstance();
        page = root ? root->GetUIPageUGC() : nullptr;
        main = root ? root->GetuiUIPageMain() : nullptr;
        if (page) page->Show();
    }
};

// From the reply's arrival to 45 covers showing their levels, the pictures decoded on `threads`
// threads (0: the engine's default).
void LayOutListPage(benchmark::State& state, int threads) {
    twofold::bench::WireGameOnce();
    const std::filesystem::path data = TWOFOLD_BENCH_DATA_DIR;
    const std::string reply = ReadText(data / "community" / "list-newest.json");
    const std::optional<engine::Json> parsed = engine::ParseJson(reply);
    if (!parsed || !parsed->contains("body")) {
        state.SkipWithError("the recorded reply does not read");
        return;
    }
    std::vector<MapInfo> levels;
    for (const engine::Json& stage : parsed->at("body").at("stages")) {
        MapInfo level;
        level.sid = stage.at("sid").get<int32_t>();
        level.name = stage.at("name").get<std::string>();
        level.cover = stage.at("cover").get<std::string>();
        levels.push_back(level);
    }
    if (static_cast<int>(levels.size()) != COVERS) {
        state.SkipWithError("the recorded reply does not hold 45 levels");
        return;
    }
    std::vector<std::shared_ptr<engine::Texture>> pictures;
    std::vector<std::string> pngs;
    size_t pngBytes = 0;
    for (const MapInfo& level : levels) {
        pictures.push_back(CoverPicture(level.sid));
        const auto png = pictures.back()->EncodePng();
        if (!png) {
            state.SkipWithError("a cover picture does not encode");
            return;
        }
        pngs.emplace_back(png->begin(), png->end());
        pngBytes += png->size();
    }

    ListBench b;
    // The engine's default thread count comes back however the run ends.
    struct Threads {
        explicit Threads(int count) { engine::RenderWorkers::SetThreadCount(count); }
        ~Threads() { engine::RenderWorkers::SetThreadCount(0); }
    } const decodeThreads(threads);
    int pulls = 0;
    for (auto _ : state) {
        state.PauseTiming();
        b.Reopen();
        twofold::UIPageUGC* page = b.page;
        if (!page || !page->contentAllMap) {
            state.SkipWithError("the start scene has no community page");
            return;
        }
        b.server.Script("stage_listAll", {ServerDouble::Reply(reply)});
        for (int i = 0; i < COVERS; ++i)
            b.server.ScriptGet(levels[static_cast<size_t>(i)].cover,
                               {ServerDouble::Reply(pngs[static_cast<size_t>(i)])});
        // The first page of the newest order is asked; its reply presses the order, as a page
        // fetched by a pull does.
        const engine::Ref<twofold::UIPageUGC> self(page);
        b.client->Stage_List_All(
            NEWEST,
            [self] {
                if (self) self->OnClickAllMapNewest();
            },
            0, twofold::UIPageUGC::PAGE_LENGTH);
        state.ResumeTiming();

        // The reply lands and the first covers are laid out.
        b.t.RunFramesUntilAtMost(
            [page] { return CommunityPage::Shown(page->listMapCoverBgAllMap) > 0; }, 5);
        // The player pulls the list past its end until the page shows whole (24, 36, 45).
        pulls = 0;
        while (CommunityPage::Shown(page->listMapCoverBgAllMap) < COVERS && pulls < 10) {
            CommunityPage::Pull(page->contentAllMap.Get(),
                                [page] { page->OnAllMapScrollViewValueChange(); });
            ++pulls;
        }
        // The cover downloads land.
        b.t.RunFramesUntilAtMost(
            [page] { return PicturesShown(page->listMapCoverBgAllMap) == COVERS; }, 5);

        state.PauseTiming();
        const auto& slots = page->listMapCoverBgAllMap;
        if (CommunityPage::Shown(slots) != COVERS) {
            state.SkipWithError(("the page shows " + std::to_string(CommunityPage::Shown(slots)) +
                                 " covers, not 45")
                                    .c_str());
            return;
        }
        for (int i = 0; i < COVERS; ++i) {
            const MapCover* cover = slots[static_cast<size_t>(i)]->GetMapCover();
            std::string why = "a slot has no cover";
            if (!cover || !ShowsLevel(*cover, levels[static_cast<size_t>(i)],
                                      *pictures[static_cast<size_t>(i)], why)) {
                state.SkipWithError(why.c_str());
                return;
            }
        }
        state.ResumeTiming();
    }
    if (threads == 0) state.counters["target_ms"] = TARGET_MS;
    state.counters["covers"] = COVERS;
    state.counters["pulls"] = pulls;
    state.counters["png_kb"] = static_cast<double>(pngBytes) / 1024.0 / COVERS;
}

// Target: at most 8 ms.
void BM_CommunityListPage(benchmark::State& state) {
    LayOutListPage(state, 0);
}
BENCHMARK(BM_CommunityListPage)->Unit(benchmark::kMillisecond);

// The same on the main thread alone, as on a machine of one core.
void BM_CommunityListPageOneThread(benchmark::State& state) {
    LayOutListPage(state, 1);
}
BENCHMARK(BM_CommunityListPageOneThread)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
