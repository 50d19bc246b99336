/*
 * Tracks the sent requests and delivers their outcomes from poll(). submit() gives a request an id
 * and either hands a copy of its data to the curl worker or queues it locally, for in-process
 * schemes and early failures. poll() takes the worker's news first, then answers the local queue,
 * matching both to requests by id. An id missing from the active map means the request has already
 * ended, so late news for it is dropped. The state has no lock, so calls must stay on the main
 * thread.
 */
#include "engine/net/WebRequestManager.h"

#include <cctype>
#include <deque>
#include <exception>
#include <map>
#include <stdexcept>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/core/SubsystemHooks.h"
#include "engine/net/CurlWorker.h"
#include "engine/net/Url.h"
#include "engine/net/WebHeaders.h"
#include "engine/net/WebRequest.h"

namespace engine {

namespace {

std::string lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

bool is_web_scheme(const std::string& scheme) { return scheme == "http" || scheme == "https"; }

}  // namespace

// The map of active requests owns a reference to each until its outcome is set, which keeps a
// request alive when the caller lets go of it.
struct WebRequestManager::Impl {
  // Everything here is touched on the main thread only; the worker keeps its own lock.
  std::unordered_map<std::uint64_t, std::shared_ptr<WebRequest>> active;
  // Requests answered in the next poll: in-process schemes and early failures.
  struct Local {
    std::uint64_t id;
    std::string scheme;  // empty: fails with `error`
    std::string error;
  };
  std::deque<Local> local;
  std::map<std::string, SchemeHandler> schemes;
  std::unique_ptr<CurlWorker> worker;
  // Starts at 1, so the 0 in an unsent request matches no entry.
  std::uint64_t next_id = 1;
  bool reachable = true;
  std::uint64_t max_body_bytes = default_max_body_bytes;
  std::map<std::uint64_t, CurlWorker::Progress> progress;
  std::vector<CurlWorker::Update> done;
};

// The first call also joins the frame's polls, once, so nothing is polled before web requests are
// used.
WebRequestManager& WebRequestManager::instance() {
  static WebRequestManager manager;
  // First of the frame's polls: the other subsystems read the answers it delivers.
  static const bool joined =
      SubsystemHooks::join({.name = "web requests", .poll_order = 0, .poll = [] { manager.poll(); }});
  (void)joined;
  return manager;
}

WebRequestManager::WebRequestManager() : impl_(std::make_unique<Impl>()) {}

WebRequestManager::~WebRequestManager() {
  // At exit: only join the worker; logging may already be gone.
  impl_->worker.reset();
}

void WebRequestManager::submit(const std::shared_ptr<WebRequest>& request) {
  Impl& m = *impl_;
  request->id_ = m.next_id++;
  m.active.emplace(request->id_, request);

  // Early failures are queued instead of being set here, so a caller never finds a request done
  // straight after send().
  auto url = Url::parse(request->url_);
  if (!url) {
    m.local.push_back({request->id_, {}, "Malformed URL"});
    return;
  }
  // Comes before the scheme check, so in-process schemes fail too while the network is marked
  // unreachable.
  if (!m.reachable) {
    m.local.push_back({request->id_, {}, "Cannot connect to destination host"});
    return;
  }
  if (!is_web_scheme(url->scheme)) {
    // The handler is looked up in poll(), so one registered after send() but before that poll
    // still answers.
    m.local.push_back({request->id_, url->scheme, {}});
    return;
  }
  // The thread is created with the first web request; a program that uses in-process schemes alone
  // never starts it.
  if (!m.worker) m.worker = std::make_unique<CurlWorker>();
  m.worker->add({request->id_, request->url_, request->method_, request->upload_body_, request->request_headers_,
                 request->timeout_, m.max_body_bytes});
}

// Removing the map entry is what ends the request: a result already queued by the worker, or a
// local entry, then finds no match in poll(). Cancelling an id the worker does not know has no
// effect.
void WebRequestManager::abort(WebRequest& request) {
  auto fail = [](WebRequest& r, WebRequest::Result result, std::string error) {
    r.result_ = result;
    r.error_ = std::move(error);
  };
  Impl& m = *impl_;
  auto keep = m.active.find(request.id_);
  if (keep == m.active.end()) return;
  auto alive = keep->second;  // the map may hold the last reference
  m.active.erase(keep);
  if (m.worker) m.worker->cancel(request.id_);
  fail(request, WebRequest::Result::ConnectionError, "Request aborted");
}

void WebRequestManager::poll() {
  auto fail = [](WebRequest& r, WebRequest::Result result, std::string error) {
    r.result_ = result;
    r.error_ = std::move(error);
  };
  Impl& m = *impl_;
  if (m.worker) {
    m.worker->take(m.progress, m.done);
    // Progress goes before results, so the final byte counts overwrite the interim ones.
    for (const auto& [id, p] : m.progress) {
      auto it = m.active.find(id);
      if (it == m.active.end()) continue;
      it->second->downloaded_bytes_ = p.downloaded_bytes;
      it->second->expected_bytes_ = p.expected_bytes;
    }
    for (CurlWorker::Update& u : m.done) {
      auto it = m.active.find(u.id);
      if (it == m.active.end()) continue;  // aborted meanwhile
      // The reference moves out before the entry is erased, since the map may hold the last one.
      std::shared_ptr<WebRequest> r = std::move(it->second);
      m.active.erase(it);
      r->response_code_ = u.response_code;
      r->text_ = std::move(u.body);
      r->response_headers_ = std::move(u.headers);
      r->downloaded_bytes_ = u.downloaded_bytes;
      r->expected_bytes_ = u.expected_bytes;
      r->error_ = std::move(u.error);
      r->result_ = u.result;
      if (u.result != WebRequest::Result::Success)
        Log::warningf("WEB: {} {} failed: {} ({})", r->method_, r->log_name(), r->error_, r->response_code_);
    }
    m.progress.clear();
    m.done.clear();
  }

  // Requests sent by a handler wait for the next poll, like any other.
  std::deque<Impl::Local> local;
  // The swap also lets a handler call send() or shutdown() without disturbing this loop.
  local.swap(m.local);
  for (Impl::Local& entry : local) {
    auto it = m.active.find(entry.id);
    if (it == m.active.end()) continue;
    std::shared_ptr<WebRequest> r = it->second;
    // Erased before the handler runs, so an abort() of this same request from inside it does
    // nothing, and no map iterator is needed after the call.
    m.active.erase(it);
    auto scheme = entry.scheme.empty() ? m.schemes.end() : m.schemes.find(entry.scheme);
    // Reached with an error text for early failures, and without one when no handler is registered
    // for the scheme.
    if (scheme == m.schemes.end()) {
      fail(*r, WebRequest::Result::ConnectionError, entry.error.empty() ? "Unsupported protocol" : entry.error);
      Log::warningf("WEB: {} {} failed: {}", r->method_, r->log_name(), r->error_);
      continue;
    }
    SchemeResponse response;
    try {
      SchemeHandler handler = scheme->second;  // the handler may unregister itself
      handler(*r, response);
    } catch (const std::exception& e) {
      Log::exception(e);
      // Replaces whatever the handler had filled in; status 500 then ends the request as a
      // ProtocolError below.
      response = SchemeResponse{500, {}, {}};
    } catch (...) {
      Log::exception("unknown exception in a scheme handler");
      response = SchemeResponse{500, {}, {}};
    }
    // Callers can then read the length as they would from a server, while a value set by the
    // handler is kept.
    if (!web_headers::find(response.headers, "Content-Length"))
      response.headers.emplace_back("Content-Length", std::to_string(response.body.size()));
    r->response_code_ = response.status;
    r->downloaded_bytes_ = response.body.size();
    r->expected_bytes_ = response.body.size();
    r->text_ = std::move(response.body);
    r->response_headers_ = std::move(response.headers);
    if (response.status >= 400) {
      fail(*r, WebRequest::Result::ProtocolError, "HTTP error");
      Log::warningf("WEB: {} {} failed: {} ({})", r->method_, r->log_name(), r->error_, r->response_code_);
    } else {
      r->result_ = WebRequest::Result::Success;
    }
  }
}

// Names are stored in lower case because Url::parse() lowers the scheme used for the lookup. Web
// schemes are refused, as submit() sends those to the worker and a handler for them would not run.
// Registering a name again replaces its handler.
void WebRequestManager::register_scheme(std::string scheme, SchemeHandler handler) {
  scheme = lower(std::move(scheme));
  if (scheme.empty() || is_web_scheme(scheme))
    throw std::logic_error("WebRequestManager::register_scheme: cannot take over '" + scheme + "'");
  if (!handler) throw std::logic_error("WebRequestManager::register_scheme: empty handler");
  impl_->schemes[scheme] = std::move(handler);
}

// Requests already queued for the scheme fail with "Unsupported protocol" in the next poll.
void WebRequestManager::unregister_scheme(const std::string& scheme) { impl_->schemes.erase(lower(scheme)); }

bool WebRequestManager::has_scheme(const std::string& scheme) const { return impl_->schemes.count(lower(scheme)) > 0; }

bool WebRequestManager::is_network_reachable() const { return impl_->reachable; }

// Read in submit() only, so transfers already running carry on.
void WebRequestManager::set_network_reachable(bool reachable) { impl_->reachable = reachable; }

// Copied into each transfer at submit(), so a change affects later requests. Answers from scheme
// handlers are not measured against it.
void WebRequestManager::set_max_body_bytes(std::uint64_t bytes) { impl_->max_body_bytes = bytes; }

std::uint64_t WebRequestManager::max_body_bytes() const { return impl_->max_body_bytes; }

// Joins the worker first, then fails what is still active, including transfers whose results were
// not polled yet. A later send() creates a new worker.
void WebRequestManager::shutdown() {
  auto fail = [](WebRequest& r, WebRequest::Result result, std::string error) {
    r.result_ = result;
    r.error_ = std::move(error);
  };
  Impl& m = *impl_;
  m.worker.reset();
  m.local.clear();
  // Moved out so the manager is already empty while the requests are failed and released.
  auto active = std::move(m.active);
  m.active.clear();
  for (auto& [id, r] : active) fail(*r, WebRequest::Result::ConnectionError, "Network shut down");
}

std::size_t WebRequestManager::active_count() const { return impl_->active.size(); }

}  // namespace engine
