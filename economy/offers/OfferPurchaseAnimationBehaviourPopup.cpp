#include "economy/offers/OfferPurchaseAnimationBehaviourPopup.h"

#include "economy/offers/AbstractOfferPurchasePopup.h"
#include "engine/core/GameObject.h"
#include "engine/tween/TransformTweens.h"

void OfferPurchaseAnimationBehaviourPopup::Initializing() {
  popup = engine::Handle<AbstractOfferPurchasePopup>(game_object()->get_component<AbstractOfferPurchasePopup>());
}

void OfferPurchaseAnimationBehaviourPopup::Show(engine::Sequence& /*sequence*/) {}

void OfferPurchaseAnimationBehaviourPopup::Close(engine::Sequence& sequence) {
  if (!popup || !Window || popup->IsOfferTimeDone()) return;
  // The popups and the main window are both screen overlays: the tab's world point is the place to fly to.
  sequence.join(engine::tweens::move(*Window->transform(), popup->GetPositionPurchaseButton(), AnimTimeDisappear)
                    .with_ease(EasyClose));
}
