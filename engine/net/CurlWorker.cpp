/*
 * Runs HTTP and HTTPS transfers on one background thread that drives a curl multi handle. Callers
 * append to locked queues and wake the thread; it swaps those queues out, starts and cancels
 * transfers, lets curl deliver bytes through the static callbacks, then publishes progress and
 * results under the same lock for take() to collect. The transfers themselves live in a map local
 * to run(), so they need no lock. The destructor must stop and join the thread before it frees the
 * multi handle.
 */
#include "engine/net/CurlWorker.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace engine {

namespace {

constexpr long max_redirects = 5;
constexpr int idle_wait_ms = 250;

std::string trim(std::string_view s) {
  auto b = s.find_first_not_of(" \t\r\n");
  if (b == std::string_view::npos) return {};
  auto e = s.find_last_not_of(" \t\r\n");
  return std::string(s.substr(b, e - b + 1));
}

// Global initialisation has to come before other curl use; the once flag keeps it to a single call
// when several workers are created.
void global_init() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

}  // namespace

// One running transfer. Curl holds its address as the callback argument, so it lives behind a
// unique_ptr and must not move while curl can still call back.
struct CurlWorker::Transfer {
  std::uint64_t id = 0;
  CURL* easy = nullptr;
  curl_slist* request_headers = nullptr;
  std::uint64_t max_body_bytes = 0;
  bool body_too_large = false;
  std::string body;
  std::string upload;  // kept alive for curl while the transfer runs
  WebRequest::HeaderList headers;
  std::uint64_t expected = 0;
  // The values last copied to progress_, kept so that unchanged transfers are not published again.
  Progress published;

  // The easy handle goes first because it still points to the header list. run() detaches the
  // handle from the multi handle before this runs.
  ~Transfer() {
    if (easy) curl_easy_cleanup(easy);
    curl_slist_free_all(request_headers);
  }

  // Tests the limit before appending, so the stored body never passes it: with a limit of 10 and 8
  // bytes held, a piece of 3 would make 11 and is refused. This also covers answers that announce
  // no length.
  static size_t on_body(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    if (t->body.size() + n > t->max_body_bytes) {
      t->body_too_large = true;
      return 0;  // aborts the transfer with a write error
    }
    t->body.append(data, n);
    return n;
  }

  // Receives one header line per call; trim() takes off the line ending. The blank line that
  // closes a head has no colon and is skipped.
  static size_t on_header(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    size_t n = size * count;
    std::string_view line(data, n);
    if (line.starts_with("HTTP/")) {
      t->headers.clear();  // a new response in a redirect chain
    } else if (auto colon = line.find(':'); colon != std::string_view::npos) {
      t->headers.emplace_back(trim(line.substr(0, colon)), trim(line.substr(colon + 1)));
    }
    return n;
  }

  // Curl passes a total of 0 while the size is unknown, and expected keeps that meaning. Returning
  // 0 lets the transfer go on.
  static int on_progress(void* user, curl_off_t dltotal, curl_off_t, curl_off_t, curl_off_t) {
    static_cast<Transfer*>(user)->expected = dltotal > 0 ? static_cast<std::uint64_t>(dltotal) : 0;
    return 0;
  }
};

CurlWorker::CurlWorker() {
  global_init();
  multi_ = curl_multi_init();
  // Started last, because run() reads multi_ at once.
  thread_ = std::thread([this] { run(); });
}

CurlWorker::~CurlWorker() {
  {
    std::lock_guard lock(mutex_);
    stop_ = true;
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
  thread_.join();
  curl_multi_cleanup(static_cast<CURLM*>(multi_));
}

void CurlWorker::add(Spec spec) {
  {
    std::lock_guard lock(mutex_);
    incoming_.push_back(std::move(spec));
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

void CurlWorker::cancel(std::uint64_t id) {
  {
    std::lock_guard lock(mutex_);
    cancels_.push_back(id);
  }
  curl_multi_wakeup(static_cast<CURLM*>(multi_));
}

// Hands over by swap to keep the lock short. Whatever the caller's containers held before is
// discarded by the two clears.
void CurlWorker::take(std::map<std::uint64_t, Progress>& progress, std::vector<Update>& done) {
  std::lock_guard lock(mutex_);
  progress.swap(progress_);
  progress_.clear();
  done.swap(done_);
  done_.clear();
}

void CurlWorker::run() {
  auto* multi = static_cast<CURLM*>(multi_);
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers;

  auto start = [&](Spec& spec) {
    auto t = std::make_unique<Transfer>();
    t->id = spec.id;
    t->max_body_bytes = spec.max_body_bytes;
    t->easy = curl_easy_init();
    CURL* e = t->easy;
    curl_easy_setopt(e, CURLOPT_URL, spec.url.c_str());
    // Only web protocols, also after redirects: a URL from data must not reach files or other services.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, max_redirects);
    // Keeps curl from using signals for its time-outs, which would not suit a program with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_TIMEOUT, static_cast<long>(std::max(0, spec.timeout_seconds)));
    // Ends a transfer early when the announced length is already too large; on_body counts the
    // bytes that really arrive.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(spec.max_body_bytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Transfer::on_body);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, t.get());
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, &Transfer::on_header);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, t.get());
    curl_easy_setopt(e, CURLOPT_XFERINFOFUNCTION, &Transfer::on_progress);
    curl_easy_setopt(e, CURLOPT_XFERINFODATA, t.get());
    curl_easy_setopt(e, CURLOPT_NOPROGRESS, 0L);
    if (spec.method == "PUT") {
      // Curl does not copy the POSTFIELDS data, so the bytes move into the Transfer before their
      // address is taken.
      t->upload = std::move(spec.upload_body);
      curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, "PUT");
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, t->upload.data());
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t->upload.size()));
      // No "100-continue" round trip: the body goes with the head.
      t->request_headers = curl_slist_append(t->request_headers, "Expect:");
    }
    for (const auto& [name, value] : spec.headers) {
      // Curl takes "Name:" with nothing after it as an order to drop the header; "Name;" sends it
      // with an empty value.
      std::string line = value.empty() ? name + ";" : name + ": " + value;
      t->request_headers = curl_slist_append(t->request_headers, line.c_str());
    }
    if (t->request_headers) curl_easy_setopt(e, CURLOPT_HTTPHEADER, t->request_headers);
    curl_multi_add_handle(multi, e);
    transfers.emplace(e, std::move(t));
  };

  // Must run while the easy handle is alive, since it queries it. It empties the Transfer's body
  // and headers, so it can run only once per transfer.
  auto finish = [&](Transfer& t, CURLcode code) {
    Update u;
    u.id = t.id;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &u.response_code);
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    u.expected_bytes = length > 0 ? static_cast<std::uint64_t>(length) : 0;
    u.downloaded_bytes = t.body.size();
    using R = WebRequest::Result;
    switch (code) {
      case CURLE_OK:
        // Curl reports a complete answer as OK whatever its status, so the code decides here: 204
        // is a Success, 404 a ProtocolError.
        u.result = u.response_code >= 400 ? R::ProtocolError : R::Success;
        if (u.result == R::ProtocolError) u.error = "HTTP error";
        break;
      case CURLE_OPERATION_TIMEDOUT:
        u.result = R::ConnectionError;
        u.error = "Request timeout";
        break;
      case CURLE_COULDNT_RESOLVE_HOST:
        u.result = R::ConnectionError;
        u.error = "Cannot resolve destination host";
        break;
      case CURLE_COULDNT_CONNECT:
        u.result = R::ConnectionError;
        u.error = "Cannot connect to destination host";
        break;
      case CURLE_TOO_MANY_REDIRECTS:
        u.result = R::ConnectionError;
        u.error = "Redirect limit exceeded";
        break;
      case CURLE_FILESIZE_EXCEEDED:
        u.result = R::DataProcessingError;
        u.error = "Response body over the size limit";
        break;
      default:
        // A write error alone does not tell why the callback refused data; the flag set by on_body
        // does.
        if (code == CURLE_WRITE_ERROR && t.body_too_large) {
          u.result = R::DataProcessingError;
          u.error = "Response body over the size limit";
        } else {
          u.result = R::ConnectionError;
          // curl's own message names the host ("Could not resolve host: ..."), which may come from a setting.
          u.error = curl_easy_strerror(code);
        }
        break;
    }
    u.body = std::move(t.body);
    u.headers = std::move(t.headers);
    return u;
  };

  for (;;) {
    std::vector<Spec> incoming;
    std::vector<std::uint64_t> cancels;
    {
      std::lock_guard lock(mutex_);
      if (stop_) break;
      incoming.swap(incoming_);
      cancels.swap(cancels_);
    }
    // Starts come before cancels, so a request added and cancelled in the same round is found and
    // removed.
    for (Spec& spec : incoming) start(spec);
    for (std::uint64_t id : cancels) {
      auto it = std::find_if(transfers.begin(), transfers.end(), [id](const auto& kv) { return kv.second->id == id; });
      if (it == transfers.end()) continue;
      curl_multi_remove_handle(multi, it->first);
      transfers.erase(it);
    }

    int running = 0;
    curl_multi_perform(multi, &running);

    std::vector<Update> finished;
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // The message is no longer valid once its handle is removed, so both values are copied out
      // first.
      CURL* easy = msg->easy_handle;
      CURLcode code = msg->data.result;
      auto it = transfers.find(easy);
      if (it == transfers.end()) continue;
      finished.push_back(finish(*it->second, code));
      curl_multi_remove_handle(multi, easy);
      transfers.erase(it);
    }

    {
      std::lock_guard lock(mutex_);
      for (auto& [easy, t] : transfers) {
        Progress now{t->body.size(), t->expected};
        if (now.downloaded_bytes != t->published.downloaded_bytes ||
            now.expected_bytes != t->published.expected_bytes) {
          progress_[t->id] = now;
          t->published = now;
        }
      }
      for (Update& u : finished) {
        // Drops progress not yet taken, so a finished id is reported through done_ alone.
        progress_.erase(u.id);
        done_.push_back(std::move(u));
      }
    }

    // Sleeps until there is socket activity, a wake-up or 250 ms have passed. A wake-up sent
    // before this call still counts, so work queued during the round does not wait out the
    // interval.
    curl_multi_poll(multi, nullptr, 0, idle_wait_ms, nullptr);
  }

  for (auto& [easy, t] : transfers) curl_multi_remove_handle(multi, easy);
  transfers.clear();
}

}  // namespace engine
