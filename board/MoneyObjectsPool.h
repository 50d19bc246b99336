#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"

class CoinObjectScript;
class DiamondObjectScript;
namespace engine {
class Transform;
}

// The pools of the board's pop-ups: coins, diamonds and the combo's "x2". Made when the main scene starts; an
// empty pool makes one more; the object returned last is handed out first.
class MoneyObjectsPool : public engine::Component {
  ENGINE_COMPONENT(MoneyObjectsPool, "MoneyObjectsPool")

 public:
  static constexpr int CoinsAtStart = 10;
  static constexpr int DiamondsAtStart = 3;
  static constexpr int CombosAtStart = 3;
  // Pop-ups draw above every creature.
  static constexpr int SortingOrder = 40000;

  static MoneyObjectsPool* Current() { return current.get(); }

  engine::Handle<engine::Transform> moneyParent;

  void Init();
  // Null while no pool was made (a board without the main scene).
  static CoinObjectScript* GetCoinObject();
  static DiamondObjectScript* GetDiamondObject();
  static CoinObjectScript* GetComboObject();

  // An event world covers the board: its pop-ups go on rising and paying, unseen, above nothing of the world.
  static void SetCovered(bool covered);

  int IdleCoins() const { return static_cast<int>(poolCoinObjects.size()); }
  int ShownCoins() const { return static_cast<int>(activeCoinObjects.size()); }
  int IdleDiamonds() const { return static_cast<int>(poolDiamondObjects.size()); }
  int ShownDiamonds() const { return static_cast<int>(activeDiamondObjects.size()); }
  int IdleCombos() const { return static_cast<int>(poolComboObjects.size()); }
  int ShownCombos() const { return static_cast<int>(activeComboObjects.size()); }

  void on_destroy() override;

 private:
  CoinObjectScript* CreateCoin(bool combo);
  DiamondObjectScript* CreateDiamond();
  CoinObjectScript* GetCoin(bool combo);
  DiamondObjectScript* GetDiamond();
  void ReturnCoin(CoinObjectScript* coin, bool combo);
  void ReturnDiamond(DiamondObjectScript* diamond);
  engine::Transform* Parent();

  std::vector<engine::Handle<CoinObjectScript>> poolCoinObjects;
  std::vector<engine::Handle<CoinObjectScript>> activeCoinObjects;
  std::vector<engine::Handle<DiamondObjectScript>> poolDiamondObjects;
  std::vector<engine::Handle<DiamondObjectScript>> activeDiamondObjects;
  std::vector<engine::Handle<CoinObjectScript>> poolComboObjects;
  std::vector<engine::Handle<CoinObjectScript>> activeComboObjects;

  static inline engine::Handle<MoneyObjectsPool> current;
};
