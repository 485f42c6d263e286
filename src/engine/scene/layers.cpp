/*
 * Turns a layer's name into its number by way of the manifest, and a list of names into a mask by
 * decoding each name as a single layer.
 */
#include "engine/scene/layers.h"

#include "engine/data/assets.h"
#include "engine/data/decode.h"

namespace ember {

Layer Layer::Named(std::string_view name) { return Data(std::string(name), {}).As<Layer>(); }

void Decode(const Data& data, Layer& layer) {
    const Data& number = Assets::Manifest()["layers"][data.Text()];
    if (!number) data.Fail("unknown layer '{}'", data.Text());
    layer.index = number.As<int>();
    // LayerMask::Of shifts a 32-bit one by this number, which C++ defines only for 0 to 31.
    if (layer.index < 0 || layer.index > 31) number.Fail("a layer's number is from 0 to 31");
}

void Decode(const Data& data, LayerMask& mask) {
    mask = {};
    if (data.IsScalar() && data.Text() == "all") {
        mask = LayerMask::All();
        return;
    }
    for (const Data& name : data.Items()) mask = mask | LayerMask::Of(name.As<Layer>());
}

}  // namespace ember
