#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "board/BoardBox.h"
#include "board/BoardBoxRenderingLogic.h"
#include "board/PlanetArt.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/scene2d/SpriteRenderer.h"

// The lists both box controllers keep: the pooled boxes of a kind and the boxes on the board. A pool hands out
// its first box and makes one more when it is empty; it never shrinks.
template <class Box>
class BoardBoxPool {
 public:
  using List = std::vector<engine::Handle<Box>>;

  static constexpr float Radius = 0.45f;

  // A box object with its picture, collider and rendering, inactive.
  template <class Rendering>
  static Box* Make(engine::Transform* parent, const char* name, const char* picture) {
    engine::GameObject* object = engine::GameObject::create(name, parent);
    engine::GameObject* image = engine::GameObject::create("Picture", &object->transform());
    auto* sprite = image->add_component<engine::SpriteRenderer>(
        PlanetArt::BoardPicture(picture, PlanetArt::CapsulePixels, PlanetArt::CapsulePixelsPerUnit));
    auto* collider = object->add_component<engine::CircleCollider2D>(Radius);
    auto* rendering = object->add_component<Rendering>();
    rendering->boxRenderer = engine::Handle<engine::SpriteRenderer>(sprite);
    auto* box = object->add_component<Box>();
    box->storeBoxRenderingLogic = engine::Handle<BoardBoxRenderingLogic>(rendering);
    box->collider = engine::Handle<engine::CircleCollider2D>(collider);
    box->Init();
    object->set_active(false);
    return box;
  }

  static void Prune(List& list) {
    std::erase_if(list, [](const engine::Handle<Box>& b) { return !b; });
  }
  static bool Contains(const List& list, const Box* box) {
    return std::any_of(list.begin(), list.end(), [box](const engine::Handle<Box>& b) { return b.get() == box; });
  }

  // A box of `pool` (or a new one) moved onto the board and switched on.
  static Box* Take(List& pool, List& active, const std::function<Box*()>& make) {
    Prune(pool);
    Box* box = nullptr;
    if (pool.empty()) {
      box = make();
    } else {
      box = pool.front().get();
      pool.erase(pool.begin());
    }
    active.emplace_back(box);
    box->game_object()->set_active(true);
    return box;
  }

  // Shows a box taken for a saved record; its one opening goes to the owner's `open`.
  template <class Owner, class Record>
  static void Show(Box* box, Owner* owner, const Record& record, void (Owner::*open)(Box*)) {
    engine::Handle<Owner> self(owner);
    box->OpenedEvent.add(owner, [self, open](BoardBox* opened) {
      if (Owner* o = self.get()) (o->*open)(static_cast<Box*>(opened));
    });
    box->Show(record.Index, record.Position ? record.Position->ToVector3() : engine::Vector3{});
  }

  // The boxes of a list that still exist.
  static std::vector<Box*> Live(const List& list) {
    std::vector<Box*> out;
    for (const auto& box : list)
      if (box) out.push_back(box.get());
    return out;
  }

  // Off the board and back in its pool, once.
  static void Return(Box* box, List& pool, List& active, const void* owner) {
    if (!box) return;
    box->OpenedEvent.remove_all_of(owner);
    box->game_object()->set_active(false);
    std::erase_if(active, [box](const engine::Handle<Box>& b) { return b.get() == box; });
    if (!Contains(pool, box)) pool.emplace_back(box);
  }

  // Every box on the board fades and stops taking touches; `allHidden` runs once the last one has faded.
  static void HideAll(List& active, float timeHidding, std::function<void()> allHidden) {
    Prune(active);
    if (active.empty()) return;
    Box* last = active.back().get();
    auto token = std::make_shared<engine::EventToken>(0);
    *token = last->HidEvent.add([token, lastHandle = engine::Handle<Box>(last), allHidden](BoardBox*) {
      engine::Log::info("StoreBoxHidHandler");
      if (Box* b = lastHandle.get()) b->HidEvent.remove(*token);
      if (allHidden) allHidden();
    });
    for (const auto& box : List(active))
      if (box) box->HideStoreBox(timeHidding);
  }
};
