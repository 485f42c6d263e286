#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace ember {

/// A text is not JSON, or does not hold what was asked of it. The message never quotes the text.
struct JsonError : std::runtime_error {
    using runtime_error::runtime_error;
};

/// A JSON value. Asking it for another type than it holds throws a `JsonError`.
class Json {
public:
    using List = std::vector<Json>;
    /// Not a `std::pair`, which could not hold a `Json` before this class is complete.
    struct Member;
    using Members = std::vector<Member>;
    using Value = std::variant<std::monostate, bool, std::int64_t, double, std::string, List, Members>;

    Value value;

    static Json Parse(std::string_view text);
    /// On one line, with the members in their order.
    std::string Text() const;

    bool IsNull() const { return std::holds_alternative<std::monostate>(value); }
    bool AsBool() const;
    /// Takes 3.0 too.
    int AsInt() const;
    float AsFloat() const;
    const std::string& AsString() const;
    const List& AsList() const;
    const Members& AsMembers() const;
    /// The member of that name; null when this object has none.
    const Json& operator[](std::string_view name) const;
};

struct Json::Member {
    std::string first;
    Json second;
};

}  // namespace ember
