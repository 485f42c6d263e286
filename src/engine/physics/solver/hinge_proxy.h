#pragma once

#include "engine/physics/hinge.h"
#include "engine/physics/solver/body_proxy.h"

namespace ember {

/// The solver's side of a running `Hinge`: a joint, for as long as its bodies run.
class HingeProxy {
public:
    explicit HingeProxy(Hinge& component) : hinge(component), isPinnedToWorld(!component.connected) {}
    HingeProxy(const HingeProxy&) = delete;
    ~HingeProxy() { Release(); }

    void BeforeStep();
    void LetGoOf(const BodyProxy& leaver);

    Hinge& hinge;

private:
    void Join();
    void Release();

    /// Remembered, so that a link whose neighbour is destroyed falls rather than sticks in the air.
    const bool isPinnedToWorld;
    BodyProxy* own = nullptr;
    b2RevoluteJoint* joint = nullptr;
    int teleportsWhenJoined = 0;
};

}  // namespace ember
