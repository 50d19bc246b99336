#include "engine/core/ProcessState.h"

#include <utility>

namespace engine {

namespace {

struct Member {
  std::string name;
  std::function<void()> reset;
};

// Made on first join: facades join from static initialisers in any order.
std::vector<Member>& joined() {
  static std::vector<Member> list;
  return list;
}

}  // namespace

bool ProcessState::join(std::string name, std::function<void()> reset) {
  joined().push_back(Member{std::move(name), std::move(reset)});
  return true;
}

void ProcessState::reset_all() {
  const auto list = joined();  // a reset may touch a facade that joins only now
  for (auto it = list.rbegin(); it != list.rend(); ++it)
    if (it->reset) it->reset();
}

std::vector<std::string> ProcessState::members() {
  std::vector<std::string> names;
  for (const auto& m : joined()) names.push_back(m.name);
  return names;
}

}  // namespace engine
