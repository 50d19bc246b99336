/*
 * Asks the install route for the referrer and keeps the answer in one JSON file, which getReferrer
 * reads back on each call. The file's existence is the record that the question was answered, and
 * fetching marks a question under way. Fetch does not wait for the answer, so getReferrer gives
 * the empty referrer until the callback has written the file.
 */
#include "platform/InstallReferrerStandIn.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/json/Json.h"
#include "engine/services/Platform.h"
#include "platform/EmbeddedServer.h"
#include "platform/InstallReferrerRoute.h"
#include "platform/WebCalls.h"
#include "platform/WholeFile.h"
#include "services/platform/ReferrerReceiver.h"

namespace platform {

namespace {

bool Store(const std::filesystem::path& file, const nlohmann::json& referrer) {
  return WriteWhole(file, nlohmann::json{{"referrer", referrer}}.dump() + "\n");
}

}  // namespace

InstallReferrerStandIn& InstallReferrerStandIn::instance() {
  static InstallReferrerStandIn receiver;
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::InstallReferrerStandIn", [] { receiver.Reset(); });
  (void)joinedProcessState;
  return receiver;
}

std::filesystem::path InstallReferrerStandIn::File() { return engine::Platform::data_folder() / FileName; }

void InstallReferrerStandIn::Fetch() {
  std::error_code ec;
  // A file that holds null also counts as an answer, so a store without a referrer is not asked
  // again. An existence check that fails reads as absent and lets the question through.
  if (fetching || std::filesystem::exists(File(), ec)) return;
  fetching = true;
  InstallReferrerRoute::ensure_running();
  const std::filesystem::path file = File();
  WebCalls::instance().send(engine::WebRequest::get(EmbeddedServer::url(InstallReferrerRoute::path)),
                            [this, file](const engine::WebRequest& answer) {
                              // Cleared first, so that a failed answer too leaves the way open for
                              // another Fetch.
                              fetching = false;
                              nlohmann::json referrer;  // null: the store passed none
                              // A 200 with an empty body is stored as an empty text, distinct from
                              // the null that a 204 leaves.
                              if (answer.response_code() == 200) {
                                referrer = answer.text();
                              } else if (answer.response_code() != 204) {
                                engine::Log::warningf(
                                    "REFERRER: the install route did not answer ({}); asked "
                                    "again at the next start",
                                    answer.response_code());
                                return;
                              }
                              if (!Store(file, referrer))
                                engine::Log::errorf("REFERRER: cannot write '{}'",
                                                    engine::Log::printable(file.string()));
                            });
}

// A stored text comes back as it is, even when empty; null gives EmptyReferrer quietly, while a
// file that cannot be read or has another shape gives it with an error in the log.
std::string InstallReferrerStandIn::getReferrer() const {
  const std::filesystem::path file = File();
  if (!IsPresent(file)) return ReferrerReceiver::EmptyReferrer;
  const std::optional<std::string> text = ReadWhole(file);
  auto dom = text ? engine::json::try_parse(*text) : std::nullopt;
  const nlohmann::json* referrer = dom && dom->is_object() && dom->contains("referrer") ? &(*dom)["referrer"] : nullptr;
  if (!referrer || !(referrer->is_string() || referrer->is_null())) {
    engine::Log::errorf("REFERRER: '{}' holds no referrer; there is none", engine::Log::printable(file.string()));
    return ReferrerReceiver::EmptyReferrer;
  }
  return referrer->is_string() ? referrer->get<std::string>() : std::string(ReferrerReceiver::EmptyReferrer);
}

}  // namespace platform
