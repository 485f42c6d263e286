/*
 * Plain records for lists of other games, in two separate shapes: MoregameInfors with its
 * MoregameInfor entries, and ConfigData with its MoreGameInfo entries. Each Describe ties a quoted
 * name to a member, so renaming a member leaves the described name as it was.
 */
#pragma once

#include <string>
#include <vector>

// The records of the lists that show the publisher's other games.

namespace ember {

struct MoregameInfor {
    std::string GameName;
    std::string IconLink;
    std::string GameLink;
    std::string GameAttributionLink;
    /// The full-screen picture.
    std::string FullLink;
    bool Feature = false;

    // Taking the schema as auto keeps this header free of the engine's schema header. A new member
    // takes no part in the description until it gets a Field line here.
    static void Describe(auto& schema) {
        schema.Field("GameName", &MoregameInfor::GameName)
            .Field("IconLink", &MoregameInfor::IconLink)
            .Field("GameLink", &MoregameInfor::GameLink)
            .Field("GameAttributionLink", &MoregameInfor::GameAttributionLink)
            .Field("FullLink", &MoregameInfor::FullLink)
            .Field("Feature", &MoregameInfor::Feature);
    }
};

struct MoregameInfors {
    std::vector<MoregameInfor> Moregames;

    static void Describe(auto& schema) { schema.Field("Moregames", &MoregameInfors::Moregames); }
};

struct MoreGameInfo {
    std::string bundleID;
    std::string name;
    /// Addresses of pictures.
    std::string icon;
    std::string cover;

    static void Describe(auto& schema) {
        schema.Field("bundleID", &MoreGameInfo::bundleID)
            .Field("name", &MoreGameInfo::name)
            .Field("icon", &MoreGameInfo::icon)
            .Field("cover", &MoreGameInfo::cover);
    }
};

// The featured game has a place of its own, apart from the list.
struct ConfigData {
    MoreGameInfo featured;
    std::vector<MoreGameInfo> moreGames;

    static void Describe(auto& schema) {
        schema.Field("featured", &ConfigData::featured).Field("moreGames", &ConfigData::moreGames);
    }
};

// Has no Describe, unlike the other records here.
struct iOSAppIdData {
    std::string packageId;
    int appId = 0;
};

}  // namespace ember
