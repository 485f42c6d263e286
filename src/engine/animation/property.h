#pragma once

#include <functional>
#include <variant>

#include "engine/core/color.h"
#include "engine/data/data.h"
#include "engine/graphics/picture.h"
#include "engine/scene/node.h"

namespace ember {

/// Something on a node, or under it, that data animates. Its address is one of:
///
///     at, x, y, rotation, scale, size, active    the node's own
///     color, alpha                               its renderer's; `alpha` prefers its Opacity
///     Sprite.image, BoxCollider.enabled          a field of a component, or its switch
///     panel/title/scale                          any of these on a descendant
///     y+, scale*                                 values are added to, or multiply, the value at rest
class Property {
public:
    using Value = std::variant<float, Vec2, Color, bool, Picture>;
    struct Access {
        Ref<const Object> owner;
        std::function<Value()> get;
        std::function<void(const Value&)> set;
    };

    /// Fails, pointing at the address, when it leads nowhere.
    Property(Node& root, const Data& address);

    /// Decodes a value of this property's type.
    Value Read(const Data& data) const;
    /// Call this before anything is animated. A copy of a template is put in its place only after it has been
    /// loaded, so the position at rest is the one found now; all else rests as it was authored.
    void Settle();
    const Value& Rest() const { return rest; }
    /// What a value from data comes to, given the address's + or *.
    Value Absolute(const Value& value) const;
    void Set(const Value& absolute) const;

    /// Switches and pictures stay at `from` until the share reaches 1.
    static Value Blend(const Value& from, const Value& to, float share);

private:
    enum class Relation { None, Added, Multiplied };

    Access access;
    Value rest;
    Relation relation = Relation::None;
    bool isUnsettled = false;
};

}  // namespace ember
