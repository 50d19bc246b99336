/*
 * Opens asset bundles from folders and keeps the open ones in one registry, along with the
 * requests still in progress. A synchronous open reads the manifest and registers the bundle in
 * one call; an asynchronous one takes the same two steps on successive polls through the same
 * helpers. Asset texts are read on demand and cached by manifest index, and load-all requests fill
 * that cache ahead of use. The registry shares ownership of each open bundle until unload removes
 * it.
 */
#include "engine/resources/AssetBundle.h"

#include <algorithm>

#include "engine/core/SubsystemHooks.h"
#include "engine/json/Json.h"
#include "engine/resources/Resources.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// Pending requests are held here as well as by their callers, so one whose caller drops it still
// runs until it is done.
struct Registry {
  std::vector<std::shared_ptr<AssetBundle>> open;
  std::vector<std::shared_ptr<AssetBundleCreateRequest>> creating;
  std::vector<std::shared_ptr<AssetBundleRequest>> loading;
};

// The first call also hands poll and a reset callback to SubsystemHooks; the static guard makes
// that happen once.
Registry& registry() {
  static Registry r;
  // A request made before an engine reset must not open its bundle in the next run: that run opens its own.
  static const bool joined =
      SubsystemHooks::join({.name = "asset bundles", .poll_order = 30, .poll = &AssetBundle::poll, .reset = [] {
                              r.creating.clear();
                              r.loading.clear();
                            }});
  (void)joined;
  return r;
}

// Resolves links and dot segments so two spellings of one folder compare equal. weakly_canonical
// also accepts a path whose last parts do not exist. On an error the path is only tidied as text.
fs::path identity(const fs::path& folder) {
  std::error_code ec;
  fs::path absolute = fs::weakly_canonical(folder, ec);
  return ec ? folder.lexically_normal() : absolute;
}

std::optional<fs::path> bundle_folder(std::string_view name) {
  return asset_path::join(Resources::root() / "bundles", name, "AssetBundle");
}

// Shared by the sync and async opens.
std::optional<BundleManifest> read_bundle_manifest(const fs::path& folder, std::string_view name) {
  const auto text = asset_path::read_file(folder / AssetBundle::manifest_file);
  if (!text) {
    Log::errorf("AssetBundle: no bundle \"{}\" at {}", name, folder.string());
    return std::nullopt;
  }
  BundleManifest manifest;
  try {
    json::from_string(*text, manifest);
  } catch (const JsonError& e) {
    Log::errorf("AssetBundle: bad manifest of \"{}\": {}", name, e.what());
    return std::nullopt;
  }
  // One bad entry rejects the whole bundle, so a bundle opened through here has a name and a file
  // accepted by is_safe for each entry.
  for (const auto& entry : manifest.assets) {
    if (entry.name.empty() || !asset_path::is_safe(entry.file)) {
      Log::errorf("AssetBundle: bad entry \"{}\" -> \"{}\" in the manifest of \"{}\"", entry.name, entry.file, name);
      return std::nullopt;
    }
  }
  return manifest;
}

std::shared_ptr<AssetBundle> open_bundle(const fs::path& folder, std::string name, BundleManifest manifest) {
  auto& open = registry().open;
  const fs::path id = identity(folder);
  for (const auto& bundle : open) {
    // Folders are compared, not names: one folder under a second name is refused, while two
    // folders may share a name.
    if (identity(bundle->folder()) == id) {
      Log::errorf(
          "AssetBundle: the bundle \"{}\" can't be loaded because another bundle with the same files is "
          "already loaded (\"{}\")",
          name, bundle->name());
      return nullptr;
    }
  }
  auto bundle = std::make_shared<AssetBundle>(folder, std::move(name), std::move(manifest));
  open.push_back(bundle);
  return bundle;
}

}  // namespace

AssetBundle::AssetBundle(std::filesystem::path folder, std::string name, BundleManifest manifest)
    : folder_(std::move(folder)), name_(std::move(name)), entries_(std::move(manifest.assets)), loaded_(true) {
  // One slot per entry, with the same index as entries_; null means the text has not been read.
  texts_.resize(entries_.size());
}

std::shared_ptr<AssetBundle> AssetBundle::load_from_folder(std::string_view name) {
  const auto folder = bundle_folder(name);
  if (!folder) return nullptr;
  return load_from_path(*folder, std::string(name));
}

std::shared_ptr<AssetBundle> AssetBundle::load_from_path(const std::filesystem::path& folder, std::string name) {
  auto manifest = read_bundle_manifest(folder, name);
  if (!manifest) return nullptr;
  return open_bundle(folder, std::move(name), std::move(*manifest));
}

std::shared_ptr<AssetBundleCreateRequest> AssetBundle::load_async(std::string_view name, int priority) {
  // A refused name still gives a request, done on the next poll without a bundle.
  const auto folder = bundle_folder(name);
  auto request = std::make_shared<AssetBundleCreateRequest>(folder.value_or(fs::path()), std::string(name), priority);
  registry().creating.push_back(request);
  return request;
}

std::vector<std::shared_ptr<AssetBundle>> AssetBundle::loaded_bundles() { return registry().open; }

void AssetBundle::unload_all(bool unload_loaded_objects) {
  // loaded_bundles returns a copy. The loop needs it because unload erases from the registry, and
  // it keeps each bundle alive during its own unload.
  for (const auto& bundle : loaded_bundles()) bundle->unload(unload_loaded_objects);
}

void AssetBundle::poll() {
  auto& r = registry();
  // Requests made while stepping wait for the next poll.
  auto creating = r.creating;
  // The sort is stable, so equal priorities keep request order: priorities 0, 5, 0 step as the 5,
  // then the first 0, then the second.
  std::stable_sort(creating.begin(), creating.end(),
                   [](const auto& a, const auto& b) { return a->priority() > b->priority(); });
  for (const auto& request : creating) {
    // Erases from the registry's list, not from the copy being walked, so the iteration stays
    // valid.
    if (request->step()) std::erase(r.creating, request);
  }
  auto loading = r.loading;
  for (const auto& request : loading) {
    if (request->step()) std::erase(r.loading, request);
  }
}

std::vector<std::string> AssetBundle::all_asset_names() const {
  std::vector<std::string> names;
  names.reserve(entries_.size());
  for (const auto& entry : entries_) names.push_back(entry.name);
  return names;
}

std::optional<std::filesystem::path> AssetBundle::file_of(std::string_view asset) const {
  const int i = loaded_ ? find(asset) : -1;
  if (i < 0) return std::nullopt;
  const std::string& file = entries_[static_cast<std::size_t>(i)].file;
  // Checked again because the public constructor accepts a manifest that did not pass through
  // read_bundle_manifest.
  if (!asset_path::is_safe(file)) return std::nullopt;
  // Whole: a renderer reads a relative path against its assets folder, not the working folder.
  std::error_code ec;
  const fs::path whole = fs::absolute(folder_ / file, ec);
  return ec ? folder_ / file : whole;
}

// When names differ only in case, the first entry in the manifest wins.
int AssetBundle::find(std::string_view asset) const {
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    if (asset_path::equals_ignore_case(entries_[i].name, asset)) return static_cast<int>(i);
  }
  return -1;
}

// The logging form of find, for loads. contains and file_of use find itself, so asking about an
// absent asset logs nothing.
int AssetBundle::find_loaded(std::string_view asset) const {
  if (!loaded_) {
    Log::errorf("AssetBundle: \"{}\" is unloaded; can't load \"{}\"", name_, asset);
    return -1;
  }
  const int i = find(asset);
  if (i < 0) Log::errorf("AssetBundle: \"{}\" has no asset \"{}\"", name_, asset);
  return i;
}

// The index must come from find or lie below asset_count(). A failed read is not cached, so the
// next call tries the file again. The result shares the text, so a caller's pointer outlives the
// cache being cleared by unload.
std::shared_ptr<const std::string> AssetBundle::asset_text(int index) {
  auto& text = texts_[static_cast<std::size_t>(index)];
  if (!text) {
    auto read = asset_path::read_file(folder_ / entries_[static_cast<std::size_t>(index)].file);
    if (!read) {
      Log::errorf("AssetBundle: \"{}\": the file of \"{}\" is missing", name_,
                  entries_[static_cast<std::size_t>(index)].name);
      return nullptr;
    }
    text = std::make_shared<const std::string>(std::move(*read));
  }
  return text;
}

std::shared_ptr<AssetBundleRequest> AssetBundle::load_all_assets_async() {
  auto& open = registry().open;
  // Looks up the shared_ptr that owns this bundle, because the request must share ownership to
  // keep the bundle alive between polls.
  const auto self = std::find_if(open.begin(), open.end(), [this](const auto& b) { return b.get() == this; });
  // An unloaded bundle has no owner in the registry; the request then ends empty at the next poll.
  auto request = std::make_shared<AssetBundleRequest>(self != open.end() ? *self : nullptr);
  registry().loading.push_back(request);
  return request;
}

// A second call does nothing. Erasing from the registry may drop an owner while the lines after it
// still use members, so the caller must hold a shared_ptr across the call, as unload_all does
// through its copy.
void AssetBundle::unload(bool unload_loaded_objects) {
  if (!loaded_) return;
  loaded_ = false;
  std::erase_if(registry().open, [this](const auto& b) { return b.get() == this; });
  // Drops the cached texts but keeps the slot count equal to that of entries_.
  texts_.assign(texts_.size(), nullptr);
  if (unload_loaded_objects) objects_.clear();
}

AssetBundleCreateRequest::AssetBundleCreateRequest(std::filesystem::path folder, std::string name, int priority)
    : folder_(std::move(folder)), name_(std::move(name)), priority_(priority) {}

// Defined here, where BundleManifest is complete, as unique_ptr needs in order to delete it.
AssetBundleCreateRequest::~AssetBundleCreateRequest() = default;

// Takes one stage per call: the first reads the manifest, the second opens the bundle. True means
// finished, with or without a bundle, and poll then drops the request.
bool AssetBundleCreateRequest::step() {
  if (done_) return true;
  // An empty folder marks a name that load_async could not resolve.
  if (folder_.empty()) {
    done_ = true;
  } else if (!manifest_) {
    auto manifest = read_bundle_manifest(folder_, name_);
    if (manifest) {
      manifest_ = std::make_unique<BundleManifest>(std::move(*manifest));
    } else {
      done_ = true;
    }
  } else {
    // The open-once check happens here, so of two requests for one bundle the second fails.
    bundle_ = open_bundle(folder_, name_, std::move(*manifest_));
    done_ = true;
  }
  return done_;
}

AssetBundleRequest::AssetBundleRequest(std::shared_ptr<AssetBundle> bundle) : bundle_(std::move(bundle)) {}

// A finished request answers 1 even if it ended early; a pending one with no bundle or no assets
// answers 0. After one of four assets it is 1 / 4 = 0.25.
float AssetBundleRequest::progress() const {
  if (done_ || !bundle_ || bundle_->asset_count() == 0) return done_ ? 1.f : 0.f;
  return static_cast<float>(next_) / static_cast<float>(bundle_->asset_count());
}

bool AssetBundleRequest::step() {
  if (done_) return true;
  // The bundle can be unloaded between polls; the request then ends with the names gathered so
  // far.
  if (!bundle_ || !bundle_->is_loaded() || next_ >= bundle_->asset_count()) {
    done_ = true;
    return true;
  }
  // next_ moves on before the read, so an unreadable asset is passed over instead of retried, and
  // its name is left out of names_.
  const int i = static_cast<int>(next_++);
  if (bundle_->asset_text(i)) names_.push_back(bundle_->entries_[next_ - 1].name);
  // Finishing along with the last asset saves an extra poll.
  if (next_ >= bundle_->asset_count()) done_ = true;
  return done_;
}

}  // namespace engine
