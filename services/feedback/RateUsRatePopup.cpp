#include "services/feedback/RateUsRatePopup.h"

#include "core/links/LinkList.h"
#include "engine/services/Platform.h"
#include "ui/popups/PopupTemplates.h"

void RateUsRatePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<RateUsRatePopup>(TemplatePath, {800, 460},
                                            [](RateUsRatePopup& popup, engine::RectTransform& window) {
                                              PopupTemplates::AddText(window, "rateUsRate", {0, 80}, {740, 200}, 44);
                                              PopupTemplates::AddYesNo(popup, window, "rateUsRateYes", "rateUsLater");
                                            });
}

void RateUsRatePopup::OnPressYes() {
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::MarketGameLink));
}

void RateUsRatePopup::OnPressNo() {}
