/*
 * Gives a stone or small decoration a random look from its own family of sprites. The object's
 * name selects a row of FAMILIES, the row's count bounds the random pick, and GetRandomName turns
 * the pick into a new name that Plant::ApplyRandomName puts on the object and its image.
 */
#include "game/objects/PlantStone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/ui/Image.h"
#include "game/core/Actor.h"
#include "game/objects/Plant.h"

namespace twofold {

namespace {

// A family: the name fragment it is found by, the variant count, and whether the variant is a
// letter put in place of every "_a" (else a number after `numberPrefix`).
struct Family {
    const char* fragment;
    int count;
    bool isLetter;
    const char* numberPrefix;
};

// Order matters because the first match wins: "w6_rd_03" also contains "rd", so the general row
// has to stay last.
constexpr Family FAMILIES[] = {
    {"scene2_stone_", 4, true, nullptr},
    {"w3", 5, true, nullptr},
    {"w4", 8, true, nullptr},
    {"w6_rd", 7, false, "w6_rd_0"},
    {"w7_rd", 6, false, "w7_rd_0"},
    {"w8_rd", 7, false, "w8_rd_0"},
    {"rd", 10, false, "rd_0"},
};

const Family* FindFamily(const std::string& name) {
    for (const Family& family : FAMILIES)
        if (name.find(family.fragment) != std::string::npos) return &family;
    return nullptr;
}

}  // namespace

void PlantStone::OnAdd(Actor* actor) {
    Ability::OnAdd(actor);
    if (!actor) return;
    actor->AddAbility(AbilityType::GREYINSIDE);
    actor->AddAbility(AbilityType::RandomThing);
    if (engine::Image* image = actor->GetImage()) image->SetRaycastTarget(false);
}

int PlantStone::GetFamilyCount(const std::string& name) {
    const Family* family = FindFamily(name);
    return family ? family->count : 0;
}

// `pick` must lie between 0 and the family's count minus 1. A name of no family comes back
// unchanged.
std::string PlantStone::GetRandomName(const std::string& name, int pick) {
    const Family* family = FindFamily(name);
    if (!family) return name;
    if (family->isLetter) {
        plantSpriteCount = family->count;
        std::string result = name;
        Plant::ReplaceAll(result, "_a", std::string("_") + static_cast<char>('a' + pick));
        return result;
    }
    // Numbered variants start at 1 and replace the whole name: "w7_rd_02" with pick 4 becomes
    // "w7_rd_05". Ten is handled apart because "rd_0" plus "10" would give "rd_010"; only the last
    // family reaches it.
    const int number = pick + 1;
    if (number == 10) return "rd_10";
    return family->numberPrefix + std::to_string(number);
}

void PlantStone::SetRandomSprite() {
    if (!selfActor) return;
    const std::string name = selfActor->GetGameObject()->GetName();
    const int count = GetFamilyCount(name);
    // Without a family the object keeps its name and sprite, and finalName just records that name.
    if (count == 0) {
        finalName = name;
        return;
    }
    Plant::ApplyRandomName(selfActor, finalName,
                           GetRandomName(name, engine::Random::Shared().Range(0, count)));
}

}  // namespace twofold
