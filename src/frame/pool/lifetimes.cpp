/*
 * Ends the use of nodes after a delay, through the pool's timed returns or through a routine of
 * their own.
 */
#include "frame/pool/lifetimes.h"

#include "frame/pool/pooling_manager.h"

namespace ember {

void DelayDespawVFX::OnEnable() {
    if (const Ref<PoolingManager> pool = PoolingManager::Existing())
        pool->DisableObjectWithTime(node, timeDelay);
}

Routine DelaySetActive::DeactivateLater() {
    co_await GameSeconds(time);
    node->SetActive(false);
}

}  // namespace ember
