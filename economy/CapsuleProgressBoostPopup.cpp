#include "economy/CapsuleProgressBoostPopup.h"

#include "economy/NewCurrencySinksHelper.h"
#include "engine/core/Templates.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/art/ArtList.h"
#include "ui/popups/PopupTemplates.h"

namespace {
engine::ui::Image* AddPicture(engine::RectTransform& parent, const char* name, const char* picture,
                              engine::Vector2 position, engine::Vector2 size) {
  auto* rect = engine::RectTransform::create(name, parent.transform());
  rect->set_size(size);
  rect->set_anchored_position(position);
  auto* image = rect->game_object()->add_component<engine::ui::Image>();
  image->sprite = ArtList::GetSprite(picture);
  image->preserve_aspect = true;
  image->raycast_target = false;
  return image;
}
}  // namespace

void CapsuleProgressBoostPopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<CapsuleProgressBoostPopup>(
      TemplatePath, {860, 820}, [](CapsuleProgressBoostPopup& popup, engine::RectTransform& window) {
        PopupTemplates::AddText(window, "capsuleBoostTitle", {0, 300}, {800, 110}, 52);
        AddPicture(window, "Capsule", "board/capsule-boost", {0, 110}, {240, 240});
        PopupTemplates::AddText(window, "capsuleBoostText", {0, -80}, {780, 140}, 40);
        engine::Handle<CapsuleProgressBoostPopup> self(&popup);
        auto buy = [self] {
          if (self) self->BuyCapsuleProgressBoost();
        };
        engine::Button* free = PopupTemplates::AddButton(window, "capsuleBoostFree", {-170, -280}, buy);
        free->game_object()->set_name("Free");
        popup.freeButton = free->game_object()->handle();
        engine::Button* paid = PopupTemplates::AddButton(window, "capsuleBoostBuy", {-170, -280}, buy);
        paid->game_object()->set_name("Buy");
        AddPicture(*paid->game_object()->get_component<engine::RectTransform>(), "Diamond", "ui/currency/diamond",
                   {110, 0}, {64, 64});
        popup.buyButton = paid->game_object()->handle();
        PopupTemplates::AddButton(
            window, "close", {170, -280},
            [self] {
              if (self) self->PressNo();
            },
            PopupTemplates::NoButtonArt)
            ->game_object()
            ->set_name("No");
      });
}

void CapsuleProgressBoostPopup::Initializing() {
  const bool free = NewCurrencySinksHelper::HasFreeCapsuleProgressBoost();
  if (freeButton) freeButton->set_active(free);
  if (buyButton) buyButton->set_active(!free);
}

void CapsuleProgressBoostPopup::BuyCapsuleProgressBoost() {
  if (NewCurrencySinksHelper::GetCapsuleProgressBoost()) Close();
}

void CapsuleProgressBoostPopup::OnPressNo() { NewCurrencySinksHelper::SkipCapsuleProgressBoost(); }
