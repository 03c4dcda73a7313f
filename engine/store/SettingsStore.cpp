/*
 * Holds preferences of mixed kinds in one map and saves them as a single JSON object with sorted
 * keys. The first access runs EnsureLoaded, which sorts the file's members into values_ for int,
 * float and string and kept_ for the rest. Gets go through Find and Sets through Put, which keeps
 * a key out of both maps at once. Changes only set dirty_, and Save merges the two maps and writes
 * them.
 */
#include "engine/store/SettingsStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

// Promises what Save does when keepDamaged_ is set, so it is added only to warnings where that
// flag is set.
std::string KeptNote(const std::filesystem::path& file) {
    return "; it is kept as " + Files::Quoted(Files::DamagedCopyPath(file)) +
           " when the next save replaces it";
}

// Expects a JSON integer. Unsigned values are compared as unsigned, since one above the int64_t
// range would wrap to a negative number.
bool FitsInt(const OrderedJson& value) {
    if (value.is_number_unsigned()) {
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    }
    const int64_t v = value.get<int64_t>();
    return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max();
}

}  // namespace

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {
    Files::Delete(Files::AtomicTempPath(file_));
}

void SettingsStore::EnsureLoaded() {
    if (loaded_) return;
    // Set first, so a file that cannot be used is read and warned about once.
    loaded_ = true;
    if (!Files::Exists(file_)) return;
    std::string error;
    const std::optional<std::string> text = Files::ReadText(file_, MAX_FILE_BYTES, &error);
    if (!text) {
        // A regular file over the cap is kept aside too, without being read.
        keepDamaged_ = Files::IsRegularFile(file_, std::numeric_limits<std::size_t>::max());
        Log::Warning("Settings file cannot be read (" + error + "); using defaults" +
                     (keepDamaged_ ? KeptNote(file_) : std::string()));
        return;
    }
    // Ordered, so the members of an object kept below are written back in their own order.
    const std::optional<OrderedJson> root = ParseOrderedJson(*text, &error);
    if (!root || !root->is_object()) {
        keepDamaged_ = true;
        Log::Warning("Settings file " + Files::Quoted(file_) + " is damaged (" +
                     (root ? std::string("not an object") : error) + "); using defaults" +
                     KeptNote(file_));
        return;
    }
    // Entries of kinds this store does not read are kept for the next save, not fatal.
    for (const auto& [key, value] : root->items()) {
        // The way a number is written picks its kind: 2.0 loads as float, 2 as int, and GetFloat
        // on the latter returns its default. 1e39 does not fit a float and falls through to kept_.
        if (value.is_number_float() && std::isfinite(static_cast<float>(value.get<double>()))) {
            values_[key] = static_cast<float>(value.get<double>());
        } else if (value.is_number_integer() && FitsInt(value)) {
            values_[key] = static_cast<int>(value.get<int64_t>());
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        } else {
            kept_[key] = DumpOrderedJson(value);
        }
    }
}

template <typename T>
const T* SettingsStore::Find(const std::string& key) {
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    // Gives null when the key holds another kind, so a Get treats that like a missing key.
    return std::get_if<T>(&it->second);
}

// Variant equality compares the kind as well, so replacing int 1 with float 1.0 is a change.
void SettingsStore::Put(const std::string& key, Value value) {
    EnsureLoaded();
    // Save writes kept_ after values_, so an entry left here would overwrite the new value in the
    // file.
    if (kept_.erase(key) > 0) dirty_ = true;
    // Passed as an lvalue and therefore copied, which leaves `value` intact for the comparison and
    // move below.
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        if (it->second == value) return;
        it->second = std::move(value);
    }
    dirty_ = true;
}

int SettingsStore::GetInt(const std::string& key, int def) {
    const int* v = Find<int>(key);
    return v != nullptr ? *v : def;
}

float SettingsStore::GetFloat(const std::string& key, float def) {
    const float* v = Find<float>(key);
    return v != nullptr ? *v : def;
}

std::string SettingsStore::GetString(const std::string& key, std::string def) {
    const std::string* v = Find<std::string>(key);
    return v != nullptr ? *v : def;
}

void SettingsStore::SetInt(const std::string& key, int value) {
    Put(key, value);
}
void SettingsStore::SetFloat(const std::string& key, float value) {
    Put(key, value);
}
void SettingsStore::SetString(const std::string& key, std::string value) {
    Put(key, std::move(value));
}

bool SettingsStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return values_.contains(key);
}

void SettingsStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    // The sum makes both erases run; || would skip the second after a hit in the first.
    if (values_.erase(key) + kept_.erase(key) > 0) dirty_ = true;
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    if (!values_.empty() || !kept_.empty()) dirty_ = true;
    values_.clear();
    kept_.clear();
}

bool SettingsStore::Save() {
    EnsureLoaded();
    // With nothing changed, a damaged file is left as it is and keepDamaged_ stays set for a later
    // Save.
    if (!dirty_) return true;
    if (keepDamaged_ && Files::Exists(file_)) {
        std::string error;
        if (!Files::KeepDamagedCopy(file_, MAX_FILE_BYTES, FileAccess::Default, &error)) {
            Log::Warning("Settings are not saved over the damaged " + Files::Quoted(file_) +
                         ", which could not be kept aside: " + error);
            return false;
        }
    }
    // The copy is done or not needed, so a retry after a failed write does not copy again.
    keepDamaged_ = false;
    // Members sorted by key, whatever their kind.
    std::map<std::string, OrderedJson> sorted;
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            sorted[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // A double-typed JSON number keeps the float kind even when whole ("1.0").
            sorted[key] = NumberFormat::WidenForText(*f);
        } else {
            sorted[key] = std::get<std::string>(value);
        }
    }
    for (const auto& [key, text] : kept_) {
        // Text this store dumped itself, so it always parses.
        sorted[key] = ParseOrderedJson(text).value_or(OrderedJson());
    }
    OrderedJson root = OrderedJson::object();
    for (auto& [key, value] : sorted)
        root[key] = std::move(value);
    if (!Files::WriteAtomic(file_, DumpOrderedJson(root, 2) + "\n")) {
        Log::Warning("Settings could not be saved to " + Files::Quoted(file_));
        return false;
    }
    // Cleared only after a successful write, so a failed Save is attempted again by the next call.
    dirty_ = false;
    return true;
}

}  // namespace engine
