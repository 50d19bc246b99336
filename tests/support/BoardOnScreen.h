#pragma once

#include <string>
#include <vector>

#include "board/Capsule.h"
#include "board/CapsuleController.h"
#include "board/Cat.h"
#include "board/CatController.h"
#include "board/CatsLifeZone.h"
#include "board/CreateGameItemsLogic.h"
#include "board/GameController.h"
#include "economy/UpgradeCreaturePopup.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/scene2d/Camera.h"
#include "screens/popups/NewCreatureIsOpenedPopup.h"
#include "support/GameDriver.h"

namespace gametest {

// A shown capsule that has landed, or null.
Capsule* LandedCapsule();

// Where a board object is on screen: pixels from the bottom-left, as a click takes them.
engine::Vector2 OnScreen(engine::Transform& t);

// Where a board point is on screen, as a click or a drag takes it.
engine::Vector2 ScreenAt(engine::Vector3 world);
std::string ScriptPoint(engine::Vector2 screen);

// Whether a click at that screen point reaches the object (or one of its children) first: creatures walk over
// each other.
bool OnTop(GameDriver& game, engine::Vector2 screen, const engine::GameObject& object);

// One of two equal creatures dragged onto the other, as a player does, the one that nothing covers (creatures walk
// over each other and under the interface); true when a merge was counted.
bool DragMerge(GameDriver& game, Cat& one, Cat& other);

// Creatures put on the board as a bought or unpacked one is, by level (region 0 holds levels 0 to 5), at points of the
// life zone given as shares of its width and height from its bottom-left.
struct Placed {
  int level;
  float across, up;
};

std::vector<Cat*> Place(const std::vector<Placed>& creatures);

// Creatures put on the board open every level up to theirs: the new-creature popups, the interstitial the first
// creature 3 or 5 of the first planet brings (closed with its button) and the creature upgrade a new creature is
// sometimes offered are answered as a player does.
void DismissNewCreatures(GameDriver& game);

}  // namespace gametest
