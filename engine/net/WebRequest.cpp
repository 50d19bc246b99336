/*
 * Holds a request's settings and outcome, while the manager does the work. A request is
 * configured, then sent once; send() registers it with the manager, which later writes the result
 * fields directly.
 */
#include "engine/net/WebRequest.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/net/Url.h"
#include "engine/net/WebHeaders.h"

namespace engine {

std::shared_ptr<WebRequest> WebRequest::get(std::string url) {
  return std::make_shared<WebRequest>(Key{}, std::move(url));
}

std::string WebRequest::log_name() const {
  if (!log_name_.empty()) return log_name_;
  auto parsed = Url::parse(url_);
  return parsed ? Log::printable(parsed->for_log(), 160) : std::string("(bad URL)");
}

std::shared_ptr<WebRequest> WebRequest::put(std::string url, std::string body) {
  auto request = std::make_shared<WebRequest>(Key{}, std::move(url));
  request->method_ = "PUT";
  request->upload_body_ = std::move(body);
  return request;
}

// Refused after send() because the manager has already passed the value on. Negative values become
// 0.
void WebRequest::set_timeout(int seconds) {
  if (sent_) throw std::logic_error("WebRequest::set_timeout after send()");
  timeout_ = std::max(0, seconds);
}

void WebRequest::set_request_header(std::string name, std::string value) {
  if (sent_) throw std::logic_error("WebRequest::set_request_header after send()");
  if (!web_headers::is_valid_name(name) || !web_headers::is_valid_value(value)) {
    Log::warningf("WEB: refused request header '{}'", Log::printable(name, 64));
    return;
  }
  // Setting a name again replaces its value and keeps the first spelling, so "accept" after
  // "Accept" leaves one entry named "Accept".
  for (auto& [n, v] : request_headers_) {
    if (web_headers::equal_names(n, name)) {
      v = std::move(value);
      return;
    }
  }
  request_headers_.emplace_back(std::move(name), std::move(value));
}

std::optional<std::string> WebRequest::request_header(std::string_view name) const {
  return web_headers::find(request_headers_, name);
}

std::optional<std::string> WebRequest::response_header(std::string_view name) const {
  return web_headers::find(response_headers_, name);
}

// shared_from_this() needs an owning shared_ptr, which get() and put() provide. The manager keeps
// that reference, so the caller may drop its own.
void WebRequest::send() {
  if (sent_) throw std::logic_error("WebRequest::send called twice");
  sent_ = true;
  WebRequestManager::instance().submit(shared_from_this());
}

void WebRequest::abort() {
  if (!sent_ || is_done()) return;
  WebRequestManager::instance().abort(*this);
}

float WebRequest::progress() const {
  if (is_done()) return 1.f;
  if (expected_bytes_ == 0) return 0.f;
  // 50 of 200 bytes give 0.25. The cap holds the value at 1 if more arrives than was announced.
  return std::min(1.f,
                  static_cast<float>(static_cast<double>(downloaded_bytes_) / static_cast<double>(expected_bytes_)));
}

}  // namespace engine
