/*
 * Plays visual effects by name and checks by screenshot that each is visible soon after it is
 * switched on and has vanished by its time limit. The fixture photographs the empty scene first,
 * and every later check compares against that picture.
 */
#include "support/game_test.h"

namespace ember {
namespace {

class EffectsTest : public GameTest {
protected:
    EffectsTest() : GameTest({.screenSize = {320, 180}}) {
        Build("{camera: {Camera: {}}, canvas: {Canvas: {}}}");
        blank = driver.Screenshot();
    }

    /// Plays it twice, as the pool does with a copy that it has taken back.
    void ExpectOverAfter(double seconds, const std::string& name, const Ref<Node>& parent = nullptr) {
        SCOPED_TRACE(name);
        const Ref<Node> effect = Template(name).Instantiate({.parent = parent});
        for (int showing = 0; showing < 2; ++showing) {
            effect->SetActive(true);
            // For a limit of 0.5 seconds, the effect must show at 0.1 and be gone at 0.5.
            driver.Wait(0.1);
            EXPECT_FALSE(IsBlank());
            driver.Wait(seconds - 0.1);
            EXPECT_TRUE(IsBlank());
            effect->SetActive(false);
        }
    }

    // Compares all pixels, so anything else drawn in the scene would count as an effect still
    // showing.
    bool IsBlank() { return driver.Screenshot().pixels == blank.pixels; }

    Bitmap blank;
};

TEST_F(EffectsTest, EachIsOverBeforeThePoolTakesItBackAndPlaysAgain) {
    // The key is the limit in seconds for all names in its list.
    const std::map<double, std::vector<std::string>> namesBySeconds{
        {0.4, {"SmokeRuns"}},
        {0.5, {"Jump", "JumpDown", "PhutMau", "BloodPurple"}},
        {1,
         {"ChangeCharacterVFX", "BloodEff", "WeaponHit", "CollectWeaponIngameVFX", "Enemidie",
          "RockFallBreak", "Boom", "ExplosionBoom"}},
        {2, {"DeadFireVFX", "DeadIceVFX", "StarReviveFireVFX", "StarReviveIceVFX"}},
    };
    for (const auto& [seconds, names] : namesBySeconds) {
        for (const std::string& name : names) ExpectOverAfter(seconds, name);
    }
}

TEST_F(EffectsTest, ThoseOnACanvasPlayWhileTheGameIsPaused) {
    // Game time now stands still, so an effect that depended on it would never vanish.
    Time::SetScale(0);
    for (const std::string item : {"Coin", "Heart", "Magnet", "KeyChest"})
        ExpectOverAfter(1, item + "ItemCollectVFX", Named("canvas"));
    ExpectOverAfter(5, "Confetti", Named("canvas"));
}

}  // namespace
}  // namespace ember
