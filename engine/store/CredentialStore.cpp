#include "engine/store/CredentialStore.h"

#include <sys/stat.h>

#include <utility>

#include "engine/core/Log.h"
#include "engine/io/Files.h"
#include "engine/io/Json.h"

namespace engine {

namespace {

std::string Quoted(const std::filesystem::path& file) {
    return "'" + file.string() + "'";
}

}  // namespace

CredentialStore::CredentialStore(std::optional<std::filesystem::path> file)
    : file_(std::move(file)) {}

std::unique_ptr<CredentialStore> CredentialStore::OpenFile(std::filesystem::path file) {
    std::unique_ptr<CredentialStore> store(new CredentialStore(std::move(file)));
    store->Load();
    return store;
}

std::unique_ptr<CredentialStore> CredentialStore::InMemory() {
    return std::unique_ptr<CredentialStore>(new CredentialStore(std::nullopt));
}

void CredentialStore::Load() {
    Files::Delete(Files::AtomicTempPath(*file_));
    if (!Files::Exists(*file_)) return;
    // A copy made readable by others is closed up before anything is read from it.
    struct stat info {};
    if (::stat(file_->c_str(), &info) == 0 && S_ISREG(info.st_mode) && (info.st_mode & 077) != 0) {
        ::chmod(file_->c_str(), 0600);
    }
    std::string error;
    const std::optional<std::string> text = Files::ReadText(*file_, MAX_FILE_BYTES, &error);
    if (!text) {
        Log::Warning("Credential file cannot be read (" + error + "); starting empty");
        return;
    }
    // The parser's message may quote the content, so it is not passed on.
    const std::optional<Json> root = ParseJson(*text);
    if (!root || !root->is_object()) {
        Log::Warning("Credential file " + Quoted(*file_) + " is damaged; starting empty");
        return;
    }
    for (const auto& [key, value] : root->items()) {
        if (!value.is_string()) continue;
        std::string secret = value.get<std::string>();
        Log::AddSecret(secret);
        values_[key] = std::move(secret);
    }
}

bool CredentialStore::Persist() {
    if (!file_) return true;
    Json root = Json::object();
    for (const auto& [key, value] : values_)
        root[key] = value;
    if (!Files::WriteAtomic(*file_, DumpJson(root), FileAccess::OwnerOnly)) {
        Log::Warning("Credentials could not be saved to " + Quoted(*file_));
        return false;
    }
    ::chmod(file_->c_str(), 0600);
    return true;
}

std::optional<std::string> CredentialStore::Get(const std::string& key) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    Log::AddSecret(it->second);
    return it->second;
}

bool CredentialStore::Set(const std::string& key, const std::string& value) {
    Log::AddSecret(value);
    values_[key] = value;
    return Persist();
}

bool CredentialStore::Remove(const std::string& key) {
    if (values_.erase(key) == 0) return true;
    return Persist();
}

bool CredentialStore::Clear() {
    values_.clear();
    if (!file_) return true;
    Files::Delete(Files::AtomicTempPath(*file_));
    if (!Files::Delete(*file_)) {
        Log::Warning("Credential file " + Quoted(*file_) + " could not be deleted");
        return false;
    }
    return true;
}

}  // namespace engine
