#pragma once

#include <string>
#include <utility>
#include <vector>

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

  private:
    std::string _packageName;
    int _price;
    Content _countent;
};

}  // namespace twofold
