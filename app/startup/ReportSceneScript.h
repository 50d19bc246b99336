#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

// "Report Scene": shows the failure that stopped the start-up.
class ReportSceneScript : public engine::Component {
  ENGINE_COMPONENT(ReportSceneScript, "ReportSceneScript")

 public:
  void awake() override;
  const std::string& ShownText() const { return shownText; }

  engine::Handle<engine::Text> errorText;

 private:
  std::string shownText;
};
