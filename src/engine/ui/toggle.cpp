/*
 * Keeps a toggle's state, its two looks and the rest of its group in step. `SetOn` stores the
 * state first, switches the others in the group off, then raises `onChange`; `OnLayout` shows the
 * matching look.
 */
#include "engine/ui/toggle.h"

#include "engine/scene/links.h"

namespace ember {

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Include<Control>()
        .Field("isOn", &Toggle::isOn)
        .Link("onLook", &Toggle::onLook)
        .Link("offLook", &Toggle::offLook)
        .Field("group", &Toggle::group)
        .Field("onChange", &Toggle::onChange)
        .Operation("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (std::exchange(isOn, on) == on) return;
    if (on && group) {
        for (const Ref<Toggle>& other : group->GetAllBelow<Toggle>()) {
            // The nested call passes false, so it skips this loop and the recursion ends one level
            // down. The others raise `onChange` before this toggle does.
            if (other.Get() != this && other->group == group) other->SetOn(false);
        }
    }
    onChange.Raise(on);
}

void Toggle::OnLayout() {
    if (onLook) onLook->SetActive(isOn);
    if (offLook) offLook->SetActive(!isOn);
}

}  // namespace ember
