#pragma once

#include "engine/core/Event.h"
#include "events/framework/WorldData.h"

// The amber a world's board earns each second: every creature by its level, times the restart bonus. Eggs earn
// nothing. Owned by the world's save wrapper.
class AmberPerSecond {
 public:
  explicit AmberPerSecond(WorldData& record) : data(&record) {}

  engine::Event<> OnAmberPerSecondChangedEvent;

  // Recomputes from the record's creatures and its saved restart count, then tells the listeners.
  void Calculate();
  double Value() const { return amberPerSecond; }
  operator double() const { return amberPerSecond; }  // NOLINT: read as the rate wherever amber is paid
  // Rate 0, record and listeners dropped.
  void Dispose();

 private:
  double amberPerSecond = 0;
  WorldData* data;
};
