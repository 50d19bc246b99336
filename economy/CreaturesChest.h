#pragma once

#include <vector>

#include "core/sound/SoundName.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/input/CircleCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/scene2d/SpriteRenderer.h"
#include "engine/tween/Tween.h"

// The chest on the board: it drops from above the screen, bounces down, bursts open and hands out its creatures.
// The screen is locked from the first change of the open popups after it was shown (the store that sold it
// closing) until it opens, unless the space map is open.
class CreaturesChest : public engine::Component {
  ENGINE_COMPONENT(CreaturesChest, "CreaturesChest")

 public:
  static constexpr float DropHeight = 10;
  static constexpr float FallSeconds = 1.2f;
  static constexpr float PunchSeconds = 0.4f;
  static constexpr float PunchAmount = 0.8f;

  // The chest has burst: that many creatures to make.
  engine::Event<int> ChestOpenedEvent;

  engine::Handle<engine::SpriteRenderer> renderer;
  engine::Handle<engine::CircleCollider2D> collider;
  SoundName openStoreBoxSound = "store_box_open";
  // The closed chest and the open one.
  std::vector<engine::Sprite> chestSprites;

  void Show(int creatureCount);
  // Back off the board, the animation cut.
  void Hide();
  bool IsOut() const { return game_object()->active_self(); }
  bool IsBlockingScreen() const { return blocking; }

  void on_destroy() override;

 private:
  void Landed();
  void Burst();
  void BlockScreen();
  void StopWaitingForPopups();
  void SetSprite(std::size_t index);

  int creatureCount = 0;
  float landingHeight = 0;
  bool blocking = false;
  bool waitingForPopups = false;
  engine::Tween fall;
  engine::Tween punch;
};
