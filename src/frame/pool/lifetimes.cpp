#include "frame/pool/lifetimes.h"

#include "frame/pool/pooling_manager.h"

namespace ember {

void DelayDespawVFX::OnEnable() {
    PoolingManager::Instance()->DisableObjectWithTime(node, timeDelay);
}

Routine DelaySetActive::DeactivateLater() {
    co_await GameSeconds(time);
    node->SetActive(false);
}

}  // namespace ember
