/*
 * Plays the social network's SDK on top of the in-process routes. Log-ins take their outcome from
 * a script, and only an "ok" goes on to the server; Api calls are refused until such a log-in has
 * succeeded. Requests and refusals both pass through WebCalls, while a shared link goes to the
 * share sheet if there is one and to the server otherwise. The login flag and the script's
 * position are the state that calls share, and Reset puts both back.
 */
#include "platform/SocialNetworkStandIn.h"

#include <sstream>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/net/PercentEncode.h"
#include "engine/services/Config.h"
#include "kit/share/IShareSheet.h"
#include "platform/PngCodec.h"
#include "platform/SocialNetworkRoute.h"
#include "platform/WebCalls.h"

namespace platform {

namespace {

constexpr int kTimeoutSeconds = 20;

void Answer(SocialResult result, std::function<void(const SocialResult&)> done) {
  // Put off to a later poll, so a refusal, like a web answer, does not reach the caller before its
  // own call has returned.
  WebCalls::instance().later([result = std::move(result), done = std::move(done)] {
    if (done) done(result);
  });
}

SocialResult ResultOf(const engine::WebRequest& answer) {
  // Either Error or RawResult is filled: a failed request keeps only its response code, inside the
  // error text.
  SocialResult result;
  if (answer.result() != engine::WebRequest::Result::Success)
    result.Error = "the social network did not answer (" + std::to_string(answer.response_code()) + ")";
  else
    result.RawResult = answer.text();
  return result;
}

void Get(const std::string& pathAndQuery, std::function<void(const engine::WebRequest&)> done) {
  auto request = engine::WebRequest::get(SocialNetworkRoute::BaseUrl() + pathAndQuery);
  request->set_timeout(kTimeoutSeconds);
  WebCalls::instance().send(std::move(request), std::move(done));
}

}  // namespace

SocialNetworkStandIn& SocialNetworkStandIn::instance() {
  static SocialNetworkStandIn sdk;
  // Declared after the object it resets, and run once, at the first use.
  static const bool joinedProcessState =
      engine::ProcessState::join("platform::SocialNetworkStandIn", [] { sdk.Reset(); });
  (void)joinedProcessState;
  return sdk;
}

void SocialNetworkStandIn::Reset() {
  initialized = false;
  loggedIn = false;
  scriptTurn = 0;
}

// Commas and blanks both part the words: "ok, cancel, fail" gives three, and the fourth log-in
// starts again at "ok" because 3 % 3 is 0.
std::string SocialNetworkStandIn::NextScriptWord() {
  std::vector<std::string> words;
  std::istringstream text(engine::Config::instance().get_string(ScriptSetting, ""));
  for (std::string word; text >> word;) {
    // A comma standing alone becomes empty here and is dropped.
    if (word.back() == ',') word.pop_back();
    if (!word.empty()) words.push_back(word);
  }
  if (words.empty()) return "ok";
  // The setting is read at each log-in, so the turn is wrapped by the number of words it has now.
  return words[scriptTurn++ % words.size()];
}

void SocialNetworkStandIn::LogInWithReadPermissions(const std::vector<std::string>&,
                                                    std::function<void(const SocialResult&)> done) {
  // Each log-in takes one word, whatever its outcome; the permissions asked for play no part.
  const std::string word = NextScriptWord();
  if (word == "cancel") {
    SocialResult cancelled;
    cancelled.Cancelled = true;
    return Answer(std::move(cancelled), std::move(done));
  }
  if (word != "ok") {
    if (word != "fail")
      engine::Log::warningf("SOCIAL: unknown \"{}\" word \"{}\"; the log-in fails", ScriptSetting, word);
    SocialResult failed;
    failed.Error = "the log-in failed";
    return Answer(std::move(failed), std::move(done));
  }
  Get("login", [this, done = std::move(done)](const engine::WebRequest& answer) {
    SocialResult result = ResultOf(answer);
    // Set only when the server has answered, so an Api call made before that is still refused.
    loggedIn = result.Error.empty();
    if (done) done(result);
  });
}

void SocialNetworkStandIn::Api(const std::string& query, std::function<void(const SocialResult&)> done) {
  if (!loggedIn) {
    SocialResult failed;
    failed.Error = "not logged in";
    return Answer(std::move(failed), std::move(done));
  }
  // A query for a picture is answered with a texture instead of text, so the kind is noted before
  // the request goes out.
  const bool picture = query.ends_with("/picture");
  std::string path = query;
  while (path.starts_with('/')) path.erase(0, 1);
  Get("graph/" + path, [picture, done = std::move(done)](const engine::WebRequest& answer) {
    SocialResult result = ResultOf(answer);
    if (picture && result.Error.empty()) {
      const std::string& body = result.RawResult;
      auto image = PngCodec::DecodePng(
          std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(body.data()), body.size()));
      // The bytes are cleared only after decoding, since body refers to this same string.
      result.RawResult.clear();
      if (image && !image->empty())
        result.Texture = engine::Texture::from_image(std::move(*image));
      else
        result.Error = "the picture is not a picture";
    }
    if (done) done(result);
  });
}

void SocialNetworkStandIn::ShareLink(const std::string& contentUrl, const std::string& title,
                                     const std::string& description, std::function<void(const SocialResult&)> done) {
  // On a desktop the link goes out through the share sheet, which shows it and lets the player share or cancel.
  if (IShareSheet* sheet = ShareSheet::Get()) {
    // The link gets a line of its own under the description. Cancelling is reported as Cancelled
    // and not as an error.
    sheet->ShareText(title, description + "\n" + contentUrl, [done = std::move(done)](ShareResultCode code) {
      SocialResult result;
      if (code == ShareResultCode::Cancel)
        result.Cancelled = true;
      else if (code != ShareResultCode::Success)
        result.Error = "the link was not shared";
      if (done) done(result);
    });
    return;
  }
  // Each value is encoded on its own, so an "&" inside the link does not begin a new parameter.
  Get("share?link=" + engine::percent_encode(contentUrl) + "&title=" + engine::percent_encode(title) +
          "&description=" + engine::percent_encode(description),
      [done = std::move(done)](const engine::WebRequest& answer) {
        if (done) done(ResultOf(answer));
      });
}

}  // namespace platform
