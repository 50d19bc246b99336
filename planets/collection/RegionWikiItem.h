#pragma once

#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/ui/Text.h"
#include "planets/collection/WikiItem.h"

// A region's heading in the collection for one race: its name, bright once a creature of it has been opened in
// that race.
class RegionWikiItem : public WikiItem {
  ENGINE_COMPONENT(RegionWikiItem, "GuiScripts.RegionWikiItem")

 public:
  int idRegion = 0;
  TypeRace typeRace = TypeRace::Simple;
  engine::Handle<engine::Text> text;
  engine::Color activeTextColor{1, 1, 1, 1};
  engine::Color inactiveTextColor{1, 1, 1, 0.4f};

  void Init() override;
  void SetActive(bool value) override;
  int GetId() const override { return idRegion; }
  TypeRace GetTypeRace() const override { return typeRace; }
  void SetRaceToRegion(TypeRace race) override { typeRace = race; }
  void Refresh() override;
};
