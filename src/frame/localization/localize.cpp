#include "frame/localization/localize.h"

#include "engine/graphics/label.h"
#include "frame/localization/custom_localization.h"
#include "platform/device.h"

namespace ember {
namespace {

std::string ColumnFor(DeviceLanguage language) {
    if (language == DeviceLanguage::Portuguese) return "Portuguese";
    if (language == DeviceLanguage::Vietnamese) return "VietNamese";
    return "English";
}

}  // namespace

void UICustomLocalize::OnStart() {
    mStarted = true;
    Localize();
}

void UICustomLocalize::OnEnable() {
    if (mStarted) Localize();
}

void UICustomLocalize::Localize() {
    const Ref<Label> label = node->Get<Label>();
    if (!label || key.empty()) return;
    if (const std::string text = CustomLocalization::Get(key); !text.empty()) label->text = text;
}

std::string Languagemanager::Get(std::string_view key) { return CustomLocalization::Get(key); }

void Languagemanager::OnCreate() { CustomLocalization::SetLanguage(ColumnFor(Device::Language())); }

}  // namespace ember
