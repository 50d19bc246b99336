#pragma once

#include <memory>

#include "core/data/TypeRace.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

class Cat;
class ChooseWayOfEvolutionPopup;
struct CreatureItem;

// Holds the two creatures of a merge that waits for the way of evolution (creature 11 before the first choice,
// 17 before the second) and opens the choice. Confirmed, the planet takes the chosen race and the pair merges;
// No or a close lets the pair go unmerged. One choice at a time: a request while one is open is dropped.
class ChooseWayController {
 public:
  // The Simple/Hybrids choice shows creature 12; the second choice creature 18.
  static constexpr int FirstChoiceCreature = 12;
  static constexpr int SecondChoiceCreature = 18;

  static ChooseWayController* Instance() { return instance.get(); }
  // The asking creature and its partner.
  static void Ask(Cat& firstCat, Cat& secondCat);

  ChooseWayOfEvolutionPopup* GetPopup() const;

 private:
  // The popup's Yes: records the choice and merges.
  static void WayIsChoosed();
  // The popup's No and its closing: the creatures go.
  static void Dispose(const engine::Handle<ChooseWayOfEvolutionPopup>& of);
  // Both creatures still show what they showed when the choice was asked for.
  bool PairIsIntact() const;

  engine::Handle<Cat> firstCat;
  engine::Handle<Cat> secondCat;
  std::shared_ptr<CreatureItem> firstItem;
  std::shared_ptr<CreatureItem> secondItem;
  engine::Handle<ChooseWayOfEvolutionPopup> popup;

  static inline std::unique_ptr<ChooseWayController> instance;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("ChooseWayController", [] { instance.reset(); });
};
