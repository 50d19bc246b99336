/*
 * Builds and switches the pair of buttons an offer uses for its video, and starts that video.
 * Build places both buttons at one spot, Check picks which of them is visible from whether a video
 * is loaded, and Play hands the caller's callbacks to a rewarded placement. The Buttons struct
 * holds handles, so Check copes with buttons that no longer exist.
 */
#include "economy/sinks/VideoOfferButtons.h"

#include <utility>

#include "core/PlayerData.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"
#include "services/QorvexaLocator.h"
#include "services/ads/RewardedPlacement.h"

VideoOfferButtons::Buttons VideoOfferButtons::Build(engine::RectTransform& parent, engine::Vector2 position,
                                                    std::function<void()> onVideo) {
  Buttons buttons;
  engine::Button* video = PopupTemplates::AddButton(parent, "watchAds", position, std::move(onVideo));
  video->game_object()->set_name("Video");
  auto* rect = video->game_object()->get_component<engine::RectTransform>();
  PopupTemplates::AddPicture(*rect, "Icon", {-100, 0}, {70, 70}, "ui/icons/video");
  // The label keeps right of the icon, shrinking a little for a long word ("Смотреть") rather than run under it.
  if (engine::Text* label = video->game_object()->get_component_in_children<engine::Text>()) {
    auto* box = label->game_object()->get_component<engine::RectTransform>();
    // With centred rectangles the icon spans x = -135 to -65 and the label -55 to 135, which
    // leaves a gap of 10.
    box->set_anchored_position({40, 0});
    box->set_size({190, 110});
  }
  buttons.video = video->game_object()->handle();

  auto* wait = engine::RectTransform::create("WaitAds", parent.transform());
  wait->set_size({300, 110});
  wait->set_anchored_position(position);
  auto* face = wait->game_object()->add_component<engine::ui::Image>();
  face->type = engine::ui::Image::Type::Sliced;
  face->sprite = ArtList::GetSprite("ui/buttons/grey");
  // The grey face takes no taps, as there is nothing to start while waiting.
  face->raycast_target = false;
  auto* waiting = wait->game_object()->add_component<WaitAdsButton>();
  // The waiting button writes its own text.
  engine::Text* label = PlainWidgets::Text(*wait, "Text", "", {0, 0}, {300, 110}, 40);
  waiting->waitText = engine::Handle<engine::Text>(label);
  // Hidden until Check finds that no video is loaded.
  wait->game_object()->set_active(false);
  buttons.wait = engine::Handle<WaitAdsButton>(waiting);
  return buttons;
}

void VideoOfferButtons::Check(const Buttons& buttons) {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  const bool loaded = ads && ads->IsRewardedVideoLoaded();
  if (buttons.video) buttons.video->set_active(loaded);
  WaitAdsButton* wait = buttons.wait.get();
  if (!wait) return;
  if (loaded) {
    wait->game_object()->set_active(false);
    return;
  }
  // The callback copies the handle, so a video that loads after the button is destroyed is
  // ignored.
  engine::Handle<engine::GameObject> video = buttons.video;
  // Check can run several times for one popup; without the clear each run would add another
  // handler. It also drops handlers added to this event elsewhere.
  wait->OnAdsLoadedEvent.clear();
  wait->OnAdsLoadedEvent.add([video] {
    if (video) video->set_active(true);
  });
  // The object is activated before the test below, which would otherwise fail for a button Build
  // has just hidden.
  wait->game_object()->set_active(true);
  // A popup being made is not on screen yet: its start checks again.
  if (wait->is_active_and_enabled()) wait->StartCheckAds();
}

void VideoOfferButtons::Play(TypeAdWarning key, bool savesToCloud, std::function<void()> grant,
                             std::function<void()> closed) {
  IQorvexa* ads = QorvexaLocator::getPlugin();
  // On this early return neither grant nor closed is called, so a caller must not count on closed
  // to follow every Play.
  if (!ads || !ads->IsRewardedVideoLoaded() || PlayerData::IsRewardShowing) return;
  RewardedPlacement placement;
  placement.key = key;
  placement.hasQuota = false;
  placement.hasWarning = false;
  placement.savesToCloud = savesToCloud;
  placement.grant = std::move(grant);
  placement.closed = std::move(closed);
  placement.Start();
}

engine::RectTransform* VideoOfferButtons::Region(engine::RectTransform& window, const char* name) {
  auto* region = engine::RectTransform::create(name, window.transform());
  region->stretch();
  return region;
}
