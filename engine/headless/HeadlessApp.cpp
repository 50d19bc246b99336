/*
 * Drives the app by hand, one frame at a time. Each step boots the app, moves the backend's clock
 * by dt and then runs a frame, so the frame sees the new time. The longer runs all go through step
 * and end early once quitting.
 */
#include "engine/headless/HeadlessApp.h"

#include <cmath>
#include <memory>

namespace engine {

namespace {
std::unique_ptr<HeadlessBackend> make_backend(HeadlessBackend*& out) {
  auto backend = std::make_unique<HeadlessBackend>();
  out = backend.get();
  return backend;
}
}  // namespace

// Relies on backend_ being declared before app_: make_backend fills it while app_ is built, and a
// later nullptr would wipe it.
HeadlessApp::HeadlessApp() : backend_(nullptr), app_(make_backend(backend_)) {}

HeadlessApp::~HeadlessApp() {
  app_.shutdown();
  Application::reset_engine(true);
}

void HeadlessApp::step(float dt) {
  if (quitting()) return;
  app_.boot();
  backend_->advance(dt);
  app_.frame();
  ++frames_;
}

void HeadlessApp::run_frames(int frames, float dt) {
  for (int i = 0; i < frames && !quitting(); ++i) step(dt);
}

void HeadlessApp::run_seconds(double seconds, float dt) {
  if (dt <= 0) return;
  // Count frames up front: summing floats would drift by a frame over long runs.
  auto frames = static_cast<std::int64_t>(std::ceil(seconds / dt - 1e-6));
  for (std::int64_t i = 0; i < frames && !quitting(); ++i) step(dt);
}

bool HeadlessApp::run_until(const std::function<bool()>& pred, int max_frames, float dt) {
  for (int i = 0; i < max_frames; ++i) {
    if (pred()) return true;
    if (quitting()) return false;
    step(dt);
  }
  // Checked once more, so a condition met by the last frame counts.
  return pred();
}

void HeadlessApp::go_background() {
  app_.set_focus(false);
  app_.set_paused(true);
}

void HeadlessApp::return_foreground() {
  app_.set_paused(false);
  app_.set_focus(true);
}

}  // namespace engine
