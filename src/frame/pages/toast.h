#pragma once

#include "frame/singleton.h"

namespace ember {

class Label;

/// Shows a short message, which goes away by itself.
class ToastMgr final : public SceneSingleton<ToastMgr> {
public:
    static void Describe(Schema<ToastMgr>& schema);

    /// It appears with the next frame, in place of any that is still showing, and in the player's language
    /// where the texts have it.
    void Show(std::string message);

private:
    Ref<Label> toastText;
    Ref<Node> panel;
};

}  // namespace ember
