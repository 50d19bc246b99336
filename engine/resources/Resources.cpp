/*
 * Loads assets by path under one root and keeps them in a cache shared by all callers. A load
 * looks in the cache, resolves the path to a file, reads it through AssetLoader and stores the
 * result. Searches by type go through an index built on first need. Asynchronous loads wait in a
 * queue that poll() empties. All of this lives in one State, whose first use also joins the
 * frame's poll.
 */
#include "engine/resources/Resources.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/SubsystemHooks.h"
#include "engine/resources/AssetBundle.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

struct IndexEntry {
  std::string path;  // relative, "/"-separated, no ending
  std::string type;
};

struct State {
  std::optional<fs::path> root;
#ifdef GLIMMORA_SOURCE_DIR
  std::string source_dir = GLIMMORA_SOURCE_DIR;  // a build run in place finds the tree's assets/
#else
  std::string source_dir;
#endif
  // Keyed by type as well as path, so one file can be held both as a record and as text. The type
  // also makes the cast back from void correct.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>, std::less<>> cache;
  // No value means not built yet; an empty list means nothing was found.
  std::optional<std::vector<IndexEntry>> index;
  std::vector<std::shared_ptr<resource_detail::PendingLoad>> pending;
};

State& state() {
  static State s;
  // Loads finish on the main thread, after the frame's web answers and settings.
  static const bool joined = SubsystemHooks::join({.name = "resources", .poll_order = 20, .poll = &Resources::poll});
  (void)joined;
  return s;
}

// Reads a Linux link; where it is absent the path is empty and default_root() skips the
// executable's folders.
fs::path executable_dir() {
  std::error_code ec;
  const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path() : exe.parent_path();
}

// Type of every data asset under the root, built once per root: first<T>() and load_all<T>() read it.
const std::vector<IndexEntry>& index() {
  auto& s = state();
  if (s.index) return *s.index;
  // Set before the walk, so a root that cannot be read leaves an empty index. Files added later
  // stay unseen until clear_cache().
  s.index.emplace();
  const fs::path root = Resources::root();
  std::error_code ec;
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    // Bundles are opened on their own, never searched by type.
    if (it.depth() == 0 && it->is_directory() && it->path().filename() == "bundles") {
      it.disable_recursion_pending();
      continue;
    }
    if (!it->is_regular_file() || it->path().extension() != ".json") continue;
    const auto text = asset_path::read_file(it->path());
    // A cheap text search spares parsing files that name no type.
    if (!text || text->find("\"$type\"") == std::string::npos) continue;
    const auto document = json::try_parse(*text);
    if (!document) continue;
    std::string type = asset_detail::type_of(*document);
    if (type.empty()) continue;
    fs::path relative = it->path().lexically_relative(root);
    // "db/planets.json" becomes "db/planets", the form load() is given and caches under.
    relative.replace_extension();
    s.index->push_back({relative.generic_string(), std::move(type)});
  }
  std::sort(s.index->begin(), s.index->end(), [](const IndexEntry& a, const IndexEntry& b) { return a.path < b.path; });
  return *s.index;
}

}  // namespace

void Resources::set_root(std::filesystem::path root) {
  // Cached assets and the index belong to the old root. Queued loads resolve their path only in
  // poll(), so they read from the new one.
  clear_cache();
  state().root = std::move(root);
}

std::filesystem::path Resources::root() {
  auto& s = state();
  // Worked out once and kept; a later change of the environment variable has no effect.
  if (!s.root) s.root = default_root();
  return *s.root;
}

std::filesystem::path Resources::default_root() {
  std::error_code ec;
  if (const char* env = std::getenv("GLIMMORA_ASSETS"); env && *env) return env;
  const fs::path exe = executable_dir();
  if (!exe.empty()) {
    // For /game/bin/app this tries /game/bin/assets, then /game/assets.
    for (const fs::path& candidate : {exe / "assets", exe.parent_path() / "assets"}) {
      if (fs::is_directory(candidate, ec)) return candidate;
    }
  }
  if (!state().source_dir.empty()) return fs::path(state().source_dir) / "assets";
  return "assets";
}

void Resources::set_source_dir(std::string_view source_dir) { state().source_dir = source_dir; }

std::optional<std::string> Resources::load_text(std::string_view path) {
  auto text = load<std::string>(path);
  if (!text) return std::nullopt;
  return *text;
}

std::optional<std::filesystem::path> Resources::resolve(std::string_view path,
                                                        const std::vector<std::string_view>& endings) {
  const auto base = asset_path::join(root(), path, "Resources");
  if (!base) return std::nullopt;
  std::error_code ec;
  if (fs::is_regular_file(*base, ec)) return base;
  for (std::string_view ending : endings) {
    fs::path file = *base;
    // Appends instead of replacing: "db/v1.2" becomes "db/v1.2.json", not "db/v1.json".
    file += std::string(ending);
    if (fs::is_regular_file(file, ec)) return file;
  }
  Log::errorf("Resources: no asset at \"{}\"", path);
  return std::nullopt;
}

std::shared_ptr<void> Resources::cached(std::type_index type, std::string_view path) {
  auto& cache = state().cache;
  const auto it = cache.find(std::pair<std::type_index, std::string>(type, std::string(path)));
  return it == cache.end() ? nullptr : it->second;
}

void Resources::store(std::type_index type, std::string_view path, std::shared_ptr<void> asset) {
  state().cache[{type, std::string(path)}] = std::move(asset);
}

void Resources::enqueue(std::shared_ptr<resource_detail::PendingLoad> request) {
  state().pending.push_back(std::move(request));
}

void Resources::poll() {
  // Requests made while completing wait for the next poll.
  auto pending = std::move(state().pending);
  // A moved-from vector has no promised content, so it is emptied explicitly.
  state().pending.clear();
  for (auto& request : pending) {
    // Caught per request, so one load that throws does not hold up the rest.
    try {
      request->complete();
    } catch (const std::exception& e) {
      Log::exception(e);
    }
  }
  AssetBundle::poll();
}

std::size_t Resources::unload_unused() {
  auto& cache = state().cache;
  // A count of one is the cache's own reference.
  return std::erase_if(cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::clear_cache() {
  state().cache.clear();
  state().index.reset();
}

std::vector<std::string> Resources::paths_of_type(std::string_view type_name, std::string_view folder) {
  std::string prefix(folder);
  while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
  // The slash keeps "db" from matching "dbx/planets"; a folder of "/" alone ends up empty and
  // matches everything.
  if (!prefix.empty()) prefix += '/';
  std::vector<std::string> paths;
  for (const IndexEntry& entry : index()) {
    if (entry.type == type_name && entry.path.starts_with(prefix)) paths.push_back(entry.path);
  }
  return paths;
}

}  // namespace engine
