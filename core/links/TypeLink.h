#pragma once

#include <cstdint>

// The kinds of outside addresses in the link table.
enum class TypeLink : int32_t {
  MoreGamesLink = 0,
  MarketGameLink = 1,
  AnalyticsLink = 2,
  ShareLink = 3,
  InviteLink = 4,
  DiscordLink = 5,
};
