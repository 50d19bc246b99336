/*
 * Joined layers live in one process-wide list of plain pointers kept sorted by sequence, and the
 * destructor takes a layer out so that none outlives its object.
 */
#include "engine/scene2d/DrawLayer.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace engine {

namespace {

std::vector<std::pair<std::int64_t, DrawLayer*>>& layers() {
  static std::vector<std::pair<std::int64_t, DrawLayer*>> list;
  return list;
}

}  // namespace

DrawLayer::~DrawLayer() { leave_frame(); }

std::vector<DrawLayer*> DrawLayer::joined() {
  std::vector<DrawLayer*> out;
  out.reserve(layers().size());
  for (auto& entry : layers()) out.push_back(entry.second);
  return out;
}

void DrawLayer::join_frame(std::int64_t sequence) {
  auto& list = layers();
  if (std::any_of(list.begin(), list.end(), [this](const auto& e) { return e.second == this; })) return;
  // Stopping at the first larger sequence puts ties behind earlier joiners: 5 joining 3, 5, 8
  // lands before the 8.
  auto at = std::find_if(list.begin(), list.end(), [sequence](const auto& e) { return e.first > sequence; });
  list.insert(at, {sequence, this});
}

void DrawLayer::leave_frame() {
  std::erase_if(layers(), [this](const auto& e) { return e.second == this; });
}

}  // namespace engine
