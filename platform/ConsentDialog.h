#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"

namespace platform {

// A modal consent question over every canvas of the game (and over any ad), in the game's popup style: a title, a
// text, "Allow" and "Don't allow", and a privacy-policy link when there is an address, with a line under it saying
// whether a browser opened and the address. It answers once, then goes.
class ConsentDialog : public engine::Component {
  ENGINE_COMPONENT(ConsentDialog, "Platform.ConsentDialog")

 public:
  static constexpr int SortingOrder = 1100;
  static constexpr const char* ObjectName = "ConsentDialog";

  struct Options {
    std::string title;
    std::string body;
    // Empty: no link.
    std::string policyUrl;
    std::function<void(bool allowed)> onAnswer;
  };

  static ConsentDialog* Open(Options options);
  static bool IsOpen();
  static ConsentDialog* Current();

  void Answer(bool allowed);
  void on_destroy() override;

  // Under the privacy-policy link: what came of a tap on it.
  engine::Handle<engine::Text> statusLine;

 private:
  Options options;
  bool answered = false;
};

}  // namespace platform
