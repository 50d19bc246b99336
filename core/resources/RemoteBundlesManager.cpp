/*
 * Fetches bundles from the content host, one at a time, through the engine's bundle cache.
 * LoadAssetBundleAsync checks the link, compares the manifest's version with the stored one and
 * starts Download, which takes the cached copy or sends the request, with retries, and then fills
 * the handle. The busy flag, the retry count and the pending version confirmation are shared state
 * that belongs to the one running download, so busy must be set before the routine starts and
 * cleared when it ends.
 */
#include "core/resources/RemoteBundlesManager.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SceneManager.h"
#include "engine/resources/AssetBundleCache.h"
#include "engine/resources/AssetPath.h"
#include "engine/services/Config.h"
#include "engine/services/PreferenceStoreError.h"
#include "engine/services/Preferences.h"

namespace {
// The engine's bundle cache keeps one version per URL; versions are decided by the manifest instead.
constexpr std::uint32_t kCacheVersion = 0;

bool Failed(const engine::WebRequest& request) { return request.is_network_error() || request.is_http_error(); }
}  // namespace

RemoteBundlesManager* RemoteBundlesManager::Instance() {
  if (!instance) {
    auto* object = engine::GameObject::create("RemoteBundlesManager");
    // Downloads run as routines of this component, so its object has to outlive scene changes.
    engine::SceneManager::dont_destroy_on_load(object);
    object->add_component<RemoteBundlesManager>();
  }
  // Relies on add_component having run awake, which sets the pointer.
  return instance;
}

void RemoteBundlesManager::awake() { instance = this; }

void RemoteBundlesManager::on_destroy() {
  // If another component has taken over in awake, its pointer is kept.
  if (instance == this) instance = nullptr;
  // A download stopped with its object must not keep the manager busy.
  busy = false;
}

std::string RemoteBundlesManager::GetDomain() {
  const engine::Config& config = engine::Config::instance();
  std::string host = config.get_string("ContentHost", "");
  // An unset host falls back silently, while a set one without an http(s) prefix is also logged.
  if (!host.starts_with("http://") && !host.starts_with("https://")) {
    if (!host.empty())
      engine::Log::warning("setting \"ContentHost\" is not an http(s) URL; using the built-in server");
    host = config.builtin_string("ContentHost");
  }
  // Callers append the bundle link directly. An empty host stays empty instead of turning into
  // "/".
  if (!host.empty() && !host.ends_with('/')) host += '/';
  return host;
}

std::string RemoteBundlesManager::LogName(const std::string& file, const std::string& domain) {
  const bool fromSetting = domain != engine::Config::instance().builtin_string("ContentHost");
  // Names where the host came from, which keeps its URL out of the log.
  return "\"" + file + "\" at the " + (fromSetting ? "\"ContentHost\" setting" : "built-in server");
}

// Takes the second segment: "art/mars" gives "mars", and a name without a slash gives an empty
// string.
std::string RemoteBundlesManager::BundleNameOf(std::string_view fullName) {
  const auto slash = fullName.find('/');
  if (slash == std::string_view::npos) return {};
  std::string_view rest = fullName.substr(slash + 1);
  return std::string(rest.substr(0, rest.find('/')));
}

// The version is the manifest's second line: "a\nv7\nb" gives "v7". Text without a line break has
// no version, but "a\n" gives an empty one.
std::optional<std::string> RemoteBundlesManager::ManifestVersion(std::string_view manifest) {
  const auto first = manifest.find('\n');
  if (first == std::string_view::npos) return std::nullopt;
  std::string_view rest = manifest.substr(first + 1);
  return std::string(rest.substr(0, rest.find('\n')));
}

// Accepts exactly one slash with a plain name on both sides. The characters refused last have a
// meaning of their own in a URL or would need escaping.
bool RemoteBundlesManager::IsValidLink(std::string_view fullName) {
  const auto slash = fullName.find('/');
  return slash != std::string_view::npos && fullName.find('/', slash + 1) == std::string_view::npos &&
         engine::asset_path::is_safe(fullName) && engine::AssetBundleCache::is_plain_name(fullName.substr(0, slash)) &&
         engine::AssetBundleCache::is_plain_name(fullName.substr(slash + 1)) &&
         fullName.find_first_of("?#% ") == std::string_view::npos;
}

// True means the cached copy is stale and must be fetched again. Being offline, a failed manifest
// request or an unchanged version all answer false, which leaves the cached copy in use.
bool RemoteBundlesManager::CheckUpdate(const std::string& fullName, const std::string& crc) {
  const std::string stored = engine::Preferences::get_string(fullName, "");
  // A matching crc settles the question without any network traffic.
  if (!crc.empty() && crc == stored) return false;
  auto& web = engine::WebRequestManager::instance();
  if (!web.is_network_reachable()) return false;
  const std::string domain = GetDomain();
  auto request = engine::WebRequest::get(domain + fullName + ".manifest");
  request->set_log_name(LogName(fullName + ".manifest", domain));
  request->set_timeout(ManifestTimeoutSeconds);
  request->send();
  // The check answers at once: wait here, polling the requests ourselves. The deadline only guards
  // against a transfer that ignores its own time-out.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(ManifestTimeoutSeconds + 2);
  while (true) {
    web.poll();
    if (request->is_done()) break;
    if (std::chrono::steady_clock::now() > deadline) {
      request->abort();
      break;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  if (request->result() != engine::WebRequest::Result::Success) {
    engine::Log::warningf("RemoteBundlesManager: no manifest for \"{}\" ({})", fullName, request->error());
    return false;
  }
  const auto version = ManifestVersion(request->text());
  // No version line: nothing says the cached copy is stale.
  if (!version || *version == stored) return false;
  // Saving waits until Download has ended. The link and version are captured by value because the
  // routine outlives this call.
  confirmVersion = [fullName, value = *version] {
    try {
      engine::Preferences::set_string(fullName, value);
      engine::Preferences::flush();
    } catch (const engine::PreferenceStoreError& e) {
      // The next start asks for the manifest again; nothing is lost.
      engine::Preferences::write_errors().report(fmt::format("SAVES: bundle version not written: {}", e.what()));
    }
  };
  return true;
}

std::shared_ptr<engine::WebRequest> RemoteBundlesManager::CreateRequest(const std::string& fullName, bool redownload) {
  // The cache version is constant, so a new file behind the same URL would go unnoticed; clearing
  // the old copy makes Download miss the cache and send the request.
  if (redownload) engine::AssetBundleCache::clear_cached_versions(BundleNameOf(fullName));
  const std::string domain = GetDomain();
  auto request = engine::WebRequest::get(domain + fullName);
  request->set_log_name(LogName(fullName, domain));
  return request;
}

std::shared_ptr<AssetBundleLoadingRequest> RemoteBundlesManager::LoadAssetBundleAsync(const std::string& fullName,
                                                                                      const std::string& crc) {
  // A busy manager and a refused link both give null, so the caller cannot tell them apart.
  if (busy) return nullptr;
  // Checked before the link becomes part of a URL and a preference key.
  if (!IsValidLink(fullName)) {
    engine::Log::errorf("RemoteBundlesManager: refused bundle link \"{}\"", fullName);
    return nullptr;
  }
  RemoteBundlesManager* manager = Instance();
  // Cancel can leave a confirmation behind, and this download could otherwise store the version of
  // that earlier bundle.
  confirmVersion = nullptr;
  // May block the caller for as long as the manifest wait lasts.
  const bool redownload = CheckUpdate(fullName, crc);
  auto handle = std::make_shared<AssetBundleLoadingRequest>();
  handle->webRequest = CreateRequest(fullName, redownload);
  handle->webRequest->set_timeout(DownloadTimeoutSeconds);
  // Set before the start: if the routine finished within start_routine, setting it afterwards
  // would leave the manager busy for good.
  busy = true;
  attempts = 0;
  manager->start_routine(manager->Download(handle, fullName, redownload));
  return handle;
}

// The handle and link are taken by value, so the suspended routine owns what it needs.
engine::Routine RemoteBundlesManager::Download(std::shared_ptr<AssetBundleLoadingRequest> handle, std::string fullName,
                                               bool redownload) {
  const std::string name = BundleNameOf(fullName);
  std::shared_ptr<engine::AssetBundle> bundle;
  while (true) {
    auto request = handle->webRequest;
    const std::string url = request->url();
    // A hit skips the request altogether. If the load fails yet the copy is still cached, the loop
    // ends with a null bundle.
    if (engine::AssetBundleCache::is_cached(url, name, kCacheVersion)) {
      bundle = engine::AssetBundleCache::load_cached(url, name, kCacheVersion);
      // A damaged copy is gone now and is fetched again.
      if (bundle || engine::AssetBundleCache::is_cached(url, name, kCacheVersion)) break;
    }
    request->send();
    co_await request;
    // Counts retries, not sends: with a MaxRetries of 3, attempts 0, 1 and 2 pass and the fourth
    // failure is final.
    if (Failed(*request) && attempts < MaxRetries) {
      engine::Log::warningf("RemoteBundlesManager: download of \"{}\" failed ({}); trying again", fullName,
                            request->error());
      co_await engine::WaitForSecondsRealtime{1};
      // The handle gets the new request, so whoever follows it sees the current attempt.
      handle->webRequest = CreateRequest(fullName, redownload);
      handle->webRequest->set_timeout(DownloadTimeoutSeconds);
      ++attempts;
      continue;
    }
    if (request->result() == engine::WebRequest::Result::Success)
      bundle = engine::AssetBundleCache::store(url, name, kCacheVersion, request->text());
    else
      engine::Log::errorf("RemoteBundlesManager: download of \"{}\" failed ({})", fullName, request->error());
    break;
  }
  // No co_await separates these assignments, so code polling on the same thread sees the flag and
  // the bundle together.
  handle->isDone = true;
  busy = false;
  handle->assetBundle = bundle;
  // Stored whether the download worked or not.
  if (auto confirm = std::move(confirmVersion)) {
    // A moved-from function object has an unspecified value, so it is cleared explicitly.
    confirmVersion = nullptr;
    confirm();
  }
}

// A download stopped midway does not reach its end, so its handle stays not done and its holder
// must stop waiting by itself.
void RemoteBundlesManager::Cancel() {
  busy = false;
  // Tests the pointer instead of calling Instance(), which would create the object just to stop
  // it.
  if (instance) instance->stop_all_routines();
}

void RemoteBundlesManager::Reset() {
  busy = false;
  attempts = 0;
  confirmVersion = nullptr;
  // Forgets the component without destroying it; the next Instance() call creates another.
  instance = nullptr;
}
