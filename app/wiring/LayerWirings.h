#pragma once

#include <cstdint>

// The wiring files of app/wiring/, one per asking layer; app::ConnectGameLayers() calls their Connect in turn.
namespace app {

// Whether the data folder holds records made from the device id.
namespace EngineWiring {
void Connect();
}
// The built-in server's routes and the stand-ins of the SDKs.
namespace PlatformServicesWiring {
void Connect();
}
// The player data, saves, clock, income and experiments of core/.
namespace CoreWiring {
void Connect();
}
// The board, its creatures, region switches, offline earnings and region bubbles.
namespace BoardWiring {
void Connect();
}
// The interface kit's ads questions, and the main screens' popups handed to the kit.
namespace GuiWiring {
void Connect();
}
// The store and the sinks of economy/.
namespace StoreWiring {
void Connect();
}
// The lessons of tutorial/; the story's answers the lower layers share.
namespace TutorialWiring {
void Connect();
// The story character's line `step` (a NarrativeStep), unless the game started without its first minutes.
void ShowNarrativeStep(int32_t step, float delay, bool withReward);
}  // namespace TutorialWiring
// The space map of planets/.
namespace SpaceMapWiring {
void Connect();
}

}  // namespace app
