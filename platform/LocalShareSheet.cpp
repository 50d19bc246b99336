/*
 * Answers share requests inside the program with a ShareDialog in place of a system sheet. The
 * three share calls end in Show, which takes one outcome from the script queue, opens the dialog
 * and, when that outcome names a result, has the dialog answer by itself after the given seconds.
 * ShareTexture saves the picture first and reports Fail without opening a dialog when that yields
 * no path, so a failed save uses up no outcome. The queue is parsed on demand and lives in the
 * single instance until the setting's text changes or Reset runs.
 */
#include "platform/LocalShareSheet.h"

#include <algorithm>
#include <charconv>
#include <sstream>
#include <system_error>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "platform/PngCodec.h"
#include "platform/ShareDialog.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

// The whole word has to be a number: "4" is taken, while "4s" stops short of the word's end and is
// refused. Writing the test as !(value >= 0) turns down NaN as well as negatives. On false
// `seconds` is untouched, so the caller keeps its default.
bool ParseSeconds(const std::string& word, double& seconds) {
  double value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size() || !(value >= 0)) return false;
  seconds = value;
  return true;
}

// "s_" and the device's local date and time ("MM/DD/YYYY HH:MM:SS") with blanks, '/' and ':' as '_'.
std::string PictureName() {
  const engine::LocalDateTime now = engine::Platform::local_now();
  // Single digits are padded with a zero, so 9:07:02 in the morning ends the name as "09_07_02".
  return fmt::format("s_{:02}_{:02}_{:04}_{:02}_{:02}_{:02}.png", now.month, now.day, now.year, now.hour, now.minute,
                     now.second);
}

// Initialising this constant is what registers the callback; its value is not read. The lambda
// asks for the instance only when it runs, so registering does not create the sheet.
const bool joinedProcessState =
    engine::ProcessState::join("LocalShareSheet", [] { LocalShareSheet::instance().Reset(); });

}  // namespace

LocalShareSheet& LocalShareSheet::instance() {
  static LocalShareSheet sheet;
  return sheet;
}

// The next share parses the setting again even if its text is unchanged, so outcomes already used
// come back from the first.
void LocalShareSheet::Reset() {
  script.clear();
  scriptText.clear();
  scriptRead = false;
}

void LocalShareSheet::ReadScript() {
  const std::string text = engine::Config::instance().get_string(ScriptSetting, "");
  // A new script (a test changes the settings) starts from its first outcome.
  if (scriptRead && text == scriptText) return;
  // From here the old queue is dropped, including outcomes not used yet. Remembering the text is
  // what lets later calls return early and keep their place in the queue.
  scriptRead = true;
  scriptText = text;
  script.clear();
  std::string words = text;
  std::replace(words.begin(), words.end(), ',', ' ');
  std::istringstream in(words);
  std::vector<std::string> tokens;
  for (std::string word; in >> word;) tokens.push_back(word);
  for (std::size_t i = 0; i < tokens.size(); ++i) {
    Outcome outcome;
    if (tokens[i] == "shared") {
      outcome.result = ShareResultCode::Success;
    } else if (tokens[i] == "cancelled") {
      outcome.result = ShareResultCode::Cancel;
    } else if (tokens[i] == "failed") {
      outcome.result = ShareResultCode::Fail;
    } else {
      engine::Log::errorf("SHARE: \"{}\" has an unknown outcome \"{}\"; the player answers that share", ScriptSetting,
                          engine::Log::printable(tokens[i]));
    }
    // A number belongs to the outcome before it and is skipped once read. With "shared, cancelled
    // 4", "shared" finds no number in "cancelled" and keeps 1 second, then "cancelled" takes the
    // 4, which gives two outcomes from three words.
    if (i + 1 < tokens.size() && ParseSeconds(tokens[i + 1], outcome.seconds)) ++i;
    // An unknown word is queued too, its result still Unknown, so the outcomes after it keep their
    // turn.
    script.push_back(outcome);
  }
}

LocalShareSheet::Outcome LocalShareSheet::NextOutcome() {
  ReadScript();
  if (script.empty()) return {};
  Outcome outcome = script.front();
  script.pop_front();
  return outcome;
}

// Returns the path of the written picture, or an empty string on each failure; ShareTexture relies
// on that to tell the two apart.
std::string LocalShareSheet::SaveTexture(const engine::Texture& texture) {
  const engine::Image* image = texture.image();
  if (!image || image->empty()) {
    engine::Log::error("SHARE: only a drawn picture can be saved");
    return {};
  }
  const std::vector<std::uint8_t> png = PngCodec::EncodePng(*image);
  const std::filesystem::path folder = engine::Platform::data_folder() / FolderName;
  std::error_code error;
  // The error_code form reports a refusal instead of throwing, and a folder that already exists is
  // no error. The result is tested before the write below.
  std::filesystem::create_directories(folder, error);
  const std::filesystem::path path = folder / PictureName();
  bool written = false;
  // Through a scratch file made anew and renamed in: a link left at either name is never written through.
  if (!error && !png.empty())
    written = WriteWhole(path, std::string(reinterpret_cast<const char*>(png.data()), png.size()));
  if (!written) {
    engine::Log::errorf("SHARE: the picture could not be written to {}", engine::Log::printable(path.string()));
    return {};
  }
  return path.string();
}

void LocalShareSheet::Show(engine::Texture picture, std::string fileLine, const std::string& subject,
                           const std::string& text, std::function<void(ShareResultCode)> done) {
  // Taken before the dialog opens, one for each call, so text and native shares move the script on
  // just as pictures do.
  const Outcome outcome = NextOutcome();
  ShareDialog* dialog = ShareDialog::Open({.picture = std::move(picture),
                                           .subject = subject,
                                           .text = text,
                                           .fileLine = std::move(fileLine),
                                           .onAnswer = std::move(done)});
  // Unknown sets no timed answer, which leaves the dialog to the player.
  if (outcome.result != ShareResultCode::Unknown) dialog->AnswerAfter(outcome.result, outcome.seconds);
}

void LocalShareSheet::ShareTexture(const engine::Texture& texture, const std::string& subject, const std::string& text,
                                   std::function<void(ShareResultCode)> done) {
  const std::string path = SaveTexture(texture);
  if (path.empty()) {
    // Here the callback runs before ShareTexture returns, unlike an answer that comes through the
    // dialog. It may be empty, hence the test.
    if (done) done(ShareResultCode::Fail);
    return;
  }
  engine::Log::infof("SHARE: {} with \"{}\"", engine::Log::printable(path), engine::Log::printable(subject));
  Show(texture, {}, subject, text, std::move(done));
}

void LocalShareSheet::ShareText(const std::string& subject, const std::string& text,
                                std::function<void(ShareResultCode)> done) {
  Show({}, {}, subject, text, std::move(done));
}

void LocalShareSheet::ShareNative(const std::string& text, const std::string& path, const std::string& type) {
  // The file line shows the path with the type below it, or the type alone when there is no path.
  // The empty callback means the caller learns no result.
  Show({}, path.empty() ? type : path + "\n" + type, {}, text, {});
}

}  // namespace platform
