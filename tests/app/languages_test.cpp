#include <sstream>

#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"
#include "playtest/screen.h"
#include "playtest/script.h"
#include "support/scene_tools.h"

namespace ember::playtest {
namespace {

/// Screens whose texts the game's code puts together: the captions of the levels, the tip of the pause page,
/// the days of the daily reward, the faces of the wheel, the labels of the clash and its victory, and the
/// arena's first level cleared.
const std::vector<std::string> kScreens{
    "level 5 \n wait 2 \n tap pause \n wait 1.5",
    "quit \n level 8 \n wait 2",
    "quit \n level 12 \n wait 2",
    "quit \n pref day 0 \n scene Home \n wait 3",
    "settle animatorSpin \n wait 2",
    "quit \n scene ClashModeScene \n wait 3",
    "quit \n pref ClashModeCharacterStrength 100000 \n scene ClashModeScene \n wait 1 \n tap fight \n"
    " until button claim \n wait 4",
    "quit \n pref ArenaTutorialLevel1 1 \n scene Arena \n wait 1 \n drag room1_0 room1_1 \n until button "
    "next",
};

/// What each screen shows, with the device set to that language.
std::vector<std::vector<std::string>> TextsOfScreens(const std::string& language) {
    const Log::Capture log;
    const TempFolder folder;
    folder.Write("settings.json", fmt::format(R"({{"language": "{}"}})", language));
    Driver driver({.dataFolder = folder.Path()});
    Player player(driver);
    std::ostringstream printed;
    std::vector<std::vector<std::string>> texts;
    GameConfig::SetLevelUnLock(30);
    for (const std::string& screen : kScreens) {
        ScriptRunner(driver, player, printed).Run(screen);
        texts.push_back(VisibleTexts());
    }
    // Those that the language table gives as they are in English, such as "ARENA" in Portuguese, are meant
    // so.
    for (std::vector<std::string>& screen : texts) {
        if (language == "en") break;
        std::erase_if(screen, [](const std::string& text) { return CustomLocalization::Get(text) == text; });
    }
    driver.Quit();
    EXPECT_EQ(driver.FaultCount(), 0) << language;
    return texts;
}

bool HasWords(const std::string& text) {
    return std::ranges::count_if(text, [](unsigned char letter) { return std::isalpha(letter); }) >= 2;
}

class Languages : public testing::TestWithParam<std::string> {};

TEST_P(Languages, NoScreenLeavesAWordInEnglish) {
    static const std::vector<std::vector<std::string>> english = TextsOfScreens("en");
    const std::vector<std::vector<std::string>> translated = TextsOfScreens(GetParam());
    ASSERT_EQ(translated.size(), english.size());
    for (size_t screen = 0; screen < english.size(); ++screen) {
        for (const std::string& text : translated[screen]) {
            EXPECT_FALSE(HasWords(text) && std::ranges::count(english[screen], text) > 0)
                << "\"" << text << "\" on the screen of: " << kScreens[screen];
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, Languages, testing::Values("vi", "pt"),
                         [](const auto& language) { return language.param; });

}  // namespace
}  // namespace ember::playtest
