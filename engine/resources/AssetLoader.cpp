/*
 * Finds the record inside a parsed data asset, after checking its named type against the one asked
 * for.
 */
#include "engine/resources/AssetLoader.h"

namespace engine::asset_detail {

std::string type_of(const nlohmann::json& document) {
  if (!document.is_object()) return {};
  const auto it = document.find("$type");
  return it != document.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// The answer points into document, which must outlive it. A document that is not an object, such
// as an array, is itself the record.
const nlohmann::json* data_of(const nlohmann::json& document, std::string_view expected, std::string_view where) {
  if (!document.is_object()) return &document;
  const std::string type = type_of(document);
  if (!type.empty() && !expected.empty() && type != expected) {
    Log::errorf("Resources: \"{}\" holds a {}, not a {}", where, type, expected);
    return nullptr;
  }
  if (!type.empty()) {
    const auto data = document.find("data");
    if (data != document.end()) return &*data;
  }
  return &document;
}

}  // namespace engine::asset_detail
