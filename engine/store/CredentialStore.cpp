/*
 * Holds secrets in a map and, when it has a path, mirrors the whole map to a JSON file. OpenFile
 * loads once; each later change updates memory first and then rewrites the file, so a failed save
 * still leaves the new value usable in this session. A link at the path is checked for before the
 * file is read, written or deleted.
 */
#include "engine/store/CredentialStore.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <limits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

CredentialStore::CredentialStore(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {}

std::unique_ptr<CredentialStore> CredentialStore::OpenFile(std::filesystem::path file) {
    // The constructor is private, so std::make_unique cannot reach it.
    std::unique_ptr<CredentialStore> store(new CredentialStore(std::move(file)));
    store->Load();
    return store;
}

std::unique_ptr<CredentialStore> CredentialStore::InMemory() {
    return std::unique_ptr<CredentialStore>(new CredentialStore(std::nullopt));
}

bool CredentialStore::RefuseLink() {
    struct stat info {};
    // lstat looks at the link itself, where stat would report its target. A missing file counts as
    // no link, so a first save can go ahead. Callers must have checked that file_ is set.
    if (::lstat(file_->c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return false;
    if (!linkWarned_) {
        linkWarned_ = true;
        Log::Warning("Credential file " + Files::Quoted(*file_) +
                     " is a symbolic link, which is not followed; secrets are not stored");
    }
    return true;
}

void CredentialStore::Load() {
    Files::Delete(Files::AtomicTempPath(*file_));
    if (!Files::Exists(*file_) || RefuseLink()) return;
    // A copy made readable by others is closed up before anything is read from it; opened
    // without following a link put in its place meanwhile.
    if (const int fd = ::open(file_->c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        fd >= 0) {
        struct stat info {};
        // Any group or other bit triggers the change: 0644 & 077 is 044, so the mode becomes 0600,
        // while 0600 & 077 is 0 and is left alone. Working on the descriptor keeps check and
        // change on the same file. O_NONBLOCK keeps the open from hanging on a FIFO.
        if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) {
            ::fchmod(fd, 0600);
        }
        ::close(fd);
    }
    const std::string kept = "; it is kept as " + Files::Quoted(Files::DamagedCopyPath(*file_)) +
                             " when the next change replaces it";
    std::string error;
    const std::optional<std::string> text = Files::ReadText(*file_, MAX_FILE_BYTES, &error);
    if (!text) {
        // A regular file (over the cap, say) is kept aside; anything else is just replaced.
        keepDamaged_ = Files::IsRegularFile(*file_, std::numeric_limits<std::size_t>::max());
        Log::Warning("Credential file cannot be read (" + error + "); starting empty" +
                     (keepDamaged_ ? kept : std::string()));
        return;
    }
    // The parser's message may quote the content, so it is not passed on.
    const std::optional<Json> root = ParseJson(*text);
    if (!root || !root->is_object()) {
        keepDamaged_ = true;
        Log::Warning("Credential file " + Files::Quoted(*file_) + " is damaged; starting empty" +
                     kept);
        return;
    }
    for (const auto& [key, value] : root->items()) {
        // Entries that are not strings are not loaded, and as Persist writes only values_, the
        // next save leaves them out.
        if (!value.is_string()) continue;
        std::string secret = value.get<std::string>();
        Log::AddSecret(secret);
        values_[key] = std::move(secret);
    }
}

bool CredentialStore::Persist() {
    if (!file_) return true;
    if (RefuseLink()) return false;
    // The file may be gone by now, for instance after Clear, and then there is nothing to keep.
    if (keepDamaged_ && Files::Exists(*file_)) {
        std::string error;
        if (!Files::KeepDamagedCopy(*file_, MAX_FILE_BYTES, FileAccess::OwnerOnly, &error)) {
            Log::Warning("Credentials are not saved over the damaged " + Files::Quoted(*file_) +
                         ", which could not be kept aside: " + error);
            return false;
        }
    }
    // Reset once the copy is made, or later saves would replace the damaged copy with an intact
    // file.
    keepDamaged_ = false;
    Json root = Json::object();
    for (const auto& [key, value] : values_)
        root[key] = value;
    // Owner-only from the moment the new file exists; the rename replaces a link, never
    // writes through one.
    if (!Files::WriteAtomic(*file_, DumpJson(root), FileAccess::OwnerOnly)) {
        Log::Warning("Credentials could not be saved to " + Files::Quoted(*file_));
        return false;
    }
    return true;
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    Log::AddSecret(it->second);
    return it->second;
}

bool CredentialStore::Set(const std::string& key, const std::string& value) {
    // Registered before saving, so that warnings logged during the save are already masked.
    Log::AddSecret(value);
    values_[key] = value;
    return Persist();
}

bool CredentialStore::Remove(const std::string& key) {
    // An unknown key changes nothing, so the file is not rewritten.
    if (values_.erase(key) == 0) return true;
    return Persist();
}

bool CredentialStore::Clear() {
    // Memory is emptied first and stays empty even when the file cannot be deleted.
    values_.clear();
    if (!file_ || RefuseLink()) return true;
    // The temp file goes too, since an interrupted save may have left secrets in it.
    Files::Delete(Files::AtomicTempPath(*file_));
    if (!Files::Delete(*file_)) {
        Log::Warning("Credential file " + Files::Quoted(*file_) + " could not be deleted");
        return false;
    }
    return true;
}

}  // namespace engine
