/*
 * Converts between JSON text and the Json variant, with nlohmann's library doing the parsing and
 * the escaping. Parse reads the text into the library's own tree, and Import copies that into Json
 * values; Text goes the other way by visiting the variant with Writer, which calls Text again for
 * nested values. The accessors check the held type through Expect and throw a JsonError on a
 * mismatch.
 */
#include "platform/json.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace ember {
namespace {

/// Texts come from the network, and one that nests without end must neither use up the stack nor spoil the
/// rest of its document: what lies deeper than this is read as null.
constexpr int kMaxDepth = 32;

Json Import(const nlohmann::json& json, int depth) {
    // The root has depth 0, so a value at depth 32 is still read and one at 33 becomes null.
    if (json.is_null() || depth > kMaxDepth) return {};
    if (json.is_boolean()) return {json.get<bool>()};
    if (json.is_string()) return {json.get<std::string>()};
    if (json.is_number()) {
        const double number = json.get<double>();
        // Whole numbers stay exact as int64, while 5.0 remains a double. Unsigned values can
        // exceed int64, so beyond 9e18 they become doubles too: 18446744073709551615 turns into
        // about 1.8e19.
        return json.is_number_float() || number > 9e18 ? Json{number} : Json{json.get<std::int64_t>()};
    }
    if (json.is_array()) {
        Json::List items;
        for (const auto& item : json) items.push_back(Import(item, depth + 1));
        return {std::move(items)};
    }
    Json::Members members;
    // The library keeps an object's members sorted by name, so they arrive in that order and not
    // in the text's.
    for (const auto& [name, member] : json.items()) members.emplace_back(name, Import(member, depth + 1));
    return {std::move(members)};
}

// The type held by the variant picks the overload, and the generic one takes the plain scalars.
struct Writer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(const auto& scalar) const {
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw.
        return nlohmann::json(scalar).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    }
    std::string operator()(const Json& item) const { return item.Text(); }
    std::string operator()(const Json::Members::value_type& member) const {
        return (*this)(member.first) + ':' + member.second.Text();
    }
    std::string operator()(const Json::List& items) const { return '[' + Join(items) + ']'; }
    std::string operator()(const Json::Members& members) const { return '{' + Join(members) + '}'; }

    template <class Part>
    std::string Join(const std::vector<Part>& parts) const {
        std::string text;
        // Empty text marks the first part reliably, as no part is written as nothing: even an
        // empty string yields its two quotes.
        for (const Part& part : parts) text.append(text.empty() ? "" : ",").append((*this)(part));
        return text;
    }
};

// The result refers into the given value and lives no longer than it.
template <class T>
const T& Expect(const Json& json, const std::string& kind) {
    if (const T* held = std::get_if<T>(&json.value)) return *held;
    throw JsonError("expected " + kind);
}

// Accepts either form of number and checks its size before the caller narrows it. For an int,
// 2147483648 throws.
template <class Number>
double NumberThatFits(const Json& json) {
    const auto* whole = std::get_if<std::int64_t>(&json.value);
    const double number = whole ? *whole : Expect<double>(json, "a number");
    if (std::abs(number) > std::numeric_limits<Number>::max()) throw JsonError("the number is too large");
    return number;
}

}  // namespace

Json Json::Parse(std::string_view text) {
    const auto json = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) throw JsonError("it is not JSON");
    return Import(json, 0);
}

std::string Json::Text() const { return std::visit(Writer(), value); }

bool Json::AsBool() const { return Expect<bool>(*this, "true or false"); }

int Json::AsInt() const {
    const double number = NumberThatFits<int>(*this);
    // 3.0 passes and 3.5 throws.
    if (number != std::trunc(number)) throw JsonError("expected a whole number");
    return number;
}

float Json::AsFloat() const { return NumberThatFits<float>(*this); }

const std::string& Json::AsString() const { return Expect<std::string>(*this, "a text"); }

const Json::List& Json::AsList() const { return Expect<List>(*this, "a list"); }

const Json::Members& Json::AsMembers() const { return Expect<Members>(*this, "an object"); }

const Json& Json::operator[](std::string_view name) const {
    // Static, so that the reference returned for a missing name stays valid. Looking up a name in
    // that null throws, since it is not an object.
    static const Json kNull;
    const auto member = std::ranges::find(AsMembers(), name, &Members::value_type::first);
    return member == AsMembers().end() ? kNull : member->second;
}

}  // namespace ember
