/*
 * Gives a popup an "x2" video button and a waiting plate in the same spot, and switches between
 * them as ads become available. CheckAds sets the starting state, WaitForVideo starts the waiting,
 * and the loaded event brings the video button back. After a video, VideoEnded repeats that cycle
 * unless the doubling was used, and ShowX2Used shows the doubled look.
 */
#include "economy/X2VideoPopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "services/ads/WaitAdsButton.h"

engine::RectTransform* X2VideoPopup::AddX2Buttons(X2VideoPopup& popup, engine::RectTransform& window,
                                                  engine::Vector2 position, std::function<void()> onX2) {
  auto* frame = PlainWidgets::Place(window, "X2", position, {320, 130});
  auto* face = frame->game_object()->add_component<engine::ui::Image>();
  face->type = engine::ui::Image::Type::Sliced;
  popup.videoButtonGreen = ArtList::GetSprite("ui/buttons/green");
  popup.videoButtonGray = ArtList::GetSprite("ui/buttons/grey");
  face->sprite = popup.videoButtonGreen;
  popup.videoButtonImage = engine::Handle<engine::ui::Image>(face);
  auto* video = frame->game_object()->add_component<engine::Button>();
  video->target_graphic = engine::Handle<engine::Graphic>(face);
  video->on_click.add(std::move(onX2));
  popup.videoButton = engine::Handle<engine::Button>(video);
  auto* icon = PlainWidgets::Place(*frame, "Video", {-90, 0}, {80, 80});
  auto* iconImage = icon->game_object()->add_component<engine::ui::Image>();
  iconImage->sprite = ArtList::GetSprite("ui/icons/video");
  iconImage->raycast_target = false;
  PlainWidgets::Label(*PlainWidgets::Place(*frame, "Label", {40, 0}, {180, 110}), 56, engine::Color::white())
      ->set_text("x2");

  // Same position and size as the video button, so it stands in for it while no ad is ready. It
  // takes no taps and starts hidden.
  auto* wait = PlainWidgets::Place(window, "WaitAds", position, {320, 130});
  auto* waitFace = wait->game_object()->add_component<engine::ui::Image>();
  waitFace->type = engine::ui::Image::Type::Sliced;
  waitFace->sprite = ArtList::GetSprite("ui/buttons/grey");
  waitFace->raycast_target = false;
  auto* waiting = wait->game_object()->add_component<WaitAdsButton>();
  waiting->waitText = engine::Handle<engine::Text>(
      PlainWidgets::Label(*PlainWidgets::Place(*wait, "Text", {0, 0}, {300, 110}), 40, engine::Color::white()));
  popup.waitAdsButton = engine::Handle<WaitAdsButton>(waiting);
  wait->game_object()->set_active(false);
  return frame;
}

// Hides the waiting plate first, so WaitForVideo has to come after this call, as in VideoEnded.
// Without a waiting button the video button stays hidden.
void X2VideoPopup::CheckAds() {
  WaitAdsButton* wait = waitAdsButton.get();
  if (wait) wait->game_object()->set_active(false);
  if (wait && wait->IsAdsLoaded()) {
    SetVideoButton(true);
    return;
  }
  SetVideoButton(false);
  if (!wait) return;
  // Only reached when no ad is loaded yet; the event then turns the button on.
  subscribe(wait->OnAdsLoadedEvent, [this] { SetVideoButton(true); });
}

void X2VideoPopup::SetVideoButton(bool ready) {
  if (videoButton) {
    videoButton->game_object()->set_active(ready);
    videoButton->interactable = ready;
  }
  if (videoButtonImage) videoButtonImage->sprite = ready ? videoButtonGreen : videoButtonGray;
}

void X2VideoPopup::WaitForVideo(bool x2Used) {
  if (waitAdsButton && !x2Used) waitAdsButton->StartCheckAds();
}

// Clears the flag even when the doubling was used; the early return then leaves the buttons as
// they are.
void X2VideoPopup::VideoEnded(bool x2Used) {
  PlayerData::IsRewardShowing = false;
  if (x2Used) return;
  CheckAds();
  WaitForVideo(false);
}

void X2VideoPopup::ShowX2Used() {
  // Stops this popup's running routines before the final look is set.
  stop_all_routines();
  if (coinText) {
    coinText->color = coinsColorX2;
    // The size is cut to a whole number, so 72.6 becomes 72. It grows from the current size, so a
    // second call would enlarge the text again.
    coinText->font_size = static_cast<float>(static_cast<int>(coinText->font_size * X2FontGrowth));
  }
  if (videoButton) videoButton->game_object()->set_active(false);
}
