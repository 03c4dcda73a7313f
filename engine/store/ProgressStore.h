#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace engine {

// Saved progress: four key/value lists (string, int, float, bool). A Get looks only in the
// list of its kind; each list keeps keys in first-write order. Content is read from the file
// on first access and written only by Flush, in one atomic write. On disk it is the exported
// JSON, XOR-scrambled with the codeword and Base64-encoded (plain JSON for an empty codeword).
// A file that cannot be used gives empty content and one warning; one that loses entries at load
// (malformed, out of range, repeated, or unused by the program: see DropUnusedEntries) is damaged
// too, with one warning per entry. Either way the file stays on disk, and the first Flush keeps
// its bytes as Files::DamagedCopyPath (replacing an older copy) before writing over it, however
// big it is; the log says so once, at load.
class ProgressStore {
  public:
    // Far above what the game's own progress takes (some tens of KiB).
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{4} << 20;
    // Entries dropped at load are warned about one line each up to this many, then in one line.
    static constexpr int DROPPED_WARNING_LIMIT = 10;

    // Removes a temp file a killed Flush left beside the file.
    ProgressStore(std::filesystem::path file, std::string codeword);

    std::string GetString(const std::string& key, std::string def = "");
    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0.0f);
    bool GetBool(const std::string& key, bool def = false);

    // Memory only; a rewritten key keeps its place in its list.
    void SetString(const std::string& key, std::string value);
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetBool(const std::string& key, bool value);

    // Both look at all four lists; DeleteKey removes the key from each.
    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Entries read from the file that no Get or Set of their kind has asked for since are keys
    // the program does not know: each is dropped with a warning, and the file counts as damaged.
    // Call once, after reading everything the program keeps; content from ImportJson is exempt.
    void DropUnusedEntries();

    // Rewrites the whole file once. On failure (the damaged file's copy included) logs one
    // warning naming the file, keeps memory and stays dirty.
    bool Flush();
    // Changed since the last successful Flush (or load).
    bool IsDirty() const { return dirty_; }

    // {"StringData":[{"Key":k,"Value":v},...],"IntData":[...],"FloatData":[...],
    //  "BoolData":[...]}, compact, members and entries in that order.
    std::string ExportJson();
    // Replaces all content. False, content unchanged, when the text is not a JSON object.
    // Missing or non-array members are empty lists; malformed entries are skipped.
    bool ImportJson(std::string_view json);

    const std::filesystem::path& File() const { return file_; }

  private:
    template <typename T>
    class List {
      public:
        const T* Find(const std::string& key) const;
        // True when the stored content changed.
        bool Set(const std::string& key, T value);
        bool Erase(const std::string& key);
        // Removes every entry whose key `doomed` holds, in one pass; the rest keep their order.
        // `dropped` is called with each removed key, in list order.
        template <typename Dropped>
        void EraseAll(const std::unordered_set<std::string>& doomed, Dropped dropped);
        void Clear();
        bool Empty() const { return entries_.empty(); }
        const std::vector<std::pair<std::string, T>>& Entries() const { return entries_; }

      private:
        std::vector<std::pair<std::string, T>> entries_;
        std::unordered_map<std::string, std::size_t> index_;
    };

    struct Content {
        List<std::string> strings;
        List<int> ints;
        List<float> floats;
        List<bool> bools;
    };

    enum class Kind { String, Int, Float, Bool };
    static constexpr std::size_t KIND_COUNT = 4;

    void EnsureLoaded();
    // Content of the exported JSON; nullopt when the text is not a JSON object. With `dropped`,
    // each part left out (an entry, a missing or unknown member) adds one line saying why.
    static std::optional<Content> ReadContent(std::string_view json,
                                              std::vector<std::string>* dropped);
    // ReadContent into this store, reporting what was left out; false as ReadContent.
    bool ImportFromFile(std::string_view json);
    void MarkUsed(Kind kind, const std::string& key);
    void ReportDropped(const std::string& what);
    // Marks the file damaged; the first call logs `what` and whether the file is kept.
    void ReportDamage(const std::string& what);
    std::string Scramble(std::string_view plain) const;
    std::optional<std::string> Unscramble(std::string_view stored) const;

    std::filesystem::path file_;
    std::string codeword_;
    Content content_;
    // Per kind, the keys loaded from the file that nothing has asked for yet.
    std::array<std::unordered_set<std::string>, KIND_COUNT> unused_;
    int droppedCount_ = 0;
    bool damageReported_ = false;
    // The file on disk is damaged and its copy still to be made.
    bool keepDamaged_ = false;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine
