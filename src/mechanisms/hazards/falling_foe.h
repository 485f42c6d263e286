#pragma once

#include "engine/script.h"

namespace ember {

/// The trap of a falling foe: once a hero has entered it, its foe sinks at two units a second for good.
class TriggerEF final : public Component {
public:
    bool fall = false;
    Ref<Node> enemyFall1;

    static void Describe(Schema<TriggerEF>& schema);

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
};

/// Ends a falling foe's trap shortly after anything but a coin meets it during the fall.
class enemyFall final : public Component {
public:
    /// What carries the trap's `TriggerEF`; left unset, the nearest one above it.
    Ref<Node> enemy;

    static void Describe(Schema<enemyFall>& schema) { schema.Link("enemy", &enemyFall::enemy); }

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace ember
