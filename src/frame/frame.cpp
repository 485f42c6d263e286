#include "frame/frame.h"

#include "engine/scene/registry.h"
#include "frame/audio/audio_manager.h"
#include "frame/audio/audio_widgets.h"
#include "frame/audio/scene_sounds.h"
#include "frame/localization/localize.h"
#include "frame/pages/dialog.h"
#include "frame/pages/toast.h"
#include "frame/pages/ui_manager.h"
#include "frame/pool/lifetimes.h"
#include "frame/pool/pooling_manager.h"
#include "frame/profile/level_records.h"

namespace ember {

void RegisterFrame(Registry& registry) {
    registry.Add<LevelsData>();
    registry.Add<PoolingManager, DelayDespawVFX, DelaySetActive, DestroyMe>();
    registry.Add<GameTool::AudioManager, AudioObject, MusicAudio, PanAudio, SliderAudio, ButtonSound>();
    registry.Add<UICustomLocalize, Languagemanager>();
    registry.Add<GameTool::UIManager, UIPanel, Dialog, ToastMgr>();
}

}  // namespace ember
