/*
 * Creates, refreshes and removes the reward views of one mission row. Init must run first, because
 * views are looked up in the list it copies; before that, adding a reward creates nothing.
 */
#include "planets/missions/MissionRewards.h"

#include "planets/missions/CreatureMissionReward.h"

void MissionRewards::Init() {
  if (inited) return;
  inited = true;
  templatesOfRewards = rewardTemplates;
}

void MissionRewards::AddMoneyReward(TypeMoney typeMoney, double value, bool isBoost) {
  const MissionRewardType kind =
      typeMoney == TypeMoney::Diamond ? MissionRewardType::Diamonds : MissionRewardType::Coins;
  MoneyMissionReward* view = CreateMissionRewardObject<MoneyMissionReward>(kind);
  if (!view) return;
  view->Init(typeMoney, value, isBoost);
  moneyMissionRewardList.emplace_back(view);
}

void MissionRewards::AddCreatureReward() { CreateMissionRewardObject<CreatureMissionReward>(MissionRewardType::Creature); }

void MissionRewards::UpdateBoostedReward() {
  // Handles of views destroyed by Clean stay in the list and test false, so they are skipped.
  for (auto& view : moneyMissionRewardList)
    if (view) view->UpdateBoostValues();
}

void MissionRewards::Clean() {
  if (!parentForRewardItems) return;
  std::vector<engine::GameObject*> views;
  engine::Transform* container = parentForRewardItems->transform();
  for (std::size_t i = 0; i < container->child_count(); ++i) {
    engine::GameObject* object = container->child(i)->game_object();
    if (object->get_component<MoneyMissionReward>() || object->get_component<CreatureMissionReward>())
      views.push_back(object);
  }
  // Destroying happens after the walk because removing children during it would shift the indices
  // and skip views.
  for (engine::GameObject* view : views) engine::Object::destroy_immediate(view);
}
