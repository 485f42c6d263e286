#include "frame/pages/toast.h"

#include "engine/core/action_queue.h"
#include "engine/graphics/label.h"
#include "frame/localization/custom_localization.h"

namespace ember {

void ToastMgr::Describe(Schema<ToastMgr>& schema) {
    schema.Link("toastText", &ToastMgr::toastText).Link("panel", &ToastMgr::panel);
}

void ToastMgr::Show(std::string message) {
    const auto show = [this, message = std::move(message)] {
        // Its clip starts over, so that each message gets its full time.
        panel->SetActive(false);
        panel->SetActive(true);
        toastText->text = CustomLocalization::GetOrKey(message);
    };
    ActionQueue::Post({this, show});
}

}  // namespace ember
