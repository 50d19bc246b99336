/*
 * Keeps two independent flags for a creature, shown in the wiki and bought in the store, both
 * false by default.
 */
#pragma once

#include "engine/json/Record.h"

// Legacy twin of OpenedCreatureInfo.
struct OpenedCatInfo {
  bool IsShowedInWiki = false;
  bool IsBoughtInStore = false;

  OpenedCatInfo() = default;
  OpenedCatInfo(bool isShowedInWiki, bool isBoughtInStore)
      : IsShowedInWiki(isShowedInWiki), IsBoughtInStore(isBoughtInStore) {}
};
ENGINE_RECORD(OpenedCatInfo, IsShowedInWiki, IsBoughtInStore)
