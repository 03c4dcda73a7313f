/*
 * Turns a shop list in JSON into packages with a name, a price and item counts, and keeps one such
 * list for lookup by name. FillItemPackages stores what FromShopList builds, Find searches it, and
 * ResetToDefaults empties it so that a new list can be taken.
 */
#include "game/content/ItemPackage.h"

#include <cstdint>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/io/Json.h"

namespace twofold {

namespace {

// Integers arrive as numbers or as decimal texts.
bool ToInt(const engine::OrderedJson& value, int& out) {
    // `out` is written only on success.
    if (value.is_string()) {
        int32_t parsed = 0;
        if (!engine::NumberFormat::ParseInt(value.get<std::string>(), parsed)) return false;
        out = parsed;
        return true;
    }
    if (!value.is_number_integer()) return false;
    // Unsigned values are compared as uint64_t, because one above the int64_t range could turn
    // negative when read as signed and pass the check. 3000000000 is refused here.
    if (value.is_number_unsigned()) {
        const auto v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return false;
        out = static_cast<int>(v);
        return true;
    }
    const auto v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) return false;
    out = static_cast<int>(v);
    return true;
}

}  // namespace

std::vector<ItemPackage> ItemPackage::FromShopList(const nlohmann::ordered_json& item) {
    std::vector<ItemPackage> packages;
    if (!item.is_object()) return packages;
    for (const auto& [name, package] : item.items()) {
        int price = 0;
        const auto priceIt = package.is_object() ? package.find("price") : package.end();
        const auto itemsIt = package.is_object() ? package.find("items") : package.end();
        // The order of the tests matters: each iterator is dereferenced only after it is known not
        // to be the end.
        bool ok = package.is_object() && priceIt != package.end() && ToInt(*priceIt, price) &&
                  itemsIt != package.end() && itemsIt->is_object();
        Content content;
        if (ok) {
            for (const auto& [prop, count] : itemsIt->items()) {
                int n = 0;
                // One unreadable count rejects the whole package, so none is listed with part of
                // its contents.
                if (!ToInt(count, n)) {
                    ok = false;
                    break;
                }
                content.emplace_back(prop, n);
            }
        }
        if (!ok) {
            engine::Log::Warning("shop list: package '" + name + "' has no usable price or items");
            continue;
        }
        packages.emplace_back(name, price, std::move(content));
    }
    return packages;
}

std::optional<std::vector<ItemPackage>> ItemPackage::itemPackages;

void ItemPackage::FillItemPackages(const nlohmann::ordered_json& item) {
    // The first JSON object wins, even one that yields no packages; anything else leaves the list
    // unset, so a later call can still fill it.
    if (itemPackages || !item.is_object()) return;
    itemPackages = FromShopList(item);
}

// The pointer leads into the stored list and dangles after ResetToDefaults. Null means either no
// such name or no list yet.
const ItemPackage* ItemPackage::Find(std::string_view packageName) {
    if (!itemPackages) return nullptr;
    for (const ItemPackage& package : *itemPackages) {
        if (package.PackageName() == packageName) return &package;
    }
    return nullptr;
}

void ItemPackage::ResetToDefaults() {
    itemPackages.reset();
}

}  // namespace twofold
