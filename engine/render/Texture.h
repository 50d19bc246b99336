#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/render/Image.h"

namespace engine {

// Shared handle to a texture: copies refer to the same one. A texture comes either from an
// asset path (the renderer loads and caches the file) or from an Image owned by the texture;
// after changing that image's pixels, call apply() so renderers upload it again.
class Texture {
 public:
  Texture() = default;

  static Texture from_path(std::string path);
  static Texture from_image(Image image);

  bool valid() const { return state_ != nullptr; }
  explicit operator bool() const { return valid(); }
  // Unique per texture for the process; 0 for an empty handle.
  std::uint64_t id() const { return state_ ? state_->id : 0; }
  const std::string& path() const;

  // Run-time textures only; null for path textures and empty handles.
  const Image* image() const { return state_ && state_->has_image ? &state_->image : nullptr; }
  Image* mutable_image() { return state_ && state_->has_image ? &state_->image : nullptr; }
  void apply() {
    if (state_) ++state_->revision;
  }
  std::uint64_t revision() const { return state_ ? state_->revision : 0; }

  // Size of the image; for path textures as last reported by a renderer that loaded it (0 before).
  int width() const;
  int height() const;
  void set_loaded_size(int width, int height) const;

  bool operator==(const Texture& o) const { return state_ == o.state_; }

 private:
  struct State {
    std::uint64_t id = 0;
    std::string path;
    bool has_image = false;
    Image image;
    std::uint64_t revision = 0;
    int loaded_width = 0;
    int loaded_height = 0;
  };
  std::shared_ptr<State> state_;
};

}  // namespace engine
