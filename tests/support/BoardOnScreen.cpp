/*
 * Lets tests handle the board as a player sees it: it turns board positions into screen pixels,
 * finds what a click there would reach and drags creatures onto each other through an input
 * script. Place fills the board directly, and DismissNewCreatures then clears the popups this
 * brings up. The helpers work on the running GameController, which most of them use without
 * checking that it exists.
 */
#include "support/BoardOnScreen.h"

#include <string>
#include <vector>

namespace gametest {

Capsule* LandedCapsule() {
  GameController* game = GameController::Instance();
  if (!game || !game->capsuleController) return nullptr;
  for (Capsule* capsule : game->capsuleController->GetActiveCapsules())
    if (!capsule->IsBlocked()) return capsule;
  return nullptr;
}

engine::Vector2 OnScreen(engine::Transform& t) {
  const engine::Vector3 p = engine::Camera::main()->world_to_screen(t.position());
  return {p.x, p.y};
}

engine::Vector2 ScreenAt(engine::Vector3 world) {
  const engine::Vector3 p = engine::Camera::main()->world_to_screen(world);
  return {p.x, p.y};
}

std::string ScriptPoint(engine::Vector2 screen) { return std::to_string(screen.x) + " " + std::to_string(screen.y); }

bool OnTop(GameDriver& game, engine::Vector2 screen, const engine::GameObject& object) {
  // Starts at the frontmost hit and climbs its parents, so a hit on a child counts for the object,
  // while an object behind another one does not.
  for (engine::GameObject* hit = game.HitAt(screen); hit;
       hit = hit->transform().parent() ? hit->transform().parent()->game_object() : nullptr)
    if (hit == &object) return true;
  return false;
}

bool DragMerge(GameDriver& game, Cat& one, Cat& other) {
  CatController& board = *GameController::Instance()->catController;
  const int merged = board.CountMergedCats();
  for (int attempt = 0; attempt < 20; ++attempt) {
    // Chosen anew on each attempt, because the creatures keep walking and the one that was free
    // may be covered by now.
    Cat* moved = OnTop(game, ScreenAt(one.GetCenterPosition()), *one.game_object())       ? &one
                 : OnTop(game, ScreenAt(other.GetCenterPosition()), *other.game_object()) ? &other
                                                                                          : nullptr;
    if (!moved) {
      game.Seconds(0.5);
      continue;
    }
    const Cat& onto = moved == &one ? other : one;
    // Script times are absolute, so the drag is set slightly after the current time.
    game.PlayScript(std::to_string(engine::Time::time() + 0.02) + " drag " +
                    ScriptPoint(ScreenAt(moved->GetCenterPosition())) + " " +
                    ScriptPoint(ScreenAt(onto.GetCenterPosition())) + " 0.3\n");
    // Up to 120 frames for the merge to be counted; a drag that missed leads to another attempt
    // with fresh positions.
    if (game.RunUntil([&] { return board.CountMergedCats() == merged + 1; }, 120)) return true;
  }
  return false;
}

std::vector<Cat*> Place(const std::vector<Placed>& creatures) {
  const engine::Vector3 low = CatsLifeZone::GetMinPointOfCatsLifeZone();
  const engine::Vector3 high = CatsLifeZone::GetMaxPointOfCatsLifeZone();
  std::vector<Cat*> cats;
  for (const Placed& p : creatures) {
    // A share of 0 is the low edge and 1 the high one: between -2 and 2, across 0.75 gives -2 + 4
    // * 0.75 = 1.
    const engine::Vector3 at{low.x + (high.x - low.x) * p.across, low.y + (high.y - low.y) * p.up, 0};
    cats.push_back(GameController::Instance()->GetCreateGameItemsLogic()->CreateCat(p.level, at, false, false, -1));
  }
  return cats;
}

void DismissNewCreatures(GameDriver& game) {
  game.Seconds(0.5);
  // One popup may follow another, so each round answers one and waits a second; the limit of 20
  // keeps a popup that will not close from hanging the test.
  for (int i = 0; i < 20; ++i) {
    if (game.Popup<NewCreatureIsOpenedPopup>()) {
      game.Click(game.InPopup<NewCreatureIsOpenedPopup>("Ok"));
    } else if (game.Popup<UpgradeCreaturePopup>()) {
      game.Click(game.InPopup<UpgradeCreaturePopup>("MainRegion/No"));
    } else if (game.Find("LocalAd")) {
      // Its close button comes after a while; until then the ad plays.
      if (engine::GameObject* close = game.Find("LocalAd/Close")) game.Click(close);
    } else {
      return;
    }
    game.Seconds(1);
  }
}

}  // namespace gametest
