#pragma once

namespace twofold {

// Map-id rules. For now only the chapter-pack hub rules that scene switching needs; the rest
// of the catalogue arrives with the level content.
class MapDataUtils {
  public:
    MapDataUtils() = delete;

    // Hub map of pack 1; the hub of pack n is MapIDForDLC1Portal + n - 1.
    static constexpr int MapIDForDLC1Portal = 401;

    // A level of pack 4 (231..240) / pack 5 (241..250).
    static bool IsDLC4(int id) { return id >= 231 && id <= 240; }
    static bool IsDLC5(int id) { return id >= 241 && id <= 250; }
    // The hub map of pack 4 (404) / pack 5 (405).
    static bool IsToDLCMap4(int id) { return id == MapIDForDLC1Portal + 3; }
    static bool IsToDLCMap5(int id) { return id == MapIDForDLC1Portal + 4; }
};

}  // namespace twofold
