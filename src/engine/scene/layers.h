#pragma once

#include <cstdint>
#include <string_view>

#include "engine/data/data.h"

namespace ember {

/// One of 32 groups of nodes that physics tells apart. The manifest's `layers` gives them names.
struct Layer {
    int index = 0;

    static Layer Named(std::string_view name);
    bool operator==(const Layer&) const = default;
};

/// A set of layers; none by default.
struct LayerMask {
    std::uint32_t bits = 0;

    static constexpr LayerMask All() { return {~0u}; }
    static constexpr LayerMask Of(Layer layer) { return {1u << layer.index}; }
    constexpr bool Has(Layer layer) const { return bits & Of(layer).bits; }
    constexpr LayerMask operator|(LayerMask other) const { return {bits | other.bits}; }
};

/// A layer's name.
void Decode(const Data& data, Layer& layer);
/// A list of names, or "all".
void Decode(const Data& data, LayerMask& mask);

}  // namespace ember
