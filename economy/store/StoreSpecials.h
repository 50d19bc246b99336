#pragma once

#include <string>
#include <string_view>

// The special products, granted whether the store is open or not, by the store's own purchase handler. Until the
// board has started (or while another creature pack drops) they wait in the saved owed list, granted by the main
// scene's set-up.
class StoreSpecials {
 public:
  static constexpr const char* MegaTapId = "com.vontaro.glimmora.megatap";
  static constexpr const char* StrangeChestId = "com.vontaro.glimmora.strangechest";
  static constexpr const char* SafeBoxId = "com.vontaro.glimmora.safebox";
  static constexpr const char* CreaturePackIdPrefix = "com.vontaro.glimmora.creatures.pack.";

  static constexpr int NumberOfCreaturePacks = 4;

  static bool IsSpecial(std::string_view id);
  // The pack's number, 1 to 4, of a creature pack's id; -1 for any other id.
  static int CreaturePackNumber(std::string_view id);
  // What the special brings: the safe's diamonds, the mega tap's four hours, the strange chest's contents, a
  // creature pack's boxes. False while it cannot be granted (the board not started, or a pack still dropping).
  static bool Grant(const std::string& id);
  // Grants it now or adds it to the owed list; the caller saves.
  static void GrantOrOwe(const std::string& id);
  // Grants what is owed and can be granted now, then saves when anything was.
  static void GrantOwed();
};
