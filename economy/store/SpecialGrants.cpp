#include "economy/store/SpecialGrants.h"

#include "economy/CreaturePackController.h"
#include "economy/MegaTapController.h"
#include "economy/StrangeChestController.h"
#include "economy/store/StoreSpecials.h"

bool SpecialGrants::Grant(const std::string& id) {
  if (id == StoreSpecials::MegaTapId) {
    MegaTapController::Activate();
    return true;
  }
  if (id == StoreSpecials::StrangeChestId) {
    StrangeChestController::GetStrangeChest();
    return true;
  }
  const int pack = StoreSpecials::CreaturePackNumber(id);
  CreaturePackController* packs = CreaturePackController::Instance();
  // A pack sets its boxes rather than adding them: one bought while another drops waits for it.
  if (pack == -1 || !packs || CreaturePackController::IsPackActive()) return false;
  packs->ActivatePack(pack - 1);
  return true;
}
