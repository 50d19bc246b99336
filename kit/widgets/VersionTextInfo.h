#pragma once

#include "engine/core/Component.h"

// Its object's text shows "v" and the app's version.
class VersionTextInfo : public engine::Component {
  ENGINE_COMPONENT(VersionTextInfo, "GuiScripts.VersionTextInfo")

 public:
  void start() override;
};
