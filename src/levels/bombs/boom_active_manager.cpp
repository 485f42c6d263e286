#include "levels/bombs/boom_active_manager.h"

namespace ember {

void BoomActiveManager::StartCoundown() {}
void BoomActiveManager::RestartCoundown() {}
void BoomActiveManager::DestroyDrone() {}

}  // namespace ember
