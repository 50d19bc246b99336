/*
 * The rating step reached from RateUsLikeGamePopup; unlike RateUsPopup it writes no answer to the
 * statistics, so a no has nothing to do here.
 */
#include "services/feedback/RateUsRatePopup.h"

#include "core/links/LinkList.h"
#include "engine/services/Platform.h"
#include "services/feedback/RateUsQuestion.h"

void RateUsRatePopup::RegisterTemplate() {
  RegisterRateUsQuestion<RateUsRatePopup>("rateUsRate", "rateUsRateYes", "rateUsLater");
}

void RateUsRatePopup::OnPressYes() {
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::MarketGameLink));
}

void RateUsRatePopup::OnPressNo() {}
