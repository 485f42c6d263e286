/*
 * Loads scenes and templates from YAML text and checks the nodes, fields, links and actions that
 * come out, as well as the messages for wrong data. Lamp has a field of each kind the tests need,
 * and its Describe ties the names used in the text to its members. Spotlight, Lamp and Endless are
 * templates kept outside the tests, so some expected values come from there and not from the text
 * in the test.
 */
#include "support/engine_test.h"

namespace ember {
namespace {

using testing::ElementsAre;

// A component to be filled from text. Names given to Field, Link and Operation are those the scene
// text must use, and the error messages repeat them.
class Lamp : public Component {
public:
    enum class Mood { Soft, Harsh };
    // Describes itself, so that a list of such structs can be read as a field.
    struct Shadow {
        Ref<Node> caster;
        Color color;

        static void Describe(Schema<Shadow>& schema) {
            schema.Field("caster", &Shadow::caster).Field("color", &Shadow::color);
        }
    };

    int watts = 0;
    std::string title;
    Mood mood = Mood::Soft;
    std::vector<Shadow> shadows;
    Ref<Node> bulb;
    Ref<Lamp> twin;
    std::vector<Ref<Node>> moths;
    Template spare;
    Action<> onBreak;
    Action<int> onDim;
    Vec2 createdAt;
    int twinWattsAtCreation = 0;

    static void Describe(Schema<Lamp>& schema) {
        schema.Field("watts", &Lamp::watts)
            .Field("title", &Lamp::title)
            .Field("mood", &Lamp::mood)
            .Field("shadows", &Lamp::shadows)
            .Link("bulb", &Lamp::bulb)
            .Link("twin", &Lamp::twin)
            .Link("moths", &Lamp::moths)
            .Field("spare", &Lamp::spare)
            .Field("onBreak", &Lamp::onBreak)
            .Field("onDim", &Lamp::onDim)
            .Operation("SwitchOff", &Lamp::SwitchOff)
            .Operation("Dim", &Lamp::Dim);
    }

    void SwitchOff() { watts = 0; }
    void Dim(int by) { watts -= by; }

private:
    void OnCreate() override {
        // Both records are taken inside the hook, so a test can tell what was already in place
        // when it ran.
        createdAt = node->Position();
        if (twin) twinWattsAtCreation = twin->watts;
    }
};

// Has no Describe of its own and uses that of Lamp, but is registered under its own name. Looking
// for a Lamp finds it too.
struct Lantern : Lamp {};

class Loading : public EngineTest {
protected:
    Loading() { Registry::Get().Add<Lamp, Lantern>(); }
};

TEST_F(Loading, TemplatesTakeParametersAndOverrides) {
    Build(R"(
spot:
  use: Spotlight
  with: {watts: 900}
  Lamp: {shadows: [{caster: bulb, color: [ink, 0.5]}]}
  children:
    shade/bulb: {at: [0, 2]}
    shade/cord: ~
bare: {use: Lamp, Lamp: none}
)");
    // The title is made from the watts passed in, while the mood and the bulb's tag are the
    // template's own. Moving shade/bulb keeps its tag, ~ removes the cord, and "Lamp: none" takes
    // the component away.
    const Ref<Lamp> spot = Named<Lamp>("spot");
    EXPECT_EQ(spot->title, "900 W");
    EXPECT_EQ(spot->mood, Lamp::Mood::Harsh);
    EXPECT_EQ(spot->bulb->tag, "Hot");
    EXPECT_THAT(spot->bulb->Position(), IsAt(0, 2));
    EXPECT_FALSE(spot->node->Find("cord"));
    // The caster inside the list must lead to the same node as the link.
    EXPECT_EQ(spot->shadows.at(0).caster, spot->bulb);
    EXPECT_EQ(spot->shadows.at(0).color, Color::Hex(0x1d1a33, 0.5f));
    EXPECT_FALSE(Named<Lamp>("bare"));
}

TEST_F(Loading, RepetitionMakesRowsAndGrids) {
    Build(R"(
cell${i}: {repeat: {count: 5, from: 1, columns: 3, step: [2, -1]}, at: [10, 0], use: Lamp, with: {watts: $i}}
${item}: {repeat: {each: [left, right], step: [4, 0]}}
)");
    EXPECT_EQ(Named<Lamp>("cell5")->watts, 5);
    // Counting from 1, cell5 is the fifth, at index 4. With three columns that is column 1 of row
    // 1: 10 + 2 * 1 = 12 and 0 - 1 * 1 = -1.
    EXPECT_THAT(Named("cell5")->Position(), IsAt(12, -1));
    EXPECT_THAT(Named("right")->Position(), IsAt(4, 0));
}

TEST_F(Loading, LinksFindTheNearestNodeAndAreSetBeforeAnyHook) {
    Build(R"(
other: {Lamp: {watts: 1}}
room:
  children:
    lamp: {Lantern: {twin: other, moths: [swarm/*, ..]}}
    other: {Lamp: {watts: 2}}
    swarm: {children: {a: {}, b: {}}}
)");
    const Ref<Lamp> lamp = Named<Lamp>("lamp");
    // The "other" beside the lamp wins over the one at the top, which has 1 watt. It comes after
    // the lamp in the text, yet its watts are set before the lamp's hook reads them.
    EXPECT_EQ(lamp->twinWattsAtCreation, 2);
    // The star gives the children of swarm in order, and ".." the parent.
    EXPECT_THAT(lamp->moths, ElementsAre(Named("a"), Named("b"), Named("room")));
    EXPECT_FALSE(lamp->bulb);
}

TEST_F(Loading, ACopyStandsInItsPlaceBeforeItIsCreated) {
    const Ref<Node> shelf = Build("shelf: {at: [5, 5], Lamp: {spare: {use: Lamp, with: {watts: 7}}}}");
    const Ref<Node> copy = shelf->Get<Lamp>()->spare.Instantiate({.parent = shelf, .position = Vec2{1, 2}});
    EXPECT_EQ(copy->Path(), "shelf/Lamp");
    EXPECT_EQ(copy->Get<Lamp>()->watts, 7);
    // The place given is in the world, not relative to the shelf at (5, 5), and it must be set
    // before OnCreate runs, or the copy would note another.
    EXPECT_THAT(copy->Get<Lamp>()->createdAt, IsAt(1, 2));
}

TEST_F(Loading, OperationsAreBoundByName) {
    Build(R"(
a: {Lamp: {watts: 50, onBreak: [Lamp.Dim(5), b/Lamp.SwitchOff, b/Node.SetActive(false)], onDim: Lantern.Dim}}
b: {Lamp: {watts: 50}}
)");
    const Ref<Lamp> a = Named<Lamp>("a");
    // The actions run on a itself, then on b's lamp, then on b's node: 50 - 5 = 45, 0 watts and
    // switched off.
    a->onBreak.Raise();
    EXPECT_EQ(a->watts, 45);
    EXPECT_EQ(Named<Lamp>("b")->watts, 0);
    EXPECT_FALSE(Named("b")->IsActive());

    // No Lantern existed when a was loaded, so onDim must find its target when raised. Dim has no
    // argument in the text and takes the raised one: 10 - 3 = 7.
    const Ref<Lamp> latecomer = Build("c: {Lantern: {watts: 10}}")->Get<Lamp>();
    a->onDim.Raise(3);
    EXPECT_EQ(latecomer->watts, 7);
    Registry::Call(*latecomer->node, "SwitchOff");
    EXPECT_EQ(latecomer->watts, 0);
}

TEST_F(Loading, WrongDataStopsTheLoadWithFileLineAndName) {
    const std::pair<const char*, const char*> kCases[] = {
        {"Lampp: {}", "test.yaml:3: unknown component 'Lampp'"},
        {"Lamp: {wats: 1}", "test.yaml:3: Lamp has no field 'wats'"},
        {"Lamp: {watts: 1.5}", "test.yaml:3: expected a whole number, not '1.5'"},
        {"Lamp: {mood: Sad}", "test.yaml:3: expected one of Soft, Harsh, not 'Sad'"},
        {"Lamp: {bulb: nowhere}", "test.yaml:3: the link 'nowhere' finds no node"},
        {"Lamp: {twin: fine}", "test.yaml:3: the link to 'fine' finds no Lamp there"},
        {"Lamp: {spare: Lump}", "test.yaml:3: unknown template 'Lump'"},
        {"Lamp: {onBreak: Lamp.Explode}", "test.yaml:3: Lamp has no operation 'Explode'"},
        {"Lamp: {onBreak: Lamp.Dim}", "test.yaml:3: 'Dim' needs an argument"},
        {"Lamp: {onBreak: Lamp.Dim(lots)}", "test.yaml:3: expected a whole number, not 'lots'"},
        {"Sprite: {image: shapes/blob}", "test.yaml:3: art/shapes.svg, 'blob': nothing has the id 'blob'"},
        {"position: [1, 2]", "test.yaml:3: a node has no property 'position'"},
        {"layer: Sky", "test.yaml:3: unknown layer 'Sky'"},
        {"{use: Spotlight, with: {volts: 1}}", "test.yaml:3: 'Lamp' has no parameter 'volts'"},
        {"{use: Lamp, children: {base/cord: {}}}", "test.yaml:3: there is no child 'base'"},
        {"{tag: a, tag: b}", "test.yaml:3: 'tag' is given twice"},
        {"at: [1, 2}", "test.yaml:3: "},
        {"use: Endless", "templates/lamps.yaml:17: the template 'Endless' uses itself"},
    };
    for (const auto& [line, error] : kCases) {
        // Only the start is compared, since the message for broken YAML is left open after the
        // line number. The node "fine" also gives the twin link something to find that has no
        // Lamp.
        EXPECT_THAT(LoadError(std::string("fine: {}\nwrong:\n  ") + line), testing::StartsWith(error));
        // Even the node without a mistake must be gone after a failed load.
        EXPECT_EQ(World::NodeCount(), 0) << line;
    }
}

}  // namespace
}  // namespace ember
