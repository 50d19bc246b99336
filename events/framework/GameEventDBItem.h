#pragma once

#include <string>

#include "engine/json/Record.h"
#include "events/framework/Link.h"
#include "events/traits/TypeGameEvent.h"

// One event world of the build: its controller's template, whether it runs, its schedule and its art.
struct GameEventDBItem {
  // The name of the world's controller template; empty: the world gets no controller.
  std::string gameEventControllerTemplate;
  bool isAvailable = false;
  Link link;
  Link linkTest;
  Link assetBundle;
  TypeGameEvent Name = TypeGameEvent::WorldOfRaptors;

  const std::string& GetEventControllerTemplate() const { return gameEventControllerTemplate; }
  bool IsAvailable() const { return isAvailable; }
  // A full http(s) address, or a path on the events host (the built-in server unless "EventsHost" names one).
  std::string GetScheduleLink() const;
  const std::string& GetAssetBundleLink() const { return assetBundle.Android; }
};
ENGINE_RECORD(GameEventDBItem, gameEventControllerTemplate, isAvailable, link, linkTest, assetBundle, Name)
