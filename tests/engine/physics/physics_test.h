#pragma once

#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace ember {

/// Keeps a record of its contact hooks, and runs what the test has hung on them.
class Feeler : public Component {
public:
    /// "+name" for each enter and "-name" for each exit since the last call.
    std::string News() { return fmt::format("{}", fmt::join(std::exchange(news, {}), " ")); }

    std::function<void(Collider&)> onEnter = [](Collider&) {};
    std::function<void(Collider&)> onExit = [](Collider&) {};
    int stays = 0;
    // Of the latest collision.
    std::vector<Vec2> points;
    Vec2 normal;

    void OnTriggerEnter(Collider& other) override { Note("+", other, onEnter); }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerExit(Collider& other) override { Note("-", other, onExit); }
    void OnCollisionEnter(const Collision& hit) override {
        Note(hit.isEnabled ? "+" : "+~", hit.other, onEnter);
    }
    void OnCollisionExit(const Collision& hit) override {
        Note(hit.isEnabled ? "-" : "-~", hit.other, onExit);
    }
    void OnCollisionStay(const Collision& hit) override {
        ++stays;
        points.assign(hit.points.begin(), hit.points.end());
        normal = hit.normal;
    }

private:
    void Note(const char* sign, Collider& other, const std::function<void(Collider&)>& reaction) {
        news.push_back(sign + other.node->name);
        reaction(other);
    }

    std::vector<std::string> news;
};

/// Runs the test's code in each frame or in each physics step.
class Driver : public Component {
public:
    std::function<void()> eachFrame = [] {};
    std::function<void()> eachStep = [] {};

private:
    void OnFrame() override { eachFrame(); }
    void OnPhysicsStep() override { eachStep(); }
};

class PhysicsTest : public EngineTest {
protected:
    /// How far above the floor a hero's origin rests.
    static constexpr float kStandingHeight = 0.035f;

    PhysicsTest() { Restart(); }

    void Restart(std::uint64_t seed = 1) {
        Relaunch(seed);
        Registry::Get().Add<Feeler>();
        driver = World::Create("driver")->Add<Driver>();
    }

    /// With the measures of the game's heroes.
    static Ref<Body> AddHero(Vec2 feet, const char* name = "hero") {
        return Build(fmt::format(R"({}:
            at: [{}, {}]
            layer: Player
            Feeler: {{}}
            Body: {{mass: 1.75, gravityScale: 3, lockRotation: true}}
            BoxCollider: {{size: [0.6, 1.2], offset: [0, 0.58], chamfer: 0.17, friction: 0}})",
                                 name, feet.x, feet.y + kStandingHeight))
            ->Get<Body>();
    }

    static Ref<Node> AddBlock(Rect area, const char* name = "floor") {
        return Build(fmt::format("{}: {{at: [{}, {}], layer: Ground, BoxCollider: {{size: [{}, {}]}}}}", name,
                                 area.Center().x, area.Center().y, area.Size().x, area.Size().y));
    }
    static Ref<Node> AddFloor() { return AddBlock({{-50, -1}, {50, 0}}); }

    static std::string News(std::string_view name) { return Named<Feeler>(name)->News(); }

    Ref<Driver> driver;
};

}  // namespace ember
