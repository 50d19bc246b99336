/*
 * Shows, moves and animates the pointing hand. Move, the sliding glides and following all write
 * the place through SetPosition, so whichever writes last wins; Move ends an earlier move and the
 * clicking, but neither following nor sliding. Presses scale the inner picture while moves shift
 * the outer rectangle, so the two can run together. The tween callbacks made here hold a handle to
 * the hand and do nothing once it is gone. Init needs the main camera, and GetFarPosition needs
 * the box Init stores.
 */
#include "tutorial/TutorialHand.h"

#include <utility>
#include <vector>

#include "board/Cat.h"
#include "board/SpriteGroup.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/render/Display.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/Renderer2D.h"
#include "engine/services/Random.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "kit/art/ArtList.h"
#include "tutorial/PlainShape.h"

namespace {

constexpr int kHandCanvasOrder = 1000;  // over the popups (100) and everything else
constexpr float kAbove = 0.3f;          // world units between an object and the fingertip
constexpr int kExampleOrder = 10000;
constexpr float kExampleAlpha = 0.5f;

// The fingertip's place in the hand's pictures; the hand scales about it when it presses.
constexpr engine::Vector2 kFingertip{0.35f, 0.935f};

// Without a main camera the world x and y pass through unchanged as if they were pixels.
engine::Vector2 ToScreen(engine::Vector3 world) {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return {world.x, world.y};
  const engine::Vector3 p = camera->world_to_screen(world);
  return {p.x, p.y};
}

}  // namespace

// Builds three levels: the root carries the canvas and this component, "Hand" carries the place
// and rotation, and "Picture" carries the press scale. The marker hangs under "Hand", so it moves
// along but does not shrink with the picture.
TutorialHand* TutorialHand::Build() {
  auto* root = engine::RectTransform::create("TutorialHandCanvas");
  auto* canvas = root->game_object()->add_component<engine::Canvas>();
  canvas->set_sorting_order(kHandCanvasOrder);
  auto* scaler = root->game_object()->add_component<engine::CanvasScaler>();
  scaler->reference_resolution = {1080, 1920};
  // No raycaster: touches go through the hand to what it points at.
  auto* hand = root->game_object()->add_component<TutorialHand>();
  hand->canvas = engine::Handle<engine::Canvas>(canvas);
  hand->canvasScaler = engine::Handle<engine::CanvasScaler>(scaler);

  auto* handRect = engine::RectTransform::create("Hand", root->transform());
  // Anchored to the parent's lower left corner, so the anchored position counts from there, as
  // screen pixels do.
  handRect->set_anchors({0, 0}, {0, 0});
  handRect->set_pivot({0.5f, 0.5f});
  handRect->set_size({10, 10});
  hand->handTransform = engine::Handle<engine::RectTransform>(handRect);
  auto* marker = PlainShape(*handRect->transform(), "PressMarker", {0, 0}, {130, 130}, {1, 1, 1, 1});
  marker->sprite = ArtList::GetSprite("tutorial/tap-ring");
  hand->pressMarker = engine::Handle<engine::GameObject>(marker->game_object());
  auto* picture = engine::RectTransform::create("Picture", handRect->transform());
  picture->set_size({176, 220});
  // With this pivot the fingertip, not the picture's middle, lies on the hand's position.
  picture->set_pivot(kFingertip);
  auto* image = picture->game_object()->add_component<engine::ui::Image>();
  image->raycast_target = false;
  hand->pointing = ArtList::GetSprite("tutorial/hand");
  hand->pressing = ArtList::GetSprite("tutorial/hand-tap");
  image->sprite = hand->pointing;
  hand->simpleHandTransform = engine::Handle<engine::RectTransform>(picture);
  // Two switches hide the hand: this object and the canvas. Move and Clicking turn on only the
  // object, so the canvas has to be enabled by the caller.
  handRect->game_object()->set_active(false);
  hand->SetEnableCanvas(false);
  return hand;
}

void TutorialHand::Init() {
  ShowMarker(false);
  engine::Camera* camera = engine::Camera::main();
  const engine::Vector2 screen = engine::Display::screen_size();
  // Leaving here keeps the old box; before any successful Init that is an empty one at the world
  // origin.
  if (!camera || screen.y <= 0) return;
  const engine::Vector3 centre = camera->transform()->position();
  // The orthographic size is half the view's height, so this is one and a half views: size 10
  // gives a view 20 high and a box 30 high, 5 beyond the top and 5 beyond the bottom.
  const float height = 3 * camera->orthographic_size;
  const float width = height * screen.x / screen.y;
  cameraBounds = {centre.x - width / 2, centre.y - height / 2, width, height};
}

void TutorialHand::SetEnableCanvas(bool value) {
  if (canvas) canvas->set_enabled(value);
  if (canvasScaler) canvasScaler->set_enabled(value);
}

bool TutorialHand::IsCanvasEnabled() const { return canvas && canvas->enabled(); }

// The first draw picks the vertical or the horizontal edges, the second one of that pair, the
// third a place along it. The box stays as Init stored it, but the point is converted through the
// camera as it stands at the call.
engine::Vector2 TutorialHand::GetFarPosition() {
  engine::Random& random = engine::Random::instance();
  engine::Vector3 world{0, 0, 0};
  if (random.range(0.0f, 1.0f) < 0.5f) {
    world.x = random.range(0.0f, 1.0f) < 0.5f ? cameraBounds.x : cameraBounds.x_max();
    world.y = random.range(cameraBounds.y, cameraBounds.y_max());
  } else {
    world.y = random.range(0.0f, 1.0f) < 0.5f ? cameraBounds.y : cameraBounds.y_max();
    world.x = random.range(cameraBounds.x, cameraBounds.x_max());
  }
  return ToScreen(world);
}

void TutorialHand::Show(bool value) {
  if (handTransform) handTransform->game_object()->set_active(value);
}

bool TutorialHand::IsShown() const { return handTransform && handTransform->game_object()->active_self(); }

void TutorialHand::SetPosition(engine::Vector2 screen) {
  // Stored in pixels even when there is no rectangle to move, since the tweens read their start
  // from here.
  position = screen;
  if (!handTransform) return;
  const float scale = canvas ? canvas->scale_factor() : 1;
  // The rectangle is placed in canvas units: at scale factor 2, pixel 300 becomes 150. A factor of
  // zero or less counts as 1 and avoids dividing by zero.
  handTransform->set_anchored_position(position / (scale > 0 ? scale : 1));
}

void TutorialHand::Rotate(float degrees) {
  if (handTransform) handTransform->transform()->set_local_rotation_z(Rotation() + degrees);
}

void TutorialHand::ResetRotation() {
  if (handTransform) handTransform->transform()->set_local_rotation_z(0);
}

float TutorialHand::Rotation() const { return handTransform ? handTransform->transform()->local_rotation_z() : 0; }

float TutorialHand::PictureScale() const {
  return simpleHandTransform ? simpleHandTransform->transform()->local_scale().x : 1;
}

void TutorialHand::SetPictureScale(float scale) {
  if (simpleHandTransform) simpleHandTransform->transform()->set_local_scale({scale, scale, 1});
}

bool TutorialHand::IsMarkerShown() const { return pressMarker && pressMarker->active_self(); }

void TutorialHand::ShowMarker(bool value) {
  if (pressMarker) pressMarker->set_active(value);
  // The hand takes its tap pose while the marker shows.
  if (engine::RectTransform* picture = simpleHandTransform.get())
    if (auto* image = picture->game_object()->get_component<engine::ui::Image>())
      image->sprite = value ? pressing : pointing;
}

engine::GameObject* TutorialHand::ExampleCat() const { return tempCat.get(); }

engine::Vector2 TutorialHand::PointAbove(engine::Vector3 world) { return ToScreen({world.x, world.y + kAbove, 0}); }

void TutorialHand::Move(engine::Vector3 target, float time, bool isWorldCoords, std::function<void()> onComplete) {
  Show(true);
  StopMove();
  // Ends the clicking, so a caller that wants taps at the target starts them after the move, for
  // example in `onComplete`.
  StopClicking();
  // The end is worked out once, so a target that moves during the flight is not tracked.
  const engine::Vector2 end = isWorldCoords ? ToScreen(target) : engine::Vector2{target.x, target.y};
  engine::Handle<TutorialHand> self(this);
  moveTween = engine::tweens::to<engine::Vector2>([self] { return self ? self->position : engine::Vector2{}; },
                                                  [self](engine::Vector2 p) {
                                                    if (self) self->SetPosition(p);
                                                  },
                                                  end, time)
                  .alive_while([self] { return bool(self); });
  if (onComplete) moveTween.on_complete(std::move(onComplete));
}

void TutorialHand::StopMove() { moveTween.kill(); }

void TutorialHand::Clicking(int times, float speed, std::function<void()> onComplete) {
  Show(true);
  StopClicking();
  // StopClicking resets the scale only if clicks were running; this also covers a scale left by a
  // sliding.
  SetPictureScale(1);
  if (speed <= 0) speed = 1;
  engine::Transform& picture = *simpleHandTransform->transform();
  engine::Handle<TutorialHand> self(this);
  clickingSequence = engine::tweens::sequence();
  // One loop is press, marker, release and rest: at speed 3 that is 0.1 + 0.033 + 0.1 + 0.033,
  // about 0.27 s.
  clickingSequence.append(engine::tweens::scale(picture, 0.7f, 0.3f / speed))
      .append_callback([self] {
        if (self) self->ShowMarker(true);
      })
      .append_interval(0.1f / speed)
      .append_callback([self] {
        if (self) self->ShowMarker(false);
      })
      .append(engine::tweens::scale(picture, 1.0f, 0.3f / speed))
      .append_interval(0.1f / speed);
  clickingSequence.with_ease(engine::Ease::Linear).with_loops(times).alive_while([self] { return bool(self); });
  if (onComplete) clickingSequence.on_complete(std::move(onComplete));
}

void TutorialHand::StopClicking() {
  // With no clicks running this leaves scale and marker alone, so a Move does not disturb the
  // press of a sliding.
  if (!clickingSequence.is_active()) return;
  clickingSequence.kill();
  SetPictureScale(1);
  ShowMarker(false);
}

// Keeps both functions and asks them again on each pass and while a glide plays, so the two places
// may move.
void TutorialHand::Sliding(PositionFunc getFirstPosition, PositionFunc getSecondPosition) {
  KillSliding();
  firstPosition = std::move(getFirstPosition);
  secondPosition = std::move(getSecondPosition);
  SlidingPass();
}

// One pass presses, glides to the second place, releases and returns to the first. Its steps add
// up to 0.15 + 0.1 + 1.1 + 0.15 + 0.1 + 0.31 = 1.91 s. The first pass presses wherever the hand
// stands, so the caller places it beforehand.
void TutorialHand::SlidingPass() {
  engine::Handle<TutorialHand> self(this);
  // The glides are made paused and kept when done because the sequence's callbacks play, pause and
  // rewind them.
  auto glide = [self](const PositionFunc& target, float time) {
    return engine::tweens::to<engine::Vector2>([self] { return self ? self->position : engine::Vector2{}; },
                                               [self](engine::Vector2 p) {
                                                 if (self) self->SetPosition(p);
                                               },
                                               target ? target() : engine::Vector2{}, time)
        .start_paused()
        .keep_when_done()
        .alive_while([self] { return bool(self); });
  };
  // Glides of the last pass were kept when done, so they have to be killed by hand before they are
  // replaced.
  firstGlide.kill();
  secondGlide.kill();
  firstGlide = glide(firstPosition, 0.3f);
  secondGlide = glide(secondPosition, 1.0f);
  engine::Transform& picture = *simpleHandTransform->transform();
  slidingSequence = engine::tweens::sequence();
  slidingSequence.append(engine::tweens::scale(picture, 0.7f, 0.15f))
      .append_callback([self] {
        if (!self) return;
        self->ShowMarker(true);
        self->ShowExampleCat(true);
      })
      .append_interval(0.1f)
      .append_callback([self] {
        // The glide takes 1.0 s and the interval after it 1.1 s, so it ends before the release.
        if (self) self->secondGlide.play();
      })
      .append_interval(1.1f)
      .append_callback([self] {
        if (!self) return;
        self->ShowMarker(false);
        self->ShowExampleCat(false);
      })
      .append(engine::tweens::scale(picture, 1.0f, 0.15f))
      .append_interval(0.1f)
      .append_callback([self] {
        if (!self) return;
        self->secondGlide.pause();
        self->secondGlide.rewind();
        self->firstGlide.play();
      })
      .append_interval(0.31f);
  slidingSequence.with_ease(engine::Ease::Linear)
      .keep_when_done()
      .alive_while([self] { return bool(self); })
      .on_update([self] {
        if (self) self->ReAim();
      })
      .on_complete([self] {
        if (!self) return;
        // The next pass starts from the top, the glides made fresh.
        self->slidingSequence.kill();
        self->SlidingPass();
      });
}

// Runs on each update of the sliding sequence. It holds the example copy over the fingertip and
// points the playing glide at the current target.
void TutorialHand::ReAim() {
  if (engine::GameObject* copy = tempCat.get()) {
    engine::Camera* camera = engine::Camera::main();
    if (camera) {
      // Turns the gap into pixels: at 100 pixels per unit the copy's point lies 30 pixels above
      // the hand.
      const float up = kAbove * camera->pixels_per_unit();
      engine::Vector3 world = camera->screen_to_world({position.x, position.y + up, 0});
      // Keeps the copy's own depth instead of the one the conversion gives.
      world.z = copy->transform().position().z;
      copy->transform().set_position(world);
    }
  }
  if (firstGlide.is_playing() && firstPosition) firstGlide.change_end(firstPosition());
  if (secondGlide.is_playing() && secondPosition) secondGlide.change_end(secondPosition());
}

void TutorialHand::KillSliding() {
  slidingSequence.kill();
  firstGlide.kill();
  secondGlide.kill();
}

// Also destroys the example copy, so a later sliding shows one only after CreateExampleCat has
// been called again.
void TutorialHand::StopSliding() {
  if (engine::GameObject* copy = tempCat.get()) engine::Object::destroy(copy);
  tempCat = {};
  SetPictureScale(1);
  ShowMarker(false);
  KillSliding();
}

void TutorialHand::ShowExampleCat(bool value) {
  if (engine::GameObject* copy = tempCat.get()) copy->set_active(value);
}

void TutorialHand::CreateExampleCat(Cat& creature) {
  if (engine::GameObject* old = tempCat.get()) engine::Object::destroy(old);
  engine::GameObject& original = *creature.game_object();
  engine::GameObject* copy = engine::Templates::instantiate(original, original.transform().parent());
  if (!copy) return;
  copy->transform().set_position(original.transform().position());
  // Only the pictures stay: the copy neither moves, nor reacts, nor re-sorts itself.
  std::vector<engine::GameObject*> objects{copy};
  // Walks by index because the list grows inside the loop, which could invalidate iterators.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    engine::Transform& t = objects[i]->transform();
    for (std::size_t c = 0; c < t.child_count(); ++c) objects.push_back(t.child(c)->game_object());
  }
  for (engine::GameObject* object : objects) {
    // Gathered first and removed afterwards, since removing during the count would shift the
    // indices.
    std::vector<engine::Component*> drop;
    for (std::size_t c = 0; c < object->component_count(); ++c) {
      engine::Component* component = object->component_at(c);
      if (component == &object->transform() || component->as<engine::Renderer2D>()) continue;
      drop.push_back(component);
    }
    for (engine::Component* component : drop) object->remove_component(component);
  }
  // Added after the stripping, which would otherwise remove the group as well.
  auto* group = copy->add_component<SpriteGroup>();
  group->Collect();
  group->SetOrder(kExampleOrder, true);
  group->SetAlpha(kExampleAlpha);
  // Stays hidden until a sliding pass presses.
  copy->set_active(false);
  tempCat = engine::Handle<engine::GameObject>(copy);
}

// Held by handle: once the target is destroyed, fixed_update finds null and the hand stays where
// it was.
void TutorialHand::StartFollowing(engine::Transform* target) {
  targetForFollowing = engine::Handle<engine::Transform>(target);
}

void TutorialHand::StopFollowing() { targetForFollowing = {}; }

void TutorialHand::fixed_update() {
  if (engine::Transform* target = targetForFollowing.get()) SetPosition(PointAbove(target->position()));
}

void TutorialHand::on_destroy() {
  StopMove();
  StopClicking();
  // The copy hangs under the creature's parent, not under the hand, so it has to be destroyed
  // here.
  StopSliding();
}
