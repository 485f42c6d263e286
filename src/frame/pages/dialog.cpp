/*
 * Fills the message box and runs the callback of the button that closes it. The form with two
 * choices builds on the form with one, then adds its own text, callback and button. The three
 * button operations all end in CloseWith.
 */
#include "frame/pages/dialog.h"

#include "engine/graphics/label.h"
#include "frame/localization/custom_localization.h"

namespace ember {

void Dialog::Describe(Schema<Dialog>& schema) {
    schema.Link("tileText", &Dialog::tileText)
        .Link("messageText", &Dialog::messageText)
        .Link("noText", &Dialog::noText)
        .Link("yesText", &Dialog::yesText)
        .Link("yesObj", &Dialog::yesObj)
        .Link("noObj", &Dialog::noObj)
        .Operation("OnPressOkButton", &Dialog::OnPressOkButton)
        .Operation("OnPressCancelButton", &Dialog::OnPressCancelButton)
        .Operation("OnPressCloseButton", &Dialog::OnPressCloseButton);
}

void Dialog::OpenDialog(const std::string& title, const std::string& message, const std::string& yes,
                        Callback<> ok) {
    tileText->text = CustomLocalization::GetOrKey(title);
    messageText->text = CustomLocalization::GetOrKey(message);
    yesText->text = CustomLocalization::GetOrKey(yes);
    okAction = std::move(ok);
    yesObj->SetActive(true);
    noObj->SetActive(false);
}

void Dialog::OpenDialog(const std::string& title, const std::string& message, const std::string& no,
                        const std::string& yes, Callback<> ok, Callback<> cancel) {
    // This call hides noObj, so the button has to be activated after it and not before.
    OpenDialog(title, message, yes, std::move(ok));
    noText->text = CustomLocalization::GetOrKey(no);
    cancelAction = std::move(cancel);
    noObj->SetActive(true);
}

// The action is a reference to okAction or cancelAction inside this object, so the object has to
// outlive Destroy until the action returns. As Destroy comes first, the box is already given up
// when the action runs.
void Dialog::CloseWith(const Callback<>& action) {
    node->Destroy();
    action();
}

}  // namespace ember
