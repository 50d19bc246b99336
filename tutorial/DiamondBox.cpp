/*
 * Assembles a box from two sprites and a round collider, keeps its drawing order tied to its
 * height, and opens it on a tap or a drag. Build fills the renderer and collider handles, while
 * `scenario` is left for the owner to set. fixed_update watches the height that others change, and
 * UpdateDepth turns it into sorting order and z. Both input handlers end in Open.
 */
#include "tutorial/DiamondBox.h"

#include <cmath>

#include "board/PlanetArt.h"
#include "core/sound/SoundController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/PointerEventData.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/TransformTweens.h"
#include "tutorial/BuyForDiamondsScenario.h"

namespace {

constexpr float kRadius = 0.45f;
constexpr engine::Vector3 kLabelOffset{0, 0.05f, 0};
constexpr float kLabelScale = 0.5f;

// Halves go to the even number.
int RoundHalfEven(float value) { return static_cast<int>(std::nearbyint(value)); }

}  // namespace

DiamondBox* DiamondBox::Build(engine::Transform* parent, float restY) {
  engine::GameObject* object = engine::GameObject::create("DiamondBox", parent);
  object->transform().set_local_position({0, restY, 0});
  engine::GameObject* picture = engine::GameObject::create("Picture", &object->transform());
  auto* box = picture->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("board/premium-box", PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit));
  engine::GameObject* label = engine::GameObject::create("Label", &object->transform());
  label->transform().set_local_position(kLabelOffset);
  label->transform().set_local_scale({kLabelScale, kLabelScale, 1});
  auto* labelSprite = label->add_component<engine::SpriteRenderer>(
      PlanetArt::BoardPicture("ui/currency/diamond", PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit));
  auto* collider = object->add_component<engine::CircleCollider2D>(kRadius);
  auto* diamondBox = object->add_component<DiamondBox>();
  diamondBox->boxRenderer = engine::Handle<engine::SpriteRenderer>(box);
  diamondBox->labelRenderer = engine::Handle<engine::SpriteRenderer>(labelSprite);
  diamondBox->collider = engine::Handle<engine::CircleCollider2D>(collider);
  // Stays hidden until its owner switches it on.
  object->set_active(false);
  return diamondBox;
}

void DiamondBox::awake() {
  lastYPosition = transform()->local_position().y;
  UpdateDepth();
}

void DiamondBox::fixed_update() {
  const float y = transform()->local_position().y;
  // Compares with the last applied height, not the last step's, so a slow drift still adds up to
  // an update.
  if (std::fabs(y - lastYPosition) <= DepthStep) return;
  lastYPosition = y;
  UpdateDepth();
}

void DiamondBox::UpdateDepth() {
  // At y 1.25 the order is 20004 - 1250 = 18754, at y -1.25 it is 21254, so the lower box covers
  // the higher one.
  const int order = FrontOrder - RoundHalfEven(1000 * lastYPosition);
  if (engine::SpriteRenderer* box = boxRenderer.get()) box->set_sorting_order(order);
  // The board has one sorting layer: the label stays just over the box.
  if (engine::SpriteRenderer* label = labelRenderer.get()) label->set_sorting_order(order + 1);
  engine::Vector3 p = transform()->local_position();
  // z follows the same height: y 1.25 gives 125.
  p.z = static_cast<float>(RoundHalfEven(100 * lastYPosition));
  transform()->set_local_position(p);
}

void DiamondBox::on_pointer_click(engine::PointerEventData& /*data*/) { Open(false); }

void DiamondBox::on_begin_drag(engine::PointerEventData& data) {
  Open(true);
  // Gives up the drag target, as the box is already opening and has no use for the rest of the
  // drag.
  data.pointer_drag.reset();
}

void DiamondBox::Open(bool dragged) {
  SoundController::Play2D(openStoreBoxSound.Name);
  // Ends an earlier shrink so that two tweens do not drive the same scale.
  shrink.kill();
  shrink = engine::tweens::scale(*transform(), 0.f, ShrinkSeconds)
               .with_ease(dragged ? engine::Ease::InElastic : engine::Ease::InOutFlash);
  // The scenario hears of the opening at once, while the box is still shrinking.
  if (BuyForDiamondsScenario* owner = scenario.get()) owner->OnDiamondBoxOpen();
}
