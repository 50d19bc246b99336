#include "economy/store/StoreSpecials.h"

#include <algorithm>
#include <vector>

#include "board/GameController.h"
#include "core/PlayerData.h"
#include "economy/CreaturePackController.h"
#include "economy/MegaTapController.h"
#include "economy/StrangeChestController.h"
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

bool StoreSpecials::Grant(const std::string& id) {
  // Started: a grant's creatures and boxes are laid out once.
  const GameController* game = GameController::Instance();
  if (!game || !game->IsStarted()) return false;
  if (id == SafeBoxId) {
    if (!PlayerData::DataResources) return false;
    PlayerData::DataResources->GetDiamondFromSave();
    return true;
  }
  if (id == MegaTapId) {
    MegaTapController::Activate();
    return true;
  }
  if (id == StrangeChestId) {
    StrangeChestController::GetStrangeChest();
    return true;
  }
  const int pack = CreaturePackNumber(id);
  CreaturePackController* packs = CreaturePackController::Instance();
  // A pack sets its boxes rather than adding them: one bought while another drops waits for it.
  if (pack == -1 || !packs || CreaturePackController::IsPackActive()) return false;
  packs->ActivatePack(pack - 1);
  return true;
}

void StoreSpecials::GrantOrOwe(const std::string& id) {
  if (!PlayerData::DataResources) return;
  if (Grant(id)) {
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
    if (!Grant(id)) continue;
    // The id leaves the list in the same save that holds its grant.
    if (auto it = std::find(owed.begin(), owed.end(), id); it != owed.end()) owed.erase(it);
    engine::Log::infof("STORE: owed special {} granted", id);
    changed = true;
  }
  if (changed) PlayerData::Save(true);
}
