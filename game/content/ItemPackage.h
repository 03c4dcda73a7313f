#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/ProcessReset.h"

namespace twofold {

// A coin-priced package of in-level props from the server's shop list. Never changes after
// construction.
class ItemPackage {
  public:
    // Prop name to count, in the reply's order.
    using Content = std::vector<std::pair<std::string, int>>;

    ItemPackage(std::string packageName, int price, Content countent)
        : _packageName(std::move(packageName)), _price(price), _countent(std::move(countent)) {}

    // As the server names it, e.g. "checkpoint_1" or "tip_1".
    const std::string& PackageName() const { return _packageName; }
    // In coins.
    int Price() const { return _price; }
    const Content& Countent() const { return _countent; }

    // The packages of a shop-list reply's "item" object (package name -> {"price", "items":
    // {prop name -> count}}), in its order. A package with a missing or malformed price or
    // content is left out, with one warning naming its key; a non-object gives none.
    static std::vector<ItemPackage> FromShopList(const nlohmann::ordered_json& item);
    // The shop's coin-priced prop packages; absent until the first shop-list reply fills it
    // (GameUtils::itemPackages is this list).
    static std::optional<std::vector<ItemPackage>> itemPackages;
    // Fills itemPackages from the reply's "item" object the first time one arrives; once the list
    // exists later replies leave it unchanged.
    static void FillItemPackages(const nlohmann::ordered_json& item);
    // The package of that name in itemPackages; null when absent or not yet filled.
    static const ItemPackage* Find(std::string_view packageName);
    // Forgets the list (process-state reset).
    static void ResetToDefaults();

  private:
    std::string _packageName;
    int _price;
    Content _countent;
    TWOFOLD_REGISTER_RESET(ItemPackage, Statics, &ItemPackage::ResetToDefaults);
};

}  // namespace twofold
