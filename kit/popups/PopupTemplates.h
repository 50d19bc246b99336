#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Math.h"
#include "engine/core/Templates.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "kit/popups/BasePopup.h"

namespace engine::ui {
class Image;
}

// Popup templates built in code, registered by resource path for the catalogue.
// Register<T> gives every popup the same frame (a full-screen root with the fader
// and T, and a centred window panel), so a popup's builder adds only its own parts.
class PopupTemplates {
 public:
  // The art of the frame and buttons (names of the art list) and the colour of texts on the panel.
  static constexpr const char* PanelArt = "ui/popup/panel";
  static constexpr const char* ButtonArt = "ui/buttons/green";
  static constexpr const char* NoButtonArt = "ui/buttons/red";
  static constexpr engine::Color InkColor{0.22f, 0.17f, 0.38f, 1};
  // White letters on the light green of a button or a bar read only with this dark rim.
  static constexpr engine::Color GreenRim{0.04f, 0.26f, 0.08f, 0.9f};

  // The controller's template, then each layer's popup templates it was given.
  static void RegisterAll();
  // A layer above the kit gives the function that registers its popups' templates; the same function twice counts
  // once.
  static void AddTemplates(void (*registerTemplates)());

  template <class T>
  using Filler = std::function<void(T& popup, engine::RectTransform& window)>;

  template <class T>
  static void Register(const std::string& path, engine::Vector2 windowSize, Filler<T> fill) {
    engine::Templates::register_template(path, [windowSize, fill](engine::GameObject& root) {
      engine::RectTransform* window = MakeFrame(root, windowSize);
      T* popup = root.add_component<T>();
      popup->windowRectTransform = engine::Handle<engine::RectTransform>(window);
      if (fill) fill(*popup, *window);
    });
  }

  // A window with a title and one OK button that answers Yes; a longer text gets a taller box.
  template <class T>
  static void RegisterNotice(const char* path, const char* titleKey, float textHeight = 200) {
    const float height = textHeight + 260;
    Register<T>(path, {800, height}, [titleKey, textHeight, height](T& popup, engine::RectTransform& window) {
      AddText(window, titleKey, {0, height / 2 - 50 - textHeight / 2}, {740, textHeight}, 48);
      AddOk(popup, window, {0, -height / 2 + 90});
    });
  }

  // A translated text line of the window, in the ink colour.
  static engine::Text* AddText(engine::RectTransform& parent, const std::string& key, engine::Vector2 position,
                               engine::Vector2 size, float fontSize);
  // A text line of the window in the ink colour that its owner fills (no translation), named `name`.
  static engine::Text* AddPlainText(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                    engine::Vector2 size, float fontSize);
  // A button of a sliced picture with a translated white label and the tap sound; click runs `onClick`.
  static engine::Button* AddButton(engine::RectTransform& parent, const std::string& key, engine::Vector2 position,
                                   std::function<void()> onClick, const char* art = ButtonArt);
  // The close cross named "Close" that answers the popup's PressNo.
  static engine::Button* AddClose(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position);
  // An OK button named "Ok" that answers the popup's PressYes.
  static engine::Button* AddOk(BasePopup& popup, engine::RectTransform& window, engine::Vector2 position);
  // A picture at its place and size, its aspect kept, letting touches through; `art` names its sprite.
  static engine::ui::Image* AddPicture(engine::RectTransform& parent, const char* name, engine::Vector2 position,
                                       engine::Vector2 size, const char* art = nullptr);
  // Yes (green) and No (red) buttons bound to the popup's PressYes and PressNo, side by side at height `y`.
  static void AddYesNo(BasePopup& popup, engine::RectTransform& window, const std::string& yesKey,
                       const std::string& noKey, float y = -140);

 private:
  static engine::RectTransform* MakeFrame(engine::GameObject& root, engine::Vector2 windowSize);
  static void RegisterController();

  // ProcessState: wiring; app/ gives the same functions again after a reset.
  static inline std::vector<void (*)()> layersTemplates;
};
