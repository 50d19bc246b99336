/*
 * Reads the six balance parameters in a single guarded step, so that they share one
 * SettingsVersion. Each remote key is spelled like its field, and renaming one side alone would
 * break the pairing.
 */
#include "core/experiments/models/RemoteSettingsModel.h"

#include "core/experiments/SettingsVersionGuard.h"

void RemoteSettingsModel::Initialize() {
  SettingsVersionGuard::ReadOnce(SettingsVersion, [this] {
    SettingsVersionGuard::Read("ExponentShift", ExponentShift);
    SettingsVersionGuard::Read("DNAPriceQuadraticA", DNAPriceQuadraticA);
    SettingsVersionGuard::Read("DNAPriceQuadraticB", DNAPriceQuadraticB);
    SettingsVersionGuard::Read("DNAPriceQuadraticC", DNAPriceQuadraticC);
    SettingsVersionGuard::Read("StartingMoney", StartingMoney);
    SettingsVersionGuard::Read("IncomeMultiplier", IncomeMultiplier);
  });
}
