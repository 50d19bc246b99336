/*
 * Decides whether the player must be asked about personalised ads and delivers "1" or "0" as a
 * posted message to the object and method the caller names. showDialog tries the cheap answers
 * first: a remembered one, then the default outside the EU, then the configured one when no viewer
 * is present. What is left goes to ConsentDialog, whose callback stores the answer before sending
 * it. The only lasting state is the small JSON file, read afresh on each call.
 */
#include "platform/ConsentLibraryStandIn.h"

#include <optional>

#include "engine/core/FileWriter.h"
#include "engine/core/Log.h"
#include "engine/json/Json.h"
#include "engine/services/Config.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Platform.h"
#include "platform/ConsentDialog.h"
#include "platform/LocalMediationSdk.h"
#include "platform/WholeFile.h"

namespace platform {

namespace {

void Send(const std::string& objectName, const std::string& methodName, const std::string& answer) {
  engine::MainThreadQueue::instance().post_message(objectName, methodName, answer);
}

}  // namespace

ConsentLibraryStandIn& ConsentLibraryStandIn::instance() {
  static ConsentLibraryStandIn library;
  return library;
}

std::filesystem::path ConsentLibraryStandIn::File() { return engine::Platform::data_folder() / "consent.json"; }

std::optional<std::string> ConsentLibraryStandIn::RememberedAnswer() {
  const std::filesystem::path file = File();
  if (!IsPresent(file)) return std::nullopt;
  // Opened so that a pipe in its place cannot block; one that is no file is kept aside and the player asked again.
  const std::optional<std::string> text = ReadWhole(file);
  auto dom = text ? engine::json::try_parse(*text) : std::nullopt;
  // Points into dom, so dom must stay alive and unchanged until the answer is copied out below.
  const nlohmann::json* answer = dom && dom->is_object() && dom->contains("answer") ? &(*dom)["answer"] : nullptr;
  // Only the strings count: {"answer":"0"} is accepted, while {"answer":0} is treated as no
  // answer.
  if (!answer || !answer->is_string() || (*answer != "1" && *answer != "0")) {
    engine::Log::errorf("CONSENT: '{}' holds no answer; the player is asked again",
                        engine::Log::printable(file.string()));
    // Only a file that could not be read is moved away. One that was read but holds no answer
    // stays until Remember writes over it.
    if (!text) engine::FileWriter::keep_aside(file);
    return std::nullopt;
  }
  return answer->get<std::string>();
}

bool ConsentLibraryStandIn::Remember(const std::string& answer) {
  const std::filesystem::path file = File();
  // Anything but "1" is stored as "0", so the file holds one of the two values RememberedAnswer
  // accepts.
  const bool written = WriteWhole(file, nlohmann::json{{"answer", answer == "1" ? "1" : "0"}}.dump() + "\n");
  if (!written) engine::Log::errorf("CONSENT: cannot write '{}'", engine::Log::printable(file.string()));
  return written;
}

bool ConsentLibraryStandIn::isEuUser() { return engine::Config::instance().get_bool("ConsentEuUser", true); }

void ConsentLibraryStandIn::showDialog(bool forceAsk, bool testMode, const std::string& policyUrl,
                                       const std::string& objectName, const std::string& methodName) {
  const std::optional<std::string> remembered = RememberedAnswer();
  // A remembered "0" is sent as it is. The "1" for a player outside the EU is not written down, so
  // a later call decides again.
  if (!forceAsk && (remembered || !isEuUser())) return Send(objectName, methodName, remembered.value_or("1"));
  if (!LocalMediationSdk::ViewerPresent()) {
    const std::string headless = engine::Config::instance().get_string("ConsentHeadlessAnswer", "1");
    if (headless != "ask") {
      Remember(headless);
      return Send(objectName, methodName, headless);
    }
  }
  if (ConsentDialog::IsOpen()) {
    engine::Log::warning("CONSENT: the dialog is already open");
    return;
  }
  ConsentDialog::Options options;
  options.title = testMode ? "Personalised ads (test)" : "Personalised ads";
  options.body =
      "Glimmora is free thanks to ads. May we and our partners use data from this device to show you ads that suit "
      "you?";
  options.policyUrl = policyUrl;
  // The names are captured by value because the dialog answers long after this call has returned.
  // The answer is sent even if Remember fails; the player is then asked again another time.
  options.onAnswer = [objectName, methodName](bool allowed) {
    const std::string answer = allowed ? "1" : "0";
    Remember(answer);
    Send(objectName, methodName, answer);
  };
  ConsentDialog::Open(std::move(options));
}

}  // namespace platform
