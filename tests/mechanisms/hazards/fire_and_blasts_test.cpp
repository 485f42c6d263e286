/*
 * Runs torches and a bomb from their templates and checks their state just before and after each
 * expected change. A torch counts as burning only if its fire is shown and its heat collider is
 * enabled, so the look and the danger must change together.
 */
#include "mechanisms/hazards/fire_and_blasts.h"

#include "engine/physics/collider.h"
#include "support/game_test.h"

namespace ember {
namespace {

using TorchTest = GameTest;

TEST_F(TorchTest, AnAutomaticTorchTogglesEveryTwoSecondsAndAPlainOneBurnsForGood) {
    Build(R"(
audio: {use: AudioManager}
auto: {use: Torch, with: {flickers: true}}
steady: {use: Torch, with: {flickers: false}}
)");
    const auto burning = [](const char* torch) {
        const Node& node = *Named(torch);
        return node.Find("fire")->IsActive() && node.Find("heat")->Get<Collider>()->IsEnabled();
    };
    // Before its first toggle the automatic one is as the level left it: burning.
    const std::pair<double, bool> states[] = {{1.9, true},  {2.1, true}, {3.9, true}, {4.1, false},
                                              {5.9, false}, {6.1, true}, {8.1, false}};
    for (const auto& [time, lit] : states) {
        driver.Wait(time - Time::Now());
        EXPECT_EQ(burning("auto"), lit) << time;
        EXPECT_TRUE(burning("steady")) << time;
    }
}

using ArmedBombTest = GameTest;

TEST_F(ArmedBombTest, GoesOffOnceAtATouchThatIsNotAMagnetsPull) {
    const Ref<Node> bomb = Build("bomb: {use: Bomb}")->Find("bomb");
    const Ref<Node> toucher =
        Build("toucher: {at: [5, 0], tag: Magnet, Body: {type: Kinematic}, CircleCollider: {radius: 0.3}}");
    toucher->SetPosition(bomb->Position());
    driver.Wait(0.1);
    EXPECT_FALSE(bomb->Get<Bomb>()->isExploy);
    EXPECT_TRUE(bomb->Find("look")->IsActive());

    // Moved off and left there for a moment before the tag changes, so that coming back makes a
    // new touch.
    toucher->SetPosition({5, 0});
    driver.Wait(0.05);
    toucher->tag = "box";
    toucher->SetPosition(bomb->Position());
    driver.Wait(0.05);
    EXPECT_TRUE(bomb->Get<Bomb>()->isExploy);
    EXPECT_TRUE(bomb->Find("blast")->IsActive());
    EXPECT_FALSE(bomb->Find("look")->IsActive());
    EXPECT_FALSE(bomb->Get<Collider>()->IsEnabled());
    // With the 0.05 seconds above this makes 0.95 since the touch, and the next wait 1.05, so the
    // bomb has to vanish about one second after going off.
    driver.Wait(0.9);
    EXPECT_TRUE(bomb->IsActive());
    driver.Wait(0.1);
    EXPECT_FALSE(bomb->IsActive());
}

}  // namespace
}  // namespace ember
