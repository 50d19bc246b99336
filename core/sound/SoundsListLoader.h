#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class SoundsList;

// Loads the sounds list in the background, hands it over and removes its own object.
class SoundsListLoader : public engine::Component {
  ENGINE_COMPONENT(SoundsListLoader, "SoundsListLoader")

 public:
  engine::Event<const std::shared_ptr<SoundsList>&> OnFinishLoadingEvent;

  void StartLoading();

 private:
  engine::Routine Loading();
};
