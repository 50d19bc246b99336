#pragma once

// The once-only state of the two story comic pages (0 the intro, 1 the space page), kept in the statistics.
class GameStoryComicsHelper {
 public:
  // At the game's start: a player who played before never gets the intro, one who opened the space map before
  // never gets the space page.
  static void InitializeComics();
  static bool CanShowPage(int page);
  static void SetPageAsShown(int page);
};
