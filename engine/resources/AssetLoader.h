#pragma once

// How a file of the assets becomes an object. The primary template reads JSON data assets into save-style
// records (engine/json/Record.h); std::string reads text assets; nlohmann::json keeps the DOM.
// Other asset kinds (sprites, clips) specialise AssetLoader<T> with the same three members.
//
// A data asset file names its type and holds the record under "data":
//   {"$type": "PlanetsDB", "data": {...}}
// Without "data" the fields sit next to "$type"; without "$type" the whole document is the record.
// A file whose "$type" differs from the type asked for is refused.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/resources/AssetPath.h"
#include "engine/resources/AssetType.h"

namespace engine {

namespace asset_detail {
// The part of a data asset document to read into the type named `expected` (empty: any), or null.
const nlohmann::json* data_of(const nlohmann::json& document, std::string_view expected, std::string_view where);
// The "$type" of a data asset document, or empty.
std::string type_of(const nlohmann::json& document);
}  // namespace asset_detail

template <class T>
struct AssetLoader {
  // File endings tried after the path as given.
  static std::vector<std::string_view> extensions() { return {".json"}; }

  static std::shared_ptr<T> from_text(std::string_view text, std::string_view where) {
    auto document = json::try_parse(text);
    if (!document) {
      Log::errorf("Resources: \"{}\" is not valid JSON", where);
      return nullptr;
    }
    return from_document(*document, where);
  }

  static std::shared_ptr<T> from_document(const nlohmann::json& document, std::string_view where) {
    const nlohmann::json* data = asset_detail::data_of(document, asset_type_name<T>(), where);
    if (!data) return nullptr;
    if constexpr (std::is_same_v<T, nlohmann::json>) {
      return std::make_shared<nlohmann::json>(*data);
    } else {
      auto asset = std::make_shared<T>();
      try {
        json::from_dom(*data, *asset);
      } catch (const JsonError& e) {
        Log::errorf("Resources: \"{}\": {}", where, e.what());
        return nullptr;
      }
      return asset;
    }
  }

  static std::shared_ptr<T> load_file(const std::filesystem::path& file) {
    auto text = asset_path::read_file(file);
    if (!text) return nullptr;
    return from_text(*text, file.string());
  }
};

template <>
struct AssetLoader<std::string> {
  static std::vector<std::string_view> extensions() { return {".txt", ".tsv", ".csv", ".json"}; }
  static std::shared_ptr<std::string> from_text(std::string_view text, std::string_view) {
    return std::make_shared<std::string>(text);
  }
  static std::shared_ptr<std::string> load_file(const std::filesystem::path& file) {
    auto text = asset_path::read_file(file);
    if (!text) return nullptr;
    return std::make_shared<std::string>(std::move(*text));
  }
};

}  // namespace engine
