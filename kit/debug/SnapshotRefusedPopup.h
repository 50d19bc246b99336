#pragma once

#include "engine/core/Component.h"

// Says that a snapshot was not loaded and why: nothing stored was replaced. Its button removes it.
class SnapshotRefusedPopup : public engine::Component {
  ENGINE_COMPONENT(SnapshotRefusedPopup, "SnapshotRefusedPopup")

 public:
  void PressOk();
};
