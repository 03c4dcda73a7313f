/*
 * Checks a store of secret values kept in a file or in memory: who may read the file, what the log
 * shows, and what happens when the file is damaged, replaced by a link or impossible to write.
 * Changes go to disk as they are made, so a test can open a second store on the same path to see
 * what was written. The fixture gives a test its own folder and records log messages and warnings
 * through a subscriber.
 */
#include "engine/store/CredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::CredentialStore;
using engine::Files;
using engine::Log;
using engine::LogKind;

constexpr const char* PASSWORD = "s3cr3t-P@ss";

class CredentialStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("twofold-credentials-" + std::string(info->name()) +
                                               "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        // The "account" folder is not created here, so a store's first write has to make it.
        file_ = folder_ / "account" / "credentials.json";
        Log::Subscribe([this](LogKind kind, const std::string& text) {
            messages_.push_back(text);
            if (kind == LogKind::Warning) ++warnings_;
        });
    }
    // The subscriber holds this fixture's address, so the log has to drop it before the fixture is
    // gone.
    void TearDown() override {
        Log::ResetForTests();
        fs::remove_all(folder_);
    }

    // Follows links and returns the nine permission bits, or 0 when the file can't be examined, so
    // a missing file fails a comparison with 0600.
    mode_t Mode(const fs::path& file) const {
        struct stat info {};
        return ::stat(file.c_str(), &info) == 0 ? info.st_mode & 0777 : 0;
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> messages_;
    int warnings_ = 0;
};

TEST_F(CredentialStoreTest, FileStoreIsOwnerOnlyAndSurvivesReopen) {
    const mode_t oldMask = ::umask(0);  // the mode must not depend on the caller's umask
    {
        auto store = CredentialStore::OpenFile(file_);
        EXPECT_TRUE(store->Set("password", PASSWORD));
        EXPECT_TRUE(store->Set("guestToken", "tok-123"));
    }
    ::umask(oldMask);
    EXPECT_EQ(Mode(file_), 0600u);
    EXPECT_FALSE(Files::Exists(Files::AtomicTempPath(file_)));

    auto reopened = CredentialStore::OpenFile(file_);
    EXPECT_EQ(reopened->Get("password"), PASSWORD);
    EXPECT_EQ(reopened->Get("guestToken"), "tok-123");
    EXPECT_EQ(reopened->Get("missing"), std::nullopt);

    EXPECT_TRUE(reopened->Remove("guestToken"));
    // Removing a key that isn't there counts as success.
    EXPECT_TRUE(reopened->Remove("never-there"));
    // A fresh store reads the file again, so this shows that Remove reached the disk and not just
    // the memory of the first store.
    EXPECT_EQ(CredentialStore::OpenFile(file_)->Get("guestToken"), std::nullopt);
    EXPECT_EQ(CredentialStore::OpenFile(file_)->Get("password"), PASSWORD);

    // Clear deletes the file itself and does not leave an empty one behind.
    EXPECT_TRUE(reopened->Clear());
    EXPECT_FALSE(Files::Exists(file_));
    EXPECT_EQ(reopened->Get("password"), std::nullopt);
    EXPECT_EQ(warnings_, 0);
}

TEST_F(CredentialStoreTest, ReadableFileIsClosedUpOnOpen) {
    ASSERT_TRUE(Files::WriteText(file_, R"({"password": "x"})"));
    ::chmod(file_.c_str(), 0644);
    // Opening alone tightens the mode; no Set is needed.
    EXPECT_EQ(CredentialStore::OpenFile(file_)->Get("password"), "x");
    EXPECT_EQ(Mode(file_), 0600u);
}

TEST_F(CredentialStoreTest, ValuesNeverReachTheLog) {
    auto store = CredentialStore::OpenFile(file_);
    ASSERT_TRUE(store->Set("password", PASSWORD));
    Log::Warning(std::string("login failed for ada / ") + PASSWORD);

    // A later run: nothing registered yet, the value only comes from the file.
    Log::ResetForTests();
    // The reset dropped the fixture's subscriber too. Were it still there, the two later messages
    // would arrive twice and the count below would be 5, not 3.
    Log::Subscribe([this](LogKind, const std::string& text) { messages_.push_back(text); });
    auto later = CredentialStore::OpenFile(file_);
    Log::Error(std::string("token ") + PASSWORD + " rejected");

    auto memory = CredentialStore::InMemory();
    ASSERT_TRUE(memory->Set("guestToken", "guest-9f8e7d"));
    EXPECT_EQ(memory->Get("guestToken"), "guest-9f8e7d");
    Log::Info("guest token is guest-9f8e7d");

    ASSERT_EQ(messages_.size(), 3u);
    EXPECT_EQ(messages_[0], "login failed for ada / ***");
    EXPECT_EQ(messages_[1], "token *** rejected");
    EXPECT_EQ(messages_[2], "guest token is ***");
}

TEST_F(CredentialStoreTest, DamagedFileGivesEmptyStoreAndOneWarningWithoutContent) {
    // The closing brace is missing, so the whole file fails to parse and even the complete entry
    // in it is not used.
    const std::string damaged = R"({"password": "hunter22")";
    ASSERT_TRUE(Files::WriteText(file_, damaged));
    auto store = CredentialStore::OpenFile(file_);
    EXPECT_EQ(store->Get("password"), std::nullopt);
    ASSERT_EQ(warnings_, 1);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_NE(messages_[0].find(file_.string()), std::string::npos);
    EXPECT_EQ(messages_[0].find("hunter22"), std::string::npos) << messages_[0];
    EXPECT_EQ(Files::ReadText(file_), damaged);

    const mode_t oldMask = ::umask(0);  // the copy's mode must not depend on the umask
    const bool set = store->Set("password", "new");
    ::umask(oldMask);
    ASSERT_TRUE(set);
    EXPECT_EQ(CredentialStore::OpenFile(file_)->Get("password"), "new");
    // Keeping the copy and writing the new file add no second warning.
    EXPECT_EQ(warnings_, 1);
    // The damaged file was kept aside, as private as the file itself.
    const fs::path copy = Files::DamagedCopyPath(file_);
    EXPECT_EQ(Files::ReadText(copy), damaged);
    EXPECT_EQ(Mode(copy), 0600u);
    EXPECT_EQ(copy.parent_path(), file_.parent_path());
}

TEST_F(CredentialStoreTest, ALinkInTheFilesPlaceIsNeitherFollowedNorWrittenThrough) {
    const fs::path target = folder_ / "elsewhere.json";
    const std::string content = R"({"password": "theirs"})";
    for (const bool dangling : {false, true}) {
        fs::remove(target);
        // Removes the link of the pass before, not what it points to; creating a link over an
        // existing one would fail.
        fs::remove(file_);
        if (!dangling) {
            ASSERT_TRUE(Files::WriteText(target, content));
            ::chmod(target.c_str(), 0644);
        }
        fs::create_directories(file_.parent_path());
        fs::create_symlink(target, file_);
        warnings_ = 0;
        messages_.clear();

        auto store = CredentialStore::OpenFile(file_);
        EXPECT_EQ(store->Get("password"), std::nullopt) << dangling;
        // The write is refused because of the link, but the value stays in memory, as the next
        // check shows.
        EXPECT_FALSE(store->Set("password", PASSWORD));
        EXPECT_EQ(store->Get("password"), PASSWORD);  // the session plays on with it
        EXPECT_TRUE(store->Clear());
        // Opening, Set and Clear together give one warning, not one apiece.
        ASSERT_EQ(warnings_, 1) << dangling;
        EXPECT_NE(messages_[0].find("symbolic link"), std::string::npos) << messages_[0];

        EXPECT_TRUE(fs::is_symlink(file_));
        // In the dangling pass this shows that no write went through the link and created its
        // target.
        EXPECT_EQ(Files::Exists(target), !dangling);
        if (!dangling) {
            EXPECT_EQ(Files::ReadText(target), content);
            // A plain file would have been tightened to 0600 on opening; the target of a link
            // keeps its mode.
            EXPECT_EQ(Mode(target), 0644u);
        }
    }
}

TEST_F(CredentialStoreTest, FailedWriteReportsFalseButKeepsTheValueForTheSession) {
    fs::create_directories(file_);  // a folder where the file should go
    auto store = CredentialStore::OpenFile(file_);
    // Opening on a folder may warn by itself, so the failed Set is counted from here.
    const int before = warnings_;
    EXPECT_FALSE(store->Set("password", PASSWORD));
    EXPECT_EQ(warnings_, before + 1);
    EXPECT_EQ(store->Get("password"), PASSWORD);
    for (const std::string& m : messages_)
        EXPECT_EQ(m.find(PASSWORD), std::string::npos) << m;
}

}  // namespace
