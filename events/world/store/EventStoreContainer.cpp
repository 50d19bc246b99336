/*
 * Builds and runs a world's section in the diamond store, where packs of amber are sold for
 * diamonds. CreateSection decides whether the world has a section now, makes it from that world's
 * template and ties it to the open store popup through Init. From then on a routine refreshes the
 * tiles each second, and a chosen tile comes back through its callback to TryBuyGoods, which takes
 * the diamonds and adds the amber. The world's traits, set when the template is built, tell the
 * section whose event data to use.
 */
#include "events/world/store/EventStoreContainer.h"

#include "core/PlayerData.h"
#include "core/sound/SoundController.h"
#include "economy/NoDiamondsPopup.h"
#include "economy/ShopRowParts.h"
#include "economy/store/StoreDiamondPopup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "events/framework/GameEventSystem.h"
#include "events/framework/WorldRows.h"
#include "events/world/EventDataWrapper.h"
#include "kit/art/ArtList.h"
#include "kit/helpers/PlainWidgets.h"
#include "kit/popups/PopupTemplates.h"

namespace {

constexpr engine::Vector2 kTileSize{300, 400};
constexpr float kHeader = 90;
constexpr float kSpacing = 15;

EventStoreElement* BuildTile(engine::RectTransform& row, const std::string& name, const EventStoreContainer::Pack& pack,
                             TypeGameEvent world) {
  engine::RectTransform* rect = ShopRowParts::Row(row, name, kTileSize);
  auto* element = rect->game_object()->add_component<EventStoreElement>();
  element->world = world;
  element->factor = pack.Factor;
  element->diamondPrice = pack.DiamondPrice;
  // The button's callback holds a handle and tests it, so a press after the tile is gone does
  // nothing.
  engine::Handle<EventStoreElement> self(element);

  // The bought highlight lies over the whole tile and lets touches through.
  auto* glow = PopupTemplates::AddPicture(*rect, "Highlight", {0, 0}, kTileSize, "ui/buttons/menu-glow");
  glow->preserve_aspect = false;
  auto* group = glow->game_object()->add_component<engine::CanvasGroup>();
  group->set_alpha(0);
  group->blocks_raycasts = false;
  element->highlightImage = engine::Handle<engine::CanvasGroup>(group);

  PopupTemplates::AddText(*rect, pack.NameKey, {0, 155}, {280, 60}, 34)->game_object()->set_name("Name");
  PopupTemplates::AddPicture(*rect, "Amber", {0, 55}, {120, 120}, "ui/currency/amber");
  element->amberCountText =
      engine::Handle<engine::Text>(PopupTemplates::AddPlainText(*rect, "Amount", {0, -40}, {280, 60}, 42));

  // The label is left empty because the diamond picture and the price are laid on the button
  // below.
  engine::Button* button =
      PlainWidgets::Button(*rect, "Buy", "", {0, -135}, {240, 100}, PopupTemplates::ButtonArt, [self] {
        if (self) self->Select();
      });
  element->buyButtonComponent = engine::Handle<engine::Button>(button);
  element->buyButtonBackImage =
      engine::Handle<engine::ui::Image>(button->game_object()->get_component<engine::ui::Image>());
  // Both faces of the button are fetched here once and handed to the element.
  element->unlockedButtonSprite = ArtList::GetSprite(PopupTemplates::ButtonArt);
  element->lockedButtonSprite = ArtList::GetSprite("ui/buttons/grey");
  auto* buy = button->game_object()->get_component<engine::RectTransform>();
  PopupTemplates::AddPicture(*buy, "Diamond", {-70, 0}, {56, 56}, "ui/currency/diamond");
  auto* price = PopupTemplates::AddPlainText(*buy, "Price", {25, 0}, {140, 90}, 44);
  price->color = engine::Color::white();
  element->diamondPriceText = engine::Handle<engine::Text>(price);
  return element;
}

}  // namespace

// Worlds are told apart by SaveRootKey alone. Two worlds with the same key would share a path, and
// RegisterTemplates would skip the second as already registered.
std::string EventStoreContainer::TemplatePath(const WorldTraits& traits) {
  return std::string("Store/EventStoreSection/") + traits.SaveRootKey;
}

void EventStoreContainer::RegisterTemplates() {
  for (const WorldTraits* traits : WorldRows::All) {
    const std::string path = TemplatePath(*traits);
    // CreateSection calls this for every section, so paths already registered are passed over.
    if (engine::Templates::has(path)) continue;
    engine::Templates::register_template(path, [traits](engine::GameObject& root) {
      root.set_name(std::string("AmberStore ") + traits->SaveRootKey);
      // A section of the store's list: its title over its row of tiles, as tall as they are.
      auto* section = root.add_component<engine::RectTransform>();
      section->set_size({960, kHeader});
      auto* rows = root.add_component<engine::VerticalLayoutGroup>();
      rows->child_alignment = engine::TextAnchor::UpperCenter;
      rows->spacing = kSpacing;
      rows->padding.bottom = kSpacing;
      // The title is 75 high, which together with the 15 of spacing under it makes the 90 of
      // kHeader.
      PopupTemplates::AddText(*section, traits->StoreSectionTitleKey, {0, 0}, {900, kHeader - kSpacing}, 46)
          ->game_object()
          ->set_name("Title");
      auto* row = engine::RectTransform::create("Packs", &root.transform());
      // A width of 940 holds three tiles of 300 with two gaps of 20; a fourth tile would need a
      // wider row or smaller tiles.
      row->set_size({940, kTileSize.y});
      auto* tiles = row->game_object()->add_component<engine::HorizontalLayoutGroup>();
      tiles->child_alignment = engine::TextAnchor::UpperCenter;
      tiles->spacing = 20;
      auto* container = root.add_component<EventStoreContainer>();
      // Without the traits TryBuyGoods returns at once, so they are set here, where the world is
      // known.
      container->traits = traits;
      int number = 0;
      // Tiles follow the order of Packs and are named AmberPack1, AmberPack2 and so on, so
      // reordering the packs also changes which tile bears which name.
      for (const Pack& pack : Packs)
        container->shopElements.emplace_back(
            BuildTile(*row, "AmberPack" + std::to_string(++number), pack, traits->Type));
    });
  }
}

bool EventStoreContainer::ShowsSection(TypeGameEvent type) {
  // The loaded check comes first, since the progress and the data below are asked of the event
  // system.
  if (!GameEventSystem::IsLoaded() || !GameEventSystem::IsGameEventInProgress(type)) return false;
  const auto* data = GameEventSystem::GetGameEventDataAs<EventDataWrapper>(type);
  // All of these must hold: the flag for the opened event planet, an amber rate above 0, and first
  // creatures still left to buy. Missing data hides the section too.
  return data && data->IsFirstTimeOfOpeninigEventPlanet() && data->GetAmberPerSecondValue() > 0 &&
         !data->IsAmountOfBoughtFirstCreaturesMax();
}

engine::RectTransform* EventStoreContainer::CreateSection(int world, engine::RectTransform& content,
                                                          StoreDiamondPopup& popup) {
  // The world comes as a plain number, so one without a row gives null here and the store gets no
  // section.
  const WorldTraits* traits = WorldRows::Of(static_cast<TypeGameEvent>(world));
  if (!traits || !ShowsSection(traits->Type)) return nullptr;
  // Makes sure that the template exists even if nothing registered it earlier.
  RegisterTemplates();
  engine::GameObject* made = engine::Templates::instantiate(TemplatePath(*traits), content.transform());
  auto* container = made ? made->get_component<EventStoreContainer>() : nullptr;
  if (!container) return nullptr;
  container->Init(&popup);
  return made->get_component<engine::RectTransform>();
}

void EventStoreContainer::Init(StoreDiamondPopup* popup) {
  storeDiamondPopup = engine::Handle<StoreDiamondPopup>(popup);
  // The tiles' callbacks test this handle, so a choice made after the section is gone buys
  // nothing.
  engine::Handle<EventStoreContainer> self(this);
  for (const auto& element : shopElements)
    if (element)
      element->Init([self](EventStoreElement* clicked) {
        if (self) self->TryBuyGoods(clicked);
      });
}

// The routine has no end of its own; on_destroy stops it.
void EventStoreContainer::start() { start_routine(RefreshEverySecond()); }

void EventStoreContainer::on_destroy() { stop_all_routines(); }

engine::Routine EventStoreContainer::RefreshEverySecond() {
  while (true) {
    // Refreshes before the first wait, so the tiles do not stand unfilled for a second.
    for (const auto& element : shopElements)
      if (element) element->Refresh();
    co_await engine::WaitForSeconds{1};
  }
}

void EventStoreContainer::TryBuyGoods(EventStoreElement* element) {
  PlayerResourcesDataWrapper* money = PlayerData::DataResources.get();
  if (!element || !money || !traits) return;
  // Read once, so that the sum taken and the sum counted in the statistics are the same.
  const int price = element->DiamondPrice();
  // The payment decides everything after it: when it is refused, the tile is released with
  // BuyFinished, the popup about missing diamonds opens, and no amber is given.
  if (!money->RemoveMoney(price, TypeMoney::Diamond, true, false)) {
    element->BuyFinished();
    NoDiamondsPopup::Open();
    // The section stands inside this popup and may go with it, so nothing of it is touched after
    // Close.
    if (storeDiamondPopup) storeDiamondPopup->Close();
    return;
  }
  auto* data =
      GameEventSystem::IsLoaded() ? GameEventSystem::GetGameEventDataAs<EventDataWrapper>(traits->Type) : nullptr;
  if (data)
    if (IEventStatiscticSetter* statistics = data->GetStatiscticDataSetter()) statistics->AddDwSpentDiamonds(price);
  element->AnimateBought(HighlightSeconds);
  SoundController::Play2D(purchaseSound);
  // The amount of this moment, not the rounded one on the tile.
  if (data) data->AddAmber(element->AmberValue(), false);
}
