#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/fault.h"

namespace ember {

/// A value from an asset file: nothing, a scalar, a list or a map that keeps its order. It never changes, is
/// cheap to copy, and remembers its file and line so that errors can point at them.
class Data {
public:
    struct Entry;
    using List = std::vector<Data>;
    using Map = std::vector<Entry>;
    struct Place {
        std::shared_ptr<const std::string> file;
        int line = 0;
    };

    Data() = default;
    explicit Data(Place place);
    explicit Data(std::string text, Place place);
    explicit Data(List items, Place place);
    explicit Data(Map entries, Place place);

    /// A map with one entry, which takes its place from the value.
    static Data MapOf(std::string key, Data value);
    /// Reads YAML; `file` is what errors call it.
    static Data Parse(const std::string& yaml, const std::string& file);

    bool IsNull() const;
    bool IsScalar() const;
    bool IsList() const;
    bool IsMap() const;
    explicit operator bool() const { return !IsNull(); }

    /// Each fails on a value of another kind, except that nothing counts as an empty list or map.
    const std::string& Text() const;
    const List& Items() const;
    const Map& Entries() const;
    /// For a list that may be written as its only item.
    List OneOrMany() const { return IsList() || IsNull() ? Items() : List{*this}; }

    /// The value under a key of this map; nothing when there is none.
    const Data& operator[](std::string_view key) const;
    /// The same, but a missing key fails.
    const Data& Require(std::string_view key) const;
    /// True even for a key whose value is nothing.
    bool Has(std::string_view key) const;
    /// Fails on any other key, so that a misspelt one is not overlooked.
    void AllowOnly(std::initializer_list<std::string_view> keys) const;

    /// This value with `overrides` laid over it: maps are merged key by key, anything else is replaced.
    Data MergedWith(const Data& overrides) const;

    /// Decodes the value (include decode.h).
    template <class T>
    T As() const;
    /// The same, with a fallback for nothing.
    template <class T>
    T Or(T fallback) const {
        return IsNull() ? std::move(fallback) : As<T>();
    }

    const Place& Where() const;
    /// Throws a `Fault` that starts with this value's file and line.
    template <class... Args>
    [[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) const {
        FailWith(fmt::format(format, std::forward<Args>(args)...));
    }

private:
    struct Content;

    [[noreturn]] void FailWith(const std::string& message) const;

    std::shared_ptr<const Content> content;
};

struct Data::Entry {
    Data key;
    Data value;

    const std::string& Name() const { return key.Text(); }
};

}  // namespace ember
