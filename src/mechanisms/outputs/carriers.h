#pragma once

#include "engine/script.h"

namespace ember {

/// Whatever body touches its node travels with it until they part.
class PlatformMove final : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// Takes the heroes along, but only on a platform that lies flat.
class SetParent final : public Component {
public:
    bool isCanCheckCollision = true;

    static void Describe(Schema<SetParent>& schema) {
        schema.Field("isCanCheckCollision", &SetParent::isCanCheckCollision);
    }

private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

/// Takes boxes along.
class SetParentForBox final : public Component {
private:
    void OnCollisionEnter(const Collision& collision) override;
    void OnCollisionExit(const Collision& collision) override;
};

}  // namespace ember
