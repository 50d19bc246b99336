#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;
struct BundleManifest;

// An asynchronous bundle open: the manifest is read on the first poll, the bundle opened on the next.
// When done, bundle() is null if the open failed (the reason is logged).
class AssetBundleCreateRequest : public AsyncOperation {
 public:
  AssetBundleCreateRequest(std::filesystem::path folder, std::string name, int priority);
  ~AssetBundleCreateRequest() override;

  bool is_done() const override { return done_; }
  float progress() const override { return done_ ? 1.f : manifest_ ? 0.5f : 0.f; }
  int priority() const { return priority_; }
  const std::string& name() const { return name_; }
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }

  // One step; answers true when done.
  bool step();

 private:
  std::filesystem::path folder_;
  std::string name_;
  int priority_;
  std::unique_ptr<BundleManifest> manifest_;
  std::shared_ptr<AssetBundle> bundle_;
  bool done_ = false;
};

}  // namespace engine
