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

// At once, so that a label shown in the middle of a frame is never drawn in English; and again at the start,
// for the labels of the first scene, which are enabled before the language is chosen.
void UICustomLocalize::OnStart() { Localize(); }

void UICustomLocalize::OnEnable() { Localize(); }

void UICustomLocalize::Localize() {
    const Ref<Label> label = node->Get<Label>();
    if (!label || key.empty()) return;
    if (const std::string text = CustomLocalization::Get(key); !text.empty()) label->text = text;
}

std::string Languagemanager::Get(std::string_view key) { return CustomLocalization::Get(key); }

void Languagemanager::OnCreate() { CustomLocalization::SetLanguage(ColumnFor(Device::Language())); }

}  // namespace ember
