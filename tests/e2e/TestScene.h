/*
 * Builds a fixed scene in code and counts what input does to it, so tests can compare drawn frames
 * and scripted pointer moves with known numbers. register_scene() hands build_scene() to the scene
 * manager under one name, and a test must call it before booting that name. build_scene() first
 * clears the one shared SceneState, then creates the objects and leaves handles to the piece and
 * the button there. From then on the button's click handler raises the counter in that state,
 * while Draggable keeps its drag counts on itself.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneManager.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/ShapeRenderer.h"
#include "engine/scene2d/TextMesh.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

// A small scene with one of everything the frame loop joins together: a camera, shapes
// at known sorting orders, world and UI text, a button and a draggable piece.
// On the default 540 x 960 screen the camera shows 96 pixels per world unit.
namespace e2e {

inline constexpr const char* kSceneName = "E2E";
// The blue of 0.3 is about 77 of 255, which keeps the background from counting as black text,
// where every channel must be under 50.
inline const engine::Color kBackground{0.1f, 0.1f, 0.3f, 1};
inline const engine::Color kBack{0, 0, 1, 1};
inline const engine::Color kMiddle{1, 0, 0, 1};
inline const engine::Color kFront{0, 1, 0, 1};
inline const engine::Color kPiece{1, 1, 0, 1};
inline const engine::Color kButton{1, 0.5f, 0, 1};

struct SceneState {
  int clicks = 0;
  engine::Handle<engine::GameObject> piece;
  engine::Handle<engine::Button> button;
};

// One instance shared by the scene and the test that reads it. Being an inline function's static,
// it stays single even when several sources include this header.
inline SceneState& state() {
  static SceneState s;
  return s;
}

// Follows the pointer while dragged, keeping where it was picked up.
class Draggable : public engine::Component,
                  public engine::IBeginDragHandler,
                  public engine::IDragHandler,
                  public engine::IEndDragHandler {
  ENGINE_COMPONENT(Draggable, "Tests.Draggable")

 public:
  void on_begin_drag(engine::PointerEventData& data) override {
    ++begins;
    // From where the press began: the drag only begins once the pointer has moved.
    grab_offset_ = transform()->position() - world_point(data.press_position);
  }
  void on_drag(engine::PointerEventData& data) override {
    ++drags;
    transform()->set_position(world_point(data.position) + grab_offset_);
  }
  void on_end_drag(engine::PointerEventData&) override { ++ends; }

  int begins = 0, drags = 0, ends = 0;

 private:
  // Dereferences the main camera directly, so one must exist. The z is flattened to 0, which
  // leaves the piece's own z in the grab offset and so unchanged by a drag.
  static engine::Vector3 world_point(engine::Vector2 screen) {
    engine::Vector3 w = engine::Camera::main()->screen_to_world({screen.x, screen.y, 0});
    return {w.x, w.y, 0};
  }
  engine::Vector3 grab_offset_{};
};

// Position and size are in world units. A circle's size is its diameter: 1.5 units at 96 pixels
// each draws a radius of 72.
inline engine::ShapeRenderer* add_shape(const std::string& name, engine::ShapeRenderer::Shape shape,
                                        engine::Vector3 position, engine::Vector2 size, engine::Color color,
                                        int order) {
  auto* go = engine::GameObject::create(name);
  go->transform().set_position(position);
  auto* shape_renderer = go->add_component<engine::ShapeRenderer>(shape, size, color);
  shape_renderer->set_sorting_order(order);
  return shape_renderer;
}

inline void build_scene() {
  using engine::ShapeRenderer;
  // Clears clicks and handles left by an earlier boot in the same process, as the state outlives
  // each scene.
  state() = SceneState{};

  auto* camera_object = engine::GameObject::create("Main Camera");
  camera_object->set_tag("MainCamera");
  camera_object->transform().set_position({0, 0, -10});
  auto* camera = camera_object->add_component<engine::Camera>();
  camera->background = kBackground;

  // Made front to back, so only the sorting orders can stack them right.
  add_shape("Front", ShapeRenderer::Shape::Circle, {0.5f, 2.5f, 0}, {1.5f, 1.5f}, kFront, 5);
  add_shape("Middle", ShapeRenderer::Shape::Rectangle, {0, 2.5f, 0}, {2, 2}, kMiddle, 0);
  add_shape("Back", ShapeRenderer::Shape::Rectangle, {0, 2.5f, 0}, {4, 3}, kBack, -1);

  auto* label = engine::GameObject::create("World Label")->add_component<engine::TextMesh>("WORLD");
  label->transform()->set_position({0, 0.5f, 0});
  label->set_font_size(0.6f);
  label->set_color(engine::Color::white());
  label->set_sorting_order(1);

  auto* piece = add_shape("Piece", ShapeRenderer::Shape::Circle, {-1.5f, -1.5f, 0}, {1, 1}, kPiece, 10);
  // The radius matches the drawn circle of diameter 1, so the piece can be grabbed anywhere within
  // 48 pixels of its centre.
  piece->game_object()->add_component<engine::CircleCollider2D>(0.5f);
  piece->game_object()->add_component<Draggable>();
  state().piece = piece->game_object()->handle();

  auto* canvas_rt = engine::RectTransform::create("Canvas");
  canvas_rt->game_object()->add_component<engine::Canvas>();
  canvas_rt->game_object()->add_component<engine::GraphicRaycaster>();

  // 240 x 100 pixels, centred 60 pixels above the bottom edge: x 150..390, y 60..160.
  auto* button_rt = engine::RectTransform::create("Button", canvas_rt->transform());
  button_rt->set_anchors({0.5f, 0}, {0.5f, 0});
  button_rt->set_pivot({0.5f, 0});
  button_rt->set_anchored_position({0, 60});
  button_rt->set_size_delta({240, 100});
  button_rt->game_object()->add_component<engine::ui::Image>()->color = kButton;
  auto* button = button_rt->game_object()->add_component<engine::Button>();
  // Looks the state up at click time instead of capturing it, so nothing here can dangle.
  button->on_click.add([] { ++state().clicks; });
  state().button = engine::Handle<engine::Button>(button);

  auto* text_rt = engine::RectTransform::create("Label", button_rt->transform());
  text_rt->stretch();
  auto* text = text_rt->game_object()->add_component<engine::Text>();
  text->text = "PLAY";
  text->font_size = 48;
  text->color = engine::Color::black();
  text->alignment = engine::TextAlign::Center;
  text->vertical_alignment = engine::TextVerticalAlign::Middle;
  // The label covers the whole button, so it is kept out of raycasts to leave the pointer to the
  // button's image.
  text->raycast_target = false;
}

inline void register_scene() { engine::SceneManager::register_scene(kSceneName, build_scene); }

}  // namespace e2e
