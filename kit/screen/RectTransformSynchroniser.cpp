/*
 * Runs a routine that copies one rectangle's size to another when it differs enough from the size
 * last applied.
 */
#include "kit/screen/RectTransformSynchroniser.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"

namespace {

engine::Routine CheckEvery(engine::Handle<RectTransformSynchroniser> self) {
  while (self) {
    co_await engine::WaitForSeconds{RectTransformSynchroniser::CheckInterval};
    // The component may be destroyed during the wait, so the handle is tested again.
    if (self) self->Check();
  }
}

}  // namespace

void RectTransformSynchroniser::start() { start_routine(CheckEvery(engine::Handle<RectTransformSynchroniser>(this))); }

void RectTransformSynchroniser::Check() {
  if (!example || !currentTransform) return;
  const engine::Vector2 size = example->size();
  // The last size starts at 0 by 0, so an example of 100 by 50 is applied at the first check,
  // while 100.5 by 50 after it is not.
  if ((std::abs(size.x - lastRect.x) > 1 || std::abs(size.y - lastRect.y) > 1) && size.y >= 0) {
    currentTransform->set_size_delta(size);
    engine::Log::warning(fmt::format("Refresh size from ({}, {}) to ({}, {})", lastRect.x, lastRect.y,
                                     currentTransform->size_delta().x, currentTransform->size_delta().y));
    lastRect = currentTransform->size_delta();
  }
}
