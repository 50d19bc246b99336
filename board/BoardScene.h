#pragma once

class BackGroundChangerScript;
class GameController;

// The board part of the main scene: the camera over the board, the region background, the board area, the
// creature and capsule pools, the game controller and the capsule timer indicator. The game controller starts
// the board when the scene's components start (or when the main scene's controller calls its Init first).
class BoardScene {
 public:
  // Where the board lies on the screen, as fractions from the bottom-left: under the top bar and the capsule
  // indicator hanging from it, above the region buttons and the menu, so a capsule or creature anywhere on it is
  // seen whole and can be tapped.
  static constexpr float AreaLeft = 0.06f, AreaBottom = 0.3f, AreaRight = 0.94f, AreaTop = 0.685f;

  static GameController* Build();
  // Hands the background's layers, the planet's picture and the board objects' parent to the changer.
  static void ConnectBackground(BackGroundChangerScript& changer);
};
