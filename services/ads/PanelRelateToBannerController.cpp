/*
 * Stretches a list of panels over an area computed in screen pixels by turning it into anchor
 * fractions of the screen. The component registers itself as the current one on awake and does its
 * first layout on start; later changes need another Refresh call. The banner height and the no-ads
 * flag go only to the log, so neither alters the area.
 */
#include "services/ads/PanelRelateToBannerController.h"

#include "core/PlayerData.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Display.h"

namespace {

// ProcessState: a handle; it empties with its object at an engine teardown.
engine::Handle<PanelRelateToBannerController> current;

[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("PanelRelateToBannerController", &PanelRelateToBannerController::Reset);

}  // namespace

PanelRelateToBannerController* PanelRelateToBannerController::Current() { return current.get(); }

void PanelRelateToBannerController::Reset() { current = {}; }

void PanelRelateToBannerController::awake() { current = engine::Handle<PanelRelateToBannerController>(this); }

void PanelRelateToBannerController::start() { Refresh(); }

void PanelRelateToBannerController::on_destroy() {
  // A newer instance may already have taken the handle, so only the registered one clears it.
  if (current.get() == this) current = {};
}

engine::Rect PanelRelateToBannerController::GetNewSizePanel() const {
  const bool noAds = PlayerData::DataResources && PlayerData::DataResources->NoAds();
  engine::Log::infof("Banner size: {} NoAds: {}", BannerHeight, noAds ? "True" : "False");
  const engine::Vector2 screen = engine::Display::screen_size();
  return {0, 0, screen.x, screen.y};
}

void PanelRelateToBannerController::Refresh() {
  const engine::Rect area = GetNewSizePanel();
  const engine::Vector2 screen = engine::Display::screen_size();
  // Guards the divisions below against a zero side. On 1080 x 1920 the full area gives anchors (0,
  // 0) and (1, 1).
  if (screen.x > 0 && screen.y > 0) {
    for (const engine::Handle<engine::RectTransform>& panel : panels) {
      if (!panel) continue;
      panel->set_anchors({area.x / screen.x, area.y / screen.y}, {area.x_max() / screen.x, area.y_max() / screen.y});
    }
  }
  engine::RectTransform::force_update_canvases();
}
