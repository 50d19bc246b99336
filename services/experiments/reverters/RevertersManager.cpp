/*
 * Routes a cancelled experiment to its reverter by name; at most one runs, and an unmatched name
 * leaves the save alone.
 */
#include "services/experiments/reverters/RevertersManager.h"

#include "core/experiments/Experiment.h"
#include "services/experiments/reverters/BoostFlaskReverter.h"
#include "services/experiments/reverters/DummyReverter.h"
#include "services/experiments/reverters/ImprovementsBubbleAndAutoCollectReverter.h"
#include "services/experiments/reverters/LimitlessUpgradesReverter.h"
#include "services/experiments/reverters/NewBubbleAndShopReverter.h"

// The ImprovementsBubbleAndAutoCollect and LimitlessUpgrades reverters share one legacy flag
// record and both drop it, so after one of them has run the other changes no levels unless the
// record is set again.
void RevertersManager::Revert(std::string_view expreimentName, SaveData& saveData) {
  if (expreimentName == Experiment::Dummy) {
    DummyReverter::Revert(saveData);
  } else if (expreimentName == Experiment::ImprovementsBubbleAndAutoCollect) {
    ImprovementsBubbleAndAutoCollectReverter::Revert(saveData);
  } else if (expreimentName == Experiment::LimitlessUpgrades) {
    LimitlessUpgradesReverter::Revert(saveData);
  } else if (expreimentName == Experiment::BoostFlask) {
    BoostFlaskReverter::Revert(saveData);
  } else if (expreimentName == Experiment::NewBubbleAndShop) {
    NewBubbleAndShopReverter::Revert(saveData);
  }
}
