#pragma once

#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/data/data.h"

// Turns `Data` into typed values. A new type joins in with a `Decode` overload of its own or, if it is a
// plain record, with a `Describe` function (see schema.h).

namespace ember {

void Decode(const Data& data, bool& value);
void Decode(const Data& data, int& value);
void Decode(const Data& data, float& value);
void Decode(const Data& data, double& value);
void Decode(const Data& data, std::string& value);
/// `[x, y]`, or one number for both.
void Decode(const Data& data, Vec2& value);
/// `[left, bottom, right, top]`.
void Decode(const Data& data, Rect& value);
/// "#rrggbb", "#rrggbbaa", a name from the game's `colors`, or `[colour, opacity]`.
void Decode(const Data& data, Color& value);

inline void Decode(const Data& data, Data& value) { value = data; }

/// The place of the scalar among the names.
size_t DecodeChoice(const Data& data, std::span<const std::string_view> names);

template <class Enum>
requires std::is_enum_v<Enum>
void Decode(const Data& data, Enum& value) {
    value = static_cast<Enum>(DecodeChoice(data, kEnumNames<Enum>));
}

template <class T>
void Decode(const Data& data, std::optional<T>& value) {
    value = data ? std::optional(data.As<T>()) : std::nullopt;
}

template <class T>
void Decode(const Data& data, std::vector<T>& values) {
    values.clear();
    for (const Data& item : data.Items()) values.push_back(item.As<T>());
}

template <class Key, class T, class Order>
void Decode(const Data& data, std::map<Key, T, Order>& values) {
    values.clear();
    for (const Data::Entry& entry : data.Entries()) values.emplace(entry.key.As<Key>(), entry.value.As<T>());
}

template <class T>
T Data::As() const {
    T value{};
    Decode(*this, value);
    return value;
}

}  // namespace ember
