/*
 * Checks when components are created, enabled, started, stepped, disabled and destroyed, and how
 * scenes replace each other. Probes write each hook into a diary as "node.hook", and On hangs code
 * on one of these entries to change the scene in the middle of the engine's work. Reading the
 * diary empties it, so a bare Diary() call drops what came before the part under test.
 */
#include "engine/scene/probe.h"

namespace ember {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Lifecycle = ProbeTest;

TEST_F(Lifecycle, AllAreCreatedAndThenEnabledInsideTheCallThatActivatesThem) {
    Build("{a: {Probe: {}, children: {popup: {active: false, Probe: {}}}}, b: {Probe: {}}}");
    EXPECT_EQ(Diary(), "a.create b.create a.enable b.enable");
    Step();
    EXPECT_EQ(Diary(), "a.start b.start");

    // A node that was inactive at the load has not even been created; activating it does both at
    // once, but its start waits for a step.
    Named("popup")->SetActive(true);
    EXPECT_EQ(Diary(), "popup.create popup.enable");
    Named("a")->SetActive(false);
    Step();
    Named("a")->SetActive(true);
    Step();
    // The popup was switched off before its first step, so it starts only now. The probe of a has
    // started already and does not do so again.
    EXPECT_EQ(Diary(), "a.disable popup.disable a.enable popup.enable popup.start");
}

TEST_F(Lifecycle, AFrameRunsItsPhasesInOrder) {
    Build("{a: {Probe: {steps: true}}, b: {Probe: {}}}");
    Named<Probe>("a")->Delay(0, [] { Probe::Note("delayed"); });
    ActionQueue::Post({Named("a").Get(), [] { Probe::Note("queued"); }});
    On("a.frame", [] { Named("b")->Destroy(); });
    Diary();
    // 0.045 s has room for two physics steps, hence a.physics twice. Destroying b in a.frame
    // disables it on the spot, but b.destroy waits until after a.late.
    engine->Step(0.045);
    EXPECT_EQ(Diary(),
              "queued a.start b.start a.physics a.physics a.frame b.disable delayed a.late b.destroy");
}

TEST_F(Lifecycle, ADisabledComponentIsCreatedButNeitherStartsNorSteps) {
    const Ref<Probe> probe = Build("a: {Probe: {steps: true, enabled: false}}")->Get<Probe>();
    Step();
    EXPECT_EQ(Diary(), "a.create");
    // With time standing still there are no physics steps, but start, frame and late still run.
    Time::SetScale(0);
    probe->SetEnabled(true);
    Step();
    EXPECT_EQ(Diary(), "a.enable a.start a.frame a.late");
}

TEST_F(Lifecycle, ADestroyedNodeLeavesPlayAtOnceAndMemoryAtTheEndOfTheFrame) {
    const Ref<Node> a =
        Build("a: {at: [3, 4], tag: Coin, Probe: {}, children: {unseen: {active: false, Probe: {}}}}");
    Diary();
    a->Destroy();
    // Destroying it again must change nothing: the diary has one a.disable and later one
    // a.destroy. The unseen child was never created and so leaves no entry.
    a->Destroy();
    EXPECT_EQ(Diary(), "a.disable");
    EXPECT_FALSE(World::FindTagged("Coin"));
    EXPECT_THAT(a->Position(), IsAt(3, 4));

    Step();
    EXPECT_EQ(Diary(), "a.destroy");
    EXPECT_FALSE(a);
    // A new node may take over the memory, and the old reference must fail rather than lead to it.
    World::Create("takes the freed slot");
    EXPECT_THROW(a->Position(), Fault);
}

TEST_F(Lifecycle, HooksMayChangeTheSceneUnderTheEngine) {
    // Each case changes the scene inside one hook and lists all that may follow. A node switched
    // off or destroyed in its own create takes its child b with it, so b is not created, while
    // destroying just the probe leaves b alone. Moved under the inactive "off", b has been created
    // but is not enabled. A probe added during a start still starts in the same step.
    const struct {
        const char* when;
        void (*change)();
        const char* diary;
    } kCases[] = {
        {"a.create", [] { Named("a")->SetActive(false); }, "a.create c.create c.enable c.start"},
        {"a.create", [] { Named("a")->Destroy(); }, "a.create c.create c.enable c.start a.destroy"},
        {"a.create", [] { Named<Probe>("a")->Destroy(); },
         "a.create b.create c.create b.enable c.enable b.start c.start a.destroy"},
        {"a.enable", [] { Named("b")->SetParent(Named("off")); },
         "a.create b.create c.create a.enable c.enable a.start c.start"},
        {"a.start", [] { Named("b")->Destroy(); },
         "a.create b.create c.create a.enable b.enable c.enable a.start b.disable c.start b.destroy"},
        {"c.start", [] { World::Create("d")->Add<Probe>(); },
         "a.create b.create c.create a.enable b.enable c.enable a.start b.start c.start d.create d.enable "
         "d.start"},
    };
    for (const auto& test : kCases) {
        On(test.when, test.change);
        Build("{a: {Probe: {}, children: {b: {Probe: {}}}}, c: {Probe: {}}, off: {active: false}}");
        Step();
        EXPECT_EQ(Diary(), test.diary);
        // Reactions are cleared before the shutdown, so that its hooks set none off, and the diary
        // is emptied after it for the next case.
        Probe::reactions->clear();
        engine->Shutdown();
        Diary();
    }
}

TEST_F(Lifecycle, DestroyingMoreFromOnDestroyEndsInTheSameFrame) {
    const Ref<Node> a = Build("{a: {Probe: {}}, b: {Probe: {}}}");
    On("a.destroy", [] { Named("b")->Destroy(); });
    // While b's hook runs, a must still be there although its own has already run: nodes are freed
    // after the hooks of the whole chain.
    On("b.destroy", [a] { EXPECT_TRUE(a); });
    a->Destroy();
    Step();
    EXPECT_THAT(Diary(), testing::EndsWith("a.destroy b.disable b.destroy"));
    EXPECT_EQ(World::NodeCount(), 0);
}

TEST_F(Lifecycle, AFaultNamesTheNodeAndTheGameGoesOn) {
    Build("{level: {children: {a: {Probe: {}}}}, b: {Probe: {}}}");
    // Using an empty reference raises a fault inside the hook. The engine notes it with the node's
    // path and component and goes on to start b.
    On("a.start", [] { Ref<Node>()->SetActive(true); });
    Step();
    EXPECT_THAT(TakeFaults(), ElementsAre("level/a (Probe): used a reference that is not set"));
    EXPECT_THAT(Diary(), HasSubstr("b.start"));
}

TEST_F(Lifecycle, ASceneChangeSparesKeptNodes) {
    Scenes::Load(0);
    Step();
    Named("first")->KeepAcrossScenes();
    // This node has no probe and leaves nothing in the diary, so it is looked up by name at the
    // end.
    World::Create("spawned");
    Diary();

    const SceneLoad load = Scenes::Load(Scenes::ActiveBuildIndex() + 1);
    // The load only asks for the change; the next step carries it out.
    EXPECT_FALSE(load.IsDone());
    Step();
    EXPECT_TRUE(load.IsDone());
    EXPECT_EQ(Scenes::ActiveName(), "Second");
    EXPECT_EQ(Diary(), "passing.disable passing.destroy second.create second.enable second.start");
    EXPECT_TRUE(World::FindNamed("first"));
    EXPECT_FALSE(World::FindNamed("spawned"));
}

TEST_F(Lifecycle, ASceneThatFailsToLoadLeavesTheOldOneStanding) {
    // This source gives the same faulty text for whatever name it is asked. Second still loads, so
    // it is found elsewhere.
    Scenes::AddSource([](const std::string& name) { return Data::Parse("a: {Porbe: {}}", name + ".yaml"); });
    Scenes::Load("Second");
    Step();
    const SceneLoad load = Scenes::Load("Level_1");
    Step();
    // A failed load counts as done too, so code waiting for it does not wait for ever.
    EXPECT_TRUE(load.IsDone());
    EXPECT_THAT(TakeFaults(), ElementsAre("loading Level_1: Level_1.yaml:1: unknown component 'Porbe'"));
    EXPECT_TRUE(World::FindNamed("second"));
}

}  // namespace
}  // namespace ember
