#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/AsyncOperation.h"

namespace engine {

class AssetBundle;

// Loading every asset of a bundle, one a poll; progress is the share read so far.
class AssetBundleRequest : public AsyncOperation {
 public:
  explicit AssetBundleRequest(std::shared_ptr<AssetBundle> bundle);

  bool is_done() const override { return done_; }
  float progress() const override;
  const std::shared_ptr<AssetBundle>& bundle() const { return bundle_; }
  // Names of the assets read (all of them once done, unless the bundle was unloaded meanwhile).
  const std::vector<std::string>& asset_names() const { return names_; }

  bool step();

 private:
  std::shared_ptr<AssetBundle> bundle_;
  std::size_t next_ = 0;
  std::vector<std::string> names_;
  bool done_ = false;
};

}  // namespace engine
