// The setup file's text as JSON, read strictly: UTF-8 only, nesting within a
// limit (never a deep recursion), every number a double can hold. Used by the
// setup codec only; nlohmann-json stays out of every other header.
#pragma once

#include "result.h"

#include <nlohmann/json.hpp>

#include <string_view>

namespace model {

// Objects keep their keys in the file's order.
using TJson = nlohmann::ordered_json;

// The most levels of arrays and objects, the root counted; a setup needs three.
inline constexpr size_t MaxSetupDepth = 64;

// The JSON value of the text, or the first problem of its encoding, syntax,
// depth or numbers. A UTF-8 byte order mark is skipped.
TResult<TJson> ParseSetupJson(std::string_view text);

} // namespace model
