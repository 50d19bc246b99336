#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/resources/AssetBundleLoadingRequest.h"
#include "engine/core/Component.h"
#include "engine/core/ProcessState.h"

// Downloads remote bundles, one at a time, into the bundle cache. A small ".manifest" text next to
// each bundle on the content host names its version on its second line; a version other than the one
// stored under the bundle's full name drops the cached copies first. Failed attempts are retried twice,
// one second apart.
//
// The content host is the "ContentHost" setting: an http(s) base address, or (by default) the built-in
// stand-in of the maker's server, which serves assets/remote/ and whose address app/ puts in Config.
class RemoteBundlesManager : public engine::Component {
  ENGINE_COMPONENT(RemoteBundlesManager, "RemoteBundlesManager")

 public:
  static constexpr int ManifestTimeoutSeconds = 5;
  static constexpr int DownloadTimeoutSeconds = 120;
  static constexpr int MaxRetries = 2;

  static inline RemoteBundlesManager* instance = nullptr;
  static inline bool busy = false;
  static inline int attempts = 0;
  static inline std::function<void()> confirmVersion;

  // Made on first use, kept across scene loads.
  static RemoteBundlesManager* Instance();

  // Null while another download runs, or for a link that is not a safe "folder/name".
  static std::shared_ptr<AssetBundleLoadingRequest> LoadAssetBundleAsync(const std::string& fullName,
                                                                         const std::string& crc);
  // True when the cached copy must be dropped and the bundle downloaded anew. Waits (blocking the frame,
  // at most the manifest time-out) for the host's manifest.
  static bool CheckUpdate(const std::string& fullName, const std::string& crc);
  static std::shared_ptr<engine::WebRequest> CreateRequest(const std::string& fullName, bool redownload);
  static bool IsAvailable() { return !busy; }
  static void Cancel();
  // The content host's base address, ending in "/".
  static std::string GetDomain();

  // The second segment of "folder/name"; empty when there is none.
  static std::string BundleNameOf(std::string_view fullName);
  // The version line of a manifest text: its second line, split at '\n'; nullopt with fewer lines.
  static std::optional<std::string> ManifestVersion(std::string_view manifest);
  // A link the host may be asked for: "folder/name" made of safe segments.
  static bool IsValidLink(std::string_view fullName);

  static void Reset();

  void awake() override;
  void on_destroy() override;

 private:
  // How the log names a request for `file`: by the setting, never by its host.
  static std::string LogName(const std::string& file, const std::string& domain);
  engine::Routine Download(std::shared_ptr<AssetBundleLoadingRequest> handle, std::string fullName, bool redownload);
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState =
      engine::ProcessState::join("RemoteBundlesManager", &RemoteBundlesManager::Reset);
};
