#pragma once

#include "engine/script.h"

namespace ember {

class AudioSource;

/// A loop that is heard while its node moves, the louder the faster, in full from `fullSpeed` units a second.
class Rumble final : public Component {
public:
    float fullSpeed = 2;
    Ref<AudioSource> audioSource;

    static void Describe(Schema<Rumble>& schema);

private:
    void OnCreate() override;
    void OnEnable() override { last = node->Position(); }
    void OnFrame() override;

    Vec2 last;
};

/// Turns a wheel as far as the rope over it runs: by how far `follow` goes up or down, round a rim of
/// `radius`.
class Roll final : public Component {
public:
    Ref<Node> follow;
    float radius = 0.4f;

    static void Describe(Schema<Roll>& schema);

private:
    void OnEnable() override { last = follow->Position().y; }
    void OnFrame() override;

    float last = 0;
};

}  // namespace ember
