#include "engine/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

template <typename Container>
std::optional<Container> ReadAll(const fs::path& file) {
    std::error_code ec;
    if (fs::is_directory(file, ec)) return std::nullopt;
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    Container data;
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size > 0) {
        // One block read of the known size; a file that grew meanwhile is read on below.
        data.resize(static_cast<std::size_t>(size));
        in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(size));
        data.resize(static_cast<std::size_t>(in.gcount()));
        if (in.bad()) return std::nullopt;
        if (in.eof()) return data;
    }
    in.clear();
    data.insert(data.end(), std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) return std::nullopt;
    return data;
}

bool CreateParent(const fs::path& file) {
    const fs::path parent = file.parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    return fs::is_directory(parent, ec);
}

bool WriteFully(int fd, std::string_view data) {
    const char* p = data.data();
    std::size_t left = data.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Makes the rename itself durable; best effort, as some file systems refuse fsync on folders.
void SyncFolder(const fs::path& folder) {
    const fs::path target = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& file) {
    std::optional<std::string> text = ReadAll<std::string>(file);
    if (text && text->starts_with(UTF8_BOM)) text->erase(0, UTF8_BOM.size());
    return text;
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file) {
    return ReadAll<std::vector<uint8_t>>(file);
}

bool Files::WriteText(const fs::path& file, std::string_view text) {
    if (!CreateParent(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    out.close();
    return !out.fail();
}

fs::path Files::AtomicTempPath(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

bool Files::WriteAtomicIfChanged(const fs::path& file, std::string_view data) {
    if (const auto old = ReadAll<std::string>(file); old && *old == data) return true;
    return WriteAtomic(file, data);
}

bool Files::WriteAtomic(const fs::path& file, std::string_view data, FileAccess access) {
    if (file.empty() || !file.has_filename()) return false;
    if (!CreateParent(file)) return false;
    const fs::path temp = AtomicTempPath(file);
    // Unlink first so O_EXCL gives a fresh inode with our mode, not a leftover's.
    ::unlink(temp.c_str());
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = true;
    if (access == FileAccess::OwnerOnly) ok = ::fchmod(fd, 0600) == 0;
    ok = ok && WriteFully(fd, data);
    ok = ok && ::fsync(fd) == 0;
    ok = (::close(fd) == 0) && ok;
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool Files::AppendLine(const fs::path& file, std::string_view line) {
    if (!CreateParent(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    out.close();
    return !out.fail();
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    fs::remove(path, ec);
    return !Exists(path);
}

bool Files::DeleteAllFilesExceptMeta(const fs::path& folder) {
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) return false;
    std::vector<fs::path> doomed;
    fs::recursive_directory_iterator it(folder, ec);
    if (ec) return false;
    bool ok = true;
    for (; it != fs::recursive_directory_iterator(); it.increment(ec)) {
        if (ec) {
            ok = false;
            break;
        }
        std::error_code statusError;
        if (it->is_directory(statusError) && !it->is_symlink(statusError)) continue;
        if (it->path().filename().string().ends_with(".meta")) continue;
        doomed.push_back(it->path());
    }
    // Deleting after the walk keeps the iterator valid.
    for (const fs::path& path : doomed) {
        fs::remove(path, ec);
        if (ec) ok = false;
    }
    return ok;
}

fs::path Files::DefaultDataFolder(std::string_view appName) {
    const fs::path app{std::string(appName)};
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && xdg[0] == '/') {
        return fs::path(xdg) / app;
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && home[0] != '\0') {
        return fs::path(home) / ".local" / "share" / app;
    }
    // No HOME: ask the user database, then fall back to the temp folder.
    if (const passwd* user = ::getpwuid(::getuid()); user != nullptr && user->pw_dir != nullptr) {
        return fs::path(user->pw_dir) / ".local" / "share" / app;
    }
    std::error_code ec;
    return fs::temp_directory_path(ec) / app;
}

}  // namespace engine
