#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {

// Secrets such as an account password or a guest token. Every value loaded, read or set is
// registered with Log::AddSecret, so it shows as "***" in any log line; values stay
// registered for the life of the process, even after Remove. Nothing here logs a value.
class CredentialStore {
  public:
    // A few tokens and passwords take far less.
    static constexpr std::size_t MAX_FILE_BYTES = std::size_t{64} << 10;

    // Backed by a JSON file readable only by its owner (0600). Read once here, after removing a
    // temp file a killed write left; a damaged file gives an empty store and one warning naming
    // the file, and stays on disk until the next change is written, which first keeps it as
    // Files::DamagedCopyPath (0600, replacing an older copy). A symbolic link in the file's place
    // is never followed: one warning, and the store lives in memory, leaving the link as it is.
    static std::unique_ptr<CredentialStore> OpenFile(std::filesystem::path file);
    // Lives only as long as the object.
    static std::unique_ptr<CredentialStore> InMemory();

    std::optional<std::string> Get(const std::string& key) const;
    // File stores write at once, atomically. False when that write failed; the value is kept in
    // memory for this session anyway.
    bool Set(const std::string& key, const std::string& value);
    // True when the key is absent afterwards and, for a file store, that was written.
    bool Remove(const std::string& key);
    // Empties the store; a file store deletes its file.
    bool Clear();

  private:
    explicit CredentialStore(std::optional<std::filesystem::path> file);
    void Load();
    bool Persist();

    // True when the file is a symbolic link, refused (and the warning given).
    bool RefuseLink();

    std::optional<std::filesystem::path> file_;
    std::map<std::string, std::string> values_;
    // The file on disk is damaged and its copy still to be made.
    bool keepDamaged_ = false;
    bool linkWarned_ = false;
};

}  // namespace engine
