/*
 * Asks for a rating in one step and keeps the answer in the player's statistics, as 1 for yes and
 * 2 for no.
 */
#include "services/feedback/RateUsPopup.h"

#include "core/PlayerData.h"
#include "core/links/LinkList.h"
#include "engine/services/Platform.h"
#include "services/feedback/RateUsQuestion.h"

namespace {
constexpr int32_t kAgreedToRate = 1;
constexpr int32_t kDeclined = 2;

void RecordAnswer(int32_t answer) {
  // Without loaded statistics the answer is dropped, but a yes still goes on to open the store
  // link.
  if (PlayerData::DataStatistic) PlayerData::DataStatistic->PlayerStatisticData().RateUs = answer;
}
}  // namespace

void RateUsPopup::RegisterTemplate() {
  RegisterRateUsQuestion<RateUsPopup>("rateUsRate", "rateUsRateYes", "rateUsLater");
}

void RateUsPopup::OnPressYes() {
  RecordAnswer(kAgreedToRate);
  engine::Platform::open_url(LinkList::Instance().GetActualLink(TypeLink::MarketGameLink));
}

void RateUsPopup::OnPressNo() { RecordAnswer(kDeclined); }
