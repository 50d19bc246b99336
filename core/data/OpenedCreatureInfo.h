/*
 * Remembers two independent yes/no facts about one known creature, both false unless the
 * two-argument constructor sets them.
 */
#pragma once

#include "engine/json/Record.h"

// A creature known in a region.
struct OpenedCreatureInfo {
  bool IsShowedInWiki = false;
  bool IsBoughtInStore = false;

  // Declaring the two-argument constructor suppresses the implicit default one, so this line keeps
  // argument-free creation such as std::make_shared<OpenedCreatureInfo>() working.
  OpenedCreatureInfo() = default;
  OpenedCreatureInfo(bool isShowedInWiki, bool isBoughtInStore)
      : IsShowedInWiki(isShowedInWiki), IsBoughtInStore(isBoughtInStore) {}
};
ENGINE_RECORD(OpenedCreatureInfo, IsShowedInWiki, IsBoughtInStore)
