/*
 * Adds the frame's component types to the registry that it is given: level data, pooling, audio,
 * localization, scene flow and pages. RegisterFrame is the way in; it adds the smaller groups
 * itself and passes the same registry on to one helper for the flow and one for the pages.
 */
#include "frame/frame.h"

#include "engine/scene/registry.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/audio_widgets.h"
#include "frame/audio/scene_sounds.h"
#include "frame/flow/direct_loaders.h"
#include "frame/flow/kept_root.h"
#include "frame/flow/scene_mgr.h"
#include "frame/flow/start_up.h"
#include "frame/flow/story_manager.h"
#include "frame/flow/transition_fx.h"
#include "frame/localization/localize.h"
#include "frame/pages/canvas_follow_device.h"
#include "frame/pages/canvas_manager.h"
#include "frame/pages/dialog.h"
#include "frame/pages/markers.h"
#include "frame/pages/ornaments.h"
#include "frame/pages/popup_hooks.h"
#include "frame/pages/presses.h"
#include "frame/pages/text_data.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/pool/lifetimes.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/level_records.h"

namespace ember {
namespace {

// The first group holds what stays, loads or covers during scene changes, the second the start
// gate, the splash and the story, and the third the loaders that go straight to Scenes::Load
// without the mask.
void RegisterFlow(Registry& registry) {
    registry
        .Add<PersistentRoot, SceneMgr, KelmoxSceneManager, TransitionFX, LoadingPanel, SaveTroubleNotice>();
    registry.Add<AFramework::APlayerFilter, splControl, StoryManager>();
    registry.Add<SplashController, LoadNextScene, LoadingScenesControll, GotoSceneButtonController>();
}

// Types from nested namespaces are written with them, as in GameTool::UIManager. A new page
// component needs its header included above as well as its name in one of these lists.
void RegisterPages(Registry& registry) {
    registry.Add<GameTool::UIManager, UIPanel, Dialog, ToastMgr, TextData, CanvasFollowDevice>();
    registry.Add<PopupAnimationController, ClosePopupEventAnimatpr, HomeSetting, SettingStartGame>();
    registry.Add<AndroidBackButton, PressHandler, ThemesImage, RotateImg, EfectStar, EffectHeart>();
    registry.Add<AFramework::UI::CanvasManager, AFramework::UI::SystemLoadingPopup>();
    registry.Add<CanvasIpad, PopupEffect, HidePanel, CommonOnScreenControl, EditInIsolation, MenuDemoControl,
                 Change, testScrollview, AFramework::Anim::AFSkeletonAutoAnim>();
}

}  // namespace

// The two helpers cannot be reached from outside this source, so callers get the whole set through
// this one call.
void RegisterFrame(Registry& registry) {
    registry.Add<LevelsData>();
    registry.Add<PoolingManager, DelayDespawVFX, DelaySetActive, DestroyMe>();
    registry.Add<GameTool::AudioManager, AudioObject, MusicAudio, PanAudio, SliderAudio, ButtonSound>();
    registry.Add<UICustomLocalize, Languagemanager>();
    RegisterFlow(registry);
    RegisterPages(registry);
}

}  // namespace ember
