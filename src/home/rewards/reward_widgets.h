#pragma once

#include "engine/graphics/label.h"

namespace ember {

/// The icons in which coins fly in.
inline constexpr int kCoinIcons = 10;

/// Writes a label that the scene may leave out.
inline void SetText(const Ref<Label>& label, const std::string& text) {
    if (label) label->text = text;
}

}  // namespace ember
