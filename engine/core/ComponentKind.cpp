/*
 * Hands out type keys counted from 0 and keeps one record per component class, where learn()
 * stores whether the class answers to the type behind a key.
 */
#include "engine/core/ComponentKind.h"

#include <atomic>
#include <memory>
#include <typeindex>
#include <unordered_map>

namespace engine::detail {

std::size_t new_type_key() {
  static std::atomic<std::size_t> next{0};
  return next++;
}

const ComponentKind* ComponentKind::of(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::unique_ptr<ComponentKind>> kinds;
  auto& kind = kinds[std::type_index(type)];
  if (!kind) kind = std::make_unique<ComponentKind>();
  return kind.get();
}

void ComponentKind::learn(std::size_t key, bool yes) const {
  // With no answers yet, learning key 5 makes six entries, and 0 to 4 stay Unknown.
  if (answers_.size() <= key) answers_.resize(key + 1, Answer::Unknown);
  answers_[key] = yes ? Answer::Yes : Answer::No;
}

}  // namespace engine::detail
