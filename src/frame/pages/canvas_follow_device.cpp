/*
 * Places the main view's aspect between two neighbouring entries of Resolutions, then blends their
 * camera size and canvas match by that position. This happens once, at creation, so a later change
 * of the view's shape is not followed.
 */
#include "frame/pages/canvas_follow_device.h"

#include <algorithm>
#include <cmath>

#include "engine/graphics/camera.h"
#include "engine/ui/canvas.h"

namespace ember {

void ResolutionInfor::Describe(Schema<ResolutionInfor>& schema) {
    schema.Field("Aspect", &ResolutionInfor::Aspect)
        .Field("CamSize", &ResolutionInfor::CamSize)
        .Field("Scaler", &ResolutionInfor::Scaler);
}

void CanvasFollowDevice::Describe(Schema<CanvasFollowDevice>& schema) {
    schema.Field("Resolutions", &CanvasFollowDevice::Resolutions)
        .Field("IsInvert", &CanvasFollowDevice::IsInvert)
        .Field("canvas", &CanvasFollowDevice::canvas)
        .Field("camera", &CanvasFollowDevice::camera);
}

void CanvasFollowDevice::OnCreate() {
    if (!IsEnabled()) return;
    if (!canvas) canvas = node->Get<Canvas>();
    if (!camera) camera = Camera::Main();
    Aspect = Camera::MainView().Aspect();
    // A 1080 by 1920 view has aspect 0.5625, which becomes about 1.78 here and so fits a list
    // written as height over width.
    if (IsInvert) Aspect = 1 / Aspect;

    // The upper bound is exclusive, so an aspect equal to the last entry finds no pair, and the
    // divisor below cannot be zero.
    const auto low = std::ranges::adjacent_find(Resolutions, [this](const auto& one, const auto& next) {
        return one.Aspect <= Aspect && Aspect < next.Aspect;
    });
    if (low == Resolutions.end()) {
        CurCamSize = camera->size;
        return;
    }
    const auto high = std::next(low);
    // With entries at 1.334 and 1.778, an aspect of 1.5 gives a share of about 0.37.
    const float share = (Aspect - low->Aspect) / (high->Aspect - low->Aspect);
    if (const float size = std::lerp(low->CamSize, high->CamSize, share); size > 0) camera->size = size;
    canvas->match = std::lerp(low->Scaler, high->Scaler, share);
    canvas->Fit();
}

}  // namespace ember
