#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>

namespace engine {

// Small preferences kept in memory and saved as one JSON object. The file is read on first
// access; reading never writes, so a damaged file (one warning, empty content) stays on disk
// until the next Save that has something to write, which first keeps its bytes as
// Files::DamagedCopyPath (replacing an older copy); so does one over the size cap. Each key
// holds one kind; a Get of another kind returns def. Entries of kinds this store does not read
// (true/false, null, lists, objects, whole numbers outside int range, numbers outside float
// range) are kept as they are and written back unchanged; no Get or HasKey sees them, and a Set,
// DeleteKey or DeleteAll of their key replaces or removes them.
class SettingsStore {
  public:
    // Room for a pending user level and its cover picture, which the game keeps here.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{32} << 20;

    // Removes a temp file a killed Save left beside the file.
    explicit SettingsStore(std::filesystem::path file);

    int GetInt(const std::string& key, int def = 0);
    float GetFloat(const std::string& key, float def = 0.0f);
    std::string GetString(const std::string& key, std::string def = "");

    // Replaces any value of the key, whatever its kind. Memory only until Save.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    bool HasKey(const std::string& key);
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes the whole content atomically when it changed since the load or the last Save; true
    // without writing when nothing did. On failure (the damaged file's copy included) logs one
    // warning naming the file and returns false; memory keeps the content.
    bool Save();
    bool IsDirty() const { return dirty_; }
    const std::filesystem::path& File() const { return file_; }

  private:
    using Value = std::variant<int, float, std::string>;

    void EnsureLoaded();
    template <typename T>
    const T* Find(const std::string& key);
    void Put(const std::string& key, Value value);

    std::filesystem::path file_;
    std::unordered_map<std::string, Value> values_;
    // Entries of other kinds, as compact JSON text, by key.
    std::unordered_map<std::string, std::string> kept_;
    // The file on disk is damaged and its copy still to be made.
    bool keepDamaged_ = false;
    bool loaded_ = false;
    bool dirty_ = false;
};

}  // namespace engine
