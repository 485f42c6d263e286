/*
 * Turns one profile value into text for a label. Enabling finds the label, starts listening for
 * UpdateCoin and refreshes at once, because changes made while it was disabled were not heard.
 * That event is the only later trigger for every data type, so code that changes the level or the
 * magnet time must raise it too for the label to follow.
 */
#include "frame/pages/text_data.h"

#include <cmath>

#include "engine/graphics/label.h"
#include "frame/events.h"
#include "frame/localization/custom_localization.h"
#include "frame/profile/game_config.h"

namespace ember {
namespace {

/// As in "999999", "1.25M" and "1.005B".
std::string ShortAmount(float amount) {
    // Rounding before the last division fixes the number of decimals: 1,005,000,000 becomes 1005
    // and then 1.005, while 1,250,000 becomes 125 and then 1.25. Taking the absolute value
    // shortens negative amounts as well.
    if (std::abs(amount) > 1e9) return fmt::format("{}B", std::round(amount / 1e6) / 1000);
    if (std::abs(amount) > 999'999) return fmt::format("{}M", std::round(amount / 1e4) / 100);
    return fmt::to_string(amount);
}

std::string TwoDigitCount(int count) { return count >= 100 ? "99+" : std::to_string(count); }

}  // namespace

// 125.7 seconds give "02:05". Hours are not split off, so 3600 seconds give "60:00".
std::string MinutesAndSeconds(float seconds) {
    return fmt::format("{:02}:{:02}", static_cast<int>(std::floor(seconds / 60)),
                       static_cast<int>(std::floor(std::fmod(seconds, 60.0f))));
}

void TextData::Describe(Schema<TextData>& schema) {
    schema.Link("textData", &TextData::textData).Field("dataType", &TextData::dataType);
}

void TextData::OnEnable() {
    if (!textData) textData = node->Get<Label>();
    ListenWhileEnabled(this, EventID::UpdateCoin, &TextData::Refresh);
    Refresh();
}

void TextData::Refresh() { textData->text = Text(); }

std::string TextData::Text() const {
    switch (dataType) {
        case DataType::Gold: return ShortAmount(GameConfig::Gold);
        case DataType::Heart: return ShortAmount(GameConfig::Heart);
        // The key is itself a pattern, so level 7 still reads "Level 7" in a language that has no
        // text for it.
        case DataType::Level: return CustomLocalization::Format("Level {0}", GameConfig::CurrentLevel.Get());
        case DataType::PetI: return TwoDigitCount(GameConfig::PetI);
        case DataType::PetF: return TwoDigitCount(GameConfig::PetF);
        case DataType::Magnet: return MinutesAndSeconds(GameConfig::MagnetTime);
    }
    return "";
}

}  // namespace ember
