/*
 * Routes a successful experiment to its confirmer by name; a name without one changes nothing.
 */
#include "services/experiments/confirmers/ConfirmersManager.h"

#include "core/experiments/Experiment.h"
#include "services/experiments/confirmers/DummyConfirmer.h"

void ConfirmersManager::Confirm(std::string_view experimentName, SaveData& saves) {
  if (experimentName == Experiment::Dummy) DummyConfirmer::Confirm(saves);
}
