#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Who may read a file written by WriteAtomic: Default follows the process umask, OwnerOnly
// gives exactly 0600 from the moment the file exists.
enum class FileAccess { Default, OwnerOnly };

// The bytes of one read in storage the holder may overwrite (text parsed in place), not cleared
// before the read.
class FileBuffer {
  public:
    FileBuffer() = default;
    FileBuffer(std::unique_ptr<char[]> bytes, std::size_t begin, std::size_t size)
        : bytes_(std::move(bytes)), begin_(begin), size_(size) {}
    char* Data() { return bytes_.get() + begin_; }
    std::size_t Size() const { return size_; }
    std::string_view View() const { return {bytes_.get() + begin_, size_}; }

  private:
    std::unique_ptr<char[]> bytes_;
    std::size_t begin_ = 0;
    std::size_t size_ = 0;
};

// File helpers that never throw and never assert: failures come back as nullopt or false.
class Files {
  public:
    // The cap of a read whose caller names none; callers reading outside input pass their own.
    static constexpr std::size_t DEFAULT_MAX_BYTES = std::size_t{64} << 20;

    // Bytes as stored, minus a leading UTF-8 byte order mark. Only a regular file (or a link to
    // one) of at most maxBytes is read, so a FIFO or a device never blocks or runs on. nullopt
    // when missing, of another type, over the cap or unreadable; `error` then says which,
    // naming the file (and the cap).
    static std::optional<std::string> ReadText(const std::filesystem::path& file,
                                               std::size_t maxBytes = DEFAULT_MAX_BYTES,
                                               std::string* error = nullptr);
    // What ReadText gives, read straight into a buffer the caller may work in.
    static std::optional<FileBuffer> ReadTextBuffer(const std::filesystem::path& file,
                                                    std::size_t maxBytes = DEFAULT_MAX_BYTES,
                                                    std::string* error = nullptr);
    static std::optional<std::vector<uint8_t>> ReadBytes(const std::filesystem::path& file,
                                                         std::size_t maxBytes = DEFAULT_MAX_BYTES,
                                                         std::string* error = nullptr);

    // A regular file (or a link to one) of at most maxBytes: what the reads above take.
    static bool IsRegularFile(const std::filesystem::path& file,
                              std::size_t maxBytes = DEFAULT_MAX_BYTES);

    // Writes the bytes as given (no BOM, no line-ending translation), creating parent folders.
    static bool WriteText(const std::filesystem::path& file, std::string_view text);

    // Writes "<file>.tmp" beside the target, fsyncs it and renames it over the target, so a
    // reader sees the old content or the new, never a mix. On failure the target is untouched
    // and the temp file removed. A temp file left by an earlier crash is replaced.
    static bool WriteAtomic(const std::filesystem::path& file, std::string_view data,
                            FileAccess access = FileAccess::Default);
    static std::filesystem::path AtomicTempPath(const std::filesystem::path& file);
    // "<file>.damaged": where a store keeps a file it could not use before writing over it.
    static std::filesystem::path DamagedCopyPath(const std::filesystem::path& file);
    // The file's name between single quotes, as messages name it.
    static std::string Quoted(const std::filesystem::path& file);
    // Copies the file's bytes to DamagedCopyPath(file) in one atomic write, replacing an older
    // copy. A regular file over maxBytes is not read: the copy is a second link to it (or, where
    // the file system has no links, the file itself moves there), so its bytes stay whatever
    // its size. With OwnerOnly the copy is 0600. False with the reason in `error` when nothing
    // was kept.
    static bool KeepDamagedCopy(const std::filesystem::path& file, std::size_t maxBytes,
                                FileAccess access = FileAccess::Default,
                                std::string* error = nullptr);
    // WriteAtomic unless the file already holds exactly these bytes (its time stamp then stays,
    // so build steps that depend on it do not rerun). True when the bytes are there afterwards.
    static bool WriteAtomicIfChanged(const std::filesystem::path& file, std::string_view data);

    // Writes a file the user named for output (a dump, a screenshot). An existing target that
    // is neither a regular file nor a folder (a FIFO, a terminal, /dev/stdout, /dev/null) is
    // opened and written as it is, never replaced; anything else is written as WriteAtomic does.
    // The folder must exist (CheckOutputFolder): none is made. False with the reason in `error`.
    static bool WriteOutput(const std::filesystem::path& file, std::string_view data,
                            std::string* error = nullptr);
    // Whether WriteOutput can put a file there: its folder exists. False with the reason.
    static bool CheckOutputFolder(const std::filesystem::path& file, std::string* error = nullptr);

    // Appends text plus '\n', creating the file and parent folders when missing.
    static bool AppendLine(const std::filesystem::path& file, std::string_view line);

    static bool Exists(const std::filesystem::path& path);
    // Removes a file or an empty folder. True when nothing is left at the path afterwards.
    static bool Delete(const std::filesystem::path& path);

    // Deletes every non-folder entry under the folder, recursively, except names ending in
    // ".meta"; folders stay. False when the folder is missing or a deletion failed.
    static bool DeleteAllFilesExceptMeta(const std::filesystem::path& folder);

    // $XDG_DATA_HOME/appName when that is an absolute path, else $HOME/.local/share/appName.
    static std::filesystem::path DefaultDataFolder(std::string_view appName);
};

}  // namespace engine
