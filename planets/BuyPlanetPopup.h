#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/data/TypeMoney.h"
#include "core/planets/PlanetData.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

// Offers a planet not bought yet for its price in coins; the buy button works only while the player has them.
class BuyPlanetPopup : public BasePopup {
  ENGINE_COMPONENT(BuyPlanetPopup, "GuiScripts.Popups.BuyPlanetPopup")

 public:
  static constexpr const char* TemplatePath = "Popups/BuyPlanetPopup";
  static void RegisterTemplate();

  engine::Handle<engine::Text> planetNameText;
  engine::Handle<engine::Text> planetPriceText;
  engine::Handle<engine::ui::Image> planetImage;
  engine::Handle<engine::ui::Image> buyButton;
  std::optional<engine::Sprite> buttonEnabledSprite;
  std::optional<engine::Sprite> buttonDisabledSprite;
  engine::Handle<engine::Button> buttonComponent;

  void SetValues(const PlanetData& planetData, const std::string& name, std::function<void(int)> onPlanetBoughtCallback);
  // The buy button: the callback buys the planet, then the popup closes.
  void BuyPlanet();
  void RefreshPopup(double /*count*/, TypeMoney /*typeMoney*/);

  int GetPlanetId() const { return planetId; }
  bool CanBuy() const { return buttonComponent && buttonComponent->interactable; }

 protected:
  void Initializing() override;
  void OnPressYes() override {}
  void OnPressNo() override {}
  void Disposing() override;

 private:
  std::function<void(int)> onPlanetBoughtCallback;
  int planetId = -1;
};
