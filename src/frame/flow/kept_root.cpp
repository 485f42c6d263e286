#include "frame/flow/kept_root.h"

#include "frame/pages/dialog.h"
#include "platform/preferences.h"

namespace ember {

void PersistentRoot::OnCreate() {
    for (const Ref<PersistentRoot>& other : World::FindAll<PersistentRoot>()) {
        if (other->isKept && other->node->name == node->name) return node->Destroy();
    }
    isKept = true;
    node->KeepAcrossScenes();
}

void SaveTroubleNotice::OnFrame() {
    if (Preferences::Trouble().empty() || Dialog::Existing()) return;
    SetEnabled(false);
    Dialog::Instance()->OpenDialog("NOT SAVED", Preferences::Trouble(), "OK", {});
}

Routine LoadingPanel::Lift() {
    co_await GameSeconds(20);
    node->SetActive(false);
}

}  // namespace ember
