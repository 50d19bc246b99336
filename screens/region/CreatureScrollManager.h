#pragma once

#include <memory>
#include <vector>

#include "board/CreatureDBItem.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "kit/widgets/CreatureScrollItem.h"

// The strip of a region's six creatures, opened up to the one just found, which is highlighted.
class CreatureScrollManager : public engine::Component {
  ENGINE_COMPONENT(CreatureScrollManager, "GuiScripts.CreatureScrollManager")

 public:
  static constexpr int CreaturesInRegion = 6;

  std::vector<engine::Handle<CreatureScrollItem>> items;

  // `creatures`: the database rows of the region's creatures; `idOpenedCatInRegion`: the place in the region
  // (0 to 5) of the creature just opened. A cell without a row (the last region is short) is hidden.
  void SetNewCats(const std::vector<std::shared_ptr<CreatureDBItem>>& creatures, int idOpenedCatInRegion);
  void RefreshCreatureScroll(int /*value*/) {}
};
