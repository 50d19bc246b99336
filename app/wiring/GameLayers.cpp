/*
 * Calls the Connect of nine wirings one after another; it keeps no state, so repeat calls rely on
 * each Connect tolerating them.
 */
#include "app/wiring/GameLayers.h"

#include "app/wiring/EventWorldsWiring.h"
#include "app/wiring/LayerWirings.h"

namespace app {

void ConnectGameLayers() {
  EngineWiring::Connect();
  PlatformServicesWiring::Connect();
  CoreWiring::Connect();
  BoardWiring::Connect();
  GuiWiring::Connect();
  StoreWiring::Connect();
  TutorialWiring::Connect();
  SpaceMapWiring::Connect();
  EventWorldsWiring::Connect();
}

}  // namespace app
