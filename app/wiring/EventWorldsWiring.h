#pragma once

#include <functional>

namespace app {

// What the layers below ask of the event worlds' rules: the session and ad counts and the pause notices of the
// amber boxes. Inside events/, what the framework asks of the worlds' module and the leaderboard screens above it:
// a world's save wrapper and analytics, the leaderboards popup.
namespace EventWorldsWiring {

// The worlds that count sessions, while in progress.
void CountEventSession();
// The worlds that count ads, while in progress and open.
void CountRewardedVideo();
void CountInterstitial();
// The notices' questions about world `world` (its TypeGameEvent value).
bool HasUnrewardedSeason(int world);
double AmberBoxSecondsLeft(int world);

// The world's season reward. The space map is made before the worlds' controllers, so a request of its first look
// waits until the main scene has made them.
void RewardSeason(int world, std::function<void()> onDone);

// Plugs the answers that have no other home (the pause notices, the ads' counts, the framework's questions) and
// registers the worlds' controllers and popups.
void Connect();

}  // namespace EventWorldsWiring
}  // namespace app
