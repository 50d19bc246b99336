/*
 * Runs the offer from its opening to the upgraded creature on the board. Open registers the window
 * if needed, and SetCreature fills in both pictures and starts the looping offer effects. When the
 * prize is given, Upgrade replaces the creature in the planet's data and on the board, switches to
 * the result region and starts PlayReward. The finished flag, set by that animation, is what lets
 * the result's button close the popup, and the creature's own effect plays once the window has
 * closed.
 */
#include "economy/UpgradeCreaturePopup.h"

#include <utility>

#include "board/Cat.h"
#include "board/CatsLifeZone.h"
#include "board/CreaturesDB.h"
#include "core/CurrentPlanet.h"
#include "core/PlayerData.h"
#include "economy/sinks/RewardDisplay.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/PopupTemplates.h"

namespace {
// A node at `position` to move or scale what it holds.
engine::RectTransform* AddNode(engine::RectTransform& parent, const char* name, engine::Vector2 position, float size) {
  auto* node = engine::RectTransform::create(name, parent.transform());
  node->set_size({size, size});
  node->set_anchored_position(position);
  return node;
}

void SetScale(engine::Transform& t, float scale) { t.set_local_scale({scale, scale, 1}); }
}  // namespace

void UpgradeCreaturePopup::RegisterTemplate() {
  if (engine::Templates::has(TemplatePath)) return;
  PopupTemplates::Register<UpgradeCreaturePopup>(
      TemplatePath, {900, 860}, [](UpgradeCreaturePopup& popup, engine::RectTransform& window) {
        engine::Handle<UpgradeCreaturePopup> self(&popup);
        // The window's own image, which Upgrade tints for the result.
        popup.backGround = engine::Handle<engine::ui::Image>(window.game_object()->get_component<engine::ui::Image>());
        engine::RectTransform* offer = AddRegion(window, "MainRegion");
        PopupTemplates::AddText(*offer, "upgradeCreatureTitle", {0, 320}, {840, 110}, 50);
        popup.currentCreature =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*offer, "Current", {-220, 80}, {260, 260}));
        // The slide moves this node, while the mirroring scale stays on the picture inside it.
        engine::RectTransform* arrow = AddNode(*offer, "Arrow", {0, 80}, 110);
        // The back arrow, turned to point at the next creature.
        PopupTemplates::AddPicture(*arrow, "Picture", {0, 0}, {110, 110}, "ui/icons/back")
            ->transform()
            ->set_local_scale({-1, 1, 1});
        popup.arrow = engine::Handle<engine::RectTransform>(arrow);
        // Glow and picture share one node, so a single scale tween grows both.
        engine::RectTransform* next = AddNode(*offer, "Next", {220, 80}, 300);
        engine::ui::Image* glow = PopupTemplates::AddPicture(*next, "Glow", {0, 0}, {380, 380}, "ui/popup/rays");
        // Starts invisible; StartOfferEffects fades it in.
        glow->set_alpha(0);
        popup.nextCreatureGlow = engine::Handle<engine::ui::Image>(glow);
        popup.upgradedCreature =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*next, "Upgraded", {0, 0}, {300, 300}));
        popup.nextCreatureContainer = engine::Handle<engine::RectTransform>(next);
        AddOfferButtons(popup, *offer, -280);

        engine::RectTransform* reward = AddRegion(window, "RewardRegion");
        PopupTemplates::AddText(*reward, "upgradeCreatureDone", {0, 320}, {840, 110}, 50);
        engine::RectTransform* rewardGlow = AddNode(*reward, "Glow", {0, 40}, 480);
        PopupTemplates::AddPicture(*rewardGlow, "Picture", {0, 0}, {480, 480}, "ui/popup/rays");
        popup.rewardGlow = engine::Handle<engine::RectTransform>(rewardGlow);
        popup.rewardImage =
            engine::Handle<engine::ui::Image>(PopupTemplates::AddPicture(*reward, "Reward", {0, 40}, {320, 320}));
        AddResultOk(popup, *reward, -280, [self] {
          if (self) self->ClosePopup();
        });
      });
}

UpgradeCreaturePopup* UpgradeCreaturePopup::Open(Cat& creature, std::function<void()> onClosed) {
  IPopupController* popups = PopupSystem::Instance();
  // Without a popup system nothing opens and onClosed is not called.
  if (!popups) return nullptr;
  RegisterTemplate();
  auto* popup = popups->OpenPopup<UpgradeCreaturePopup>();
  popup->SetCreature(creature);
  // An empty function is not attached, since calling one throws.
  if (onClosed) popup->ClosedEvent.add([onClosed = std::move(onClosed)](BasePopup*) { onClosed(); });
  return popup;
}

void UpgradeCreaturePopup::SetCreature(Cat& cat) {
  // Kept as a handle because the creature can vanish from the board while the offer is open;
  // Upgrade and the closing step check it again.
  creature = engine::Handle<Cat>(&cat);
  const TypeRace race = CurrentRace();
  if (currentCreature) currentCreature->sprite = CreaturesDB::GetSpriteOfCreature(cat.GetId(), race);
  // Needs id + 1 to be a real creature of this race, which CanMark makes sure of before the mark
  // is set.
  if (upgradedCreature) upgradedCreature->sprite = CreaturesDB::GetSpriteOfCreature(cat.GetId() + 1, race);
  StartOfferEffects();
}

void UpgradeCreaturePopup::StartOfferEffects() {
  // A second SetCreature must not leave two endless tweens pulling at the same arrow.
  StopOfferEffects();
  if (engine::RectTransform* node = arrow.get())
    arrowTween = engine::tweens::move_local_x(*node->transform(), node->transform()->local_position().x + 20, 0.85f)
                     .with_ease(engine::Ease::InOutQuad)
                     .with_loops(-1, engine::LoopType::Yoyo);
  if (engine::ui::Image* glow = nextCreatureGlow.get())
    glowTween = RewardDisplay::FadeAlpha(*glow, 1, 1.5f).with_ease(engine::Ease::OutSine);
  if (engine::RectTransform* node = nextCreatureContainer.get())
    containerTween = engine::tweens::scale(*node->transform(), 1.2f, 1.5f).with_ease(engine::Ease::InOutElastic);
}

void UpgradeCreaturePopup::StopOfferEffects() {
  arrowTween.kill();
  glowTween.kill();
  containerTween.kill();
}

void UpgradeCreaturePopup::Upgrade() {
  Cat* cat = creature.get();
  PlanetItemWrapper* planet = CurrentPlanet();
  // Pays once per popup; with the creature or the planet gone it leaves before changing anything.
  if (!cat || !planet || rewarded) return;
  rewarded = true;
  const TypeRace race = CurrentRace();
  const int oldId = cat->GetId();
  const int newId = oldId + 1;
  // Six creatures a region.
  const int region = newId / 6;
  engine::Vector3 position = cat->transform()->local_position();
  // The last creature of the race is placed in the middle of the zone; any other stays where the
  // old one stood.
  if (CreaturesDB::IsLastCreature(newId, race)) {
    const engine::Vector2 centre = CatsLifeZone::GetCenterOfZone();
    position = {centre.x, centre.y, 0};
  }
  auto item = std::make_shared<CreatureItem>(newId, region, std::make_shared<MyVector3>(position), true);
  // The old item is read from the cat before BecomeNewCreature gives it the new one. The same new
  // item then goes to both the planet's data and the cat.
  planet->PlanetResourceData->RemoveCreature(cat->GetSavesCreatureItem());
  planet->PlanetResourceData->AddNewCreature(item);
  cat->BecomeNewCreature(item, true, false);
  StopOfferEffects();
  ShowResult();
  if (backGround) backGround->color = bgRewardColor;
  // The cat already carries the new id here, so the old one is handed over for the opening
  // picture.
  PlayReward(oldId, newId);
}

void UpgradeCreaturePopup::PlayReward(int oldId, int newId) {
  const TypeRace race = CurrentRace();
  engine::ui::Image* image = rewardImage.get();
  engine::RectTransform* glow = rewardGlow.get();
  // With no animation to set finished, ClosePopup would refuse for good, so it is set at once.
  if (!image || !glow) {
    finished = true;
    return;
  }
  image->sprite = CreaturesDB::GetSpriteOfCreature(oldId, race);
  // Starting values for the tweens below: the old creature at full size, the glow shrunk to
  // nothing.
  SetScale(*image->transform(), 1);
  SetScale(*glow->transform(), 0);
  engine::Handle<UpgradeCreaturePopup> self(this);
  engine::Handle<engine::ui::Image> picture(image);
  engine::Handle<engine::RectTransform> rays(glow);
  // The steps add up to RewardAnimationSeconds: 0.3 waiting, 0.6 shrinking and 0.8 growing make
  // 1.7. The glow starts with the growth but takes 1.2, so it is still opening when the button
  // begins to work. A change to one of these times needs the constant changed too.
  rewardAnimation = engine::tweens::sequence()
                        .append_interval(0.3f)
                        .append(engine::tweens::scale(*image->transform(), 0, 0.6f).with_ease(engine::Ease::InOutFlash))
                        .append_callback([picture, newId, race] {
                          // Swapped while the picture is at scale 0, so the change is not seen.
                          if (picture) picture->sprite = CreaturesDB::GetSpriteOfCreature(newId, race);
                        })
                        .append(engine::tweens::scale(*image->transform(), 1, 0.8f).with_ease(engine::Ease::InOutFlash))
                        .join(engine::tweens::scale(*glow->transform(), 1, 1.2f))
                        .append_callback([self, rays] {
                          // Both loops are stored in the popup so that Disposing can kill them,
                          // hence the check on self as well as on the rays.
                          if (!self || !rays) return;
                          // Begins only after the glow has grown, since both tweens write the same
                          // scale; it then swings between 1 and 0.92.
                          self->rewardPulse = engine::tweens::scale(*rays->transform(), 0.92f, 3)
                                                  .with_ease(engine::Ease::InOutSine)
                                                  .with_loops(-1, engine::LoopType::Yoyo);
                          // One full turn takes 30 seconds, and each loop carries on from the
                          // angle the last one reached.
                          self->rewardTurn = engine::tweens::rotate_z(*rays->transform(), -360, 30)
                                                 .with_ease(engine::Ease::Linear)
                                                 .with_loops(-1, engine::LoopType::Incremental);
                        })
                        .insert_callback(RewardAnimationSeconds, [self] {
                          if (self) self->finished = true;
                        });
}

void UpgradeCreaturePopup::ClosePopup() {
  if (finished) Close();
}

void UpgradeCreaturePopup::Disposing() {
  // The looping tweens never end by themselves, and the reward sequence may still be under way.
  StopOfferEffects();
  rewardAnimation.kill();
  rewardPulse.kill();
  rewardTurn.kill();
}

void UpgradeCreaturePopup::OnCloseWindowComplete() {
  Cat* cat = creature.get();
  // Worked out before the base call, so no field of the popup is read after the base has finished
  // closing it.
  const bool reward = rewarded && cat;
  BasePopup::OnCloseWindowComplete();
  if (reward) cat->SetRewardEffect();
}
