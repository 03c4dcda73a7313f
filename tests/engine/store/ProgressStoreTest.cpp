/*
 * Checks a store of typed game progress that loads its file at the first access, keeps changes in
 * memory and writes them at Flush. Strings, ints, floats and bools live in four separate lists,
 * and the JSON export shows their content and order exactly, so many tests compare it as text.
 * Much of the rest is about files that can't be read in full: the store warns, goes on with what
 * it could use, and sets the old file aside before the next Flush replaces it. The fixture
 * collects warnings only, as their number and wording are part of what is checked.
 */
#include "engine/store/ProgressStore.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/Files.h"

namespace {

namespace fs = std::filesystem;
using engine::Files;
using engine::Log;
using engine::LogKind;
using engine::ProgressStore;

constexpr const char* CODEWORD = "twofold-codeword";
// The four lists are written even when they are empty, and in this order.
constexpr const char* EMPTY_EXPORT =
    R"({"StringData":[],"IntData":[],"FloatData":[],"BoolData":[]})";

class ProgressStoreTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Log::ResetForTests();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::temp_directory_path() / ("twofold-progress-" + std::string(info->name()) +
                                               "-" + std::to_string(::getpid()));
        fs::remove_all(folder_);
        fs::create_directories(folder_);
        file_ = folder_ / "progress.dat";
        Log::Subscribe([this](LogKind kind, const std::string& text) {
            if (kind == LogKind::Warning) warnings_.push_back(text);
        });
    }
    // Dropping the subscriber first matters, as it writes into warnings_, which goes away with the
    // fixture.
    void TearDown() override {
        Log::ResetForTests();
        fs::remove_all(folder_);
    }

    // One entry in each list, plus a rewrite that must keep its first place.
    static void Fill(ProgressStore& store) {
        store.SetString("name", "Ada");
        store.SetInt("level", 3);
        store.SetInt("coins", 10);
        store.SetInt("level", 4);
        store.SetFloat("time", 1.5f);
        store.SetFloat("whole", 2.0f);
        store.SetBool("done", true);
    }

    // Counts messages, not occurrences: a warning that holds the text twice still counts once.
    long WarningsWith(const std::string& text) const {
        return std::count_if(warnings_.begin(), warnings_.end(), [&](const std::string& w) {
            return w.find(text) != std::string::npos;
        });
    }

    fs::path folder_;
    fs::path file_;
    std::vector<std::string> warnings_;
};

TEST_F(ProgressStoreTest, ExportIsExactJsonInFirstWriteOrder) {
    ProgressStore store(file_, CODEWORD);
    EXPECT_EQ(store.ExportJson(), EMPTY_EXPORT);
    Fill(store);
    // "level" was written last, with 4, but keeps the place of its first write ahead of "coins".
    // The float 2 is written as 2.0, so it still reads as a float in the file.
    EXPECT_EQ(store.ExportJson(),
              R"({"StringData":[{"Key":"name","Value":"Ada"}],)"
              R"("IntData":[{"Key":"level","Value":4},{"Key":"coins","Value":10}],)"
              R"("FloatData":[{"Key":"time","Value":1.5},{"Key":"whole","Value":2.0}],)"
              R"("BoolData":[{"Key":"done","Value":true}]})");
}

TEST_F(ProgressStoreTest, KindsAreSeparateLists) {
    ProgressStore store(file_, CODEWORD);
    store.SetInt("a", 1);
    // A getter looks in the list of its own kind, so an int named "a" gives the default here,
    // while HasKey looks through the lists of all four kinds.
    EXPECT_EQ(store.GetString("a", "d"), "d");
    EXPECT_EQ(store.GetFloat("a", 2.0f), 2.0f);
    EXPECT_EQ(store.GetBool("a", true), true);
    EXPECT_TRUE(store.HasKey("a"));

    store.SetString("a", "text");  // a second entry, in its own list
    EXPECT_EQ(store.GetInt("a"), 1);
    EXPECT_EQ(store.GetString("a"), "text");

    store.DeleteKey("a");  // from every list
    EXPECT_FALSE(store.HasKey("a"));
    EXPECT_EQ(store.GetInt("a", -1), -1);
    EXPECT_EQ(store.GetString("a", "gone"), "gone");
}

TEST_F(ProgressStoreTest, DeleteKeepsTheOrderAndLookupsOfTheRest) {
    ProgressStore store(file_, "");
    store.SetInt("a", 1);
    store.SetInt("b", 2);
    store.SetInt("c", 3);
    // Taking out the middle entry moves "c" one place forward. Its lookup has to move with it, or
    // the later write of 30 would miss it or land on another entry.
    store.DeleteKey("b");
    store.SetInt("d", 4);
    store.SetInt("c", 30);
    EXPECT_EQ(store.GetInt("c"), 30);
    EXPECT_EQ(store.GetInt("d"), 4);
    EXPECT_EQ(store.ExportJson(),
              R"({"StringData":[],"IntData":[{"Key":"a","Value":1},{"Key":"c","Value":30},)"
              R"({"Key":"d","Value":4}],"FloatData":[],"BoolData":[]})");
    store.DeleteAll();
    EXPECT_EQ(store.ExportJson(), EMPTY_EXPORT);
}

TEST_F(ProgressStoreTest, ImportRoundTripsAndReplacesContent) {
    ProgressStore source(file_, CODEWORD);
    Fill(source);
    const std::string exported = source.ExportJson();

    ProgressStore target(folder_ / "other.dat", CODEWORD);
    // Must be gone after the import, which replaces the content and does not merge into it.
    target.SetInt("stale", 1);
    ASSERT_TRUE(target.ImportJson(exported));
    EXPECT_FALSE(target.HasKey("stale"));
    EXPECT_EQ(target.ExportJson(), exported);
    EXPECT_EQ(target.GetInt("level"), 4);
    EXPECT_EQ(target.GetFloat("whole"), 2.0f);
    EXPECT_TRUE(target.GetBool("done"));
}

TEST_F(ProgressStoreTest, ImportSkipsMalformedEntries) {
    ProgressStore store(file_, CODEWORD);
    // Bad entries are skipped one by one and the import still succeeds. Of the ints only "b"
    // stays: the others have a string value, no key, a key that is no string, a fraction, no
    // object at all, or 3000000000, which is above the int limit of 2147483647. A whole number is
    // accepted as a float, so 2 comes back as 2.0, while a list of the wrong shape or a missing
    // one ends up empty.
    ASSERT_TRUE(store.ImportJson(R"({
        "IntData": [{"Key": "text", "Value": "x"}, {"Key": "b", "Value": 2}, {"Value": 3},
                    {"Key": 5, "Value": 1}, {"Key": "f", "Value": 1.5}, 7,
                    {"Key": "big", "Value": 3000000000}],
        "FloatData": [{"Key": "w", "Value": 2}, {"Key": "s", "Value": "1.5"}],
        "BoolData": {"Key": "not", "Value": "a list"},
        "Extra": 1
    })"));
    EXPECT_EQ(store.ExportJson(), R"({"StringData":[],"IntData":[{"Key":"b","Value":2}],)"
                                  R"("FloatData":[{"Key":"w","Value":2.0}],"BoolData":[]})");
}

TEST_F(ProgressStoreTest, MalformedImportFailsAndKeepsContent) {
    ProgressStore store(file_, CODEWORD);
    Fill(store);
    const std::string before = store.ExportJson();
    // These fail as a whole, either as broken JSON, as a root that is no object, or because
    // something follows the first object. Content is replaced only after the text has passed, so
    // the export stays the same.
    for (const char* bad : {"", "{", "[]", "\"text\"", "42", R"({"IntData":[})", "{} {}"}) {
        EXPECT_FALSE(store.ImportJson(bad)) << bad;
        EXPECT_EQ(store.ExportJson(), before) << bad;
    }
    // A failed import is reported through the return value and not through the log.
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ProgressStoreTest, FlushedContentSurvivesReopenAndIsScrambled) {
    std::string exported;
    {
        ProgressStore store(file_, CODEWORD);
        Fill(store);
        exported = store.ExportJson();
        ASSERT_TRUE(store.Flush());
    }
    const std::string onDisk = Files::ReadText(file_).value_or("");
    // Neither list names nor keys nor string values may be found in the written bytes.
    for (const char* plain : {"StringData", "level", "coins", "Ada", "done"}) {
        EXPECT_EQ(onDisk.find(plain), std::string::npos) << plain;
    }
    // The same codeword is needed to read the file back; with another one it counts as damaged.
    ProgressStore reopened(file_, CODEWORD);
    EXPECT_EQ(reopened.ExportJson(), exported);
    EXPECT_EQ(reopened.GetFloat("time"), 1.5f);
    EXPECT_TRUE(warnings_.empty());

    // Without a codeword the file is the export itself.
    const fs::path plainFile = folder_ / "plain.json";
    ProgressStore plain(plainFile, "");
    Fill(plain);
    ASSERT_TRUE(plain.Flush());
    // Exact equality also means that the file has no line break at its end, unlike a settings
    // file.
    EXPECT_EQ(Files::ReadText(plainFile), exported);
}

TEST_F(ProgressStoreTest, FirstAccessLoadsSoFlushKeepsEarlierEntries) {
    {
        ProgressStore store(file_, CODEWORD);
        Fill(store);
        ASSERT_TRUE(store.Flush());
    }
    ProgressStore store(file_, CODEWORD);
    // This is the new store's first access, and it is a write. It has to load the file first, or
    // the flush below would replace the earlier entries with "extra" alone.
    store.SetInt("extra", 1);
    ASSERT_TRUE(store.Flush());
    ProgressStore reopened(file_, CODEWORD);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    EXPECT_EQ(reopened.GetInt("extra"), 1);
}

TEST_F(ProgressStoreTest, DamagedFileGivesEmptyContentOneWarningAndStaysUntilFlush) {
    {
        ProgressStore good(file_, CODEWORD);
        Fill(good);
        ASSERT_TRUE(good.Flush());
    }
    // Kept as the third damaged case: the bytes are intact, but they are opened with a codeword
    // that doesn't fit them.
    const std::string goodBytes = Files::ReadText(file_).value_or("");
    // Not Base64; Base64 of garbage; readable only with another codeword.
    for (const std::string& damaged :
         std::vector<std::string>{"not base64 !!", "bm90IGpzb24=", goodBytes}) {
        ASSERT_TRUE(Files::WriteText(file_, damaged));
        warnings_.clear();
        const char* codeword = damaged == goodBytes ? "another-codeword" : CODEWORD;
        ProgressStore store(file_, codeword);
        // The first access loads the file, so the one warning comes from here and the calls that
        // follow add none.
        EXPECT_FALSE(store.HasKey("level"));
        EXPECT_EQ(store.GetInt("level", -1), -1);
        store.SetInt("fresh", 1);
        EXPECT_EQ(store.ExportJson(), R"({"StringData":[],"IntData":[{"Key":"fresh","Value":1}],)"
                                      R"("FloatData":[],"BoolData":[]})");
        ASSERT_EQ(warnings_.size(), 1u) << damaged;
        EXPECT_NE(warnings_[0].find(file_.string()), std::string::npos);
        // Neither the failed load nor the Set has touched the file yet.
        EXPECT_EQ(Files::ReadText(file_), damaged);

        ASSERT_TRUE(store.Flush());
        // The copy's path is the same in the three passes, so a later damaged file takes the place
        // of the copy kept before it.
        EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(file_)), damaged);
        // Read with the codeword of this pass, which is the one the flush wrote with.
        EXPECT_EQ(ProgressStore(file_, codeword).GetInt("fresh"), 1);
        EXPECT_EQ(warnings_.size(), 1u);
    }
}

TEST_F(ProgressStoreTest, EntriesDroppedAtLoadAreWarnedAndTheFileIsKeptByTheNextFlush) {
    // Without a codeword the file is plain JSON, so the damage can be written as it is.
    const std::string damaged = R"({"StringData":[{"Key":"name","Value":"Ada"}],)"
                                R"("IntData":[{"Key":"level","Value":4},{"Key":"lecel","Value":7},)"
                                R"({"Key":"big","Value":3000000000},{"Key":"text","Value":"x"}],)"
                                R"("BoolData":[],"Extra":1})";
    ASSERT_TRUE(Files::WriteText(file_, damaged));
    ProgressStore store(file_, "");
    // Reading marks an entry as used. "level" and "name" are read before DropUnusedEntries, which
    // is why they outlive it.
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_EQ(store.GetString("name"), "Ada");
    // "lecel" is well formed: it goes only once the program says it has read all it knows.
    EXPECT_TRUE(store.HasKey("lecel"));
    store.DropUnusedEntries();
    EXPECT_FALSE(store.HasKey("lecel"));

    // One line per dropped part, named, and one saying where the file is kept.
    const std::vector<std::string> named = {"'Extra'", "FloatData is missing", "'big'", "'text'",
                                            "'lecel'"};
    // Five dropped parts and the line about the copy make six warnings. A missing list counts as a
    // dropped part, like an unknown name or a bad entry.
    ASSERT_EQ(warnings_.size(), named.size() + 1);
    // The file's path is in every one of them, so a line makes sense when read alone in a log.
    EXPECT_EQ(WarningsWith(file_.string()), static_cast<long>(warnings_.size()));
    for (const std::string& part : named)
        EXPECT_EQ(WarningsWith(part), 1) << part;
    const fs::path copy = Files::DamagedCopyPath(file_);
    EXPECT_EQ(WarningsWith("kept as '" + copy.string() + "'"), 1);

    // Loading wrote nothing; the first flush keeps the file as it was before replacing it.
    EXPECT_EQ(Files::ReadText(file_), damaged);
    EXPECT_FALSE(Files::Exists(copy));
    // The change has to survive together with the copy: the copy holds the old text, the file the
    // new one.
    store.SetInt("level", 5);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Files::ReadText(copy), damaged);
    EXPECT_EQ(Files::ReadText(file_), R"({"StringData":[{"Key":"name","Value":"Ada"}],)"
                                      R"("IntData":[{"Key":"level","Value":5}],"FloatData":[],)"
                                      R"("BoolData":[]})");
    warnings_.clear();
    ProgressStore reopened(file_, "");
    // These reads are needed for the empty warning list below. Without them DropUnusedEntries
    // would drop both entries and warn about them.
    EXPECT_EQ(reopened.GetInt("level"), 5);
    EXPECT_EQ(reopened.GetString("name"), "Ada");
    reopened.DropUnusedEntries();
    EXPECT_TRUE(warnings_.empty());
}

TEST_F(ProgressStoreTest, DroppedEntryWarningsStopAtTheLimitWithOneSummaryLine) {
    std::string ints;
    // Builds k0 to k24, whose string values have no place in the int list, so 25 entries are
    // dropped in one load.
    for (int i = 0; i < 25; ++i)
        ints += std::string(i > 0 ? "," : "") + R"({"Key":"k)" + std::to_string(i) +
                R"(","Value":"x"})";
    ASSERT_TRUE(Files::WriteText(
        file_, R"({"StringData":[],"IntData":[)" + ints + R"(],"FloatData":[],"BoolData":[]})"));
    ProgressStore store(file_, "");
    EXPECT_FALSE(store.HasKey("k0"));
    // The limit is 10, so 12 lines are expected. Indexes 0 to 9 name k0 to k9, and index 10 is the
    // summary that stands for the other 15.
    ASSERT_EQ(warnings_.size(), ProgressStore::DROPPED_WARNING_LIMIT + 2u);
    EXPECT_NE(warnings_[ProgressStore::DROPPED_WARNING_LIMIT - 1].find("'k9'"), std::string::npos);
    EXPECT_NE(warnings_[ProgressStore::DROPPED_WARNING_LIMIT].find("only the first 10"),
              std::string::npos);
}

TEST_F(ProgressStoreTest, ADamagedFileThatCannotBeKeptIsNotWrittenOver) {
    ASSERT_TRUE(Files::WriteText(file_, "not base64 !!"));
    // A folder with content where the copy should go makes keeping it fail.
    ASSERT_TRUE(Files::WriteText(Files::DamagedCopyPath(file_) / "inside", "x"));
    ProgressStore store(file_, CODEWORD);
    store.SetInt("level", 1);
    // The access above has loaded the file and may have warned; what follows counts the flush
    // alone.
    warnings_.clear();
    EXPECT_FALSE(store.Flush());
    ASSERT_EQ(warnings_.size(), 1u);
    EXPECT_NE(warnings_[0].find(file_.string()), std::string::npos);
    // Losing the new value on disk is preferred to losing the old file: the flush gives up before
    // it replaces anything, and the store stays dirty so that a later flush can try again.
    EXPECT_EQ(Files::ReadText(file_), "not base64 !!");
    EXPECT_TRUE(store.IsDirty());
}

TEST_F(ProgressStoreTest, InterruptedWriteKeepsLastGoodContent) {
    {
        ProgressStore store(file_, CODEWORD);
        Fill(store);
        ASSERT_TRUE(store.Flush());
    }
    // A half-written temporary file beside a good one is ignored at load, and does not even cause
    // a warning.
    ASSERT_TRUE(Files::WriteText(Files::AtomicTempPath(file_), "half a fi"));
    ProgressStore store(file_, CODEWORD);
    EXPECT_EQ(store.GetInt("level"), 4);
    EXPECT_TRUE(warnings_.empty());

    // A failed flush (a folder stands in the file's place) leaves memory and stays dirty.
    const fs::path blocked = folder_ / "blocked.dat";
    fs::create_directories(blocked);
    ProgressStore failing(blocked, CODEWORD);
    warnings_.clear();
    // The import changes memory only, so it succeeds although the path can't be written.
    ASSERT_TRUE(failing.ImportJson(store.ExportJson()));
    EXPECT_FALSE(failing.Flush());
    EXPECT_EQ(warnings_.size(), 1u);
    EXPECT_TRUE(failing.IsDirty());
    EXPECT_EQ(failing.GetInt("level"), 4);
}

TEST_F(ProgressStoreTest, SetsStayInMemoryUntilFlush) {
    ProgressStore store(file_, CODEWORD);
    EXPECT_FALSE(store.IsDirty());
    // Makes key0 to key514. However many values are set, no file appears before Flush.
    for (int i = 0; i < 515; ++i)
        store.SetInt("key" + std::to_string(i), i);
    EXPECT_TRUE(store.IsDirty());
    EXPECT_FALSE(Files::Exists(file_));
    ASSERT_TRUE(store.Flush());
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("key7", 7);  // same value: nothing changed
    EXPECT_FALSE(store.IsDirty());
    store.SetInt("key7", 8);
    EXPECT_TRUE(store.IsDirty());
    // Opens a second store while the first still holds an unwritten key7, so what it finds comes
    // from the flush above.
    EXPECT_EQ(ProgressStore(file_, CODEWORD).GetInt("key514"), 514);
}

}  // namespace

// Checks that dropping entries closes the gaps in the list without mixing up the lookups. A
// number's value is its position in the file, so a lookup that lands on the wrong entry shows up
// as a wrong number. In "x a y z b w" with "a b" asked for, a must still give 1 and b 4, although
// they now stand first and second.
TEST_F(ProgressStoreTest, DroppingUnusedEntriesKeepsTheRestInFileOrderAndFindable) {
    struct Case {
        const char* ints;   // IntData entries in the file, by key (value = position)
        const char* asked;  // keys the program reads
        const char* kept;   // what the export lists afterwards
    };
    const std::vector<Case> cases = {
        {"a b c d e", "b d", "b d"},   {"a b c d e", "a e", "a e"},
        {"a b c d e", "", ""},         {"a b c d e", "a b c d e", "a b c d e"},
        {"x a y z b w", "a b", "a b"}, {"a b c", "c a", "a c"},
    };
    // Splits at single spaces. For "b d" the first word ends at 1 and the next begins at 2; there
    // the search finds no space, so min takes the text's length, 3, as the end.
    auto split = [](const std::string& text) {
        std::vector<std::string> words;
        for (std::size_t at = 0; at < text.size();) {
            const std::size_t end = std::min(text.find(' ', at), text.size());
            words.push_back(text.substr(at, end - at));
            at = end + 1;
        }
        return words;
    };
    for (const Case& c : cases) {
        std::string entries, expected;
        const std::vector<std::string> keys = split(c.ints);
        for (std::size_t i = 0; i < keys.size(); ++i)
            entries += std::string(i > 0 ? "," : "") + R"({"Key":")" + keys[i] + R"(","Value":)" +
                       std::to_string(i) + "}";
        // A string entry of a used name is dropped too: kinds are separate lists.
        ASSERT_TRUE(
            Files::WriteText(file_, R"({"StringData":[{"Key":"a","Value":"s"}],"IntData":[)" +
                                        entries + R"(],"FloatData":[],"BoolData":[]})"));
        ProgressStore store(file_, "");
        // The result isn't needed; the call is made to mark the int entry of that name as used.
        for (const std::string& key : split(c.asked))
            store.GetInt(key);
        store.DropUnusedEntries();
        const std::vector<std::string> kept = split(c.kept);
        for (std::size_t i = 0; i < kept.size(); ++i) {
            // Looks the key up in the file's order, not in the kept order, as the original
            // position is the value it must still have.
            const auto position = std::find(keys.begin(), keys.end(), kept[i]) - keys.begin();
            expected += std::string(i > 0 ? "," : "") + R"({"Key":")" + kept[i] + R"(","Value":)" +
                        std::to_string(position) + "}";
            EXPECT_EQ(store.GetInt(kept[i], -1), position) << c.ints << " / " << kept[i];
        }
        EXPECT_EQ(store.ExportJson(), R"({"StringData":[],"IntData":[)" + expected +
                                          R"(],"FloatData":[],"BoolData":[]})")
            << c.ints << " asked " << c.asked;
        // The kept entries are still found in their new places: a rewrite keeps its place and
        // a deletion leaves the others.
        if (kept.size() >= 2) {
            store.SetInt(kept.back(), 99);
            // For "b d", deleting b moves d from the second place to the first, and d must still
            // be found there with 99.
            store.DeleteKey(kept.front());
            EXPECT_EQ(store.GetInt(kept.back()), 99) << c.ints;
            EXPECT_FALSE(store.HasKey(kept.front())) << c.ints;
        }
    }
}

TEST_F(ProgressStoreTest, AFileOverTheCapIsKeptAsideByTheNextFlush) {
    // One byte over the cap is enough for the file to be left unread.
    const std::string huge(ProgressStore::MAX_FILE_BYTES + 1, 'A');
    ASSERT_TRUE(Files::WriteText(file_, huge));
    ProgressStore store(file_, CODEWORD);
    EXPECT_FALSE(store.HasKey("level"));
    ASSERT_EQ(warnings_.size(), 1u);
    // The copy is announced at load, before it exists; the flush below makes it.
    EXPECT_EQ(WarningsWith("kept as '" + Files::DamagedCopyPath(file_).string() + "'"), 1);
    store.SetInt("level", 2);
    ASSERT_TRUE(store.Flush());
    EXPECT_EQ(Files::ReadText(Files::DamagedCopyPath(file_), huge.size()), huge);
    EXPECT_EQ(ProgressStore(file_, CODEWORD).GetInt("level"), 2);
}
