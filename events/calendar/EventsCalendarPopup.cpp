/*
 * Builds the calendar popup's template and fills each opened popup. RegisterTemplate makes one
 * card per entry of WorldRows::All; Open then shows the popup and calls SetData, which initialises
 * the cards, wires their join buttons, sorts them on screen and adjusts the time texts. The
 * eventItems list keeps its authored order throughout, and only the sibling order under Content
 * follows the season starts.
 */
#include "events/calendar/EventsCalendarPopup.h"

#include <algorithm>

#include "core/PlayerData.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "events/framework/WorldRows.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/art/ArtList.h"
#include "kit/popups/PopupSystem.h"

namespace {

// Tall enough for every world's card with its season running.
constexpr engine::Vector2 kWindow{760, 1700};

// Builds both halves of a card, running and waiting; EventCalendarItem::Init later shows exactly
// one of them. The size given here is the inactive one, and Init replaces it through itemRect.
EventCalendarItem* Card(engine::RectTransform& content, const WorldTraits& traits) {
  using namespace EventPopupParts;
  auto* rect = Place(content, traits.SaveRootKey, {0, 0}, EventCalendarItem::InactiveSize);
  auto* card = rect->game_object()->add_component<EventCalendarItem>();
  card->typeEvent = traits.Type;
  card->itemRect = engine::Handle<engine::RectTransform>(rect);
  auto* face = rect->game_object()->add_component<engine::ui::Image>();
  face->sprite = ArtList::GetSprite("ui/popup/panel-inner");
  face->type = engine::ui::Image::Type::Sliced;
  // UiRaycast reports only graphics with raycast_target, so the card's face is never the hit under
  // a touch.
  face->raycast_target = false;
  PopupTemplates::AddPicture(*rect, "Planet", {-220, 0}, {150, 150}, RewardPlanetArt(traits.Type).c_str());
  PopupTemplates::AddText(*rect, traits.NextSeasonTitleKey, {80, 50}, {420, 60}, 34);

  // Running: the end and the way in.
  auto* active = Place(*rect, "Active", {80, -40}, {420, 200});
  card->activeState = active->game_object()->handle();
  card->endTimerText = engine::Handle<engine::Text>(Label(*Place(*active, "EndTimer", {0, 30}, {420, 50}), 28));
  // The button holds a handle rather than the raw card pointer, so its callback can check that the
  // card still exists.
  engine::Handle<EventCalendarItem> self(card);
  auto* join = PopupTemplates::AddButton(*active, "EventsCalendarPopup.Join", {0, -50}, [self] {
    if (self) self->JoinToEvent();
  });
  join->game_object()->set_name("Join");

  // To come: its start.
  auto* waiting = Place(*rect, "NotActive", {80, -30}, {420, 80});
  card->noActiveState = waiting->game_object()->handle();
  card->startTimerText = engine::Handle<engine::Text>(Label(*Place(*waiting, "StartTimer", {0, 0}, {420, 50}), 28));
  return card;
}

}  // namespace

void EventsCalendarPopup::RegisterTemplate() {
  // Open calls this each time, so a template that is already registered must be left alone.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventsCalendarPopup>(
      TemplatePath, kWindow, [](EventsCalendarPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "EventsCalendarPopup.Title", {0, 770}, {640, 100}, 52);
        PopupTemplates::AddClose(popup, window, {330, 780});
        // A height of 1500 holds four running cards with their gaps: 4 × 354.3 + 3 × 20 = 1477.2.
        // Waiting cards are 221 high, so six of them take 1426.
        auto* content = EventPopupParts::Place(window, "Content", {0, -40}, {630, 1500});
        auto* layout = content->game_object()->add_component<engine::VerticalLayoutGroup>();
        layout->spacing = 20;
        layout->child_alignment = engine::TextAnchor::UpperCenter;
        for (const WorldTraits* traits : WorldRows::All) popup.eventItems.emplace_back(Card(*content, *traits));
      });
}

// Also returns null when the popup system opens nothing; the callback is then dropped without
// being run.
EventsCalendarPopup* EventsCalendarPopup::Open(std::function<void()> scrollToEventPlanet) {
  IPopupController* popups = PopupSystem::Instance();
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<EventsCalendarPopup>();
  if (popup) popup->SetData(std::move(scrollToEventPlanet));
  return popup;
}

// Meant to run once per opened popup: every call adds the scroll callback to each card again, so a
// second call would make one join scroll twice.
void EventsCalendarPopup::SetData(std::function<void()> scrollToEventPlanet) {
  for (const auto& item : eventItems) {
    if (!item) continue;
    // Has to precede SortEvents, which compares the start times that Init settles.
    item->Init();
    subscribe(item->JoinToEventEvent, [this] { Close(); });
    // Each card's listener keeps its own copy of the callback, which may be empty and is therefore
    // tested before the call.
    item->JoinToEventEvent.add([scrollToEventPlanet] {
      if (scrollToEventPlanet) scrollToEventPlanet();
    });
  }
  SortEvents();
  UpdateItemTimeText();
  // The flag is written only on its first change, and not at all while the player statistics are
  // absent.
  if (PlayerData::DataStatistic && !PlayerData::DataStatistic->GetData().FirstSeenEventCalendar)
    PlayerData::DataStatistic->GetData().FirstSeenEventCalendar = true;
}

void EventsCalendarPopup::SortEvents() {
  std::vector<EventCalendarItem*> order;
  for (const auto& item : eventItems)
    if (item) order.push_back(item.get());
  // The stable sort keeps authored order between equal starts, such as several cards set to
  // NoStart. Starts of 4600, NoStart and 500 are shown as 500, 4600, NoStart.
  std::stable_sort(order.begin(), order.end(), [](const EventCalendarItem* a, const EventCalendarItem* b) {
    return a->TimeStartEvent() < b->TimeStartEvent();
  });
  // Only the siblings move, and the layout group stacks them in that order; eventItems is left as
  // it was.
  for (std::size_t i = 0; i < order.size(); ++i) order[i]->transform()->set_sibling_index(static_cast<int>(i));
}

void EventsCalendarPopup::UpdateItemTimeText() {
  for (std::size_t i = 0; i < eventItems.size(); ++i)
    if (eventItems[i]) eventItems[i]->UpdateTimeText(static_cast<int>(i));
}

// Reads the parent's children because eventItems does not reflect the sorting. The parent is found
// through the first card, so the result is empty if that card is gone.
std::vector<EventCalendarItem*> EventsCalendarPopup::Shown() const {
  std::vector<EventCalendarItem*> shown;
  if (eventItems.empty() || !eventItems.front()) return shown;
  engine::Transform* parent = eventItems.front()->transform()->parent();
  for (std::size_t i = 0; parent && i < parent->child_count(); ++i)
    if (auto* item = parent->child(i)->game_object()->get_component<EventCalendarItem>()) shown.push_back(item);
  return shown;
}
