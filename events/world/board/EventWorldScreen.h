#pragma once

struct WorldTraits;
class EventWorldController;
namespace engine {
class GameObject;
}

// The screen of an event world, built in code under its controller's object: the board in the world ("Board":
// the background of the world art, the parents of creatures, eggs and amber pop-ups, the pool), and a screen
// canvas ("Canvas") whose full-screen "Hud" holds the controls.
namespace EventWorldScreen {
constexpr int CanvasSortingOrder = 50;
void Build(engine::GameObject& root, EventWorldController& controller);
}  // namespace EventWorldScreen
