/*
 * Shows the amber in a world's box, offers to double it for a rewarded video and pays it out when
 * the popup is left through No. The amounts live in the event save, not in the popup: each step
 * asks GetData for the wrapper again and reads the current value. A watched video calls UseX2 on
 * the save and refreshes the text; OnPressNo later pays whatever the box then holds and empties
 * it. The flying amber waits for the popup's close.
 */
#include "events/world/popups/EventStartCollectedPopup.h"

#include <utility>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/GameHelper.h"
#include "kit/Localizator.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/FormatText.h"
#include "kit/popups/PopupTemplates.h"
#include "economy/RewardObjectsAnimation.h"
#include "services/ads/RewardedPlacement.h"
#include "services/ads/WaitAdsButton.h"

namespace {

const WorldTraits& RowOf(TypeGameEvent world) {
  const WorldTraits* traits = WorldRows::Of(world);
  return traits ? *traits : RaptorsWorldRow::Traits;
}

void Fill(EventStartCollectedPopup& popup, engine::RectTransform& window) {
  using namespace EventPopupParts;
  engine::Handle<EventStartCollectedPopup> self(&popup);
  PopupTemplates::AddText(window, "RaptorsEvent.StartCollectedPopup.Title", {0, 380}, {800, 120}, 52);

  auto* amber = Place(window, "Amber", {0, 190}, {760, 160});
  popup.coinsImage = engine::Handle<engine::ui::Image>(
      PopupTemplates::AddPicture(*amber, "Icon", {-250, 0}, {140, 140}, "ui/currency/amber"));
  // The same art as the icon above, so the swap in SetX2State leaves the picture looking as it
  // did.
  popup.coinsX2Sprite = ArtList::GetSprite("ui/currency/amber");
  popup.coinText = engine::Handle<engine::Text>(Label(*Place(*amber, "Amount", {70, 0}, {520, 160}), 64));

  popup.allWorkTimeText = engine::Handle<engine::Text>(Label(*Place(window, "AllWorkTime", {0, 50}, {760, 70}), 36));
  popup.timerText = engine::Handle<engine::Text>(Label(*Place(window, "Timer", {0, -20}, {760, 80}), 44));

  X2VideoPopup::AddX2Buttons(popup, window, {0, -170}, [self] {
    if (self) self->TakeX2Coins();
  });

  // Collect goes through PressNo, so OnPressNo is the one place in this class that pays the box.
  PopupTemplates::AddButton(window, "RaptorsEvent.StartCollectedPopup.Collect", {0, -360},
                            [self] {
                              if (self) self->PressNo();
                            })
      ->game_object()
      ->set_name("Collect");
}

void RegisterWorld(const WorldTraits& traits) {
  if (engine::Templates::has(traits.AmberBoxPopupPath)) return;
  const TypeGameEvent world = traits.Type;
  const std::string name = traits.AmberBoxPopupName;
  PopupTemplates::Register<EventStartCollectedPopup>(traits.AmberBoxPopupPath, {860, 980},
                                                     [world, name](EventStartCollectedPopup& popup,
                                                                   engine::RectTransform& window) {
                                                       popup.SetWorld(world, name);
                                                       Fill(popup, window);
                                                     });
}

}  // namespace

void EventStartCollectedPopup::RegisterTemplate() {
  for (const WorldTraits* traits : WorldRows::All) RegisterWorld(*traits);
}

// Built from the same row name that the filler gives to SetWorld, so the type asked for matches
// the type_name() of the popup.
PopupType EventStartCollectedPopup::TypeOf(TypeGameEvent world) {
  return PopupType::Named<EventStartCollectedPopup>(FullNameOf(world));
}

std::string EventStartCollectedPopup::FullNameOf(TypeGameEvent world) { return RowOf(world).AmberBoxPopupName; }

std::string EventStartCollectedPopup::TemplatePathOf(TypeGameEvent world) { return RowOf(world).AmberBoxPopupPath; }

void EventStartCollectedPopup::SetWorld(TypeGameEvent world, std::string name) {
  typeGameEvent = world;
  fullName = std::move(name);
}

// Null until SetData or start has set hasData, even if the world has a save. The wrapper is looked
// up by world at each call and must not be stored, since the save can be replaced while the popup
// is open.
EventDataWrapper* EventStartCollectedPopup::GetData() const {
  return hasData ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent) : nullptr;
}

void EventStartCollectedPopup::start() {
  // Opened without SetData, the popup adopts the world its template was made for, provided that
  // world has data.
  if (!hasData && GameEventSystem::GetGameEventDataAs<EventDataWrapper>(typeGameEvent)) hasData = true;
  EventDataWrapper* data = GetData();
  WaitForVideo(data && data->IsX2Used());
}

void EventStartCollectedPopup::SetData(EventDataWrapper& wrapper) {
  // The first wrapper settles the world. Once hasData is set, here or in start, a wrapper of
  // another world no longer changes it, and the values below come from GetData, not from the
  // argument.
  if (!hasData) {
    typeGameEvent = wrapper.Traits().Type;
    hasData = true;
  }
  RefreshCoinsText();
  EventDataWrapper* data = GetData();
  if (!data) return;
  if (timerText) timerText->set_text(GameHelper::GetTimeStringLikeTimer(data->GetTimeOfWorkingAmberBox(), true, false));
  // Names the fixed HoursOfFilling, 2, and not the time the box has worked, which the timer text
  // shows.
  if (allWorkTimeText)
    allWorkTimeText->set_text(FormatText(Localizator::Translate("RaptorsEvent.StartCollectedPopup.Hours"),
                                         {GameHelper::FormatPrice(HoursOfFilling, false)}));
  SetX2State(data->IsX2Used());
}

void EventStartCollectedPopup::RefreshCoinsText() {
  EventDataWrapper* data = GetData();
  if (coinText && data) coinText->set_text(GameHelper::FormatPrice(data->GetAmberInAmberBox(), true));
}

void EventStartCollectedPopup::SetX2State(bool value) {
  // One way only: false changes nothing, so a popup that shows the x2 as used does not go back.
  if (!value) return;
  ShowX2Used();
  if (coinsImage && coinsX2Sprite) coinsImage->sprite = coinsX2Sprite;
}

void EventStartCollectedPopup::TakeX2Coins() {
  engine::Handle<EventStartCollectedPopup> self(this);
  RewardedPlacement placement;
  placement.key = typeAdWarning;
  // The plugin's own showing flag, the placement's quota and its first-time warning.
  placement.asksPluginShowing = true;
  placement.savesToCloud = false;
  // The order matters: UseX2 comes first so that the refreshed text reads the amount after it, and
  // RewardVideoClosed comes last so that it sees the x2 as used. The handle is tested because the
  // video can outlast the popup.
  placement.grant = [self] {
    if (!self) return;
    if (EventDataWrapper* data = self->GetData()) data->UseX2();
    self->RefreshCoinsText();
    self->SetX2State(true);
    self->RewardVideoClosed();
  };
  placement.closed = [self] {
    if (self) self->RewardVideoClosed();
  };
  // Giving up ends like closing. RewardVideoClosed only reads IsX2Used and grants nothing, so
  // running it again after a grant does not double the amber twice.
  placement.cancelled = placement.closed;
  placement.Press();
}

void EventStartCollectedPopup::RewardVideoClosed() {
  EventDataWrapper* data = GetData();
  VideoEnded(data && data->IsX2Used());
}

void EventStartCollectedPopup::OnPressNo() {
  if (EventDataWrapper* data = GetData()) {
    // The amount has to be read before the box is cleared, or there would be nothing left to pay.
    data->AddAmber(data->GetAmberInAmberBox(), false);
    // Emptied at once as well: a popup closed with all the others loses its closed handlers before it pays.
    data->ClearAmberBox();
  }
  ShowRewardAnimation();
}

void EventStartCollectedPopup::ShowRewardAnimation() {
  // Created under the popup's parent so that it does not go away with the popup and can still fly
  // after the close. Without it only the animation is missed, as the amber is already paid.
  RewardObjectsAnimation* flight = RewardObjectsAnimation::Create(transform()->parent());
  if (!flight) return;
  flight->Init(RewardObjectsAnimation::TypeReward::Amber, static_cast<int>(typeGameEvent));
  engine::Handle<RewardObjectsAnimation> handle(flight);
  // One-shot: the close clears its listeners afterwards.
  ClosedEvent.add([handle](BasePopup*) {
    if (handle) handle->MoveObjects();
  });
}
