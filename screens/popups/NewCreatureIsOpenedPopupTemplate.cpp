// The new-creature popup's window: the creature in its rays with its name, the strip of its region, share and OK.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "kit/art/ArtList.h"
#include "kit/localization/LocalizeText.h"
#include "kit/popups/PopupTemplates.h"
#include "kit/widgets/CreatureScrollItem.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "screens/region/CreatureScrollManager.h"

namespace {

// The creature in its rays with its name, and under it the strip of its region: six creatures in a row and the
// sign of what follows the region.
void FillNewCreaturePopup(NewCreatureIsOpenedPopup& popup, engine::RectTransform& window) {
  // The button callbacks below run long after this function returns, so they capture a handle and
  // test it: a press that arrives once the popup is gone does nothing.
  engine::Handle<NewCreatureIsOpenedPopup> self(&popup);
  // Build has to come first: it returns the page that all the widgets below are added to, and it
  // creates the share button that is read next.
  engine::RectTransform& page = popup.share.Build(popup, window, {180, -445}, [self] {
    if (self) self->PressConfirmShare();
  });
  // The popup and its share part refer to one and the same button, so hiding it through either
  // handle hides it for both.
  popup.shareButton = popup.share.shareButton;
  PopupTemplates::AddText(page, "newCreatureTitle", {0, 450}, {840, 110}, 52);
  PopupTemplates::AddPicture(page, "Rays", {0, 170}, {540, 540})->sprite = ArtList::GetSprite("ui/popup/rays");
  popup.creatureImage =
      engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(page, "Creature", {0, 170}, {384, 384}));
  auto* name = PopupTemplates::AddText(page, "", {0, -120}, {840, 90}, 48);
  // The creature's name is set at run time and has no fixed key, so the LocalizeText that comes
  // with AddText is removed and cannot write over it.
  name->game_object()->remove_component(name->game_object()->get_component<LocalizeText>());
  popup.creatureName = engine::Handle<engine::Text>(name);

  auto* strip = engine::RectTransform::create("RegionStrip", page.transform());
  strip->set_size({820, 150});
  strip->set_anchored_position({0, -265});
  auto* inset = strip->game_object()->add_component<engine::ui::Image>();
  inset->sprite = ArtList::GetSprite("ui/popup/panel-inner");
  inset->type = engine::ui::Image::Type::Sliced;
  inset->raycast_target = false;
  // Cell centres run from -350 in steps of 112: -350, -238, -126, -14, 98 and 210. The first
  // cell's left edge is at -406, just inside the strip's own edge at -410.
  constexpr float kStep = 112;
  constexpr float kFirstX = -350;
  auto* scroll = strip->game_object()->add_component<CreatureScrollManager>();
  for (int i = 0; i < NewCreatureIsOpenedPopup::CreaturesInStrip; ++i) {
    const engine::Vector2 at{kFirstX + kStep * static_cast<float>(i), 0};
    auto* cell = engine::RectTransform::create("Cell" + std::to_string(i), strip->transform());
    cell->set_size({kStep, 124});
    cell->set_anchored_position(at);
    auto* item = cell->game_object()->add_component<CreatureScrollItem>();
    // At 124 the mark is wider than the cell's 112, so it reaches 6 units into each neighbour. It
    // starts hidden until a creature is marked as current.
    auto* mark = PopupTemplates::AddPicture(*cell, "Current", {0, 0}, {124, 124});
    mark->sprite = ArtList::GetSprite("ui/buttons/menu-glow");
    mark->game_object()->set_active(false);
    item->glow = engine::Handle<engine::ui::Image>(mark);
    // Both dividers stand at the same point, half a step to the right, which is the border with
    // the next cell: for the first cell -350 + 56 = -294. The first pass makes the plain one and
    // the second the shining one.
    for (const bool shine : {false, true}) {
      auto* divide = PopupTemplates::AddPicture(*cell, shine ? "ShineDivide" : "Divide", {kStep / 2, -50}, {10, 10});
      divide->color = shine ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.6f, 0.6f, 0.7f, 0.6f};
      (shine ? item->shineDivide : item->simpleDivide) = divide->game_object()->handle();
    }
    auto* creature = PopupTemplates::AddPicture(*cell, "Creature", {0, 0}, {104, 104});
    item->creatureImage = engine::Handle<engine::ui::Image>(creature);
    // These three lists grow together, so index i means the same cell in each. The scroll manager
    // also takes the index as the creature's place in its region, so the cells must be added from
    // left to right.
    scroll->items.emplace_back(item);
    popup.stripCurrentMarks.emplace_back(mark->game_object()->handle());
    popup.stripCreatures.emplace_back(creature);
  }
  popup.creatureScroll = engine::Handle<CreatureScrollManager>(scroll);
  // The sign takes the seventh place plus a gap of 10: -350 + 112 * 6 + 10 = 332. With a width of
  // 110 it ends at 387, within the strip's right edge at 410.
  const engine::Vector2 nextAt{kFirstX + kStep * NewCreatureIsOpenedPopup::CreaturesInStrip + 10, 0};
  auto* nextRegion = PopupTemplates::AddPicture(*strip, "NextRegion", nextAt, {110, 110});
  nextRegion->sprite = ArtList::GetSprite("ui/region/button");
  auto* icon = PopupTemplates::AddPicture(*nextRegion->game_object()->get_component<engine::RectTransform>(), "Icon",
                                          {0, 0}, {80, 80});
  popup.regionImageOnTheFirstWindow = engine::Handle<engine::ui::Image>(icon);
  popup.nextRegionImage = nextRegion->game_object()->handle();
  // This sign shares its position with the next-region sign, so the two are alternatives and would
  // overlap if both were shown.
  auto* nextChoice = PopupTemplates::AddPicture(*strip, "NextChooseWay", nextAt, {96, 96});
  nextChoice->sprite = ArtList::GetSprite("ui/icons/exclamation");
  popup.nextChooseWayImage = nextChoice->game_object()->handle();
  popup.ageOfCreaturesProgress = strip->game_object()->handle();
  // The file number equals the array index, 0 to 4. As the array is read at region + 1, region 0
  // is followed by the picture age-1.
  for (std::size_t i = 0; i < popup.iconsOfRegions.size(); ++i)
    popup.iconsOfRegions[i] = ArtList::GetSprite(("ui/region/age-" + std::to_string(i)).c_str());

  auto* ok = PopupTemplates::AddButton(page, "ok", {0, -445}, [self] {
    if (self) self->PressOk();
  });
  // The OK button is on the same row as the share button, which stands 180 to its right; the share
  // part receives its handle as well.
  ok->game_object()->set_name("Ok");
  popup.share.okButton = engine::Handle<engine::Button>(ok);
}

}  // namespace

void NewCreatureIsOpenedPopup::RegisterTemplate() {
  // A repeated call leaves the first registration in place.
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<NewCreatureIsOpenedPopup>(TemplatePath, {900, 1120}, &FillNewCreaturePopup);
}
