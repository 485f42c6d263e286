#pragma once

#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "engine/data/decode.h"

namespace ember {

/// What data may do with a type: the fields that it can set, and the operations that it can call by name.
/// Objects come in as `void*` to the type that was described.
struct FieldTable {
    struct Field {
        std::string name;
        const std::type_info* type;
        std::function<void*(void* object)> address;
        void (*decode)(const Data& data, void* field);
        /// For a link: what to do when the data leaves it unset.
        void (*findByName)(std::string_view name, const Data& place, void* field) = nullptr;
    };
    struct Operation {
        std::string name;
        std::function<void(void* object, const Data& argument)> call;
        /// Fails on an argument of the wrong type; null for an operation that takes none.
        void (*checkArgument)(const Data& argument) = nullptr;
    };

    const Field* FindField(std::string_view name) const;
    const Operation* FindOperation(std::string_view name) const;
    /// Sets the fields that the map names; fails on a name, other than `ignoredKey`, that is not in the
    /// table.
    void Read(const Data& map, void* object, std::string_view typeName,
              std::string_view ignoredKey = "") const;

    std::vector<Field> fields;
    std::vector<Operation> operations;
};

template <class T>
class Schema;

template <class T>
concept Described = requires(Schema<T>& schema) {
    T::Describe(schema);
};

template <class T>
const FieldTable& FieldTableOf();

/// Filled in by a type's `static void Describe(Schema<T>&)`. Works for components and for plain records.
template <class T>
class Schema {
public:
    template <class Value, class Owner>
    Schema& Field(std::string name, Value Owner::*member) {
        table.fields.push_back(
            {std::move(name), &typeid(Value),
             [member](void* object) -> void* {
                 return static_cast<void*>(&(static_cast<T*>(object)->*member));
             },
             [](const Data& data, void* field) { Decode(data, *static_cast<Value*>(field)); }});
        return *this;
    }

    /// A `Ref`, or a vector of them. Left unset, it finds the descendant named like the field (a vector takes
    /// that node's children), and stays empty if there is none.
    template <class Value, class Owner>
    Schema& Link(std::string name, Value Owner::*member) {
        Field(std::move(name), member);
        table.fields.back().findByName = [](std::string_view fieldName, const Data& place, void* field) {
            LinkByName(fieldName, place, *static_cast<Value*>(field));
        };
        return *this;
    }

    /// Something that buttons and animation events may call.
    template <class Result, class Owner>
    Schema& Operation(std::string name, Result (Owner::*method)()) {
        table.operations.push_back(
            {std::move(name), [method](void* object, const Data&) { (static_cast<T*>(object)->*method)(); }});
        return *this;
    }

    template <class Result, class Owner, class Argument>
    Schema& Operation(std::string name, Result (Owner::*method)(Argument)) {
        using Plain = std::remove_cvref_t<Argument>;
        using Value = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        table.operations.push_back({std::move(name),
                                    [method](void* object, const Data& data) {
                                        (static_cast<T*>(object)->*method)(data.As<Value>());
                                    },
                                    [](const Data& data) { data.As<Value>(); }});
        return *this;
    }

    /// Takes over the fields and operations of a base class.
    template <class Base>
    Schema& Include() {
        const auto toBase = [](void* object) -> Base* { return static_cast<T*>(object); };
        for (FieldTable::Field field : FieldTableOf<Base>().fields) {
            field.address = [=, address = field.address](void* object) { return address(toBase(object)); };
            table.fields.push_back(std::move(field));
        }
        for (FieldTable::Operation operation : FieldTableOf<Base>().operations) {
            operation.call = [=, call = operation.call](void* object, const Data& data) {
                call(toBase(object), data);
            };
            table.operations.push_back(std::move(operation));
        }
        return *this;
    }

    FieldTable table;
};

namespace detail {

template <class Base>
Base* DescribedBase(void (*describe)(Schema<Base>&));

}  // namespace detail

/// A type without a `Describe` of its own has the table of the base that it inherits one from.
template <class T>
const FieldTable& FieldTableOf() {
    static const FieldTable table = [] {
        Schema<T> schema;
        if constexpr (Described<T>) {
            T::Describe(schema);
        } else if constexpr (requires { &T::Describe; }) {
            schema.template Include<std::remove_pointer_t<decltype(detail::DescribedBase(&T::Describe))>>();
        }
        return std::move(schema.table);
    }();
    return table;
}

template <Described Record>
void Decode(const Data& data, Record& record) {
    FieldTableOf<Record>().Read(data, &record, "this record");
}

}  // namespace ember
