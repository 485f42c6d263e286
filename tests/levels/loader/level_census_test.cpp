#include "engine/core/files.h"
#include "levels/loader/level_file.h"
#include "support/game_test.h"

namespace ember {
namespace {

/// Everything that a level file can place, as docs/content.md lists it: each stands in two levels or more, so
/// that a player meets it again after learning it.
constexpr std::string_view kPlaceables[] = {
    // Foes and movers.
    "Guard", "Zombie", "GoldRow", "Crawler", "Spider", "Spinner",
    // Switches and what they drive.
    "PlatformButton", "PlatformLever", "MovingPlatform", "Shuttle", "ColumnButton", "SawColumn",
    "LaserButton", "LaserLever", "Laser",
    // Hazards.
    "SpikeBox", "SpikeRow", "SpikeColumn", "FallingSpike", "FallingRock", "FallingFoe", "Saw", "LoopSaw",
    "Torch", "Bomb", "SecurityCamera", "SpinningCross", "Pinwheel",
    // Beams, ice and snow.
    "RedBeam", "BlueBeam", "RedShine", "BlueShine", "RedBolt", "BlueBolt", "SplitBeam", "Mirror",
    "MirrorHandle", "BeamReceiver", "FreezingPool", "SnowBlock", "IceFloor", "VanishingIce", "SnowThrower",
    // Gates, lifts and chains.
    "SlidingGate", "GroupButton", "SecondGroupButton", "GateButton", "TimedButton", "GateLever",
    "MirrorLever", "CounterweightLift", "Chain", "Peg", "ChainStop", "ChainBridge", "RopeShelf",
    // Props and pickups.
    "FireDoor", "IceDoor", "FireKey", "IceKey", "Box", "Spring", "Jet", "WaterPool", "FirePool", "BlackPool",
    "LightSwitch", "CheckPoint", "RescueCage", "Heart", "Magnet", "ChestKey", "LetterSpot", "WeaponPickup",
    "SkinPickup",
    // The run levels' own.
    "PowerGate", "LossGate", "Barrier", "RunSaw", "RunSawTrack", "Teleporter", "RunSpikes", "RunEnemy",
    "RunBox", "RunCheckPoint", "RunCoin", "PoliceFinish"};

/// The templates that the nodes use, however deep.
void CollectUses(const Data& nodes, std::set<std::string>& uses) {
    if (nodes.IsMap()) {
        for (const Data::Entry& entry : nodes.Entries()) {
            if (entry.Name() == "use" && entry.value.IsScalar()) uses.insert(entry.value.Text());
            else CollectUses(entry.value, uses);
        }
    } else if (nodes.IsList()) {
        for (const Data& item : nodes.Items()) CollectUses(item, uses);
    }
}

class LevelCensus : public GameTest {};

TEST_F(LevelCensus, EveryPlaceableThingStandsInTwoLevels) {
    std::map<std::string, int> levelsWith;
    for (const auto& file : std::filesystem::directory_iterator(InSources("assets/levels"))) {
        if (!file.path().stem().string().starts_with("Level_")) continue;
        std::set<std::string> uses;
        CollectUses(LevelFile(Data::Parse(ReadFile(file.path()), file.path().filename())).Nodes(), uses);
        for (const std::string& use : uses) ++levelsWith[use];
    }
    for (const std::string_view placeable : kPlaceables) {
        EXPECT_GE(levelsWith[std::string(placeable)], 2) << placeable;
    }
}

}  // namespace
}  // namespace ember
