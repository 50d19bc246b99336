#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goals/leaderboards/LeaderboardItem.h"

// One row of a leaderboard: rank, picture, name, score and online mark. The picture follows the row's avatar,
// which may arrive after the row is shown.
class LeaderboardItemUI : public engine::Component {
  ENGINE_COMPONENT(LeaderboardItemUI, "LeaderboardItemUI")

 public:
  // A picture of the art list with the colour it is drawn in.
  struct Look {
    std::string Art;
    engine::Color Tint = engine::Color::white();
  };

  std::array<engine::Handle<engine::GameObject>, 2> onlineStates;
  engine::Handle<engine::ui::Image> backgroundImage;
  engine::Handle<engine::ui::Image> playerImage;
  engine::Handle<engine::Text> scoreText;
  engine::Handle<engine::Text> nameText;
  engine::Handle<engine::Text> rankText;
  engine::Handle<engine::ui::Image> rankImage;
  // 0 the player's own row, 1 another player's.
  std::array<Look, 2> backgroundSprites;
  // Ranks 1, 2, 3 and every other.
  std::array<Look, 4> rankSprites;
  LeaderboardItemPtr item;

  // Position -1 shows the row's own rank ("?" for none).
  void SetLeaderboardItem(int position, LeaderboardItemPtr newItem);
  const Look& GetRankSprite(int rank) const;

  void fixed_update() override;

 private:
  static void Apply(engine::ui::Image& image, const Look& look);
};
