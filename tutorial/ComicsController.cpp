#include "tutorial/ComicsController.h"

#include "tutorial/GameStoryComicsHelper.h"

void ComicsController::ShowComicsPage(int page) {
  // No page is built yet, so none is marked as seen either.
  if (!GameStoryComicsHelper::CanShowPage(page)) return;
}
