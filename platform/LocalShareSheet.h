#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <string>

#include "kit/share/IShareSheet.h"

namespace platform {

// The local stand-in of the device's share sheet and send intent. A shared picture is written as a PNG under
// <data dir>/shares/ (a file that cannot be written answers Fail) and shown in the sheet with its subject and
// text until Share or Cancel is tapped. The "ShareScript" setting answers instead, in turn, one outcome a share:
// "shared", "cancelled" or "failed", each followed by its seconds before the answer (1 when left out), blanks or
// commas between ("shared, cancelled 4"). Once the outcomes are used up the player answers.
class LocalShareSheet : public IShareSheet {
 public:
  static constexpr const char* ScriptSetting = "ShareScript";
  static constexpr const char* FolderName = "shares";
  static constexpr double DefaultAnswerSeconds = 1;

  static LocalShareSheet& instance();

  void ShareTexture(const engine::Texture& texture, const std::string& subject, const std::string& text,
                    std::function<void(ShareResultCode)> done) override;
  void ShareText(const std::string& subject, const std::string& text,
                 std::function<void(ShareResultCode)> done) override;
  void ShareNative(const std::string& text, const std::string& path, const std::string& type) override;
  std::string SaveTexture(const engine::Texture& texture) override;

  // Forgets the script's turn (a new run in tests).
  void Reset();

 private:
  struct Outcome {
    ShareResultCode result = ShareResultCode::Unknown;
    double seconds = DefaultAnswerSeconds;
  };
  // The next scripted outcome; Unknown when the player answers.
  Outcome NextOutcome();
  void ReadScript();
  void Show(engine::Texture picture, std::string fileLine, const std::string& subject, const std::string& text,
            std::function<void(ShareResultCode)> done);

  std::deque<Outcome> script;
  std::string scriptText;
  bool scriptRead = false;
};

}  // namespace platform
