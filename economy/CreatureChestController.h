#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CreaturesChest;

// The creature chest the creature store sells and the space store ship gives: it drops onto the board, bursts and
// releases its creatures of the current planet, most of them low and two near the highest opened one. The
// planet's saved HasBoughtChest flag holds from the chest's start until its creatures are made, so a chest the
// game closed on is given again at the next start.
class CreatureChestController : public engine::Component {
  ENGINE_COMPONENT(CreatureChestController, "CreatureChestController")

 public:
  // The creature store's chest; a chest given again after a restart brings as many.
  static constexpr int ChestCreatures = 10;

  static CreatureChestController* Instance() { return instance.get(); }

  engine::Handle<CreaturesChest> chest;

  void awake() override;
  void start() override;
  void on_destroy() override;

  // Starts a chest of that many creatures on the current planet.
  void CreateChest(int creatureCount);
  // The chest has burst: its creatures come.
  void OpenChest(int creatureCount);
  // The creature id of the index-th creature on a planet with that many opened creatures, under `cap`.
  static int DrawCreature(int openedCreatures, int cap, int index);

 private:
  static inline engine::Handle<CreatureChestController> instance;
  // ProcessState: a Handle, which empties with its object.
};
