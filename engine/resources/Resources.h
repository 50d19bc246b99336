#pragma once

// Data assets and text resources by path, under one root folder (the game's assets/).
//
// Paths are relative to the root, "/"-separated, without ending: load<PlanetsDB>("db/planets") reads
// db/planets.json; load_text("translations") reads the first of translations, translations.txt, .tsv,
// .csv, .json that exists. A missing or unreadable asset answers null and logs an error.
// Results are cached by type and path until clear_cache() or unload_unused(). Main thread only.
//
// Data assets are searched by type everywhere under the root but bundles/.
// The root is, in order: set_root(), the GLIMMORA_ASSETS environment variable, an assets/ folder next
// to the executable or one above it, the source tree's assets/ (GLIMMORA_SOURCE_DIR), ./assets.

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/resources/AssetLoader.h"
#include "engine/resources/ResourceRequest.h"

namespace engine {

class Resources {
 public:
  static void set_root(std::filesystem::path root);  // also clears the caches
  static std::filesystem::path root();
  static std::filesystem::path default_root();
  static void set_source_dir(std::string_view source_dir);

  static std::optional<std::string> load_text(std::string_view path);

  template <class T>
  static std::shared_ptr<T> load(std::string_view path) {
    const std::type_index type = typeid(T);
    if (auto hit = cached(type, path)) return std::static_pointer_cast<T>(hit);
    const auto file = resolve(path, AssetLoader<T>::extensions());
    if (!file) return nullptr;
    auto asset = AssetLoader<T>::load_file(*file);
    if (asset) store(type, path, asset);
    return asset;
  }

  // Every data asset of T's type under the folder ("" = the whole root), in path order.
  template <NamedAsset T>
  static std::vector<std::shared_ptr<T>> load_all(std::string_view folder = {}) {
    std::vector<std::shared_ptr<T>> assets;
    for (const std::string& path : paths_of_type(asset_type_name<T>(), folder)) {
      if (auto asset = load<T>(path)) assets.push_back(std::move(asset));
    }
    return assets;
  }

  // The first data asset of T's type anywhere under the root (path order); null when there is none.
  template <NamedAsset T>
  static std::shared_ptr<T> first() {
    for (const std::string& path : paths_of_type(asset_type_name<T>(), {})) {
      if (auto asset = load<T>(path)) return asset;
    }
    return nullptr;
  }

  template <class T>
  static std::shared_ptr<ResourceRequest<T>> load_async(std::string_view path) {
    auto request =
        std::make_shared<ResourceRequest<T>>(std::string(path), [p = std::string(path)] { return load<T>(p); });
    enqueue(request);
    return request;
  }

  // Called once a frame by the loop: completes the asynchronous loads and steps bundle requests.
  static void poll();

  // Drops cached assets nobody else holds; answers how many went.
  static std::size_t unload_unused();
  static void clear_cache();

  // Relative paths (no ending) of the data assets whose "$type" is type_name, under folder, sorted.
  static std::vector<std::string> paths_of_type(std::string_view type_name, std::string_view folder);

 private:
  // The file for the path, or nullopt with the reason logged.
  static std::optional<std::filesystem::path> resolve(std::string_view path,
                                                      const std::vector<std::string_view>& endings);
  static std::shared_ptr<void> cached(std::type_index type, std::string_view path);
  static void store(std::type_index type, std::string_view path, std::shared_ptr<void> asset);
  static void enqueue(std::shared_ptr<resource_detail::PendingLoad> request);
};

#ifdef GLIMMORA_SOURCE_DIR
// Programs built in the source tree (the game, tests) let the engine find assets/ there.
namespace resource_detail {
inline const bool source_dir_known = (Resources::set_source_dir(GLIMMORA_SOURCE_DIR), true);
}
#endif

}  // namespace engine
