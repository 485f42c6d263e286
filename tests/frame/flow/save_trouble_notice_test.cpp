/*
 * Starts the game on a data folder that cannot be read, is held by another copy or cannot be
 * written, and checks the message the player gets and what is left on disk. Each test spoils the
 * folder or the process limits, collects the visible texts once the message is up, and then looks
 * at the files or the preferences.
 */
#include <sys/resource.h>

#include <csignal>
#include <fstream>

#include "platform/folder_lock.h"
#include "platform/preferences.h"
#include "playtest/player.h"
#include "playtest/screen.h"
#include "support/game_test.h"

namespace ember {
namespace {

using playtest::ShowsText;
using testing::HasSubstr;

class SaveTroubleNoticeTest : public GameTest {
protected:
    /// On a folder that is ready before the game stands.
    void Relaunch() {
        driver.Restart();
        driver.Launch();
    }
    /// The message's title and text, once it is up.
    std::string Told() {
        // If the message does not come up, the empty result makes the callers' text checks fail.
        if (!driver.WaitUntil([] { return ShowsText("OK"); })) return "";
        const std::vector<std::string> texts = playtest::VisibleTexts();
        std::string told;
        for (const std::string& text : texts) told += text + '\n';
        return told;
    }
    std::string ReadFile(const std::string& name) const {
        std::ifstream file(driver.DataFolder() / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    playtest::Player player{driver};
};

TEST_F(SaveTroubleNoticeTest, ADamagedProfileIsKeptAndThePlayerToldWhere) {
    const std::string damaged(5000, 'x');
    // The game has to be down before its database is overwritten, and the relaunch then reads the
    // damaged bytes.
    driver.Quit();
    std::ofstream(driver.DataFolder() / "profile.db", std::ios::binary) << damaged;
    Relaunch();
    const std::string told = Told();
    EXPECT_THAT(told, HasSubstr("PROGRESS NOT READ"));
    EXPECT_THAT(told, HasSubstr("could not be read, so the game starts afresh"));
    EXPECT_THAT(told, HasSubstr((driver.DataFolder() / "profile.db.damaged-1").string()));
    EXPECT_EQ(ReadFile("profile.db.damaged-1"), damaged);
    player.Tap("yesObj");
    driver.Wait(2);
    EXPECT_FALSE(ShowsText("NOT SAVED")) << "the fresh profile is saved";
}

TEST_F(SaveTroubleNoticeTest, ASecondCopyOnTheSameFolderSaysThatItSavesNothing) {
    Preferences::SetInt("Gold", 7);
    driver.Quit();
    // Held until the test ends, so the relaunched game finds the folder taken. The settings
    // written next are why the message is expected in Vietnamese.
    const FolderLock firstCopy(driver.DataFolder());
    std::ofstream(driver.DataFolder() / "settings.json") << R"({"language": "vi"})";
    Relaunch();
    const std::string told = Told();
    EXPECT_THAT(told, HasSubstr("CHƯA LƯU"));
    EXPECT_THAT(told, HasSubstr("Một bản khác của trò chơi"));
    // This change must not reach the disk: after the restart the 7 stored before the lock is read
    // back.
    Preferences::SetInt("Gold", 1);
    driver.Quit();
    driver.Restart();
    EXPECT_EQ(Preferences::GetInt("Gold"), 7);
}

TEST_F(SaveTroubleNoticeTest, AFullDiskKeepsTheChangesAndSaysSo) {
    driver.Launch();
    driver.Wait(1);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // A soft limit of 0 bytes makes writes that would extend a file fail, much as on a full disk.
    // The hard limit is kept, so the soft one can be raised again afterwards.
    const rlimit full{0, usual.rlim_max};
    setrlimit(RLIMIT_FSIZE, &full);
    Preferences::SetString("Skin3", std::string(100'000, 's'));
    const std::string told = Told();
    setrlimit(RLIMIT_FSIZE, &usual);
    EXPECT_THAT(told, HasSubstr("the disk may be full. The game keeps trying"));
    EXPECT_THAT(told, HasSubstr(driver.DataFolder().string()));
    // Gives the game time to repeat the failed save now that writing works, before the restart
    // reads the value from disk.
    driver.Wait(2);
    driver.Restart();
    EXPECT_EQ(Preferences::GetString("Skin3").size(), 100'000u);
}

}  // namespace
}  // namespace ember
