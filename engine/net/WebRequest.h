#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/AsyncOperation.h"
#include "engine/net/SchemeResponse.h"

namespace engine {

class WebRequestManager;

// One GET. Its fields change only inside WebRequestManager::poll() (and on
// abort()/shutdown(), which the game calls itself), never behind the game's back.
class WebRequest : public AsyncOperation, public std::enable_shared_from_this<WebRequest> {
 public:
  enum class Result { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };
  using HeaderList = std::vector<std::pair<std::string, std::string>>;

  static std::shared_ptr<WebRequest> get(std::string url);
  // A PUT carrying `body` (for stores that keep what the game uploads); otherwise it behaves like a GET.
  static std::shared_ptr<WebRequest> put(std::string url, std::string body);

  // Before send(). Whole seconds; 0 = no time-out.
  void set_timeout(int seconds);
  // How log lines name the request. A URL made from a setting is named by the setting ("timestamp.php at the
  // \"ApiHost\" setting"), never by its host or query; without a name the lines show the scheme and path only.
  void set_log_name(std::string name) { log_name_ = std::move(name); }
  std::string log_name() const;
  int timeout() const { return timeout_; }
  // Before send(). A name or value holding CR/LF is refused (logged) so outside
  // text cannot inject headers.
  void set_request_header(std::string name, std::string value);
  std::optional<std::string> request_header(std::string_view name) const;  // case-insensitive
  const HeaderList& request_headers() const { return request_headers_; }

  // Starts it; results arrive via WebRequestManager::poll(), also for
  // in-process schemes. Sending twice is a programming error.
  void send();
  // Ends it now as a ConnectionError ("Request aborted"); no-op once done.
  void abort();

  bool is_sent() const { return sent_; }
  bool is_done() const override { return result_ != Result::InProgress; }
  // Download progress 0..1; 0 while the size is unknown, 1 once done.
  float progress() const override;

  Result result() const { return result_; }
  bool is_network_error() const { return result_ == Result::ConnectionError; }
  bool is_http_error() const { return result_ == Result::ProtocolError; }
  long response_code() const { return response_code_; }
  const std::string& text() const { return text_; }
  const std::string& error() const { return error_; }
  std::optional<std::string> response_header(std::string_view name) const;  // case-insensitive
  const HeaderList& response_headers() const { return response_headers_; }
  std::uint64_t downloaded_bytes() const { return downloaded_bytes_; }
  std::uint64_t expected_bytes() const { return expected_bytes_; }  // Content-Length or 0
  const std::string& url() const { return url_; }
  // "GET" or "PUT", and the bytes a PUT uploads.
  const std::string& method() const { return method_; }
  const std::string& upload_body() const { return upload_body_; }

  // Created only through get().
  struct Key {
   private:
    Key() = default;
    friend class WebRequest;
  };
  WebRequest(Key, std::string url) : url_(std::move(url)) {}

 private:
  friend class WebRequestManager;

  std::string url_;
  std::string method_ = "GET";
  std::string upload_body_;
  std::string log_name_;
  int timeout_ = 0;
  HeaderList request_headers_;
  bool sent_ = false;
  std::uint64_t id_ = 0;  // the manager's handle for the transfer

  Result result_ = Result::InProgress;
  long response_code_ = 0;
  std::string text_;
  std::string error_;
  HeaderList response_headers_;
  std::uint64_t downloaded_bytes_ = 0;
  std::uint64_t expected_bytes_ = 0;
};

}  // namespace engine

// Users of WebRequest.h get the whole web API.
#include "engine/net/WebRequestManager.h"
