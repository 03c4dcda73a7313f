#include "game/core/AbilityFactory.h"

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/Log.h"

namespace twofold {

namespace {

// Row t makes the class of AbilityType t; null rows are the types without a class.
//
// The rows are filled by explicit calls, not by static registrar objects: twofold_game is a
// static library, and the linker leaves out any of its object files that nothing references,
// so a file holding only a registrar would silently lose its rows. Instead each folder's
// Register...Abilities() is called from RegisterGameAbilities(), which the game's main, the
// test kit's main and every benchmark program call before building a level. The table is
// constant-initialised (all null), so registering from a static initialiser is safe too.
// Registration is idempotent and rows are never taken back: the table is the same in every
// scene and every test, so no reset is needed.
std::array<AbilityFactory::Maker, ABILITY_TYPE_MAX + 1> table{};

}  // namespace

std::unique_ptr<Ability> AbilityFactory::Create(AbilityType type) {
    const auto index = static_cast<uint32_t>(type);
    if (index >= table.size() || !table[index]) return nullptr;
    return table[index]();
}

bool AbilityFactory::Register(AbilityType type, Maker maker) {
    const auto index = static_cast<uint32_t>(type);
    const auto refuse = [type](const char* why) {
        engine::Log::Error("ability type " + std::to_string(static_cast<int32_t>(type)) + why);
        return false;
    };
    if (index >= table.size()) return refuse(" is outside the catalogue; no class registered");
    if (!maker) return refuse(": no maker given");
    if (table[index] && table[index] != maker)
        return refuse(" already makes another class; the second one is ignored");
    table[index] = maker;
    return true;
}

}  // namespace twofold
