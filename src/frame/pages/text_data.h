#pragma once

#include "engine/script.h"

namespace ember {

class Label;

/// "mm:ss", as the magnet counters show it.
std::string MinutesAndSeconds(float seconds);

/// Keeps a label showing one value of the profile.
class TextData final : public Component {
public:
    enum class DataType { Gold, Heart, Level, PetI, PetF, Magnet };

    DataType dataType = DataType::Gold;

    static void Describe(Schema<TextData>& schema);

private:
    void OnEnable() override;

    void Refresh();
    std::string Text() const;

    /// Left unset, it is the label on its own node.
    Ref<Label> textData;
};

}  // namespace ember
