/*
 * Builds the new-creature popup as a template and fills it for one level. The template's builder
 * stores handles to the picture, the amount and the strip's items, and SetCreatureInfo writes
 * through them. Once the window has finished opening, the creature pulses for a moment. The popup
 * displays the amber but does not credit it.
 */
#include "events/world/collection/EventNewCreaturePopup.h"

#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "events/assets/EventAssetsDB.h"
#include "events/world/popups/EventPopupParts.h"
#include "kit/GameHelper.h"
#include "kit/art/ArtList.h"

void EventNewCreaturePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<EventNewCreaturePopup>(
      TemplatePath, {900, 1040}, [](EventNewCreaturePopup& popup, engine::RectTransform& window) {
        using namespace EventPopupParts;
        PopupTemplates::AddText(window, "newCreatureTitle", {0, 430}, {840, 110}, 52);
        PopupTemplates::AddPicture(window, "Rays", {0, 170}, {500, 500}, "ui/popup/rays");
        popup.imageCreature =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(window, "Creature", {0, 170}, {360, 360}));
        auto* amber = Place(window, "Amber", {0, -110}, {600, 90});
        PopupTemplates::AddPicture(*amber, "Icon", {-150, 0}, {80, 80}, "ui/currency/amber");
        popup.amberText = engine::Handle<engine::Text>(Label(*Place(*amber, "Amount", {50, 0}, {320, 90}), 56));

        auto* strip = Place(window, "Strip", {0, -250}, {840, 130});
        auto* inset = strip->game_object()->add_component<engine::ui::Image>();
        inset->sprite = ArtList::GetSprite("ui/popup/panel-inner");
        inset->type = engine::ui::Image::Type::Sliced;
        inset->raycast_target = false;
        constexpr float kStep = 100;
        for (int i = 0; i < EventAssetsDB::CreatureLevels; ++i) {
          // Cells are placed by their centres, 100 apart: cell 0 at -350, cell 3 at -50. An added
          // level extends the strip to the right without recentring it.
          auto* cell = Place(*strip, ("Cell" + std::to_string(i)).c_str(), {-350 + kStep * static_cast<float>(i), 0},
                             {kStep, 110});
          auto* item = cell->game_object()->add_component<CreatureScrollItem>();
          auto* mark = PopupTemplates::AddPicture(*cell, "Current", {0, 0}, {110, 110}, "ui/buttons/menu-glow");
          mark->game_object()->set_active(false);
          item->glow = engine::Handle<engine::ui::Image>(mark);
          // Each cell gets both dividers at the same spot, its right edge 50 from the centre. The
          // item keeps a handle to each, the plain one made first.
          for (const bool shine : {false, true}) {
            auto* divide =
                PopupTemplates::AddPicture(*cell, shine ? "ShineDivide" : "Divide", {kStep / 2, -45}, {10, 10});
            divide->color = shine ? engine::Color{1, 0.85f, 0.3f, 1} : engine::Color{0.6f, 0.6f, 0.7f, 0.6f};
            (shine ? item->shineDivide : item->simpleDivide) = divide->game_object()->handle();
          }
          item->creatureImage =
              engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*cell, "Creature", {0, 0}, {90, 90}));
          // Added in level order, since SetCreatureInfo takes the position in this list as the
          // level.
          popup.scrollItems.emplace_back(item);
        }
        PopupTemplates::AddOk(popup, window, {0, -420});
      });
}

void EventNewCreaturePopup::SetCreatureInfo(int index, double amberCount) {
  level = index;
  SoundController::Play2D(OpenNewCreatureSound);
  std::shared_ptr<EventAssetsDB> art = EventAssetsDB::Current();
  if (imageCreature && art) imageCreature->sprite = art->GetCreatureSkin(index);
  if (amberText) amberText->set_text("+" + GameHelper::FormatPrice(amberCount, true));
  for (std::size_t i = 0; i < scrollItems.size(); ++i) {
    if (!scrollItems[i]) continue;
    const int shown = static_cast<int>(i);
    // The first flag marks levels already reached and the second the new one. For index 3, items 0
    // to 3 are reached, item 3 is also current, and the rest are neither. Without the art the
    // items get no picture but still get their flags.
    scrollItems[i]->SetNewItem(art ? art->GetCreatureSkin(shown) : std::nullopt, shown <= index, shown == index);
  }
}

void EventNewCreaturePopup::OnOpenWindowComplete() {
  PlainPopup::OnOpenWindowComplete();
  if (!imageCreature) return;
  engine::Transform& creature = *imageCreature->transform();
  // An earlier pulse is stopped first, or two would drive the same scale.
  pulse.kill();
  pulse = engine::tweens::sequence();
  // One pass shrinks to 0.9 and grows back to 1 in 0.8 seconds, so four passes take 3.2. A pass
  // begins and ends at full size, so one played backwards looks the same and the creature finishes
  // unscaled.
  pulse.append(engine::tweens::scale(creature, PulseScale, PulseTime))
      .append(engine::tweens::scale(creature, 1.0f, PulseTime));
  pulse.with_loops(PulseLoops, engine::LoopType::Yoyo);
}

void EventNewCreaturePopup::on_destroy() {
  // The pulse works on the creature's transform, so it is stopped before the base class tears the
  // popup down.
  pulse.kill();
  PlainPopup::on_destroy();
}
