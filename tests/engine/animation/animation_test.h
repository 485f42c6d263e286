#pragma once

#include "support/engine_test.h"

namespace ember {

/// Has a field of each plain kind to animate, and keeps a list of the cues that it is given.
class Puppet final : public Component {
public:
    static void Describe(Schema<Puppet>& schema) {
        schema.Field("weight", &Puppet::weight)
            .Field("reach", &Puppet::reach)
            .Field("paint", &Puppet::paint)
            .Field("isAwake", &Puppet::isAwake)
            .Field("strings", &Puppet::strings)
            .Operation("Say", &Puppet::Say)
            .Operation("Bow", &Puppet::Bow);
    }

    void Say(std::string_view word) { said.emplace_back(word); }
    void Bow() {
        Say("bow");
        if (onBow) onBow();
    }

    float weight = 0;
    Vec2 reach;
    Color paint;
    bool isAwake = false;
    int strings = 0;
    std::vector<std::string> said;
    std::function<void()> onBow;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() { Registry::Get().Add<Puppet>(); }

    static std::vector<std::string> Said(std::string_view name) {
        return std::exchange(Named<Puppet>(name)->said, {});
    }
};

}  // namespace ember
