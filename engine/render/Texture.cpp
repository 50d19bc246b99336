/*
 * Creates shared texture handles, giving each new texture an id from a process-wide counter, and
 * answers path and size from the shared state. An empty handle answers an empty path and zero
 * sizes.
 */
#include "engine/render/Texture.h"

#include <atomic>

namespace engine {

namespace {
std::uint64_t next_texture_id() {
  // Starts at 1 because 0 is the id of an empty handle. The counter is atomic, so textures made on
  // different threads still get distinct ids.
  static std::atomic<std::uint64_t> next{1};
  return next++;
}
}  // namespace

Texture Texture::from_path(std::string path) {
  Texture t;
  t.state_ = std::make_shared<State>();
  t.state_->id = next_texture_id();
  t.state_->path = std::move(path);
  return t;
}

Texture Texture::from_image(Image image) {
  Texture t;
  t.state_ = std::make_shared<State>();
  t.state_->id = next_texture_id();
  t.state_->has_image = true;
  t.state_->image = std::move(image);
  return t;
}

const std::string& Texture::path() const {
  static const std::string empty;
  return state_ ? state_->path : empty;
}

int Texture::width() const {
  if (!state_) return 0;
  return state_->has_image ? state_->image.width() : state_->loaded_width;
}

int Texture::height() const {
  if (!state_) return 0;
  return state_->has_image ? state_->image.height() : state_->loaded_height;
}

// Can be const because it changes the shared state, not the handle: every copy of the texture sees
// the new size.
void Texture::set_loaded_size(int width, int height) const {
  if (!state_) return;
  state_->loaded_width = width;
  state_->loaded_height = height;
}

}  // namespace engine
