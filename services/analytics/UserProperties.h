#pragma once

#include <nlohmann/json_fwd.hpp>

// The user properties of one analytics refresh: text keys in the order they were added, each value a number, a
// truth value or a text.
using UserProperties = nlohmann::ordered_json;
