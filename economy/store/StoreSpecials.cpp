#include "economy/store/StoreSpecials.h"

#include <algorithm>
#include <vector>

#include "core/PlayerData.h"
#include "economy/store/StoreServices.h"
#include "engine/core/Log.h"

bool StoreSpecials::IsSpecial(std::string_view id) {
  return id == MegaTapId || id == StrangeChestId || id == SafeBoxId || CreaturePackNumber(id) != -1;
}

int StoreSpecials::CreaturePackNumber(std::string_view id) {
  const std::string_view prefix = CreaturePackIdPrefix;
  if (!id.starts_with(prefix) || id.size() != prefix.size() + 1) return -1;
  const int number = id.back() - '0';
  return number >= 1 && number <= NumberOfCreaturePacks ? number : -1;
}

bool StoreSpecials::TryGrant(const std::string& id) {
  if (!StoreServices::IsMainSceneUp()) return false;
  if (id == SafeBoxId) {
    if (!PlayerData::DataResources) return false;
    PlayerData::DataResources->GetDiamondFromSave();
    return true;
  }
  return StoreServices::GrantSpecial(id);
}

void StoreSpecials::GrantOrOwe(const std::string& id) {
  if (!PlayerData::DataResources) return;
  if (TryGrant(id)) {
    engine::Log::infof("STORE: special {} granted", id);
    return;
  }
  engine::Log::infof("STORE: special {} owed until it can be granted", id);
  PlayerData::DataResources->GetData().OwedStorePurchases.push_back(id);
}

void StoreSpecials::GrantOwed() {
  if (!PlayerData::DataResources) return;
  std::vector<std::string>& owed = PlayerData::DataResources->GetData().OwedStorePurchases;
  bool changed = false;
  // One pass over a copy: a grant may owe again (an owed pack waits while another drops).
  const std::vector<std::string> waiting = owed;
  for (const std::string& id : waiting) {
    if (!IsSpecial(id)) {
      // A save from elsewhere, or hand-edited: nothing could ever grant it.
      engine::Log::errorf("STORE: owed id {} names no special; dropped", id);
      if (auto it = std::find(owed.begin(), owed.end(), id); it != owed.end()) owed.erase(it);
      changed = true;
      continue;
    }
    if (!TryGrant(id)) continue;
    // The id leaves the list in the same save that holds its grant.
    if (auto it = std::find(owed.begin(), owed.end(), id); it != owed.end()) owed.erase(it);
    engine::Log::infof("STORE: owed special {} granted", id);
    changed = true;
  }
  if (changed) PlayerData::Save(true);
}
