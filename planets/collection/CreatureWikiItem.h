#pragma once

#include <memory>

#include "core/data/CreatureCollectionItem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Canvas.h"
#include "kit/widgets/RewardIcon.h"
#include "planets/collection/CreatureFromAssetBundle.h"
#include "planets/collection/CreatureGlow.h"
#include "planets/collection/GameEventWikiOpeningButton.h"
#include "planets/collection/WikiItem.h"

// A creature cell of the collection: a question mark until the player has opened the creature in the cell's
// race, then its picture; a creature opened since the last look glows with a diamond that is collected when the
// cell scrolls into view. A tap opens the creature's card.
class CreatureWikiItem : public WikiItem {
  ENGINE_COMPONENT(CreatureWikiItem, "GuiScripts.CreatureWikiItem")

 public:
  // The picture, which also carries the cell's creature id and race.
  engine::Handle<CreatureFromAssetBundle> creature;
  engine::Handle<engine::GameObject> question;
  engine::Handle<engine::Canvas> rewardCanvas;
  engine::Handle<CreatureGlow> glow;
  engine::Handle<RewardIcon> rewardIcon;
  engine::Handle<GameEventWikiOpeningButton> gameEventWikiOpeningButton;

  void SetActive(bool value) override;
  int GetId() const override { return creature ? creature->GetId() : -1; }
  TypeRace GetTypeRace() const override { return creature ? creature->GetTypeRace() : TypeRace::Simple; }
  void SetRewardCanvas(engine::Canvas* canvas) { rewardCanvas = engine::Handle<engine::Canvas>(canvas); }
  // Seen by the player: a waiting diamond is collected, once.
  void SetVisible(bool value);
  void SetRaceToCreature(TypeRace race) {
    if (creature) creature->SetTypeRace(race);
  }
  // The tap on the cell.
  void Press();
  bool HasWaitingReward() const { return item && item->HasReward; }

 private:
  std::shared_ptr<CreatureCollectionItem> item;
};
