/*
 * Reads and writes files for callers that expect a result value rather than an exception. The
 * reading methods share ReadAll, which checks type and size, opens, checks again on the descriptor
 * and then reads up to the cap. Durable writes go through WriteAtomic, which fills a temp file
 * beside the target, syncs it and renames it into place; KeepDamagedCopy and WriteOutput choose
 * between that route and one for files that cannot take it. Nothing is shared between calls except
 * the file system, so another process may change a path between any two steps. Reasons taken from
 * errno must be built straight after the failing call.
 */
#include "engine/io/Files.h"

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

namespace engine {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view UTF8_BOM = "\xEF\xBB\xBF";

// The reason errno gives, read before anything else can change it.
std::string CannotRead(const fs::path& file) {
    const int code = errno;
    return "cannot read " + Files::Quoted(file) + ": " + std::generic_category().message(code);
}

// Uses the largest unit that divides the count evenly, so the figure is exact: 67108864 gives "64
// MiB", 2048 gives "2 KiB" and 1536 stays "1536 bytes". The >= tests keep 0 out of the larger
// units, whose remainder test it would pass.
std::string SizeText(std::size_t bytes) {
    constexpr std::size_t KIB = 1024;
    constexpr std::size_t MIB = KIB * KIB;
    if (bytes >= MIB && bytes % MIB == 0) return std::to_string(bytes / MIB) + " MiB";
    if (bytes >= KIB && bytes % KIB == 0) return std::to_string(bytes / KIB) + " KiB";
    return std::to_string(bytes) + " bytes";
}

// Expects a mode from stat or fstat on a path already found not to be regular. Both follow
// symbolic links, so a link is described by what it points to.
std::string NotRegular(const fs::path& file, mode_t mode) {
    const char* kind = S_ISDIR(mode)    ? "a folder"
                       : S_ISFIFO(mode) ? "a FIFO"
                       : S_ISCHR(mode)  ? "a character device"
                       : S_ISBLK(mode)  ? "a block device"
                       : S_ISSOCK(mode) ? "a socket"
                                        : "of an unknown type";
    return Files::Quoted(file) + " is " + kind + ", not a regular file";
}

// Owns one descriptor and closes it on every way out of the scope. A negative value stands for a
// failed open and is not closed; copying is barred because two owners would close the same number
// twice.
class FileDescriptor {
  public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return fd_; }

  private:
    int fd_;
};

// Bytes that are not cleared when grown: a read writes them all anyway.
class RawBytes {
  public:
    // These lower-case names match std::string and std::vector, which lets ReadAll fill any of the
    // three through the same template.
    char* data() { return bytes_.get(); }
    std::size_t size() const { return size_; }
    // Shrinking changes only the size and keeps the storage. Growing past the capacity copies the
    // bytes in use, and whatever lies after them is indeterminate until written.
    void resize(std::size_t size) {
        if (size > capacity_) {
            auto grown = std::make_unique_for_overwrite<char[]>(size);
            if (size_ > 0) std::memcpy(grown.get(), bytes_.get(), size_);
            bytes_ = std::move(grown);
            capacity_ = size;
        }
        size_ = size;
    }
    // Ends the object's use: the size and capacity keep their old values though the storage is
    // gone, so do not resize or read through it afterwards.
    std::unique_ptr<char[]> Release() { return std::move(bytes_); }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

// Container needs data(), size() and resize() over one-byte elements. On success `error` is left
// as it was, so callers must judge by the returned optional and not by the text.
template <typename Container>
std::optional<Container> ReadAll(const fs::path& file, std::size_t maxBytes, std::string* error) {
    auto fail = [error](std::string why) -> std::optional<Container> {
        if (error != nullptr) *error = std::move(why);
        return std::nullopt;
    };
    // Looked at before opening, so a device is never even opened.
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) return fail(CannotRead(file));
    if (!S_ISREG(info.st_mode)) return fail(NotRegular(file, info.st_mode));
    // Non-blocking, and the type checked again on the descriptor: a FIFO put in the file's
    // place after the look above can neither block the open nor be read.
    const FileDescriptor fd(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY));
    // The message is built before fd goes out of scope, so its destructor cannot disturb the errno
    // being reported. The same holds for the later returns.
    if (fd.Get() < 0) return fail(CannotRead(file));
    if (::fstat(fd.Get(), &info) != 0) return fail(CannotRead(file));
    if (!S_ISREG(info.st_mode)) return fail(NotRegular(file, info.st_mode));
    auto overCap = [&] {
        return fail(Files::Quoted(file) + " is larger than the " + SizeText(maxBytes) + " cap");
    };
    // Refuses an oversized file before any buffer is allocated. The size is only what the file
    // system reports at this moment, so the bytes really read are counted against the cap again
    // below.
    if (static_cast<uintmax_t>(info.st_size) > maxBytes) return overCap();

    // One byte past the cap tells a file that grew meanwhile from one that fits.
    const std::size_t limit = maxBytes < SIZE_MAX ? maxBytes + 1 : maxBytes;
    Container data;
    // The spare byte lets the end be found without growing: a 10-byte file gets 11 bytes, the
    // first read returns 10 and the second asks for 1 and gets 0. A file reporting size 0 but
    // holding data starts at 1 byte and grows to 4098 next, if the cap allows.
    data.resize(std::min(static_cast<std::size_t>(info.st_size) + 1, limit));
    std::size_t used = 0;
    for (;;) {
        if (used == data.size()) {
            // A buffer full at the limit already holds the byte past the cap, so reading stops
            // here and the check after the loop refuses the file.
            if (data.size() >= limit) break;
            data.resize(std::min(data.size() * 2 + 4096, limit));
        }
        const ssize_t n = ::read(fd.Get(), data.data() + used, data.size() - used);
        if (n < 0) {
            // A signal arrived before any byte was read; nothing is lost, so the same read is
            // tried again.
            if (errno == EINTR) continue;
            return fail(CannotRead(file));
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return overCap();
    // Drops the spare room, and also covers a file that became shorter after its size was taken.
    data.resize(used);
    return data;
}

// The answer comes from is_directory because create_directories returns false for a folder that is
// already there. A bare file name has no parent part and means the current folder, so there is
// nothing to make.
bool CreateParent(const fs::path& file) {
    const fs::path parent = file.parent_path();
    if (parent.empty()) return true;
    std::error_code ec;
    fs::create_directories(parent, ec);
    return fs::is_directory(parent, ec);
}

// write may take fewer bytes than asked, as pipes and terminals do, so the loop goes on from where
// it stopped. Empty data succeeds without a call. On failure errno is still that of the write,
// which WriteOutput relies on for its message.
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
    // A bare file name has an empty parent, which open would refuse; "." names the same folder.
    const fs::path target = folder.empty() ? fs::path(".") : folder;
    const int fd = ::open(target.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

std::optional<std::string> Files::ReadText(const fs::path& file, std::size_t maxBytes,
                                           std::string* error) {
    // The cap applies to the stored bytes, so a byte order mark counts towards it even though it
    // is removed afterwards.
    std::optional<std::string> text = ReadAll<std::string>(file, maxBytes, error);
    if (text && text->starts_with(UTF8_BOM)) text->erase(0, UTF8_BOM.size());
    return text;
}

std::optional<FileBuffer> Files::ReadTextBuffer(const fs::path& file, std::size_t maxBytes,
                                                std::string* error) {
    std::optional<RawBytes> raw = ReadAll<RawBytes>(file, maxBytes, error);
    if (!raw) return std::nullopt;
    const std::size_t size = raw->size();
    const bool bom = std::string_view(raw->data(), size).starts_with(UTF8_BOM);
    const std::size_t begin = bom ? UTF8_BOM.size() : 0;
    // The mark is skipped by an offset instead of moving the text: 5 stored bytes with a mark give
    // begin 3 and size 2.
    return FileBuffer(raw->Release(), begin, size - begin);
}

std::optional<std::vector<uint8_t>> Files::ReadBytes(const fs::path& file, std::size_t maxBytes,
                                                     std::string* error) {
    return ReadAll<std::vector<uint8_t>>(file, maxBytes, error);
}

// Looks at type and size only, not at permission to read, and holds just for this moment. A read
// that follows can still fail and must be checked.
bool Files::IsRegularFile(const fs::path& file, std::size_t maxBytes) {
    struct stat info {};
    return ::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<uintmax_t>(info.st_size) <= maxBytes;
}

// Truncates the target in place, so a failure part way leaves it empty or incomplete. Use
// WriteAtomic where the old content must survive.
bool Files::WriteText(const fs::path& file, std::string_view text) {
    if (!CreateParent(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Buffered bytes may reach the file only at close, so the stream state is tested after it;
    // testing earlier would miss a full disk.
    out.close();
    return !out.fail();
}

// += extends the file name itself, where / would add a path component: "a/save.json" becomes
// "a/save.json.tmp". Staying in the same folder keeps the later rename within one directory.
fs::path Files::AtomicTempPath(const fs::path& file) {
    fs::path temp = file;
    temp += ".tmp";
    return temp;
}

fs::path Files::DamagedCopyPath(const fs::path& file) {
    fs::path copy = file;
    copy += ".damaged";
    return copy;
}

namespace {

std::string CannotWrite(const fs::path& file) {
    const int code = errno;
    return "cannot write " + Files::Quoted(file) + ": " + std::generic_category().message(code);
}

// A file too big to read is kept as a second link to it, made beside the copy and renamed over
// it; where links are refused the file itself is moved to the copy's place.
bool LinkAside(const fs::path& file, const fs::path& copy, FileAccess access, std::string* error) {
    const fs::path temp = Files::AtomicTempPath(copy);
    ::unlink(temp.c_str());
    // The link gives the same bytes a second name without copying them. It is made under the temp
    // name because link fails when its target exists, whereas rename replaces an older copy.
    bool ok = ::link(file.c_str(), temp.c_str()) == 0;
    if (ok) {
        // The mode belongs to the inode that both names share, so the original name becomes 0600
        // as well.
        if (access == FileAccess::OwnerOnly) {
            const FileDescriptor fd(
                ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
            ok = fd.Get() >= 0 && ::fchmod(fd.Get(), 0600) == 0;
        }
        ok = ok && ::rename(temp.c_str(), copy.c_str()) == 0;
        if (!ok) {
            // The reason is taken before the unlink below, which could overwrite errno.
            if (error != nullptr) *error = CannotWrite(copy);
            ::unlink(temp.c_str());
            return false;
        }
    } else if (::rename(file.c_str(), copy.c_str()) != 0) {
        if (error != nullptr) *error = CannotWrite(copy);
        return false;
    }
    SyncFolder(copy.parent_path());
    return true;
}

}  // namespace

bool Files::KeepDamagedCopy(const fs::path& file, std::size_t maxBytes, FileAccess access,
                            std::string* error) {
    const fs::path copy = DamagedCopyPath(file);
    struct stat info {};
    // Only a file above the cap takes the link route: with maxBytes 100, 101 bytes are linked and
    // 100 are copied. When stat fails, the read below fails too and supplies the reason.
    if (::stat(file.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        static_cast<uintmax_t>(info.st_size) > maxBytes) {
        return LinkAside(file, copy, access, error);
    }
    // ReadAll is used rather than ReadText so that a leading byte order mark is kept in the copy.
    const std::optional<std::string> bytes = ReadAll<std::string>(file, maxBytes, error);
    if (!bytes) return false;
    if (WriteAtomic(copy, *bytes, access)) return true;
    if (error != nullptr) *error = "cannot write " + Files::Quoted(copy);
    return false;
}

bool Files::WriteAtomicIfChanged(const fs::path& file, std::string_view data) {
    // With the new data's length as the cap, a longer file is refused without being loaded.
    // Missing or unreadable files also give nullopt, and all of these lead to a write.
    const std::optional<std::string> old = ReadAll<std::string>(file, data.size(), nullptr);
    if (old && *old == data) return true;
    return WriteAtomic(file, data);
}

bool Files::WriteAtomic(const fs::path& file, std::string_view data, FileAccess access) {
    // A path such as "folder/" has no file name; its temp path would be "folder/.tmp", which
    // belongs to no target.
    if (file.empty() || !file.has_filename()) return false;
    if (!CreateParent(file)) return false;
    const fs::path temp = AtomicTempPath(file);
    // Unlink first so O_EXCL gives a fresh inode with our mode, not a leftover's.
    ::unlink(temp.c_str());
    // open removes the umask bits from either mode. For Default that is the wish; for OwnerOnly
    // the fchmod below puts back any owner bit the umask took, giving exactly 0600.
    const mode_t mode = access == FileAccess::OwnerOnly ? 0600 : 0666;
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) return false;
    bool ok = true;
    if (access == FileAccess::OwnerOnly) ok = ::fchmod(fd, 0600) == 0;
    ok = ok && WriteFully(fd, data);
    // The data must be on disk before the rename. Otherwise a crash could leave the target's name
    // pointing at incomplete content.
    ok = ok && ::fsync(fd) == 0;
    // close stands first so that it runs even when an earlier step failed; with the operands
    // swapped, a failure would leak the descriptor.
    ok = (::close(fd) == 0) && ok;
    // Replaces the name itself: when the target is a symbolic link, the link gives way to a
    // regular file and what it pointed to stays unchanged.
    ok = ok && ::rename(temp.c_str(), file.c_str()) == 0;
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    SyncFolder(file.parent_path());
    return true;
}

bool Files::CheckOutputFolder(const fs::path& file, std::string* error) {
    const fs::path folder = file.parent_path();
    std::error_code ec;
    if (folder.empty() || fs::is_directory(folder, ec)) return true;
    if (error != nullptr) {
        *error =
            "cannot write " + file.string() + ": the folder " + folder.string() + " does not exist";
    }
    return false;
}

bool Files::WriteOutput(const fs::path& file, std::string_view data, std::string* error) {
    if (!CheckOutputFolder(file, error)) return false;
    auto fail = [error](std::string why) {
        if (error != nullptr) *error = std::move(why);
        return false;
    };
    struct stat info {};
    // stat follows links, so a link to a terminal or pipe is treated as that device and keeps its
    // place.
    const bool exists = ::stat(file.c_str(), &info) == 0;
    if (exists && S_ISDIR(info.st_mode)) {
        return fail("cannot write " + Files::Quoted(file) + ": it is a folder");
    }
    if (exists && !S_ISREG(info.st_mode)) {
        // No O_CREAT: should the node go meanwhile, nothing is made in its place. O_NOCTTY: a
        // terminal named here never becomes the process's own.
        const FileDescriptor fd(::open(file.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (fd.Get() < 0) return fail(CannotWrite(file));
        // A regular file put in the node's place is replaced whole below, never written into.
        if (::fstat(fd.Get(), &info) == 0 && !S_ISREG(info.st_mode)) {
            if (!WriteFully(fd.Get(), data)) return fail(CannotWrite(file));
            return true;
        }
    }
    // Reached for a missing or regular target, and for a node that turned into a regular file.
    // WriteAtomic returns no reason and its cleanup may have changed errno, so the message names
    // only the file.
    if (WriteAtomic(file, data)) return true;
    return fail("cannot write " + Files::Quoted(file));
}

// The newline goes after the text and none is put before it, so a file whose last line is
// unfinished gets this text joined to that line.
bool Files::AppendLine(const fs::path& file, std::string_view line) {
    if (!CreateParent(file)) return false;
    std::ofstream out(file, std::ios::binary | std::ios::app);
    if (!out) return false;
    out.write(line.data(), static_cast<std::streamsize>(line.size()));
    out.put('\n');
    out.close();
    return !out.fail();
}

// Looks at the link itself, so a symbolic link whose target is gone still counts as existing.
bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(path, ec));
}

bool Files::Delete(const fs::path& path) {
    std::error_code ec;
    // The return value is ignored because it is false for a path that was already absent, which
    // counts as success here. A folder with entries is not removed, so Exists then makes the
    // result false.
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
        // Real folders are walked but not listed. A link to a folder is listed, and removing it
        // deletes the link and not the folder's contents.
        if (it->is_directory(statusError) && !it->is_symlink(statusError)) continue;
        // Reached for non-folders only, so a real folder named "x.meta" protects nothing inside
        // it.
        if (it->path().filename().string().ends_with(".meta")) continue;
        doomed.push_back(it->path());
    }
    // Deleting after the walk keeps the iterator valid.
    for (const fs::path& path : doomed) {
        fs::remove(path, ec);
        // One failure does not stop the rest. An entry that vanished since the walk is no error.
        if (ec) ok = false;
    }
    return ok;
}

fs::path Files::DefaultDataFolder(std::string_view appName) {
    const fs::path app{std::string(appName)};
    // A relative value is ignored, since it would make the data folder depend on the current
    // directory.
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

std::string Files::Quoted(const fs::path& file) {
    // Appended rather than "'" + name + "'": g++ 12 at -O3 misreads that insert at the front as
    // a possible overlapping copy.
    const std::string name = file.string();
    std::string quoted;
    quoted.reserve(name.size() + 2);
    quoted += '\'';
    quoted += name;
    quoted += '\'';
    return quoted;
}

}  // namespace engine
