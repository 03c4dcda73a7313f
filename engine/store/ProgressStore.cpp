/*
 * Holds typed key/value progress in memory and moves it to and from one scrambled JSON file. Gets,
 * Sets, deletes, export and Flush first run EnsureLoaded; ImportJson replaces the content and
 * marks the store loaded instead. Reading goes through Unscramble, ReadContent, ReadList and the
 * As converters, saving through ExportJson, Scramble and an atomic write. unused_ starts as the
 * keys found in the file and shrinks as Gets and Sets name them, so DropUnusedEntries has to run
 * after those. Damage found while reading is carried to Flush in keepDamaged_.
 */
#include "engine/store/ProgressStore.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <unordered_set>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/NumberFormat.h"
#include "engine/crypto/Base64.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

// These names are the file format, shared by ReadContent and ExportJson. After a rename, lists in
// existing files would count as unknown members and load empty.
constexpr const char* STRING_DATA = "StringData";
constexpr const char* INT_DATA = "IntData";
constexpr const char* FLOAT_DATA = "FloatData";
constexpr const char* BOOL_DATA = "BoolData";
constexpr const char* KEY = "Key";
constexpr const char* VALUE = "Value";

// Refuses a number rather than clamping or rounding it, so 2.0 is no int here and neither is
// 2147483648.
std::optional<int> AsInt(const OrderedJson& value) {
    if (!value.is_number_integer()) return std::nullopt;
    // Large unsigned values are tested as unsigned first: read as int64_t, 18446744073709551615
    // would turn into -1 and pass the range check below.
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
    // A number can be a finite double and still exceed float: 1e39 becomes infinity here and is
    // refused.
    if (!std::isfinite(f)) return std::nullopt;
    return f;
}

std::optional<std::string> AsString(const OrderedJson& value) {
    if (!value.is_string()) return std::nullopt;
    return value.get<std::string>();
}

// Accepts only JSON true and false; 0, 1 and "true" are refused, and ReadList then leaves the
// entry out.
std::optional<bool> AsBool(const OrderedJson& value) {
    if (!value.is_boolean()) return std::nullopt;
    return value.get<bool>();
}

// Reads one list member into `list`. With `dropped`, every entry left out (and a missing or
// malformed member) adds one line saying why.
template <typename T, typename Convert, typename List>
void ReadList(const OrderedJson& root, const char* member, Convert convert, const char* wanted,
              List& list, std::vector<std::string>* dropped) {
    // ImportJson passes no list, so its skipped entries go unreported.
    auto drop = [dropped](std::string why) {
        if (dropped != nullptr) dropped->push_back(std::move(why));
    };
    const auto it = root.find(member);
    if (it == root.end() || !it->is_array()) {
        drop(std::string(member) + (it == root.end() ? " is missing" : " is not a list"));
        return;
    }
    std::size_t index = 0;
    for (const OrderedJson& entry : *it) {
        // The position counts from 0 and advances for skipped entries too, so a warning points at
        // the entry's real place in the file.
        const std::string where = std::string(member) + " entry " + std::to_string(index++);
        // An entry that is not an object gets end() for both, so no member lookup is made on a
        // number, text or list.
        const auto key = entry.is_object() ? entry.find(KEY) : entry.end();
        const auto value = entry.is_object() ? entry.find(VALUE) : entry.end();
        // The order matters: key is dereferenced only once it is known to be found.
        if (!entry.is_object() || key == entry.end() || value == entry.end() || !key->is_string()) {
            drop(where + " is not an object with a text Key and a Value");
            continue;
        }
        const std::string name = key->template get<std::string>();
        std::optional<T> converted = convert(*value);
        if (!converted) {
            drop(where + " '" + name + "': the value is not " + wanted);
            continue;
        }
        // Looked up before Set, since afterwards the key would always be found. The later value
        // wins but stays in the first one's place: a=1, b=5, a=2 loads as a=2, b=5, with one line
        // about the repeat.
        if (list.Find(name) != nullptr) drop(where + " '" + name + "' repeats an earlier key");
        list.Set(name, std::move(*converted));
    }
}

// Shared by EnsureLoaded and DropUnusedEntries, so both kinds of loss read the same in the log.
std::string LostEntries(const std::filesystem::path& file) {
    return "Progress file " + Files::Quoted(file) + " lost entries at load";
}

template <typename List, typename ToJson>
OrderedJson WriteList(const List& list, ToJson toJson) {
    // Starting from an explicit array makes an empty list come out as [], which ReadList accepts
    // as a list on the next load.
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

// The pointer leads into entries_, so the next Set, Erase or Clear of this list may invalidate it;
// callers copy the value at once. Bools work too, because the vector holds pairs rather than
// packed bits.
template <typename T>
const T* ProgressStore::List<T>::Find(const std::string& key) const {
    const auto it = index_.find(key);
    return it == index_.end() ? nullptr : &entries_[it->second].second;
}

template <typename T>
bool ProgressStore::List<T>::Set(const std::string& key, T value) {
    // The candidate position is the current size, which is where emplace_back puts a new entry.
    // For an existing key try_emplace changes nothing and `it` gives the old position.
    const auto [it, inserted] = index_.try_emplace(key, entries_.size());
    if (inserted) {
        entries_.emplace_back(key, std::move(value));
        return true;
    }
    T& slot = entries_[it->second].second;
    // An equal value reports no change, so setting the same value again does not make the store
    // dirty.
    if (slot == value) return false;
    slot = std::move(value);
    return true;
}

// Keeps the invariant that index_ maps each key to its position in entries_. Removal shifts the
// later entries down by one, so their positions are rewritten: erasing a from a, b, c leaves b at
// 0 and c at 1. The cost grows with the number of entries behind the key, which is why bulk
// removal uses EraseAll.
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

// Compacts in place: `kept` is the next free slot and never passes `i`. With a, b, c, d and b
// doomed, c moves to 1 and d to 2, then the tail from 3 is cut off.
template <typename T>
template <typename Dropped>
void ProgressStore::List<T>::EraseAll(const std::unordered_set<std::string>& doomed,
                                      Dropped dropped) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (doomed.contains(entries_[i].first)) {
            index_.erase(entries_[i].first);
            // The entry still owns its key text at this point; a later kept entry may be moved
            // over it.
            dropped(entries_[i].first);
            continue;
        }
        // Skips moving an entry onto itself while nothing has been removed yet. After a move the
        // key is read from its new slot, as the old one is moved-from.
        if (kept != i) {
            entries_[kept] = std::move(entries_[i]);
            index_[entries_[kept].first] = kept;
        }
        ++kept;
    }
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(kept), entries_.end());
}

template <typename T>
void ProgressStore::List<T>::Clear() {
    entries_.clear();
    index_.clear();
}

// Does not read the file itself; that waits for the first access. The body uses file_, because the
// parameter has been moved from.
ProgressStore::ProgressStore(std::filesystem::path file, std::string codeword)
    : file_(std::move(file)), codeword_(std::move(codeword)) {
    Files::Delete(Files::AtomicTempPath(file_));
}

// Byte i is XORed with codeword byte i modulo its length, so with a 3-byte codeword byte 4 uses
// codeword byte 1. The result can hold arbitrary bytes, and Base64 turns it back into text. The
// early return for an empty codeword also avoids a modulo by zero.
std::string ProgressStore::Scramble(std::string_view plain) const {
    if (codeword_.empty()) return std::string(plain);
    std::string mixed(plain);
    for (std::size_t i = 0; i < mixed.size(); ++i)
        mixed[i] ^= codeword_[i % codeword_.size()];
    return Base64::Encode(mixed);
}

// Undoes Scramble in reverse order: decode first, then the same XOR, which cancels itself. Only
// bad Base64 gives nullopt; a wrong codeword yields garbled text, which normally fails later as
// JSON.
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
    // Set before reading, so a missing or unusable file is tried once and later calls work on the
    // empty content.
    loaded_ = true;
    if (!Files::Exists(file_)) return;
    std::string error;
    const std::optional<std::string> stored = Files::ReadText(file_, MAX_FILE_BYTES, &error);
    const std::string damaged = "Progress file " + Files::Quoted(file_) + " is damaged (";
    if (!stored) {
        ReportDamage("Progress file cannot be read (" + error + "); starting empty");
    } else if (const std::optional<std::string> json = Unscramble(*stored); !json) {
        ReportDamage(damaged + "not readable with this codeword); starting empty");
    } else if (!ImportFromFile(*json)) {
        ReportDamage(damaged + "not a JSON object); starting empty");
    } else if (droppedCount_ > 0) {
        ReportDamage(LostEntries(file_));
    }
    // What was just loaded counts as saved, even if entries were left out.
    dirty_ = false;
}

// Builds a separate Content and touches no store state, so a caller can refuse bad text and still
// have its old content.
std::optional<ProgressStore::Content> ProgressStore::ReadContent(
    std::string_view json, std::vector<std::string>* dropped) {
    const std::optional<OrderedJson> root = ParseOrderedJson(json);
    if (!root || !root->is_object()) return std::nullopt;
    // Unknown members are looked for only when someone wants the report; they are left out of the
    // content either way.
    if (dropped != nullptr) {
        for (const auto& item : root->items()) {
            const std::string& name = item.key();
            if (name != STRING_DATA && name != INT_DATA && name != FLOAT_DATA &&
                name != BOOL_DATA) {
                dropped->push_back("unknown member '" + name + "'");
            }
        }
    }
    Content content;
    ReadList<std::string>(*root, STRING_DATA, AsString, "a text", content.strings, dropped);
    ReadList<int>(*root, INT_DATA, AsInt, "a whole number within int range", content.ints, dropped);
    ReadList<float>(*root, FLOAT_DATA, AsFloat, "a finite float", content.floats, dropped);
    ReadList<bool>(*root, BOOL_DATA, AsBool, "true or false", content.bools, dropped);
    return content;
}

// ReadContent is static and cannot log, so it collects its reasons and they are reported here,
// once the content is in place.
bool ProgressStore::ImportFromFile(std::string_view json) {
    std::vector<std::string> dropped;
    std::optional<Content> read = ReadContent(json, &dropped);
    if (!read) return false;
    content_ = std::move(*read);
    auto keys = [](const auto& list) {
        std::unordered_set<std::string> names;
        for (const auto& entry : list.Entries())
            names.insert(entry.first);
        return names;
    };
    // The order must match Kind, whose values index this array: String 0, Int 1, Float 2, Bool 3.
    unused_ = {keys(content_.strings), keys(content_.ints), keys(content_.floats),
               keys(content_.bools)};
    for (const std::string& why : dropped)
        ReportDropped(why);
    return true;
}

// Called by each Get and Set, whether or not the key exists. HasKey does not call it, so merely
// testing for a key leaves it unused.
void ProgressStore::MarkUsed(Kind kind, const std::string& key) {
    std::unordered_set<std::string>& unused = unused_[static_cast<std::size_t>(kind)];
    if (!unused.empty()) unused.erase(key);
}

void ProgressStore::DropUnusedEntries() {
    EnsureLoaded();
    // Entries may already have been dropped at load; comparing with this count reports damage only
    // if this call removed something.
    const int before = droppedCount_;
    auto drop = [this](auto& list, Kind kind, const char* member) {
        std::unordered_set<std::string>& unused = unused_[static_cast<std::size_t>(kind)];
        if (unused.empty()) return;
        // In file order, so the warnings read the same on every run.
        list.EraseAll(unused, [this, member](const std::string& key) {
            ReportDropped(std::string(member) + " entry '" + key + "' is not a key kept here");
        });
        // Cleared only after EraseAll, which reads the set while it runs. A second call then finds
        // nothing to drop.
        unused.clear();
    };
    drop(content_.strings, Kind::String, STRING_DATA);
    drop(content_.ints, Kind::Int, INT_DATA);
    drop(content_.floats, Kind::Float, FLOAT_DATA);
    drop(content_.bools, Kind::Bool, BOOL_DATA);
    if (droppedCount_ > before) ReportDamage(LostEntries(file_));
}

// With a limit of 10, drops 1 to 10 get a line each, the 11th logs the closing line and later ones
// are only counted.
void ProgressStore::ReportDropped(const std::string& what) {
    ++droppedCount_;
    if (droppedCount_ <= DROPPED_WARNING_LIMIT) {
        Log::Warning("Progress file " + Files::Quoted(file_) + ": dropped at load: " + what);
    } else if (droppedCount_ == DROPPED_WARNING_LIMIT + 1) {
        Log::Warning("Progress file " + Files::Quoted(file_) +
                     ": more entries dropped at load; only the first " +
                     std::to_string(DROPPED_WARNING_LIMIT) + " are listed");
    }
}

void ProgressStore::ReportDamage(const std::string& what) {
    // Only a regular file has bytes worth keeping (one over the cap is kept without being
    // read); anything else is replaced.
    const bool keepable = Files::IsRegularFile(file_, std::numeric_limits<std::size_t>::max());
    // Updated ahead of the early return, so entries dropped after an earlier Flush still get the
    // file copied by the next one, though nothing more is logged.
    keepDamaged_ = keepDamaged_ || keepable;
    if (damageReported_) return;
    damageReported_ = true;
    Log::Warning(what + (keepable
                             ? "; it is kept as " + Files::Quoted(Files::DamagedCopyPath(file_)) +
                                   " when the next save replaces it"
                             : "; the next save replaces it"));
}

std::string ProgressStore::GetString(const std::string& key, std::string def) {
    EnsureLoaded();
    MarkUsed(Kind::String, key);
    const std::string* v = content_.strings.Find(key);
    return v != nullptr ? *v : def;
}

int ProgressStore::GetInt(const std::string& key, int def) {
    EnsureLoaded();
    MarkUsed(Kind::Int, key);
    const int* v = content_.ints.Find(key);
    return v != nullptr ? *v : def;
}

float ProgressStore::GetFloat(const std::string& key, float def) {
    EnsureLoaded();
    MarkUsed(Kind::Float, key);
    const float* v = content_.floats.Find(key);
    return v != nullptr ? *v : def;
}

bool ProgressStore::GetBool(const std::string& key, bool def) {
    EnsureLoaded();
    MarkUsed(Kind::Bool, key);
    const bool* v = content_.bools.Find(key);
    return v != nullptr ? *v : def;
}

void ProgressStore::SetString(const std::string& key, std::string value) {
    EnsureLoaded();
    MarkUsed(Kind::String, key);
    // Set tells whether the stored content changed; an equal value leaves dirty_ as it was.
    if (content_.strings.Set(key, std::move(value))) dirty_ = true;
}

void ProgressStore::SetInt(const std::string& key, int value) {
    EnsureLoaded();
    MarkUsed(Kind::Int, key);
    if (content_.ints.Set(key, value)) dirty_ = true;
}

void ProgressStore::SetFloat(const std::string& key, float value) {
    EnsureLoaded();
    MarkUsed(Kind::Float, key);
    if (content_.floats.Set(key, value)) dirty_ = true;
}

void ProgressStore::SetBool(const std::string& key, bool value) {
    EnsureLoaded();
    MarkUsed(Kind::Bool, key);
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
    // Erase stands left of || so that it runs even when an earlier list already held the key.
    changed = content_.ints.Erase(key) || changed;
    changed = content_.floats.Erase(key) || changed;
    changed = content_.bools.Erase(key) || changed;
    for (std::unordered_set<std::string>& unused : unused_)
        unused.erase(key);
    if (changed) dirty_ = true;
}

void ProgressStore::DeleteAll() {
    EnsureLoaded();
    if (!content_.strings.Empty() || !content_.ints.Empty() || !content_.floats.Empty() ||
        !content_.bools.Empty()) {
        dirty_ = true;
    }
    // Done after the emptiness test above, which decides whether there was anything to delete.
    content_ = Content{};
    unused_ = {};
}

std::string ProgressStore::ExportJson() {
    EnsureLoaded();
    OrderedJson root = OrderedJson::object();
    // Members are written in the order they are first assigned here.
    root[STRING_DATA] = WriteList(content_.strings, [](const std::string& v) { return v; });
    root[INT_DATA] = WriteList(content_.ints, [](int v) { return v; });
    root[FLOAT_DATA] =
        WriteList(content_.floats, [](float v) { return NumberFormat::WidenForText(v); });
    root[BOOL_DATA] = WriteList(content_.bools, [](bool v) { return v; });
    return DumpOrderedJson(root);
}

// Skips EnsureLoaded, as the file's content would be replaced anyway. On failure loaded_ is
// untouched, so a file not yet read is still loaded on the next access.
bool ProgressStore::ImportJson(std::string_view json) {
    std::optional<Content> read = ReadContent(json, nullptr);
    if (!read) return false;
    content_ = std::move(*read);
    unused_ = {};
    // Without this, the next access would read the file over the imported content.
    loaded_ = true;
    dirty_ = true;
    return true;
}

// Writes whether or not dirty_ is set, so entries dropped at load leave the file even if nothing
// else changed.
bool ProgressStore::Flush() {
    // Has to come first: an unread file would otherwise be overwritten with empty content.
    EnsureLoaded();
    // If the file has vanished since the load, there is nothing to copy. A failed copy returns
    // with keepDamaged_ still set, so the next Flush tries again.
    if (keepDamaged_ && Files::Exists(file_)) {
        std::string error;
        if (!Files::KeepDamagedCopy(file_, MAX_FILE_BYTES, FileAccess::Default, &error)) {
            Log::Warning("Progress is not saved over the damaged " + Files::Quoted(file_) +
                         ", which could not be kept aside: " + error);
            return false;
        }
    }
    // Cleared before the write: if that fails, the copy is already made and a retry need not
    // repeat it.
    keepDamaged_ = false;
    if (!Files::WriteAtomic(file_, Scramble(ExportJson()))) {
        Log::Warning("Progress could not be saved to " + Files::Quoted(file_));
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
