/*
 * Gives each object a slot and a generation in shared tables, by which a `Ref` can tell that its
 * object is gone.
 */
#include "engine/core/ref.h"

#include "engine/core/fault.h"

namespace ember {

Object::Object() {
    if (freeSlots.empty()) {
        freeSlots.push_back(generations.size());
        generations.push_back(1);
    }
    handle = {freeSlots.back(), generations[freeSlots.back()]};
    freeSlots.pop_back();
}

void Object::Expire() {
    // The destructor expires again after an early call, which must not free the slot twice.
    if (!handle.IsLive()) return;
    ++generations[handle.slot];
    freeSlots.push_back(handle.slot);
}

void ThrowDeadRef(bool wasSet) {
    throw Fault("used a reference {}", wasSet ? "to a destroyed object" : "that is not set");
}

}  // namespace ember
