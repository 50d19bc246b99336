#pragma once

#include <functional>
#include <string>

#include "core/data/TypeAdWarning.h"
#include "core/data/TypeMoney.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class IMainWindow;
class ITopPanel;

// What the layers under the main screens ask of the main scene's interface controller, and what it tells them:
// the main canvas's block, the region change, the space screen, the goods' arrival, the top bar and the bottom
// menu. The controller
// names itself the one when it sets up; outside the main scene there is none.
class IMainScreen {
 public:
  // Null before the main scene's controller set up and after it is destroyed.
  static IMainScreen* Instance() { return owner ? current : nullptr; }

  virtual ~IMainScreen() = default;

  // The controller's first listener of each raises the board's own of BoardScreenEvents, so the board has followed
  // when the others run.
  // A region change starts (the new region's id).
  engine::Event<int> StartChangeRegionEvent;
  // The background change has ended and the new region is the current one.
  engine::Event<> EndChangeRegionEvent;
  engine::Event<> OnCloseSpaceScreenEvent;
  engine::Event<> OnOpenSpaceScreenEvent;

  // Null before the layout built them.
  virtual IMainWindow* GetMainGameWindow() const = 0;
  virtual ITopPanel* GetTopPanel() const = 0;

  // The main canvas's panel shows when value and not canClickGameObjects; the top bar's whenever value.
  virtual void SetBlockOfMainCanvas(bool value, bool canClickGameObjects) = 0;
  virtual void StartChangeRegion(int idRegion) = 0;
  virtual void Refresh(bool withRefreshingRegion) = 0;
  virtual void SetEnableMainCanvases(bool value) = 0;
  virtual void EnableSpaceCanvas() = 0;
  virtual void OpenSpaceScreen(bool unloadPlanet) = 0;
  virtual bool IsSpaceMapClosed() const = 0;
  virtual void OpenAdsLockedPopup(TypeAdWarning type) = 0;
  // Plays the arrival of goods already credited: takes count back without a show, then gives it with one.
  virtual void OpenTakeDiamondGoods(double count, TypeMoney typeMoney, const std::string& id,
                                    std::function<void()> callBack, bool blockTopbar) = 0;
  virtual void OpenUpgradesStorePopup() = 0;
  virtual void OpenMissionPopup() = 0;
  virtual void SetActiveTopBar(bool value) = 0;
  // The bottom menu's badges and locks read the player's path again.
  virtual void RefreshUsersPathButtons() = 0;
  // The bottom menu's buttons take touches (true) or let them through.
  virtual void SetMenuTakesTouches(bool value) = 0;

 protected:
  // The controller, as it sets up; the answer ends when that component is destroyed.
  static void BecomeInstance(engine::Component& component, IMainScreen& screen) {
    owner = engine::Handle<engine::Component>(&component);
    current = &screen;
  }

 private:
  static inline engine::Handle<engine::Component> owner;
  // ProcessState: read only while owner lives, and owner empties with its object.
  static inline IMainScreen* current = nullptr;
};
