#pragma once

#include "engine/script.h"

namespace ember {

class AudioSource;
class Body;
class BoxCollider;
class CapsuleCollider;
class Sprite;

/// A hanging chain that lengthens, or with `xichlen` shortens, a fixed step each frame while the chains of
/// the level are let go, and stops them all when it reaches its end.
class xich final : public Component {
public:
    /// Its links, drawn tiled down from its top.
    Ref<Sprite> sr;
    Ref<CapsuleCollider> col;
    /// The chains of the level are moving.
    static inline ClassWide<bool> len;
    /// It shortens rather than lengthens.
    bool xichlen = false;

    static void Describe(Schema<xich>& schema) { schema.Field("xichlen", &xich::xichlen); }

private:
    void OnStart() override;
    void OnFrame() override;
    /// Changes its length and its collider's by these, unless the chain's head would press a hero into the
    /// rock.
    void Stretch(float links, float reach);
    void SetLengths(float links, float reach);
};

/// The head of a chain: while it rests on a stop, tagged "pos", the chains of the level hold still.
class dauxich final : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
};

/// Runs the links of a chain's picture along while the chains move.
class movexich final : public Component {
public:
    float scrollSpeed = 1;
    /// The length of the picture's pattern, which it runs along by.
    float patternLength = 1;
    Ref<Sprite> rend;

    static void Describe(Schema<movexich>& schema);

private:
    void OnCreate() override;
    void OnFrame() override;

    Vec2 rest;
};

/// A chain bridge on a hinge, whose rattle is as loud as it moves fast.
class BridgeChain final : public Component {
public:
    Ref<AudioSource> audioSource;
    Ref<Body> body;

    static void Describe(Schema<BridgeChain>& schema) {
        schema.Link("audioSource", &BridgeChain::audioSource);
    }

private:
    void OnCreate() override;
    void OnFrame() override;
};

/// A one-way platform that is solid all round when it is placed turned.
class RopeMoveCheckPlatform final : public Component {
public:
    Ref<BoxCollider> boxCollider;

    static void Describe(Schema<RopeMoveCheckPlatform>& schema) {
        schema.Link("boxCollider", &RopeMoveCheckPlatform::boxCollider);
    }

private:
    void OnCreate() override;
};

}  // namespace ember
