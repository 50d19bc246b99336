#include "economy/OfferPurchasesController.h"

#include "ui/GuiController.h"

void OfferPurchasesController::Init() {
  if (GuiController* gui = GuiController::Instance())
    if (MainGameWindow* window = gui->GetMainGameWindow()) window->SetActiveOfferPurchaseButton(true);
}
