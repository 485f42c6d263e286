#pragma once

#include "engine/script.h"

namespace ember {

/// Gives its node back to the pool, if there is one, some time after each enabling.
class DelayDespawVFX final : public Component {
public:
    float timeDelay = 3;

    static void Describe(Schema<DelayDespawVFX>& schema) {
        schema.Field("timeDelay", &DelayDespawVFX::timeDelay);
    }

private:
    void OnEnable() override;
};

/// Deactivates its node some time after each enabling.
class DelaySetActive final : public Component {
public:
    float time = 0;

    static void Describe(Schema<DelaySetActive>& schema) { schema.Field("time", &DelaySetActive::time); }

private:
    void OnEnable() override { Start(DeactivateLater()); }
    Routine DeactivateLater();
};

/// Destroys its node some time after its first frame.
class DestroyMe final : public Component {
public:
    float aliveTime = 0;

    static void Describe(Schema<DestroyMe>& schema) {
        schema.Field("aliveTime", &DestroyMe::aliveTime).Operation("pDie", &DestroyMe::pDie);
    }

    void pDie() { node->Destroy(); }

private:
    void OnStart() override {
        Delay(aliveTime, [this] { pDie(); });
    }
};

}  // namespace ember
