#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/AsyncOperation.h"

namespace engine {

namespace resource_detail {
struct PendingLoad {
  virtual ~PendingLoad() = default;
  virtual void complete() = 0;
};
}  // namespace resource_detail

// An asynchronous load by path: done at the next Resources::poll(); asset() is null when it failed.
template <class T>
class ResourceRequest : public AsyncOperation, public resource_detail::PendingLoad {
 public:
  ResourceRequest(std::string path, std::function<std::shared_ptr<T>()> load)
      : path_(std::move(path)), load_(std::move(load)) {}

  bool is_done() const override { return done_; }
  const std::string& path() const { return path_; }
  const std::shared_ptr<T>& asset() const { return asset_; }

  void complete() override {
    if (done_) return;
    asset_ = load_();
    load_ = nullptr;
    done_ = true;
  }

 private:
  std::string path_;
  std::function<std::shared_ptr<T>()> load_;
  std::shared_ptr<T> asset_;
  bool done_ = false;
};

}  // namespace engine
