#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/leaderboards/LeaderboardItem.h"

// A row of the all-events board: the rank in every one of its texts, name, score, online mark and avatar, on the
// player's own background or another's; no rank picture.
class LeaderboardItemUIGlobal : public engine::Component {
  ENGINE_COMPONENT(LeaderboardItemUIGlobal, "LeaderboardItemUIGlobal")

 public:
  // 0 online, 1 offline.
  std::array<engine::Handle<engine::GameObject>, 2> onlineStates{};
  engine::Handle<engine::ui::Image> back;
  std::optional<engine::Sprite> currentPlayerBackState;
  std::optional<engine::Sprite> anotherPlayerBackState;
  std::vector<engine::Handle<engine::Text>> numberOfPlayerText;
  engine::Handle<engine::Text> namePlayerText;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::ui::Image> avatarOfPlayer;
  LeaderboardItemPtr item;

  // Position -1 shows the row's own rank ("?" for none).
  void SetLeaderboardItem(int position, LeaderboardItemPtr newItem);
  void fixed_update() override;
};
