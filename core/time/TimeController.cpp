#include "core/time/TimeController.h"

#include "core/time/SynchronizedTime.h"
#include "engine/core/Log.h"

std::unique_ptr<TimeController> TimeController::instance;

void TimeController::Init() {
  if (instance) return;
  instance = std::make_unique<TimeController>();
  engine::Log::info("LOADING: TimeController");
}

void TimeController::Destroy() { instance.reset(); }

void TimeController::Save() {
  if (instance) instance->lastSaveTime = SynchronizedTime::Now();
}
