#pragma once

#include <map>
#include <optional>

#include "core/data/TypeRace.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"

// A creature picture in one race that loads its race's creature bundle when that is not open, waits for it and
// fades the picture in. The widgets of a race share one load request and release the bundle once, when the last
// of those that asked for it goes.
class CreatureFromAssetBundle : public engine::Component {
  ENGINE_COMPONENT(CreatureFromAssetBundle, "GuiScripts.CreatureFromAssetBundle")

 public:
  static constexpr float FadeSeconds = 0.3f;

  bool setOnAwake = false;
  int idCreature = 0;
  TypeRace typeRace = TypeRace::Simple;
  engine::Handle<engine::ui::Image> creatureImage;

  void SetActualSprite();
  void SetActualSprite(int id, TypeRace race);
  void SetTypeRace(TypeRace race) { typeRace = race; }
  int GetId() const { return idCreature; }
  TypeRace GetTypeRace() const { return typeRace; }
  // Shows or hides the picture.
  void SetActive(bool value);
  bool IsWaitingForBundle() const { return listening; }

  // The widgets counted against each race whose bundle they asked for (0 for a race no widget asked for).
  static int RequestedCount(TypeRace race);

  void awake() override;
  void on_destroy() override;

 private:
  void Listen();
  void StopListening();
  // Gives back this widget's count, releasing the bundle with the last one.
  void GiveBack();

  std::optional<TypeRace> countedRace;
  bool listening = false;
  engine::Tween floatAnimation;

  // Races whose bundle a widget asked to load, with the number of widgets counted against each.
  static inline std::map<TypeRace, int> isRequestedLoading;
  static inline const bool joinedProcessState =
      engine::ProcessState::join("CreatureFromAssetBundle", [] { isRequestedLoading.clear(); });
};
