#include "engine/store/SettingsStore.h"

#include <cstdint>
#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

std::string KeptNote(const std::filesystem::path& file) {
    return "; it is kept as " + Quoted(Files::DamagedCopyPath(file)) +
           " when the next save replaces it";
}

bool FitsInt(const Json& value) {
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
    loaded_ = true;
    if (!Files::Exists(file_)) return;
    std::string error;
    const std::optional<std::string> text = Files::ReadText(file_, MAX_FILE_BYTES, &error);
    if (!text) {
        // A regular file within the cap may hold what another reader could still use.
        keepDamaged_ = Files::IsRegularFile(file_, MAX_FILE_BYTES);
        Log::Warning("Settings file cannot be read (" + error + "); using defaults" +
                     (keepDamaged_ ? KeptNote(file_) : std::string()));
        return;
    }
    const std::optional<Json> root = ParseJson(*text, &error);
    if (!root || !root->is_object()) {
        keepDamaged_ = true;
        Log::Warning("Settings file " + Quoted(file_) + " is damaged (" +
                     (root ? std::string("not an object") : error) + "); using defaults" +
                     KeptNote(file_));
        return;
    }
    // Entries of kinds this store does not write are skipped, not fatal.
    for (const auto& [key, value] : root->items()) {
        if (value.is_number_float()) {
            values_[key] = static_cast<float>(value.get<double>());
        } else if (value.is_number_integer() && FitsInt(value)) {
            values_[key] = static_cast<int>(value.get<int64_t>());
        } else if (value.is_string()) {
            values_[key] = value.get<std::string>();
        }
    }
}

template <typename T>
const T* SettingsStore::Find(const std::string& key) {
    EnsureLoaded();
    const auto it = values_.find(key);
    if (it == values_.end()) return nullptr;
    return std::get_if<T>(&it->second);
}

void SettingsStore::Put(const std::string& key, Value value) {
    EnsureLoaded();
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
    if (values_.erase(key) > 0) dirty_ = true;
}

void SettingsStore::DeleteAll() {
    EnsureLoaded();
    if (!values_.empty()) dirty_ = true;
    values_.clear();
}

bool SettingsStore::Save() {
    EnsureLoaded();
    if (!dirty_) return true;
    if (keepDamaged_ && Files::Exists(file_)) {
        std::string error;
        if (!Files::KeepDamagedCopy(file_, MAX_FILE_BYTES, FileAccess::Default, &error)) {
            Log::Warning("Settings are not saved over the damaged " + Quoted(file_) +
                         ", which could not be kept aside: " + error);
            return false;
        }
    }
    keepDamaged_ = false;
    Json root = Json::object();
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            root[key] = *i;
        } else if (const float* f = std::get_if<float>(&value)) {
            // A double-typed JSON number keeps the float kind even when whole ("1.0").
            root[key] = NumberFormat::WidenForText(*f);
        } else {
            root[key] = std::get<std::string>(value);
        }
    }
    if (!Files::WriteAtomic(file_, DumpJson(root, 2) + "\n")) {
        Log::Warning("Settings could not be saved to " + Quoted(file_));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
