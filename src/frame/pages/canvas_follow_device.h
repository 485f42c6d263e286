#pragma once

#include "engine/script.h"

namespace ember {

class Camera;
class Canvas;

/// How the camera and the canvas are set on a screen of one shape.
struct ResolutionInfor {
    float Aspect = 0;
    /// 0 leaves the camera as it is.
    float CamSize = 0;
    /// The canvas's `match`.
    float Scaler = 0;

    static void Describe(Schema<ResolutionInfor>& schema);
};

/// Fits a canvas and a camera to the screen when it is created, between the two nearest of some shapes. On a
/// screen outside them it changes nothing.
class CanvasFollowDevice final : public Component {
public:
    /// By rising aspect.
    std::vector<ResolutionInfor> Resolutions{{1.333984375f}, {1.7777778f}, {2.1662223f}};
    /// Measures height over width.
    bool IsInvert = false;

    float Aspect = 0;
    float CurCamSize = 0;

    static void Describe(Schema<CanvasFollowDevice>& schema);

private:
    void OnCreate() override;

    /// Left unset, they are the canvas on its own node and the main camera.
    Ref<Canvas> canvas;
    Ref<Camera> camera;
};

}  // namespace ember
