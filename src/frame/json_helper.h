#pragma once

#include "platform/json_record.h"

namespace ember::AFramework::JsonHelper {

/// Reads a text that is one JSON array of records; throws a `JsonError` on anything else.
template <class T>
std::vector<T> getJsonArray(std::string_view json) {
    return FromJson<std::vector<T>>(Json::Parse(json));
}

}  // namespace ember::AFramework::JsonHelper
