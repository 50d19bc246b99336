/*
 * Passes the continuation to a due refund, which must then call it, or runs it here.
 */
#include "core/cloud/CloudRestoreRefund.h"

#include "core/PlayerDataState.h"
#include "core/wrappers/PlayerResourcesDataWrapper.h"

void CloudRestoreRefund::StartGame(std::function<void()> onContinue) {
  // Without DataResources nothing counts as due.
  const bool due = PlayerDataState::DataResources && !PlayerDataState::DataResources->AreResourcesRestored();
  if (due && refund) {
    refund(std::move(onContinue));
    return;
  }
  if (onContinue) onContinue();
}
