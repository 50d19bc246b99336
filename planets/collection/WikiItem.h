#pragma once

#include <vector>

#include "core/data/TypeRace.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "planets/collection/WikiLineItem.h"

// A cell of the creature collection, with the lines that lead to it; the creature and region cells derive from
// it, and so do the event worlds' cells.
class WikiItem : public engine::Component {
  ENGINE_COMPONENT(WikiItem, "GuiScripts.WikiItem")

 public:
  std::vector<engine::Handle<WikiLineItem>> lines;

  virtual void Init() {}
  // Lights or dims the lines.
  virtual void SetActive(bool value);
  virtual int GetId() const { return -1; }
  virtual TypeRace GetTypeRace() const { return TypeRace::Simple; }
  virtual void SetRaceToRegion(TypeRace /*race*/) {}
  virtual void Refresh() {}

  void SetWikiLines(std::vector<engine::Handle<WikiLineItem>> value) { lines = std::move(value); }
  bool IsActive() const { return isActive; }

 protected:
  bool isActive = false;
};
