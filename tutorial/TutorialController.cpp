/*
 * Tries the scenarios in hierarchy order and records those that finish. CanStartNormalGame picks
 * the first one not passed, and TryStartScenario subscribes to its events and tries it. A finish
 * marks it passed, saves and calls CanStartNormalGame again, so the chain can run on inside the
 * try that caused it. Init has to come first, since it builds both lists.
 */
#include "tutorial/TutorialController.h"

#include <iterator>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "tutorial/ITutorialScenario.h"
#include "tutorial/TutorialHand.h"
#include "tutorial/story/NarrativeTutorialController.h"

namespace {

// Depth first, a parent before its children; an inactive object leaves out its whole subtree.
void Collect(engine::GameObject& object, std::vector<ITutorialScenario*>& out) {
  if (!object.active_in_hierarchy()) return;
  for (ITutorialScenario* scenario : object.get_components<ITutorialScenario>()) out.push_back(scenario);
  engine::Transform& t = object.transform();
  for (std::size_t i = 0; i < t.child_count(); ++i) Collect(*t.child(i)->game_object(), out);
}

// The table is indexed by the type's numeric value, so its order must match the enum; a value past
// the end gives "Unknown".
const char* NameOf(TypeTutorialScenario type) {
  static constexpr const char* names[] = {
      "None",   "Merge",       "BuyCat",           "BuyImprovement", "UsingMagnet", "TravelBetweenRegion",
      "RateUs", "TapTeaching", "AsteroidMinigame", "BuyForDiamonds"};
  const auto index = static_cast<std::size_t>(type);
  return index < std::size(names) ? names[index] : "Unknown";
}

}  // namespace

void TutorialController::Init() {
  instance = engine::Handle<TutorialController>(this);
  NarrativeTutorialController::SetInstance(narrativeTutorialController.get());
  tutorialScenarios.clear();
  allTutorialScenarios.clear();
  Collect(*game_object(), tutorialScenarios);
  for (const ITutorialScenario* scenario : tutorialScenarios)
    allTutorialScenarios.push_back(scenario->GetTypeTutorialScenario());
  if (TutorialHand* hand = tutorialHand.get()) hand->Init();
}

bool TutorialController::IsTutorialPass() const {
  const PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  // Without progress data the count is 0, which equals the size only when no scenario was
  // collected.
  const int32_t passed = progress ? progress->GetCountPassedTutorialScenarios() : 0;
  return passed == static_cast<int32_t>(allTutorialScenarios.size());
}

bool TutorialController::IsTutorialStepPass(TypeTutorialScenario step) const {
  const PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get();
  return progress && progress->IsTypeTutorialScenarioPassed(step);
}

bool TutorialController::CanStartNormalGame() {
  if (IsTutorialPass()) return true;
  // Only the first one not passed gets a try: while it waits, those behind it wait too.
  for (TypeTutorialScenario type : allTutorialScenarios)
    if (!IsTutorialStepPass(type)) return !TryStartScenario(type);
  // Only duplicates or unknown entries made the count differ.
  return true;
}

bool TutorialController::TryStartScenario(TypeTutorialScenario type) {
  ITutorialScenario* scenario = nullptr;
  for (ITutorialScenario* candidate : tutorialScenarios)
    if (candidate->GetTypeTutorialScenario() == type) {
      scenario = candidate;
      break;
    }
  if (!scenario) return false;
  if (TutorialHand* hand = tutorialHand.get()) hand->SetEnableCanvas(true);
  // Subscribed before the try, because a scenario may raise both events inside it.
  scenario->TutorialScenarioStartedEvent.add(this, [this](TypeTutorialScenario t) { TutorialScenarioStarted(t); });
  scenario->TutorialScenarioFinishedEvent.add(this, [this](TypeTutorialScenario t) { TutorialScenarioFinished(t); });
  activeScenario = type;
  // On false the scenario waits on its own listeners, and TutorialScenarioStarted marks it again
  // once it begins.
  if (scenario->TryToActivateTutorialScenario()) return true;
  // A finish inside the try may have marked the next scenario; that mark stays.
  if (activeScenario == type) activeScenario = TypeTutorialScenario::None;
  return false;
}

void TutorialController::TutorialScenarioStarted(TypeTutorialScenario type) {
  // Writes only when the scenario began on its own: inside its try the mark above keeps the save off.
  PlayerData::Save(true);
  engine::Log::infof("{}", NameOf(type));
  activeScenario = type;
}

void TutorialController::TutorialScenarioFinished(TypeTutorialScenario type) {
  if (PlayerProgressDataWrapper* progress = PlayerData::DataProgress.get())
    progress->SetTypeTutorialScenarioAsPass(type);
  // Cleared before the save, which is held back while a scenario is marked active.
  if (activeScenario == type) activeScenario = TypeTutorialScenario::None;
  PlayerData::Save(true);
  // Has to precede the next try, which switches the canvas on again for its own scenario.
  if (TutorialHand* hand = tutorialHand.get()) hand->SetEnableCanvas(false);
  engine::Log::infof("{} Finished!", NameOf(type));
  if (!IsTutorialPass()) CanStartNormalGame();
}
