#include "core/cloud/CloudRestoreRefund.h"

#include "core/PlayerData.h"

void CloudRestoreRefund::StartGame(std::function<void()> onContinue) {
  const bool due = PlayerData::DataResources && !PlayerData::DataResources->AreResourcesRestored();
  if (due && refund) {
    refund(std::move(onContinue));
    return;
  }
  if (onContinue) onContinue();
}
