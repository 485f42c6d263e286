/*
 * Looks up fields and operations by name in a type's table, and fills an object from a map through
 * the table's own address and decode functions, since the object comes in as a bare `void*`.
 */
#include "engine/data/schema.h"

#include <algorithm>

namespace ember {
namespace {

template <class Row>
const Row* FindNamed(const std::vector<Row>& rows, std::string_view name) {
    const auto row = std::ranges::find(rows, name, &Row::name);
    return row == rows.end() ? nullptr : &*row;
}

}  // namespace

const FieldTable::Field* FieldTable::FindField(std::string_view name) const {
    return FindNamed(fields, name);
}

const FieldTable::Operation* FieldTable::FindOperation(std::string_view name) const {
    return FindNamed(operations, name);
}

void FieldTable::Read(const Data& map, void* object, std::string_view typeName,
                      std::string_view ignoredKey) const {
    for (const auto& [key, value] : map.Entries()) {
        if (key.Text() == ignoredKey) continue;
        const Field* field = FindField(key.Text());
        if (!field) key.Fail("{} has no field '{}'", typeName, key.Text());
        field->decode(value, field->address(object));
    }
    // Waits until the map's own values are set; the search by name then touches only links that
    // the map leaves out.
    for (const Field& field : fields) {
        if (field.findByName && !map.Has(field.name)) {
            field.findByName(field.name, map, field.address(object));
        }
    }
}

}  // namespace ember
