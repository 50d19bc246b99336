#pragma once

namespace app {

// Joins the game's layers where a lower one needs a higher one: each seam a lower layer declares (an event it
// raises, a narrow interface it asks) gets the higher layer's answer in the file of app/wiring/ named after the
// asking layer, and the built-in server's addresses reach the game as the settings' defaults. Safe to call again:
// each call plugs the same answers in once (tests call it after putting the game's state back).
void ConnectGameLayers();

}  // namespace app
