#include "engine/store/ProgressStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

constexpr const char* STRING_DATA = "StringData";
constexpr const char* INT_DATA = "IntData";
constexpr const char* FLOAT_DATA = "FloatData";
constexpr const char* BOOL_DATA = "BoolData";
constexpr const char* KEY = "Key";
constexpr const char* VALUE = "Value";

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

std::optional<int> AsInt(const OrderedJson& value) {
    if (!value.is_number_integer()) return std::nullopt;
    if (value.is_number_unsigned()) {
        const uint64_t v = value.get<uint64_t>();
        if (v > static_cast<uint64_t>(std::numeric_limits<int>::max())) return std::nullopt;
        return static_cast<int>(v);
    }
    const int64_t v = value.get<int64_t>();
    if (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(v);
}

// Whole numbers are taken too: another writer may print 2.0 as 2.
std::optional<float> AsFloat(const OrderedJson& value) {
    if (!value.is_number()) return std::nullopt;
    const float f = static_cast<float>(value.get<double>());
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

template <typename T, typename Convert>
void ReadList(const OrderedJson& root, const char* member, Convert convert, auto& list) {
    const auto it = root.find(member);
    if (it == root.end() || !it->is_array()) return;
    for (const OrderedJson& entry : *it) {
        if (!entry.is_object()) continue;
        const auto key = entry.find(KEY);
        const auto value = entry.find(VALUE);
        if (key == entry.end() || value == entry.end() || !key->is_string()) continue;
        std::optional<T> converted = convert(*value);
        if (converted) list.Set(key->template get<std::string>(), std::move(*converted));
    }
}

template <typename List, typename ToJson>
OrderedJson WriteList(const List& list, ToJson toJson) {
    OrderedJson array = OrderedJson::array();
    for (const auto& [key, value] : list.Entries()) {
        OrderedJson entry = OrderedJson::object();
        entry[KEY] = key;
        entry[VALUE] = toJson(value);
        array.push_back(std::move(entry));
    }
    return array;
}

}  // namespace

template <typename T>
const T* ProgressStore::List<T>::Find(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

template <typename T>
bool ProgressStore::List<T>::Set(const std::string& key, T value) {
    const auto [it, inserted] = index_.try_emplace(key, entries_.size());
    if (inserted) {
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    T& slot = entries_[it->second].second;
    if (slot == value) return false;
    slot = std::move(value);
    return true;
}

template <typename T>
bool ProgressStore::List<T>::Erase(const std::string& key) {
    const auto it = index_.find(key);
    if (it == index_.end()) return false;
    const std::size_t position = it->second;
    index_.erase(it);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(position));
    for (std::size_t i = position; i < entries_.size(); ++i)
        index_[entries_[i].first] = i;
    return true;
}

template <typename T>
void ProgressStore::List<T>::Clear() {
    entries_.clear();
    index_.clear();
}

ProgressStore::ProgressStore(std::filesystem::path file, std::string codeword)
    : file_(std::move(file)), codeword_(std::move(codeword)) {}

std::string ProgressStore::Scramble(std::string_view plain) const {
    if (codeword_.empty()) return std::string(plain);
    std::string mixed(plain);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] ^= codeword_[i % codeword_.size()];
    return Base64::Encode(mixed);
}

std::optional<std::string> ProgressStore::Unscramble(std::string_view stored) const {
    if (codeword_.empty()) return std::string(stored);
    std::optional<std::string> mixed = Base64::DecodeToString(stored);
    if (!mixed) return std::nullopt;
    for (std::size_t i = 0; i < mixed->size(); ++i) {
        (*mixed)[i] ^= codeword_[i % codeword_.size()];
    }
    return mixed;
}

void ProgressStore::EnsureLoaded() {
    if (loaded_) return;
    loaded_ = true;
    if (!Files::Exists(file_)) return;
    const std::optional<std::string> stored = Files::ReadText(file_);
    const std::optional<std::string> json = stored ? Unscramble(*stored) : std::nullopt;
    if (!json || !ImportJson(*json)) {
        Log::Warning("Progress file " + Quoted(file_) +
                     " is damaged or unreadable; starting empty until the next save");
    }
    dirty_ = false;
}

std::string ProgressStore::GetString(const std::string& key, std::string def) {
    EnsureLoaded();
    const std::string* v = content_.strings.Find(key);
    return v != nullptr ? *v : def;
}

int ProgressStore::GetInt(const std::string& key, int def) {
    EnsureLoaded();
    const int* v = content_.ints.Find(key);
    return v != nullptr ? *v : def;
}

float ProgressStore::GetFloat(const std::string& key, float def) {
    EnsureLoaded();
    const float* v = content_.floats.Find(key);
    return v != nullptr ? *v : def;
}

bool ProgressStore::GetBool(const std::string& key, bool def) {
    EnsureLoaded();
    const bool* v = content_.bools.Find(key);
    return v != nullptr ? *v : def;
}

void ProgressStore::SetString(const std::string& key, std::string value) {
    EnsureLoaded();
    if (content_.strings.Set(key, std::move(value))) dirty_ = true;
}

void ProgressStore::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    if (content_.ints.Set(key, value)) dirty_ = true;
}

void ProgressStore::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    if (content_.floats.Set(key, value)) dirty_ = true;
}

void ProgressStore::SetBool(const std::string& key, bool value) {
    EnsureLoaded();
    if (content_.bools.Set(key, value)) dirty_ = true;
}

bool ProgressStore::HasKey(const std::string& key) {
    EnsureLoaded();
    return content_.strings.Find(key) != nullptr || content_.ints.Find(key) != nullptr ||
           content_.floats.Find(key) != nullptr || content_.bools.Find(key) != nullptr;
}

void ProgressStore::DeleteKey(const std::string& key) {
    EnsureLoaded();
    bool changed = content_.strings.Erase(key);
    changed = content_.ints.Erase(key) || changed;
    changed = content_.floats.Erase(key) || changed;
    changed = content_.bools.Erase(key) || changed;
    if (changed) dirty_ = true;
}

void ProgressStore::DeleteAll() {
    EnsureLoaded();
    if (!content_.strings.Empty() || !content_.ints.Empty() || !content_.floats.Empty() ||
        !content_.bools.Empty()) {
        dirty_ = true;
    }
    content_ = Content{};
}

std::string ProgressStore::ExportJson() {
    EnsureLoaded();
    OrderedJson root = OrderedJson::object();
    root[STRING_DATA] = WriteList(content_.strings, [](const std::string& v) { return v; });
    root[INT_DATA] = WriteList(content_.ints, [](int v) { return v; });
    root[FLOAT_DATA] =
        WriteList(content_.floats, [](float v) { return NumberFormat::WidenForText(v); });
    root[BOOL_DATA] = WriteList(content_.bools, [](bool v) { return v; });
    return DumpOrderedJson(root);
}

bool ProgressStore::ImportJson(std::string_view json) {
    const std::optional<OrderedJson> root = ParseOrderedJson(json);
    if (!root || !root->is_object()) return false;
    Content imported;
    ReadList<std::string>(
        *root, STRING_DATA,
        [](const OrderedJson& v) {
            return v.is_string() ? std::optional(v.get<std::string>()) : std::nullopt;
        },
        imported.strings);
    ReadList<int>(*root, INT_DATA, AsInt, imported.ints);
    ReadList<float>(*root, FLOAT_DATA, AsFloat, imported.floats);
    ReadList<bool>(
        *root, BOOL_DATA,
        [](const OrderedJson& v) {
            return v.is_boolean() ? std::optional(v.get<bool>()) : std::nullopt;
        },
        imported.bools);
    content_ = std::move(imported);
    loaded_ = true;
    dirty_ = true;
    return true;
}

bool ProgressStore::Flush() {
    EnsureLoaded();
    if (!Files::WriteAtomic(file_, Scramble(ExportJson()))) {
        Log::Warning("Progress could not be saved to " + Quoted(file_));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
