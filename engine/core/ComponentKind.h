#pragma once

#include <cstddef>
#include <cstdint>
#include <typeinfo>
#include <vector>

namespace engine::detail {

// A small dense number for each type that components are looked up by.
std::size_t new_type_key();
template <class T>
std::size_t type_key() {
  static const std::size_t key = new_type_key();
  return key;
}

// One concrete component class, and what it answered so far to "are you a T?" per type key: the first look-up
// of a pair casts, every later one reads the answer, so a frame's get_component calls walk no class hierarchies.
// Main thread only, like the objects themselves.
class ComponentKind {
 public:
  enum class Answer : std::uint8_t { Unknown, No, Yes };

  // One per class for the life of the process.
  static const ComponentKind* of(const std::type_info& type);

  Answer answer(std::size_t key) const { return key < answers_.size() ? answers_[key] : Answer::Unknown; }
  void learn(std::size_t key, bool yes) const;

 private:
  mutable std::vector<Answer> answers_;
};

}  // namespace engine::detail
