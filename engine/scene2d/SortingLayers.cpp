/*
 * Holds one program-wide list of layer names in which a name's position is its draw order. Lookups
 * go through find(), and changes to the list are announced with TreeChanges::reordered().
 */
#include "engine/scene2d/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/TreeChanges.h"

namespace engine {
namespace {

struct LayerState {
  std::vector<std::string> names{"Default"};
  std::set<std::string, std::less<>> warned;
};

// Built on first use, so layers can be added even during static initialisation.
LayerState& state() {
  static LayerState s;
  return s;
}

// The match is exact, case included; -1 lets add() append and index_of() fall back to 0.
int find(std::string_view name) {
  auto& names = state().names;
  auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? -1 : static_cast<int>(it - names.begin());
}

}  // namespace

int SortingLayers::add(std::string_view name) {
  int i = find(name);
  if (i >= 0) return i;
  state().names.emplace_back(name);
  TreeChanges::reordered();
  return static_cast<int>(state().names.size()) - 1;
}

int SortingLayers::index_of(std::string_view name) {
  int i = find(name);
  if (i >= 0) return i;
  // Warn once per name: a typo in data would otherwise flood the log every frame.
  if (state().warned.emplace(name).second) Log::warningf("Unknown sorting layer \"{}\": drawn as Default", name);
  return 0;
}

bool SortingLayers::has(std::string_view name) { return find(name) >= 0; }

const std::vector<std::string>& SortingLayers::names() { return state().names; }

void SortingLayers::reset() {
  // This also forgets the warned names, so they can be logged again.
  state() = LayerState{};
  TreeChanges::reordered();
}

}  // namespace engine
