#pragma once

#include <type_traits>

#include "platform/json.h"

// Plain records to and from JSON. A record lists its fields once, for scene data and for JSON alike:
//
//     static void Describe(auto& schema) { schema.Field("name", &Pet::name).Field("age", &Pet::age); }
//
// A field is a bool, an int, a float, a string, an enumeration (by number), such a record, or a vector of
// these.

namespace ember {

template <class T>
Json ToJson(const T& value);
/// A member that is missing or null keeps the record's initial value, and an unknown one is ignored. A value
/// of the wrong type throws a `JsonError`.
template <class T>
T FromJson(const Json& json);

namespace detail {

template <class Record>
struct JsonWriter {
    const Record& record;
    Json::Members members;

    JsonWriter& Field(const char* name, auto member) {
        members.emplace_back(name, ToJson(record.*member));
        return *this;
    }
};

template <class Record>
struct JsonReader {
    const Json& json;
    Record record;

    template <class Value>
    JsonReader& Field(const std::string& name, Value Record::*member) {
        const Json& given = json[name];
        try {
            if (!given.IsNull()) record.*member = FromJson<Value>(given);
        } catch (const JsonError& error) {
            throw JsonError(name + ": " + error.what());
        }
        return *this;
    }
};

}  // namespace detail

template <class T>
Json ToJson(const T& value) {
    if constexpr (std::is_enum_v<T>) {
        return {static_cast<std::int64_t>(value)};
    } else if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return {value};
    } else if constexpr (requires { value.begin(); }) {
        Json::List items;
        for (const auto& item : value) items.push_back(ToJson(item));
        return {std::move(items)};
    } else {
        detail::JsonWriter<T> writer{value, {}};
        T::Describe(writer);
        return {std::move(writer.members)};
    }
}

template <class T>
T FromJson(const Json& json) {
    if constexpr (std::is_same_v<T, bool>) {
        return json.AsBool();
    } else if constexpr (std::is_same_v<T, int> || std::is_enum_v<T>) {
        return static_cast<T>(json.AsInt());
    } else if constexpr (std::is_same_v<T, float>) {
        return json.AsFloat();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return json.AsString();
    } else if constexpr (requires(T list) { list.begin(); }) {
        T items;
        for (const Json& item : json.AsList()) items.push_back(FromJson<typename T::value_type>(item));
        return items;
    } else {
        detail::JsonReader<T> reader{json, {}};
        T::Describe(reader);
        return std::move(reader.record);
    }
}

}  // namespace ember
