#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/sound/SoundItem.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Record.h"

// The data asset "SoundsListAsset": every sound the game plays, by name. It loads in the background once per
// process; until then every name answers the placeholder "fake".
class SoundsList {
 public:
  static constexpr std::string_view asset_type = "SoundsList";
  static constexpr const char* AssetPath = "SoundsListAsset";
  static constexpr const char* DummyName = "fake";

  std::vector<SoundItem> All;

  // Starts the background load (an object "SoundListLoader" that removes itself when done).
  static void Init();
  // The item of that name once loaded, the placeholder before; null for a name the loaded list lacks.
  static const SoundItem* Get(std::string_view name);
  static bool IsInited() { return isInited; }
  // The first item of a name wins over later ones.
  static void OnFinishLoadingHandler(const std::shared_ptr<SoundsList>& list);

  static void Reset();

 private:
  static inline std::shared_ptr<SoundsList> current;
  static inline std::map<std::string, const SoundItem*, std::less<>> dictionaryAll;
  static inline bool isInited = false;
  static inline std::unique_ptr<SoundItem> dummySoundItem;
  // Forgotten between tests with the rest of the game's process-wide state.
  static inline const bool joinedProcessState = engine::ProcessState::join("SoundsList", &SoundsList::Reset);
};
ENGINE_RECORD(SoundsList, All)
