/*
 * Keeps each value in shared content that is not altered once built, so a copy shares it and a
 * merge builds a new value. Lookups by key go through `Entries`, which checks the kind first, and
 * failures end in `FailWith`, which puts the file and line ahead of the message when they are
 * known.
 */
#include "engine/data/data.h"

#include <algorithm>
#include <variant>

namespace ember {

// `monostate` is a nothing that still has a place, whereas a default `Data` has no content at all
// and so no place; `IsNull` treats both alike.
struct Data::Content {
    Place place;
    std::variant<std::monostate, std::string, List, Map> value;
};

Data::Data(Place place) : content(std::make_shared<Content>(std::move(place))) {}

Data::Data(std::string text, Place place)
    : content(std::make_shared<Content>(std::move(place), std::move(text))) {}

Data::Data(List items, Place place)
    : content(std::make_shared<Content>(std::move(place), std::move(items))) {}

Data::Data(Map entries, Place place)
    : content(std::make_shared<Content>(std::move(place), std::move(entries))) {}

Data Data::MapOf(std::string key, Data value) {
    // Copied out first, because `value` is moved from on the next line.
    const Place place = value.Where();
    return Data(Map{{Data(std::move(key), place), std::move(value)}}, place);
}

bool Data::IsNull() const { return !content || std::holds_alternative<std::monostate>(content->value); }

bool Data::IsScalar() const { return content && std::holds_alternative<std::string>(content->value); }

bool Data::IsList() const { return content && std::holds_alternative<List>(content->value); }

bool Data::IsMap() const { return content && std::holds_alternative<Map>(content->value); }

const std::string& Data::Text() const {
    if (!IsScalar()) Fail("expected a single value");
    return std::get<std::string>(content->value);
}

const Data::List& Data::Items() const {
    // The caller gets a reference, so the empty list has to outlive the call.
    static const List kNone;
    if (IsNull()) return kNone;
    if (!IsList()) Fail("expected a list");
    return std::get<List>(content->value);
}

const Data::Map& Data::Entries() const {
    static const Map kNone;
    if (IsNull()) return kNone;
    if (!IsMap()) Fail("expected a map of names and values");
    return std::get<Map>(content->value);
}

const Data& Data::operator[](std::string_view key) const {
    static const Data kNothing;
    // A linear search in file order, so the first of two equal keys counts. Reading a name fails
    // when the key is not a scalar.
    const auto entry = std::ranges::find(Entries(), key, &Entry::Name);
    return entry == Entries().end() ? kNothing : entry->value;
}

const Data& Data::Require(std::string_view key) const {
    const Data& value = (*this)[key];
    // Unlike `Has`, this also rejects a key that is present but has nothing as its value.
    if (!value) Fail("'{}' is missing", key);
    return value;
}

bool Data::Has(std::string_view key) const { return std::ranges::count(Entries(), key, &Entry::Name) > 0; }

void Data::AllowOnly(std::initializer_list<std::string_view> keys) const {
    for (const Entry& entry : Entries()) {
        if (std::ranges::count(keys, entry.Name()) > 0) continue;
        // Failing on the key, not on the map, makes the report point at the line of the unknown
        // name.
        entry.key.Fail("unknown key '{}'; expected {}", entry.Name(), fmt::join(keys, ", "));
    }
}

Data Data::MergedWith(const Data& overrides) const {
    // Nothing is a value of another kind too, so it clears what it covers: {a: 1, b: 2} under {b:
    // null, c: 3} becomes {a: 1, b: null, c: 3}.
    if (!IsMap() || !overrides.IsMap()) return overrides;
    Map merged = Entries();
    for (const Entry& entry : overrides.Entries()) {
        const auto old = std::ranges::find(merged, entry.Name(), &Entry::Name);
        // New keys go to the end, while known ones keep their position and their old key, and
        // nested maps merge in the same way.
        if (old == merged.end()) merged.push_back(entry);
        else old->value = old->value.MergedWith(entry.value);
    }
    return Data(std::move(merged), overrides.Where());
}

const Data::Place& Data::Where() const {
    static const Place kNowhere;
    return content ? content->place : kNowhere;
}

void Data::FailWith(const std::string& message) const {
    if (!Where().file) throw Fault("{}", message);
    throw Fault("{}:{}: {}", *Where().file, Where().line, message);
}

}  // namespace ember
