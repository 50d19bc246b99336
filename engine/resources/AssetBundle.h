#pragma once

// Asset bundles shipped with the game: a folder <assets>/bundles/<name>/ holding a manifest
// "bundle.json" that lists the assets by name with their files (relative to the folder):
//   {"assets": [{"name": "CreaturesDB.asset", "file": "creatures_db.json"},
//               {"name": "intro", "file": "intro.txt"}]}
// Asset names match case-insensitively. Data assets follow AssetLoader's format.
//
// A bundle folder can be open once at a time: opening it again logs an error and fails (the game
// counts its uses itself). Requests advance on Resources::poll(), once a frame.
// Downloaded bundles will be unpacked by a download cache (keyed by URL and version) into a folder
// of their own and opened with load_from_path().

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/json/Record.h"
#include "engine/resources/AssetBundleCreateRequest.h"
#include "engine/resources/AssetBundleRequest.h"
#include "engine/resources/AssetLoader.h"

namespace engine {

struct BundleManifestEntry {
  std::string name;
  std::string file;
};
ENGINE_RECORD(BundleManifestEntry, name, file)

struct BundleManifest {
  std::vector<BundleManifestEntry> assets;
};
ENGINE_RECORD(BundleManifest, assets)

class AssetBundle {
 public:
  static constexpr std::string_view manifest_file = "bundle.json";

  // Opens <assets>/bundles/<name>; null (and a logged error) when missing, malformed or already open.
  static std::shared_ptr<AssetBundle> load_from_folder(std::string_view name);
  static std::shared_ptr<AssetBundle> load_from_path(const std::filesystem::path& folder, std::string name);
  // Opens over two polls; higher priority requests are stepped first.
  static std::shared_ptr<AssetBundleCreateRequest> load_async(std::string_view name, int priority = 0);

  static std::vector<std::shared_ptr<AssetBundle>> loaded_bundles();
  static void unload_all(bool unload_loaded_objects);
  // Steps the open and load-all requests; Resources::poll() calls it.
  static void poll();

  const std::string& name() const { return name_; }
  void set_name(std::string name) { name_ = std::move(name); }
  const std::filesystem::path& folder() const { return folder_; }
  bool is_loaded() const { return loaded_; }

  bool contains(std::string_view asset) const { return find(asset) >= 0; }
  std::vector<std::string> all_asset_names() const;
  // Where a file asset (a picture, a clip) lies on disk, as an absolute path, for loaders that open files
  // themselves; empty when the bundle has no such asset, is unloaded, or the manifest names a file outside the
  // bundle's folder.
  std::optional<std::filesystem::path> file_of(std::string_view asset) const;

  // The asset as T (a data record, std::string for text, nlohmann::json); null when absent, unreadable,
  // of another type, or when the bundle is unloaded. The same object is answered for repeated loads.
  template <class T>
  std::shared_ptr<T> load_asset(std::string_view asset) {
    const int i = find_loaded(asset);
    if (i < 0) return nullptr;
    const std::pair<std::type_index, int> key{typeid(T), i};
    if (const auto hit = objects_.find(key); hit != objects_.end()) return std::static_pointer_cast<T>(hit->second);
    const auto text = asset_text(i);
    if (!text) return nullptr;
    auto object = AssetLoader<T>::from_text(*text, name_ + "/" + entries_[i].name);
    if (object) objects_[key] = object;
    return object;
  }

  // Reads every asset, one a poll, so later load_asset calls touch no file.
  std::shared_ptr<AssetBundleRequest> load_all_assets_async();

  // Closes the bundle so it can be opened again. With unload_loaded_objects the bundle also drops the
  // objects it handed out (holders keep theirs alive: they are shared); without, it keeps them.
  void unload(bool unload_loaded_objects);

  AssetBundle(std::filesystem::path folder, std::string name, BundleManifest manifest);

 private:
  friend class AssetBundleRequest;

  int find(std::string_view asset) const;
  int find_loaded(std::string_view asset) const;
  std::shared_ptr<const std::string> asset_text(int index);
  std::size_t asset_count() const { return entries_.size(); }

  std::filesystem::path folder_;
  std::string name_;
  std::vector<BundleManifestEntry> entries_;
  std::vector<std::shared_ptr<const std::string>> texts_;
  std::map<std::pair<std::type_index, int>, std::shared_ptr<void>> objects_;
  bool loaded_ = false;
};

}  // namespace engine
