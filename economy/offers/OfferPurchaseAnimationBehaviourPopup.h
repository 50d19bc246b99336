#pragma once

#include "engine/core/Handle.h"
#include "kit/popups/BaseAnimationBehaviourPopup.h"

class AbstractOfferPurchasePopup;

// A timed offer's popup flies into its side tab when it closes while the offer runs.
class OfferPurchaseAnimationBehaviourPopup : public BaseAnimationBehaviourPopup {
  ENGINE_COMPONENT(OfferPurchaseAnimationBehaviourPopup, "GuiScripts.Popups.OfferPurchaseAnimationBehaviourPopup")

 public:
  engine::Handle<AbstractOfferPurchasePopup> popup;

  void Initializing() override;
  void Show(engine::Sequence& sequence) override;
  void Close(engine::Sequence& sequence) override;
};
