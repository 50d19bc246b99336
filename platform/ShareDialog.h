#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Texture.h"
#include "kit/share/IShareSheet.h"

namespace platform {

// The device's share sheet as the local stand-in shows it, over the game and its popups: the picture (or the
// file's name), the subject and the text, Share and Cancel. A scripted answer comes by itself after its seconds
// of real time. It answers once, then goes.
class ShareDialog : public engine::Component {
  ENGINE_COMPONENT(ShareDialog, "Platform.ShareDialog")

 public:
  static constexpr int SortingOrder = 1100;
  static constexpr const char* ObjectName = "ShareSheet";

  struct Options {
    engine::Texture picture;
    std::string subject;
    std::string text;
    // Shown when there is no picture (a shared file).
    std::string fileLine;
    std::function<void(ShareResultCode)> onAnswer;
  };

  static ShareDialog* Open(Options options);
  static bool IsOpen();
  static ShareDialog* Current();

  // Answers by itself `seconds` of real time from now.
  void AnswerAfter(ShareResultCode result, double seconds);
  void Answer(ShareResultCode result);

  void update() override;
  void on_destroy() override;

 private:
  Options options;
  std::optional<ShareResultCode> scripted;
  double answerAt = 0;
  bool answered = false;
};

}  // namespace platform
