#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/CoreTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/render/Display.h"
#include "engine/render/DrawList.h"
#include "engine/scene2d/Camera.h"
#include "engine/scene2d/RenderSystem.h"
#include "engine/scene2d/SortingLayers.h"
#include "engine/scene2d/SpriteRenderer.h"

namespace scenetest {

using namespace engine;

// A headless app with a main camera at the origin (540 x 960 screen, 96 px per unit) and
// the layers "game" and "ui" after "Default".
class SceneTest : public coretest::EngineTest {
 protected:
  SceneTest() {
    Display::reset();
    SortingLayers::reset();
    SortingLayers::add("game");
    SortingLayers::add("ui");
    camera_object = GameObject::create("Main Camera");
    camera_object->set_tag("MainCamera");
    camera = camera_object->add_component<Camera>();
  }
  ~SceneTest() override {
    Display::reset();
    SortingLayers::reset();
  }

  // A 100 x 100 px sprite (1 world unit) with its own texture, named for draw-order checks.
  Sprite sprite_named(const std::string& name, Vector2 pivot = {0.5f, 0.5f}) {
    Sprite s = Sprite::create(Texture::from_image(Image(100, 100, Rgba8{255, 255, 255, 255})), {}, pivot);
    names_[s.texture.id()] = name;
    return s;
  }
  SpriteRenderer* add_sprite(GameObject* object, const std::string& layer = "Default", int order = 0) {
    auto* r = object->add_component<SpriteRenderer>(sprite_named(object->name()));
    r->set_sorting_layer(layer);
    r->set_sorting_order(order);
    return r;
  }

  DrawList build() {
    DrawList list;
    RenderSystem::build(list, Display::screen_size());
    return list;
  }
  // Items of one kind from a fresh build; valid until the next call.
  template <class T>
  std::vector<const T*> drawn_items() {
    last_build_ = build();
    return last_build_.template all_of<T>();
  }
  // Names of the drawn sprites in draw order.
  std::vector<std::string> drawn_names(const DrawList& list) const {
    std::vector<std::string> out;
    for (const QuadItem* q : list.all_of<QuadItem>()) {
      auto it = names_.find(q->texture.id());
      out.push_back(it == names_.end() ? "?" : it->second);
    }
    return out;
  }
  std::vector<std::string> drawn_names() { return drawn_names(build()); }

  GameObject* camera_object = nullptr;
  Camera* camera = nullptr;

 private:
  std::map<std::uint64_t, std::string> names_;
  DrawList last_build_;
};

}  // namespace scenetest
