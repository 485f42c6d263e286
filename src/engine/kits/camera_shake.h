#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/data/schema.h"
#include "engine/scene/node.h"

namespace ember {

/// A shake that dies away, in game time.
struct Tremor {
    float duration = 0.3f;
    /// How far it throws the camera at first, in world units.
    float strength = 0.1f;
    /// Swings a second.
    float frequency = 14;

    static void Describe(Schema<Tremor>& schema);
};

/// Shakes the `FollowCamera` on its node, which goes on following. Shakes add up, and use no chance.
class CameraShake final : public Component {
public:
    std::map<std::string, Tremor> presets;

    static void Describe(Schema<CameraShake>& schema);

    void Shake(const Tremor& tremor);
    /// Throws a `Fault` when there is no such preset.
    void Play(const std::string& preset);
    /// Ends every shake at once.
    void Stop() { running.clear(); }

    /// How far the camera is thrown just now.
    Vec2 Offset() const;

private:
    struct Running {
        Tremor tremor;
        double start;
    };

    std::vector<Running> running;
};

}  // namespace ember
