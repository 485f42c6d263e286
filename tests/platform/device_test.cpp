/*
 * Checks what the game learns from and asks of the device: settings, region, language, network,
 * web addresses and haptics. Settings are written to a file and the platform is launched again to
 * read them, so a test changes the file first and looks afterwards.
 */
#include "support/platform_test.h"

namespace ember {
namespace {

using namespace testing;

class DeviceTest : public PlatformTest {
protected:
    void LaunchWith(const std::string& settings) {
        folder.Write("settings.json", settings);
        Relaunch();
    }
};

TEST_F(DeviceTest, SettingsAreLookedUpByKeyAndType) {
    LaunchWith(R"({"ads": {"unit": "b1", "on": true, "gap": 30}, "share": 0.5, "huge": 5000000000})");
    EXPECT_EQ(Settings::GetString("ads.unit"), "b1");
    EXPECT_TRUE(Settings::GetBool("ads.on"));
    EXPECT_EQ(Settings::GetInt("ads.gap"), 30);
    EXPECT_EQ(Settings::GetFloat("ads.gap"), 30);
    // Each of these gives the caller's default: no such key, an object, a text, a path leading on
    // below a text, a fraction, a number beyond 32 bits, and an empty key. None of them is logged.
    for (const char* key : {"missing", "ads", "ads.unit", "ads.unit.deeper", "share", "huge", ""}) {
        EXPECT_EQ(Settings::GetInt(key, 9), 9) << key;
    }
    EXPECT_THAT(log.lines, IsEmpty());
}

TEST_F(DeviceTest, BrokenSettingsAreIgnoredWithoutBeingQuoted) {
    // Text that breaks off, a list where an object belongs, and an empty file. The log has to name
    // the file but must not repeat its content, which may hold secrets.
    for (const char* broken : {R"({"region": "vn", "token": "secret)", R"(["secret"])", ""}) {
        log.lines.clear();
        LaunchWith(broken);
        EXPECT_EQ(Device::Region(), "us");
        EXPECT_THAT(log.lines, ElementsAre(AllOf(HasSubstr("settings.json"), Not(HasSubstr("secret")))));
    }
}

TEST_F(DeviceTest, TheSystemLocaleCountsOnlyWithAWindowAndUnderTheSettings) {
    setenv("LANG", "pt_BR.UTF-8", true);
    Relaunch();
    EXPECT_EQ(Device::Language(), DeviceLanguage::English);
    EXPECT_TRUE(Device::IsOnline());

    folder.Write("settings.json", R"({"region": "VN", "reachability": "None"})");
    // The engine and platform are built by hand here because this launch needs a window.
    Quit();
    engine.emplace(EngineOptions{});
    platform.emplace(PlatformOptions{.dataFolder = folder.Path(), .hasWindow = true});
    EXPECT_EQ(Device::Language(), DeviceLanguage::Portuguese);
    EXPECT_EQ(Device::Region(), "vn");
    EXPECT_FALSE(Device::IsOnline());
}

TEST_F(DeviceTest, KnowsLanguagesByTheirCodes) {
    using enum DeviceLanguage;
    // Case does not matter, a hyphen works like an underscore, and Hant outweighs the CN after it.
    const std::map<std::string, DeviceLanguage> cases{{"VI", Vietnamese},
                                                      {"zh", Chinese},
                                                      {"zh_CN", ChineseSimplified},
                                                      {"zh-Hant-CN", ChineseTraditional},
                                                      {"fr-FR", Other}};
    for (const auto& [code, language] : cases) {
        LaunchWith(fmt::format(R"({{"language": "{}"}})", code));
        EXPECT_EQ(Device::Language(), language) << code;
    }
}

TEST_F(DeviceTest, OpensOnlyWebAndMarketAddresses) {
    for (const char* url : {"http://a.test", "https://a.test/?q=1", "market://details?id=a"}) {
        EXPECT_TRUE(Browser::Open(url)) << url;
    }
    for (const char* url : {"file:///etc/passwd", "/bin/sh", "--help", "https://a.test/\nb", ""}) {
        EXPECT_FALSE(Browser::Open(url)) << url;
    }
    // 3 opened and 5 refused: refused addresses are recorded too.
    EXPECT_THAT(Browser::Requested(), SizeIs(8));
}

TEST_F(DeviceTest, RemembersTheLatestHaptics) {
    for (int i = 0; i < 1000; ++i) Haptics::Play(HapticKind::Success);
    Haptics::Play(HapticKind::Failure);
    // None is not recorded, so the failure stays the latest.
    Haptics::Play(HapticKind::None);
    EXPECT_THAT(Haptics::Played(), SizeIs(History<HapticKind>::kLimit));
    EXPECT_EQ(Haptics::Played().back(), HapticKind::Failure);
}

}  // namespace
}  // namespace ember
