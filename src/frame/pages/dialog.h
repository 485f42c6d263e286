#pragma once

#include "frame/singleton.h"

namespace ember {

class Label;

/// The message box. It stays, through scene changes too, until one of its buttons is pressed. Its texts are
/// shown in the player's language where the texts have them.
class Dialog final : public SingletonResource<Dialog> {
public:
    static void Describe(Schema<Dialog>& schema);

    void OpenDialog(const std::string& title, const std::string& message, const std::string& yes,
                    Callback<> ok);
    void OpenDialog(const std::string& title, const std::string& message, const std::string& no,
                    const std::string& yes, Callback<> ok, Callback<> cancel);

    void OnPressOkButton() { CloseWith(okAction); }
    void OnPressCancelButton() { CloseWith(cancelAction); }
    void OnPressCloseButton() { CloseWith(cancelAction); }

private:
    void CloseWith(const Callback<>& action);

    /// The title.
    Ref<Label> tileText;
    Ref<Label> messageText;
    Ref<Label> noText;
    Ref<Label> yesText;
    Ref<Node> yesObj;
    Ref<Node> noObj;
    Callback<> okAction;
    Callback<> cancelAction;
};

}  // namespace ember
