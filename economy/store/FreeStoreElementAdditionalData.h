#pragma once

#include "core/data/TypeAdWarning.h"
#include "engine/core/Component.h"

// On the tile of a video-paid product: the rewarded-ad placement its video counts for.
class FreeStoreElementAdditionalData : public engine::Component {
  ENGINE_COMPONENT(FreeStoreElementAdditionalData, "GuiScripts.Store.FreeStoreElementAdditionalData")

 public:
  TypeAdWarning typeAdWarning = TypeAdWarning::DiamondsStore;
  TypeAdWarning GetTypeAdWarning() const { return typeAdWarning; }
};
