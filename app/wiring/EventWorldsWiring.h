#pragma once

namespace app {

// What the layers below ask of the event worlds' rules: the pause notices of the amber boxes. Inside events/, what
// the framework asks of the worlds' module above it: a world's save wrapper and analytics.
namespace EventWorldsWiring {

// The notices' questions about world `world` (its TypeGameEvent value).
bool HasUnrewardedSeason(int world);
double AmberBoxSecondsLeft(int world);

// Plugs the answers that have no other home (the pause notices, the framework's questions), starts the worlds'
// own listeners and registers the worlds' controllers and popups.
void Connect();

}  // namespace EventWorldsWiring
}  // namespace app
