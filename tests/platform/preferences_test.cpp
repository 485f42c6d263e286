/*
 * Checks that preferences survive relaunches, damage, locks, a second copy of the game, unwritable
 * folders, a full disk and being killed. Changes stay in memory until Commit or until the store
 * closes, and a failed write is tried again some commits later. The fixture relaunches by building
 * the store anew on the same folder, while an outside SQLite connection looks at the file or
 * disturbs it. Captured log lines show that a trouble is reported once and not at each frame.
 */
#include "platform/preferences.h"

#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <random>

#include "engine/core/log.h"
#include "playtest/temp_folder.h"

namespace ember {
namespace {

using namespace std::string_literals;
using namespace testing;
namespace fs = std::filesystem;

/// Another program that has the database open.
class Outsider {
public:
    explicit Outsider(const TempFolder& folder) {
        sqlite3_open((folder.Path() / "profile.db").c_str(), &database);
    }
    ~Outsider() { sqlite3_close(database); }

    /// The first column of the last row.
    std::string Run(const char* sql) {
        std::string result;
        // SQLite calls this for each row, and each overwrites the one before; returning 0 asks for
        // the next. It captures nothing, so it converts to the plain function pointer SQLite
        // wants.
        const auto keep = [](void* text, int, char** columns, char**) {
            *static_cast<std::string*>(text) = columns[0];
            return 0;
        };
        EXPECT_EQ(sqlite3_exec(database, sql, keep, &result, nullptr), SQLITE_OK) << sql;
        return result;
    }

private:
    sqlite3* database = nullptr;
};

class PreferencesTest : public Test {
protected:
    // emplace destroys a store that is still open before it builds the new one, so calling this
    // twice is a quit and a relaunch.
    void Launch() { store.emplace(folder.Path()); }
    void Quit() { store.reset(); }
    void SaveGold(int gold) {
        Launch();
        Preferences::SetInt("Gold", gold);
        // No Commit comes before this, so closing the store has to write the change.
        Quit();
    }
    int SavedGold() {
        Launch();
        return Preferences::GetInt("Gold");
    }
    void CommitUntilRetried() {
        // One commit more than the retry distance, so that a write that failed is tried again at
        // least once.
        for (int i = 0; i <= Preferences::kRetryFrames; ++i) store->Commit();
    }

    TempFolder folder;
    Log::Capture log;
    std::optional<Preferences> store;
};

TEST_F(PreferencesTest, KeepsValuesWithTheirTypesAcrossLaunches) {
    // The s suffix makes a std::string that keeps the zero byte and the text after it; a plain
    // literal would end there.
    const std::string odd = "'); DROP TABLE prefs; --\0Tiếng Việt"s;
    SaveGold(7);
    Launch();
    Preferences::Delete("Gold");
    Preferences::SetInt("int", -3);
    Preferences::SetFloat("whole", 3);
    Preferences::SetFloat("Music Volume", 0.1f);
    Preferences::SetString("digits", "3");
    Preferences::SetString("empty", "");
    Preferences::SetString(odd, odd);
    Launch();

    EXPECT_FALSE(Preferences::Has("Gold"));
    EXPECT_EQ(Preferences::GetInt("int"), -3);
    EXPECT_EQ(Preferences::GetFloat("whole"), 3);
    EXPECT_EQ(Preferences::GetFloat("Music Volume"), 0.1f);
    EXPECT_EQ(Preferences::GetString("digits"), "3");
    EXPECT_EQ(Preferences::GetString("empty", "default"), "");
    EXPECT_EQ(Preferences::GetString(odd), odd);

    // A value read as another type gives the default and is not converted, even for a whole float
    // or a text of digits. Keys are case-sensitive.
    EXPECT_EQ(Preferences::GetInt("whole", 9), 9);
    EXPECT_EQ(Preferences::GetInt("digits", 9), 9);
    EXPECT_EQ(Preferences::GetFloat("int", 9), 9);
    EXPECT_EQ(Preferences::GetInt("INT", 9), 9);
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(PreferencesTest, WritesOnlyAtACommitAndOnlyWhatChanged) {
    Launch();
    Outsider outsider(folder);
    Preferences::SetInt("Gold", 5);
    EXPECT_EQ(outsider.Run("SELECT count(*) FROM prefs"), "0");
    store->Commit();
    EXPECT_EQ(outsider.Run("SELECT key || ' ' || typeof(value) || ' ' || value FROM prefs"),
              "Gold integer 5");
    EXPECT_EQ(outsider.Run("PRAGMA journal_mode"), "wal");

    // SQLite changes data_version when another connection commits. The same number afterwards
    // proves that setting an equal value wrote nothing.
    const std::string version = outsider.Run("PRAGMA data_version");
    Preferences::SetInt("Gold", 5);
    store->Commit();
    EXPECT_EQ(outsider.Run("PRAGMA data_version"), version);
}

TEST_F(PreferencesTest, KeepsEachDamagedProfileAndStartsFresh) {
    SaveGold(1);
    const std::string sound = folder.Read("profile.db");
    Outsider(folder).Run("ALTER TABLE prefs RENAME COLUMN value TO other");
    // Four kinds of damage: a sound database with a renamed column, a file that is no database,
    // one cut short, and one with nine bytes overwritten.
    const std::vector<std::string> damaged{folder.Read("profile.db"), std::string(5000, 'x'),
                                           sound.substr(0, 5000),
                                           std::string(sound).replace(4096, 9, 9, 'x')};
    for (const std::string& content : damaged) {
        folder.Write("profile.db", content);
        folder.Write("profile.db-wal", "the log");
        log.lines.clear();
        EXPECT_EQ(SavedGold(), 0);
        SaveGold(2);
        EXPECT_EQ(SavedGold(), 2);
        // Three launches have passed since the log was cleared, but only the first met the damage.
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("starts fresh")));
        Quit();
    }
    for (size_t i = 0; i < damaged.size(); ++i) {
        // Each damaged profile gets its own number and keeps its write-ahead log beside it, so a
        // later one does not replace an earlier one.
        EXPECT_TRUE(folder.Read(fmt::format("profile.db.damaged-{}", i + 1)) == damaged[i]) << i;
        EXPECT_EQ(folder.Read(fmt::format("profile.db.damaged-{}-wal", i + 1)), "the log") << i;
    }
}

TEST_F(PreferencesTest, LeavesALockedProfileAlone) {
    SaveGold(7);
    {
        Outsider outsider(folder);
        outsider.Run("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
        Launch();
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr("locked")));
    }
    // The lock is gone by now, yet the store that met it at launch must still not write: the file
    // keeps its 7.
    Preferences::SetInt("Gold", 1);
    CommitUntilRetried();
    Quit();
    EXPECT_THAT(folder.List(), Not(Contains(HasSubstr("damaged"))));
    EXPECT_EQ(SavedGold(), 7);
}

TEST_F(PreferencesTest, ASecondCopyReadsButNeverWrites) {
    SaveGold(7);
    {
        const FolderLock firstCopy(folder.Path());
        Outsider itsDatabase(folder);
        itsDatabase.Run("UPDATE prefs SET value = 8");
        EXPECT_EQ(SavedGold(), 8);
        Preferences::SetInt("Gold", 1);
        store->Commit();
        // The second copy sees its own change in memory, while the file keeps the 8 written by the
        // first.
        EXPECT_EQ(Preferences::GetInt("Gold"), 1);
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("another copy"), Eq(Preferences::Trouble()))));
        Quit();
    }
    EXPECT_EQ(SavedGold(), 8);
}

TEST_F(PreferencesTest, PlaysFromMemoryWhereNoFolderCanBeMade) {
    folder.Write("file", "");
    // The parent is a plain file, so no folder can be made there.
    store.emplace(folder.Path() / "file/data");
    Preferences::SetInt("Gold", 3);
    CommitUntilRetried();
    EXPECT_EQ(Preferences::GetInt("Gold"), 3);
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("cannot be saved"), Eq(Preferences::Trouble()))));
}

TEST_F(PreferencesTest, StillShowsTheProgressInAReadOnlyFolder) {
    constexpr uid_t kNobody = 65534;  // permissions do not hold root back
    SaveGold(7);
    fs::permissions(folder.Path(), fs::perms(0555));
    const bool wasRoot = geteuid() == 0 && seteuid(kNobody) == 0;
    EXPECT_EQ(SavedGold(), 7);
    EXPECT_THAT(log.lines, ElementsAre(HasSubstr("cannot be saved")));
    Quit();
    // Root has to be regained before the permissions are restored, and the store is closed before
    // that, while the folder still refuses writes.
    ASSERT_TRUE(!wasRoot || seteuid(0) == 0);
    fs::permissions(folder.Path(), fs::perms::owner_all);
}

TEST_F(PreferencesTest, KeepsChangesThroughAFullDiskAndSavesThemLater) {
    Launch();
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit full{0, usual.rlim_max};
    // Writing past the size limit raises SIGXFSZ, which would kill the test; ignored, it turns
    // into an ordinary write error. Only the soft limit is lowered, so it can be raised again.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetInt("Gold", 5);
    CommitUntilRetried();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("cannot be saved"), Eq(Preferences::Trouble()))));

    Preferences::SetInt("Skin3", 1);
    CommitUntilRetried();
    EXPECT_EQ(Preferences::Trouble(), "");
    // 5 from the time of the full disk and 1 from afterwards: both were saved.
    EXPECT_EQ(Outsider(folder).Run("SELECT sum(value) FROM prefs"), "6");
}

/// Each frame raises a counter, and rewrites enough text to span many pages of the file.
[[noreturn]] void PlayUntilKilled(const fs::path& folder, int progressPipe) {
    Preferences store(folder);
    for (;;) {
        const int frame = Preferences::GetInt("frame") + 1;
        Preferences::SetInt("frame", frame);
        for (const char* key : {"a", "m", "z"}) Preferences::SetString(key, fmt::format("{:9000}", frame));
        // The commit comes before the report, so a frame number read from the pipe is already in
        // the file.
        store.Commit();
        if (write(progressPipe, &frame, sizeof frame) < 0) _exit(1);
    }
}

TEST_F(PreferencesTest, BeingKilledLeavesWholeFramesOnly) {
    std::mt19937 random(1);
    for (int round = 0; round < 40; ++round) {
        int ends[2];
        ASSERT_EQ(pipe(ends), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) PlayUntilKilled(folder.Path(), ends[1]);
        // The parent's copy of the writing end must be closed, or the reading loop below would
        // never see the end of the pipe.
        close(ends[1]);
        // The first rounds strike during the launch, the later ones during play.
        int committed = 0;
        EXPECT_TRUE(round < 10 || read(ends[0], &committed, sizeof committed) > 0);
        usleep(random() % (round < 10 ? 3000 : 20000));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        while (read(ends[0], &committed, sizeof committed) > 0) continue;
        close(ends[0]);

        Launch();
        const int frame = Preferences::GetInt("frame");
        // The kill may fall between a commit and its report, so the file can be ahead of the last
        // number read, but not behind it.
        EXPECT_GE(frame, committed);
        // Texts and counter are changed in the same commit, so a difference would mean that half a
        // frame was saved. stoi skips the spaces that pad the number to 9000 characters.
        for (const char* key : {"a", "m", "z"}) EXPECT_EQ(std::stoi(Preferences::GetString(key, "0")), frame);
        Quit();
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

}  // namespace
}  // namespace ember
