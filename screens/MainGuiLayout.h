#pragma once

class GuiController;

// The main scene's interface as the scene lays it out: the background canvas behind the board, the main
// window over it (region row, offer tab, indicator places), the top bar, and the GUI controller that holds
// them. Sizes are in units of a 1080 x 1920 reference screen.
class MainGuiLayout {
 public:
  static GuiController* Build();
};
