#pragma once

#include "engine/script.h"

namespace ember {

class Skeleton;

/// The blinking warning sign of a level with a security camera.
class WarningManager final : public Component {
public:
    bool isCanShow = false;
    bool isSeeThePlayer = false;
    /// Seconds shown, and seconds hidden, in a blink.
    float timePerFrame = 2;
    Ref<Node> warningObject;
    /// The level's security camera; without one the sign is never watched for.
    Ref<Node> securityCamera;

    static void Describe(Schema<WarningManager>& schema);

    void ShowWarningScene();
    void ShowWarningTime(float time);
    void StopWarning();

private:
    void OnStart() override;

    Routine Watch();
    Routine Blink();
};

/// The sign itself: at rest, or flashing.
class WarningObjectControll final : public Component {
public:
    Ref<Skeleton> animWarning;

    static void Describe(Schema<WarningObjectControll>& schema);

    void ShowWarning();

private:
    void OnStart() override;
};

}  // namespace ember
