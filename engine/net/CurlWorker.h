#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/WebRequest.h"

namespace engine {

// The thread behind WebRequestManager: runs http(s) transfers with curl multi
// and queues their progress and results under a lock for the main thread.
class CurlWorker {
 public:
  struct Spec {
    std::uint64_t id = 0;
    std::string url;
    std::string method = "GET";
    std::string upload_body;  // sent as the body of a PUT
    WebRequest::HeaderList headers;
    int timeout_seconds = 0;
    std::uint64_t max_body_bytes = 0;
  };
  struct Update {
    std::uint64_t id = 0;
    WebRequest::Result result = WebRequest::Result::InProgress;
    long response_code = 0;
    std::string body;
    std::string error;
    WebRequest::HeaderList headers;
    std::uint64_t downloaded_bytes = 0;
    std::uint64_t expected_bytes = 0;
  };
  struct Progress {
    std::uint64_t downloaded_bytes = 0;
    std::uint64_t expected_bytes = 0;
  };

  CurlWorker();   // starts the thread
  ~CurlWorker();  // drops running transfers and joins
  CurlWorker(const CurlWorker&) = delete;
  CurlWorker& operator=(const CurlWorker&) = delete;

  void add(Spec spec);
  void cancel(std::uint64_t id);

  // Latest progress of running transfers and the results since the last call,
  // in completion order.
  void take(std::map<std::uint64_t, Progress>& progress, std::vector<Update>& done);

 private:
  struct Transfer;
  void run();

  void* multi_ = nullptr;  // CURLM*, kept out of the header
  std::mutex mutex_;
  bool stop_ = false;
  std::vector<Spec> incoming_;
  std::vector<std::uint64_t> cancels_;
  std::map<std::uint64_t, Progress> progress_;
  std::vector<Update> done_;
  std::thread thread_;
};

}  // namespace engine
