/*
 * Joins window, renderer, audio and clock into the backend an Application runs on. create() falls
 * back from a window to off-screen drawing and from SDL audio to NullAudioDevice, so it returns
 * null only when no renderer can be made. Each poll() collects input, passes window events to the
 * application and moves audio time on. present() counts frames and can end the run after a
 * screenshot, while wait_for_next_frame() keeps the pace.
 */
#include "engine/sdl/SdlBackend.h"

#include <SDL2/SDL.h>

#include "engine/audio/NullAudioDevice.h"
#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/sdl/SdlAudioDevice.h"

namespace engine {

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlBackendOptions& options) {
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->options_ = options;
  if (SDL_InitSubSystem(SDL_INIT_TIMER) != 0) Log::warningf("Backend: no SDL timer: {}", SDL_GetError());
  b->start_counter_ = SDL_GetPerformanceCounter();
  if (!options.offscreen) {
    b->window_ = SdlWindow::create(options.window);
    if (b->window_) b->renderer_ = SdlRenderer::create(*b->window_, options.renderer);
    // True when either the window or its renderer failed; a window without a renderer is dropped,
    // so later checks of window_ also mean on-screen drawing.
    if (!b->renderer_) {
      Log::warning("Backend: no window renderer; drawing off-screen");
      b->window_.reset();
    }
  }
  if (!b->renderer_) {
    b->renderer_ = SdlRenderer::create_offscreen(options.offscreen_width, options.offscreen_height, options.renderer);
    if (!b->renderer_) return nullptr;
  }
  if (options.audio) b->audio_ = SdlAudioDevice::create(options.audio_root);
  // From here audio_ is set, which lets poll() use it unchecked.
  if (!b->audio_) b->audio_ = std::make_unique<NullAudioDevice>(options.audio_root);
  return b;
}

SdlBackend::~SdlBackend() {
  // The renderer's textures go before the window they were made for.
  renderer_.reset();
  window_.reset();
  audio_.reset();
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

double SdlBackend::now() {
  // A supplied clock replaces real time here and also switches off the waiting in
  // wait_for_next_frame().
  if (options_.clock) return options_.clock();
  return double(SDL_GetPerformanceCounter() - start_counter_) / double(SDL_GetPerformanceFrequency());
}

void SdlBackend::poll(Application& app) {
  input_.clear();
  window_events_.clear();
  if (window_) window_->poll(input_, window_events_);
  // Events land in pushed_ only when there is no window; they are delivered once, at the next
  // poll.
  input_.insert(input_.end(), pushed_.begin(), pushed_.end());
  pushed_.clear();
  for (WindowEvent e : window_events_) {
    switch (e) {
      case WindowEvent::QuitRequested: quit_ = true; break;
      case WindowEvent::FocusGained: app.set_focus(true); break;
      case WindowEvent::FocusLost: app.set_focus(false); break;
      case WindowEvent::Paused: app.set_paused(true); break;
      case WindowEvent::Resumed: app.set_paused(false); break;
      case WindowEvent::Resized: break;
    }
  }
  double t = now();
  audio_->update(t - last_audio_time_);
  last_audio_time_ = t;
}

void SdlBackend::push_input(const InputEvent& event) {
  if (window_)
    window_->push_input(event);
  else
    pushed_.push_back(event);
}

void SdlBackend::present() {
  ++frames_;
  // A screenshot frame of 0 or less counts as 1. The run ends after that frame even when saving
  // fails.
  if (!options_.screenshot_path.empty() && frames_ == std::max(options_.screenshot_frame, 1)) {
    if (save_screenshot(options_.screenshot_path))
      Log::infof("Backend: screenshot written to {}", options_.screenshot_path);
    quit_ = true;
  }
}

bool SdlBackend::save_screenshot(const std::string& png_path) {
  bool ok = renderer_->save_screenshot(png_path);
  if (!ok) Log::errorf("Backend: cannot write the screenshot {}", png_path);
  return ok;
}

void SdlBackend::wait_for_next_frame() {
  // Off-screen runs (screenshots) do not wait: nobody is watching.
  if (!window_ || options_.frames_per_second <= 0 || options_.clock) return;
  double frame = 1.0 / options_.frames_per_second;
  double t = now();
  // The target moves by a fixed step, not from the current time, so a slightly late frame is made
  // up by a shorter wait.
  next_frame_ += frame;
  // At 50 frames per second the step is 0.02 s: a target 0.015 s behind is kept, one 0.03 s behind
  // is reset.
  if (next_frame_ < t - frame) next_frame_ = t;  // after a stall, pace from now
  double wait = next_frame_ - t;
  // The cast drops part of a millisecond, but the error does not build up because the target is
  // absolute.
  if (wait > 0) SDL_Delay(static_cast<Uint32>(wait * 1000));
}

}  // namespace engine
