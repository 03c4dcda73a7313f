#include "engine/io/Files.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using engine::FileAccess;
using engine::Files;

class FilesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() /
                  ("twofold-files-" + std::string(info->name()) + "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::vector<std::string> Listing() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::recursive_directory_iterator(folder_)) {
            names.push_back(fs::relative(entry.path(), folder_).generic_string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder_;
};

// Sets or unsets an environment variable for one scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST_F(FilesTest, ReadTextStripsOneLeadingBom) {
    const fs::path file = folder_ / "a" / "b" / "text.txt";  // parents are created
    ASSERT_TRUE(Files::WriteText(file, "\xEF\xBB\xBFhello\r\n"));
    EXPECT_EQ(Files::ReadText(file), "hello\r\n");
    EXPECT_EQ(Files::ReadBytes(file)->size(), 10u);  // bytes are untouched
    EXPECT_EQ(Files::ReadTextBuffer(file)->View(), "hello\r\n");

    ASSERT_TRUE(Files::WriteText(file, "plain \xEF\xBB\xBF"));
    EXPECT_EQ(Files::ReadText(file), "plain \xEF\xBB\xBF");

    EXPECT_EQ(Files::ReadText(folder_ / "missing.txt"), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(folder_), std::nullopt);
}

// Every refusal comes back at once, with a reason naming the file.
void ExpectRefused(const fs::path& file, std::size_t maxBytes, const std::string& reason) {
    SCOPED_TRACE(file.string());
    std::string textError;
    std::string bytesError;
    EXPECT_EQ(Files::ReadText(file, maxBytes, &textError), std::nullopt);
    EXPECT_EQ(Files::ReadBytes(file, maxBytes, &bytesError), std::nullopt);
    EXPECT_EQ(textError, bytesError);
    std::string bufferError;
    EXPECT_FALSE(Files::ReadTextBuffer(file, maxBytes, &bufferError));
    EXPECT_EQ(bufferError, textError);
    EXPECT_NE(textError.find("'" + file.string() + "'"), std::string::npos) << textError;
    EXPECT_NE(textError.find(reason), std::string::npos) << textError;
}

TEST_F(FilesTest, AFifoIsRefusedWithoutWaitingForAWriter) {
    const fs::path fifo = folder_ / "settings.json";
    if (::mkfifo(fifo.c_str(), 0600) != 0) GTEST_SKIP() << "no FIFO can be made here";
    ExpectRefused(fifo, Files::DEFAULT_MAX_BYTES, "is a FIFO, not a regular file");
    const fs::path link = folder_ / "link";
    fs::create_symlink(fifo, link);
    ExpectRefused(link, Files::DEFAULT_MAX_BYTES, "is a FIFO");
    EXPECT_FALSE(Files::IsRegularFile(fifo));
}

TEST_F(FilesTest, OnlyRegularFilesWithinTheCapAreRead) {
    const fs::path zeroLink = folder_ / "zero";
    fs::create_symlink("/dev/zero", zeroLink);
    ExpectRefused("/dev/zero", Files::DEFAULT_MAX_BYTES, "is a character device");
    ExpectRefused(zeroLink, Files::DEFAULT_MAX_BYTES, "is a character device");
    ExpectRefused(folder_, Files::DEFAULT_MAX_BYTES, "is a folder");
    ExpectRefused(folder_ / "missing", Files::DEFAULT_MAX_BYTES, "cannot read");

    const fs::path file = folder_ / "save.txt";
    ASSERT_TRUE(Files::WriteText(file, std::string(2048, 'x')));
    EXPECT_EQ(Files::ReadText(file, 2048)->size(), 2048u);
    EXPECT_EQ(Files::ReadTextBuffer(file, 2048)->View(), std::string(2048, 'x'));
    EXPECT_TRUE(Files::IsRegularFile(file, 2048));
    ExpectRefused(file, 2047, "is larger than the 2047 bytes cap");
    ExpectRefused(file, 1024, "is larger than the 1 KiB cap");
    EXPECT_FALSE(Files::IsRegularFile(file, 1024));
    // A link to a regular file reads as the file.
    fs::create_symlink(file, folder_ / "save-link");
    EXPECT_EQ(Files::ReadText(folder_ / "save-link"), Files::ReadText(file));
}

TEST_F(FilesTest, WriteAtomicReplacesContentAndCleansUp) {
    const fs::path file = folder_ / "save" / "data.json";
    ASSERT_TRUE(Files::WriteAtomic(file, "first"));
    // A temp file left by a crashed write must neither block nor survive the next one.
    ASSERT_TRUE(Files::WriteText(Files::AtomicTempPath(file), "half-writ"));
    ASSERT_TRUE(Files::WriteAtomic(file, "second"));
    EXPECT_EQ(Files::ReadText(file), "second");
    EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(file)));
}

TEST_F(FilesTest, FailedWriteAtomicLeavesTargetAndNoTemp) {
    // A folder in the target's place makes the final rename fail.
    const fs::path target = folder_ / "data.json";
    fs::create_directories(target);
    ASSERT_TRUE(Files::WriteText(target / "inside.txt", "old"));

    EXPECT_FALSE(Files::WriteAtomic(target, "new content"));
    EXPECT_TRUE(fs::is_directory(target));
    EXPECT_EQ(Files::ReadText(target / "inside.txt"), "old");
    EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(target)));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"data.json", "data.json/inside.txt"}));

    // A regular file where the parent folder should be.
    ASSERT_TRUE(Files::WriteText(folder_ / "blocker", "x"));
    EXPECT_FALSE(Files::WriteAtomic(folder_ / "blocker" / "child.json", "y"));
    EXPECT_EQ(Files::ReadText(folder_ / "blocker"), "x");
}

TEST_F(FilesTest, WriteAtomicOwnerOnlyTightensAnExistingFile) {
    const fs::path file = folder_ / "secret.json";
    ASSERT_TRUE(Files::WriteText(file, "old"));
    ::chmod(file.c_str(), 0644);
    const mode_t oldMask = ::umask(0);
    const bool written = Files::WriteAtomic(file, "new", FileAccess::OwnerOnly);
    ::umask(oldMask);
    ASSERT_TRUE(written);
    struct stat info {};
    ASSERT_EQ(::stat(file.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u);
}

TEST_F(FilesTest, WriteOutputWritesIntoAFifoAndLeavesItOne) {
    const fs::path fifo = folder_ / "dump.json";
    if (::mkfifo(fifo.c_str(), 0600) != 0) GTEST_SKIP() << "no FIFO can be made here";
    // More than a pipe holds, so the write only ends if the reader keeps up.
    const std::string data(300 * 1024, 'd');
    // Held open until the write is over, so the reader ends even if the FIFO were replaced.
    const int holder = ::open(fifo.c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(holder, 0);
    std::string received;
    std::thread reader([&] {
        std::FILE* in = std::fopen(fifo.c_str(), "rb");
        if (in == nullptr) return;
        char chunk[4096];
        for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;)
            received.append(chunk, n);
        std::fclose(in);
    });
    std::string error;
    const bool written = Files::WriteOutput(fifo, data, &error);
    ::close(holder);
    reader.join();
    EXPECT_TRUE(written) << error;
    EXPECT_EQ(received.size(), data.size());
    EXPECT_TRUE(received == data);
    struct stat info {};
    ASSERT_EQ(::lstat(fifo.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
    EXPECT_EQ(Listing(), std::vector<std::string>{"dump.json"});
}

TEST_F(FilesTest, WriteOutputTargets) {
    ASSERT_TRUE(Files::WriteText(folder_ / "old.json", "old content"));
    fs::create_directories(folder_ / "folder");
    // Through a link, so that a regression replaces the link and not the device itself.
    fs::create_symlink("/dev/null", folder_ / "null");
    struct Case {
        fs::path target;
        bool written;
        const char* reason;  // part of the error when refused
    };
    const std::vector<Case> cases = {
        {folder_ / "null", true, ""},
        {folder_ / "new.json", true, ""},
        {folder_ / "old.json", true, ""},
        {folder_ / "missing" / "dump.json", false, "does not exist"},
        {folder_ / "folder", false, "is a folder"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_EQ(Files::WriteOutput(c.target, "data", &error), c.written) << c.target;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.target << ": " << error;
    }
    EXPECT_EQ(Files::ReadText(folder_ / "new.json"), "data");
    EXPECT_EQ(Files::ReadText(folder_ / "old.json"), "data");
    EXPECT_TRUE(fs::is_symlink(folder_ / "null"));
    // No folder is made and no temp file is left.
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder_))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "new.json", "null", "old.json"}));
}

TEST_F(FilesTest, KeepDamagedCopyKeepsAFileOverTheCapWhole) {
    const fs::path file = folder_ / "credentials.json";
    const std::string bytes(100, 'x');
    for (const FileAccess access : {FileAccess::Default, FileAccess::OwnerOnly}) {
        ASSERT_TRUE(Files::WriteText(file, bytes));
        std::string error;
        ASSERT_TRUE(Files::KeepDamagedCopy(file, 10, access, &error)) << error;
        // The file itself is then replaced; the copy keeps what it held.
        ASSERT_TRUE(Files::WriteAtomic(file, "{}"));
        EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(file)), bytes);
        EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(Files::DamagedCopyPath(file))));
        if (access == FileAccess::OwnerOnly) {
            struct stat info {};
            ASSERT_EQ(::stat(Files::DamagedCopyPath(file).c_str(), &info), 0);
            EXPECT_EQ(info.st_mode & 0777, 0600u);
        }
    }
}

TEST_F(FilesTest, AppendLineExistsAndDelete) {
    const fs::path file = folder_ / "log" / "lines.txt";
    ASSERT_TRUE(Files::AppendLine(file, "one"));
    ASSERT_TRUE(Files::AppendLine(file, "two"));
    EXPECT_EQ(Files::ReadText(file), "one\ntwo\n");
    EXPECT_TRUE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));
    EXPECT_FALSE(Files::Exists(file));
    EXPECT_TRUE(Files::Delete(file));  // already gone still counts as gone

    ASSERT_TRUE(Files::WriteText(folder_ / "full" / "x", "x"));
    EXPECT_FALSE(Files::Delete(folder_ / "full"));  // a non-empty folder stays
}

TEST_F(FilesTest, DeleteAllFilesExceptMetaOnMissingFolderFails) {
    EXPECT_FALSE(Files::DeleteAllFilesExceptMeta(folder_ / "nope"));
    ASSERT_TRUE(Files::WriteText(folder_ / "file", "x"));
    EXPECT_FALSE(Files::DeleteAllFilesExceptMeta(folder_ / "file"));
    EXPECT_TRUE(Files::Exists(folder_ / "file"));
}

TEST_F(FilesTest, DeleteAllFilesExceptMetaKeepsMetaAndFolders) {
    ASSERT_TRUE(Files::WriteText(folder_ / "picture.png", "png"));
    ASSERT_TRUE(Files::WriteText(folder_ / "picture.meta", "meta"));
    ASSERT_TRUE(Files::WriteText(folder_ / "sub" / "other.png", "png"));
    ASSERT_TRUE(Files::WriteText(folder_ / "sub" / "meta.png", "named meta but not .meta"));

    EXPECT_TRUE(Files::DeleteAllFilesExceptMeta(folder_));
    EXPECT_EQ(Listing(), (std::vector<std::string>{"picture.meta", "sub"}));
    EXPECT_EQ(Files::ReadText(folder_ / "picture.meta"), "meta");
}

TEST_F(FilesTest, DefaultDataFolderFollowsEnvironment) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/home");
        ScopedEnv home("HOME", "/home/ada");
        EXPECT_EQ(Files::DefaultDataFolder("Twofold"), fs::path("/data/home/Twofold"));
    }
    for (const char* xdgValue : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        ScopedEnv xdg("XDG_DATA_HOME", xdgValue);
        ScopedEnv home("HOME", "/home/ada");
        EXPECT_EQ(Files::DefaultDataFolder("Twofold"), fs::path("/home/ada/.local/share/Twofold"))
            << (xdgValue != nullptr ? xdgValue : "(unset)");
    }
}

}  // namespace
