#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/ProcessState.h"
#include "engine/render/Image.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene2d/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/share/IShareSheet.h"

// Share cards and sharing. A card (a creature or a planet with its name) is drawn by a camera of its own into a
// 512 x 512 picture a frame after it is asked for; sharing a card through the share sheet pays a minute of income,
// sharing a caller's picture only calls back. One share at a time: a new one replaces the callback and the start.
class ShareManager : public engine::Component {
  ENGINE_COMPONENT(ShareManager, "ShareManager")

 public:
  static constexpr int CardSize = 512;
  // Edge pixels of the art more opaque than this become fully opaque.
  static constexpr std::uint8_t FaintAlpha = 96;
  // A sheet that answers later than this counts as shared, whatever it answers: some apps never report success.
  static constexpr double CountsAsSharedAfter = 3.5;
  static constexpr double RewardSecondsOfIncome = 60;
  static constexpr const char* SharePriceRow = "sharePrice";
  static constexpr const char* RewardGoodsId = "coinsReward";
  // Far from the game's camera, so the card camera sees nothing of the board.
  static constexpr float CardPlace = -100000;

  // The scene's share manager; null when the scene has none.
  static ShareManager* current() { return currentManager.get(); }
  // Makes the scene's share manager with its card camera and layout, all kept inactive.
  static ShareManager* Create();

  // Raised with the card when one was drawn; callers subscribe before asking for a card.
  static inline engine::Event<const engine::Sprite&> ShareTexturePreparedEvent;

  engine::Handle<engine::Camera> shareCamera;
  engine::Handle<engine::ui::Image> creatureImage;
  engine::Handle<engine::Text> nameCreature;
  engine::Texture actualTexture;
  std::optional<engine::Sprite> actualSprite;
  std::function<void()> actualCallBack;

  static void CreateCardOfCreature(const std::optional<engine::Sprite>& sprite, const std::string& name);
  // The planet's picture and name; the level is not shown.
  static void CreatePlanetLevelCard(int idPlanet, int level);
  void StartGenerateCardTexture();
  static std::optional<engine::Sprite> GetActualSprite();

  // The last card, with the reward.
  static void Share(const std::string& title, const std::string& message, std::function<void()> callBack);
  // A caller's picture, without the reward.
  static void Share(const std::string& title, const std::string& message, const engine::Texture& texture,
                    std::function<void()> callBack);

  // Semi-transparent edges of the art become opaque; black and faint pixels keep their alpha.
  static void MakeEdgesOpaque(engine::Image& pixels);

  // Seconds of the engine's real-time clock when the last share began.
  static double StartSharingTime() { return startSharingTime; }

  void awake() override;
  void on_destroy() override;

 private:
  void RenderCard();
  void RewardingShareHandler(ShareResultCode result);
  void TextureShareHandler(ShareResultCode result);
  // The sheet's answer counts as a share.
  static bool CountsAsShared(ShareResultCode result);
  static void OpenSheet(const engine::Texture& texture, const std::string& title, const std::string& message,
                        void (ShareManager::*handler)(ShareResultCode));

  // ProcessState: a handle; it empties with its object.
  static inline engine::Handle<ShareManager> currentManager;
  static inline double startSharingTime = 0;

  static inline const bool joinedProcessState = engine::ProcessState::join("ShareManager", [] {
    ShareTexturePreparedEvent.clear();
    startSharingTime = 0;
  });
};
