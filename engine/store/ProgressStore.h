#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

// Saved progress: four key/value lists (string, int, float, bool). A Get looks only in the
// list of its kind; each list keeps keys in first-write order. Content is read from the file
// on first access and written only by Flush, in one atomic write. On disk it is the exported
// JSON, XOR-scrambled with the codeword and Base64-encoded (plain JSON for an empty codeword).
// A damaged file gives empty content and one warning and stays on disk until the next Flush.
class ProgressStore {
  public:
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

    // Rewrites the whole file once. On failure logs one warning naming the file, keeps
    // memory and stays dirty.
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

    void EnsureLoaded();
    std::string Scramble(std::string_view plain) const;
    std::optional<std::string> Unscramble(std::string_view stored) const;

    std::filesystem::path file_;
    std::string codeword_;
    Content content_;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine
