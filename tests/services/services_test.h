#pragma once

#include <fstream>

#include "playtest/player.h"
#include "playtest/screen.h"
#include "services/api.h"
#include "support/game_test.h"

namespace ember {

/// The game's own hub and toast, without any scene.
class ServicesTest : public GameTest {
protected:
    ServicesTest() : GameTest({.clock = ParseDateTime("2026-03-01T10:00:00")}) {}

    void BuildHub() { hub = Build("{hub: {use: API}, toast: {use: Toast}}")->Get<API>(); }
    /// Returns once the records are read and the ads loaded.
    void StartHub() {
        BuildHub();
        driver.Step(10);
    }
    /// Restarts the game, since it reads them only at its launch.
    void UseSettings(const std::string& json) {
        std::ofstream(driver.DataFolder() / "settings.json") << json;
        driver.Restart();
    }
    /// The record of this build, with the log on and these members besides.
    void SetApiInfor(const std::string& members) {
        driver.SetRemote("apiInfor_android", fmt::format(R"({{"BundleId": "{}", "IsEnableDebug": true, {}}})",
                                                         API::kAppId, members));
    }

    /// The analytics events whose names start so, each as "name parameter=value".
    static std::vector<std::string> Events(std::string_view start = "") {
        std::vector<std::string> events;
        for (const auto& [name, params] : Analytics::Sent()) {
            if (!name.starts_with(start)) continue;
            events.push_back(name);
            for (const auto& [key, value] : params) events.back() += fmt::format(" {}={}", key, value.Text());
            std::erase(events.back(), '"');
        }
        return events;
    }
    int TimesLogged(std::string_view part) const {
        return std::ranges::count_if(log.lines,
                                     [&](const std::string& line) { return line.find(part) != line.npos; });
    }

    playtest::Player player{driver};
    Ref<API> hub;
};

}  // namespace ember
