/*
 * Builds sets of named sprites from a JSON index with its sheet, or from a folder of PNG files,
 * and supplies coloured tiles for names that are not found. Load normalises the path and asks the
 * engine's cache; on a miss it tries the index first and the folder second. Both routes end in
 * Add, which fills the ordered list and the name map that FindSprite reads. The cache and the log
 * of missing names live in the current engine: Load needs one, while the reporting also copes
 * without.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <system_error>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"
#include "engine/render/Texture.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// Atlases of one engine by normalised resource path.
class AtlasCache : public EngineSystem {
  public:
    explicit AtlasCache(Engine&) {}
    // Keys use backslashes, as Load writes them. Failed loads are kept too, as empty atlases.
    std::map<std::string, std::shared_ptr<SpriteAtlas>, std::less<>> atlases;
};

// The sprite names reported missing in one engine, first reported first.
class MissingSpriteLog : public EngineSystem {
  public:
    explicit MissingSpriteLog(Engine&) {}
    // `names` holds the order and `known` answers whether a name was seen; ReportMissing extends
    // both together. The transparent comparator lets a string_view be looked up without building a
    // string.
    std::vector<std::string> names;
    std::set<std::string, std::less<>> known;
};

std::shared_ptr<const Sprite> PlaceholderTile(std::string_view name);

}  // namespace

// The name alone decides what counts as a repeat: one missing from two atlases is logged for the
// first one asked. Without an engine nothing can be remembered, so each call logs again.
void SpriteAtlas::ReportMissing(std::string_view name, std::string_view atlas) {
    Engine* engine = Engine::TryCurrent();
    if (engine) {
        MissingSpriteLog& log = engine->System<MissingSpriteLog>();
        // Looked up before it is inserted: a name reported before costs no string or node.
        if (log.known.find(name) != log.known.end()) return;
        log.known.emplace(name);
        log.names.emplace_back(name);
    }
    Log::Warning(
        "sprite '" + std::string(name) + "' is missing from " +
        (atlas.empty() ? std::string("the atlases") : "atlas '" + std::string(atlas) + "'"));
}

namespace {

// The length is checked before anything is written, so an array of the wrong size leaves the
// caller's defaults in `out`.
bool ReadFloats(const Json& node, float* out, size_t count) {
    if (!node.is_array() || node.size() != count) return false;
    for (size_t i = 0; i < count; ++i) {
        if (!node[i].is_number()) return false;
        out[i] = node[i].get<float>();
    }
    return true;
}

// A path inside the assets folder, or nothing when the relative part would leave it.
std::optional<fs::path> InsideAssets(const fs::path& assets, std::string_view relative) {
    std::string rel(relative);
    // Atlas keys carry backslashes, which are ordinary name characters on POSIX systems and would
    // not split the path there.
    std::replace(rel.begin(), rel.end(), '\\', '/');
    const fs::path p(rel);
    if (rel.empty() || p.is_absolute()) return std::nullopt;
    for (const auto& part : p) {
        // Compared part by part: "a..b" is an ordinary name and passes, while "a/../b" is refused
        // although it would end up inside.
        if (part == "..") return std::nullopt;
    }
    return assets / p;
}

std::shared_ptr<SpriteAtlas> LoadFolder(const std::string& key, const fs::path& folder) {
    auto atlas = std::make_shared<SpriteAtlas>(key);
    std::vector<fs::path> files;
    std::error_code ec;
    // The error_code forms keep an unreadable folder from throwing: the loop ends and the files
    // found so far are used.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string ext = it->path().extension().string();
        // Lets "A.PNG" count as a PNG. tolower is undefined for negative values, hence the
        // unsigned char parameter.
        std::transform(ext.begin(), ext.end(), ext.begin(),
                       [](unsigned char ch) { return static_cast<char>(std::tolower(ch)); });
        if (it->is_regular_file(ec) && ext == ".png") files.push_back(it->path());
    }
    // Directory iteration has no promised order; sorting makes the atlas order, and the winner
    // among equal stems, the same on each run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        const auto bytes = Files::ReadBytes(file);
        auto texture = bytes ? Texture::Decode(*bytes) : nullptr;
        if (!texture) {
            Log::Warning("sprite atlas '" + key + "': cannot decode '" + file.string() + "'");
            // One bad picture costs its own sprite, not the atlas.
            continue;
        }
        texture->name = file.stem().string();
        auto sprite = std::make_shared<Sprite>();
        sprite->name = texture->name;
        sprite->rect = {0.0f, 0.0f, static_cast<float>(texture->Width()),
                        static_cast<float>(texture->Height())};
        // Moved last, since the name and the rect above are read from the texture.
        sprite->texture = std::move(texture);
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

// An index takes precedence over a folder of the same name. Once an index resolves, a failure in
// it or its sheet gives an empty atlas and the folder is not tried.
std::shared_ptr<SpriteAtlas> LoadAtlas(const std::string& key) {
    Resources& resources = Engine::Current().GetResources();
    if (const auto index = resources.Resolve(key + ".json")) {
        const auto text = Files::ReadText(*index);
        std::string sheetName = index->stem().string() + ".png";
        if (text) {
            // Parsed here just to learn the sheet's file name. A parse failure passes silently at
            // this point, because FromSheet parses the same text again and reports it.
            if (const auto json = ParseJson(*text); json && json->is_object()) {
                if (const auto it = json->find("texture"); it != json->end() && it->is_string()) {
                    sheetName = it->get<std::string>();
                }
            }
        }
        const fs::path folder = index->parent_path();
        // The base is the index's own folder, so "texture" is relative to the index and not to the
        // assets root.
        const auto sheetPath = InsideAssets(folder, sheetName);
        const auto bytes = sheetPath ? Files::ReadBytes(*sheetPath) : std::nullopt;
        auto sheet = bytes ? Texture::Decode(*bytes) : nullptr;
        if (!text || !sheet) {
            Log::Warning("sprite atlas '" + key + "': cannot read its index or sheet");
            return std::make_shared<SpriteAtlas>(key);
        }
        std::string error;
        auto atlas = SpriteAtlas::FromSheet(key, std::move(sheet), *text, &error);
        // The atlas is still returned with the sprites that could be used; the warning names the
        // first problem alone.
        if (!error.empty()) Log::Warning("sprite atlas '" + key + "': " + error);
        return atlas;
    }
    const auto folder = InsideAssets(resources.AssetsFolder(), key);
    std::error_code ec;
    if (folder && fs::is_directory(*folder, ec)) return LoadFolder(key, *folder);
    Log::Warning("no sprite atlas at resource path '" + key + "'");
    return std::make_shared<SpriteAtlas>(key);
}

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::Load(std::string_view resourcePath) {
    std::string key(resourcePath);
    // "SpriteAtlas/Scene" and "SpriteAtlas\Scene" become one key and so share one atlas.
    std::replace(key.begin(), key.end(), '/', '\\');
    auto& cache = Engine::Current().System<AtlasCache>().atlases;
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    auto atlas = LoadAtlas(key);
    // Stored even when loading failed, so a bad path is neither read nor warned about again in
    // this engine.
    cache[key] = atlas;
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromSheet(std::string path,
                                                    std::shared_ptr<Texture> sheet,
                                                    std::string_view indexJson,
                                                    std::string* error) {
    auto atlas = std::make_shared<SpriteAtlas>(std::move(path));
    const auto fail = [&](std::string message) {
        // Keeps the first message. The caller's string must start out empty, or nothing is written
        // to it.
        if (error && error->empty()) *error = std::move(message);
    };
    std::string parseError;
    const auto json = ParseJson(indexJson, &parseError);
    if (!json || !json->is_object()) {
        // A non-null result here means the text parsed but its top level is, say, an array.
        fail(json ? "index is not an object" : "index: " + parseError);
        return atlas;
    }
    const auto sprites = json->find("sprites");
    if (sprites == json->end() || !sprites->is_array()) {
        fail("index has no \"sprites\" array");
        return atlas;
    }
    if (!sheet) {
        fail("no sheet");
        return atlas;
    }
    for (size_t i = 0; i < sprites->size(); ++i) {
        const Json& entry = (*sprites)[i];
        const std::string where = "sprite " + std::to_string(i);
        // Declared inside the loop, so each entry starts from the default border and pivot and
        // inherits nothing from the entry before.
        float rect[4], border[4] = {0, 0, 0, 0}, pivot[2] = {0.5f, 0.5f};
        if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
            fail(where + ": no name");
            continue;
        }
        if (!entry.contains("rect") || !ReadFloats(entry["rect"], rect, 4)) {
            fail(where + ": rect must be [x, y, w, h]");
            continue;
        }
        // Touching the sheet's edge is allowed: on a sheet 64 wide, x 48 with w 16 ends at 64 and
        // passes, while w 17 is refused. Zero-sized rects are refused too.
        if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 ||
            rect[0] + rect[2] > sheet->Width() || rect[1] + rect[3] > sheet->Height()) {
            fail(where + ": rect lies outside the sheet");
            continue;
        }
        // Unlike a bad name or rect, a bad border or pivot is reported without dropping the
        // sprite.
        if (entry.contains("border") && !ReadFloats(entry["border"], border, 4)) {
            fail(where + ": border must be [left, bottom, right, top]");
        }
        if (entry.contains("pivot") && !ReadFloats(entry["pivot"], pivot, 2)) {
            fail(where + ": pivot must be [x, y]");
        }
        auto sprite = std::make_shared<Sprite>();
        sprite->name = entry["name"].get<std::string>();
        sprite->rect = {rect[0], rect[1], rect[2], rect[3]};
        // The index order is left, bottom, right, top, so the first pair is the minimum corner and
        // the second the maximum. Negative borders become 0.
        sprite->borderMin = {std::max(border[0], 0.0f), std::max(border[1], 0.0f)};
        sprite->borderMax = {std::max(border[2], 0.0f), std::max(border[3], 0.0f)};
        sprite->pivot = {pivot[0], pivot[1]};
        // The sheet is shared by its sprites, not cut up; each sprite's rect selects its part.
        sprite->texture = sheet;
        atlas->Add(std::move(sprite));
    }
    return atlas;
}

void SpriteAtlas::Add(std::shared_ptr<const Sprite> sprite) {
    if (!sprite) return;
    // The first of two equal names wins, as lookups by name can only give one.
    byName_.emplace(sprite->name, sprites_.size());
    // Appended even when the name is taken: a duplicate shows in Sprites() and SpriteCount() but
    // not in lookups. The map stores positions in this list, so sprites may be appended but not
    // removed or reordered.
    sprites_.push_back(std::move(sprite));
}

std::shared_ptr<const Sprite> SpriteAtlas::FindSprite(std::string_view name) const {
    const auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

// The placeholder is kept per atlas, so repeated requests return the same object. Real sprites are
// looked up first, so one added later replaces its placeholder. Although const, this writes to the
// mutable placeholder map.
std::shared_ptr<const Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    if (auto sprite = FindSprite(name)) return sprite;
    if (auto it = placeholders_.find(name); it != placeholders_.end()) return it->second;
    ReportMissing(name, path_);
    auto placeholder = PlaceholderTile(name);
    placeholders_.emplace(std::string(name), placeholder);
    return placeholder;
}

// Keeps nothing: each call builds a new tile, while the report is still made once per name in an
// engine.
std::shared_ptr<const Sprite> SpriteAtlas::MakePlaceholder(std::string_view name) {
    ReportMissing(name, "");
    return PlaceholderTile(name);
}

std::vector<std::string> SpriteAtlas::MissingSprites() {
    Engine* engine = Engine::TryCurrent();
    return engine ? engine->System<MissingSpriteLog>().names : std::vector<std::string>{};
}

namespace {

std::shared_ptr<const Sprite> PlaceholderTile(std::string_view name) {
    constexpr int PLACEHOLDER_SIZE = SpriteAtlas::PLACEHOLDER_SIZE;
    // FNV-1a, so a name keeps its colour from run to run.
    uint32_t hash = 2166136261u;
    for (const char ch : name) {
        // The cast matters where char is signed: a byte above 0x7F would otherwise be
        // sign-extended and disturb the upper bits. The product wraps modulo 2^32, as the hash
        // requires.
        hash = (hash ^ static_cast<uint8_t>(ch)) * 16777619u;
    }
    const auto channel = [&](int shift) {
        // Maps a hash byte from 0..255 to 64..255, so no channel gets near black: 0 gives 64, 128
        // gives 64 + 95 = 159, 255 gives 255.
        return static_cast<uint8_t>(64 + ((hash >> shift) & 0xFF) * 191 / 255);
    };
    const Color32 fill{channel(0), channel(8), channel(16), 255};
    // Half of each channel, 32 to 127, keeps the rim visible against any fill.
    const Color32 rim{static_cast<uint8_t>(fill.r / 2), static_cast<uint8_t>(fill.g / 2),
                      static_cast<uint8_t>(fill.b / 2), 255};
    auto texture = Texture::Create(PLACEHOLDER_SIZE, PLACEHOLDER_SIZE);
    texture->name = std::string(name);
    for (int y = 0; y < PLACEHOLDER_SIZE; ++y) {
        for (int x = 0; x < PLACEHOLDER_SIZE; ++x) {
            const bool edge =
                x == 0 || y == 0 || x == PLACEHOLDER_SIZE - 1 || y == PLACEHOLDER_SIZE - 1;
            texture->SetPixel(x, y, edge ? rim : fill);
        }
    }
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::string(name);
    sprite->rect = {0.0f, 0.0f, static_cast<float>(PLACEHOLDER_SIZE),
                    static_cast<float>(PLACEHOLDER_SIZE)};
    sprite->texture = std::move(texture);
    return sprite;
}

}  // namespace

}  // namespace engine
