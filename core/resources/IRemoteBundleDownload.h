#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/resources/AssetBundle.h"

// A remote bundle downloaded while the player watches it (the download popup, kit/). The resources manager starts
// one for a planet whose art comes from the content host and waits for its answer; app/ plugs the kit's one in.
class IRemoteBundleDownload {
 public:
  virtual ~IRemoteBundleDownload() = default;

  // False when nothing can show a download now (no popup system). Otherwise exactly one answer comes later:
  // the bundle, or the failure (also when the download is closed from outside before it ended).
  virtual bool Start(const std::string& link, const std::string& crc,
                     std::function<void(std::shared_ptr<engine::AssetBundle>)> onSuccess,
                     std::function<void()> onFail) = 0;
  // While the last one started runs: the start-up and the saver wait for it.
  virtual bool IsRunning() const = 0;
  // Forgets the last one (a new run in tests).
  virtual void Forget() = 0;
};
