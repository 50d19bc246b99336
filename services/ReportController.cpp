/*
 * Gathers recent error lines, the save and device data into one mail text and gets it to the
 * player's mail client or into a file. A log listener fills a short queue from whatever thread
 * logs; building a report empties it. OpenMail tries a mail link first and falls back to SaveMail
 * when the link is too long or does not open, and the Delivery it returns tells which happened.
 * One mutex guards the queue, the listener token and the reported failure. Listen ties all this to
 * the player data's failures and the popup's send button.
 */
#include "services/ReportController.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <span>

#include "core/PlayerData.h"
#include "core/save/SaveController.h"
#include "engine/core/Base64.h"
#include "engine/core/FileWriter.h"
#include "engine/core/ProcessState.h"
#include "engine/services/Config.h"
#include "engine/services/Platform.h"
#include "kit/GuiEvents.h"
#include "kit/popups/PopupSystem.h"
#include "kit/popups/ReportPopup.h"
#include "services/ReportDeliveryText.h"

namespace {
// Forgotten between tests with the rest of the game's process-wide state.
[[maybe_unused]] const bool joinedProcessState =
    engine::ProcessState::join("ReportController", &ReportController::StopLogCapture);

// The listener's owner key.
const char reportListener = 0;

std::string Base64(std::string_view text) {
  return engine::base64::encode(
      std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

// A plain address: anything else ('?', '&', blanks) would change the mail link it goes into.
bool IsPlainMailAddress(std::string_view address) {
  // Splits at the first '@', which may be neither the first nor the last character. A second '@'
  // lands in the domain part, which does not admit it, and an empty string fails for want of any.
  const auto at = address.find('@');
  if (at == std::string_view::npos || at == 0 || at + 1 == address.size() || address.size() > 254) return false;
  auto local = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || std::strchr("._%+-", c); };
  auto domain = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '-'; };
  return std::all_of(address.begin(), address.begin() + at, local) &&
         std::all_of(address.begin() + at + 1, address.end(), domain);
}

std::string Subject(std::string_view prefix) {
  return std::string(prefix) + engine::Platform::package_id() + "  " + engine::Platform::platform_name() + " \u2014 " +
         engine::Platform::app_version();
}

// A new file only the player may read, in the folder open as `folder`, never through a link; 0 or the error number.
int WriteOwnerOnly(int folder, const std::string& name, const std::string& text) {
  // Cleared first, so a failure that sets no errno comes back as EIO and not as a stale value from
  // an earlier call.
  errno = 0;
  if (engine::FileWriter::create_at(folder, name, text)) return 0;
  return errno ? errno : EIO;
}

}  // namespace

// Guards the three members below, since the log listener may run on any thread.
std::mutex ReportController::mutex;
std::optional<std::deque<std::string>> ReportController::logQueue;
std::string ReportController::reported;
engine::Log::ListenerToken ReportController::token = 0;

void ReportController::SubscribeToEngineLog() {
  std::lock_guard lock(mutex);
  // A repeated call starts over with an empty queue; a token other than 0 means the listener is
  // already in place, so no second one is added.
  logQueue.emplace();
  if (token != 0) return;
  // Log lines come from any thread; never log while holding the lock, or this listener waits on itself.
  token = engine::Log::add_listener([](engine::LogLevel level, const std::string& message, const std::string& stack) {
    if (level != engine::LogLevel::Error) return;
    std::lock_guard inner(mutex);
    // StopLogCapture drops the queue before it removes the listener, so a line logged in between
    // arrives here with nowhere to go.
    if (!logQueue) return;
    // The queue holds KeptLines entries at most: the eleventh error pushes out the oldest.
    logQueue->push_back(message + " " + stack);
    while (logQueue->size() > KeptLines) logQueue->pop_front();
  });
}

// Takes the token under the lock but removes the listener after releasing it, so this thread does
// not enter the log while holding the mutex the listener needs.
void ReportController::StopLogCapture() {
  engine::Log::ListenerToken old;
  {
    std::lock_guard lock(mutex);
    old = token;
    token = 0;
    logQueue.reset();
    reported.clear();
  }
  if (old != 0) engine::Log::remove_listener(old);
}

std::vector<std::string> ReportController::LastErrors() {
  std::lock_guard lock(mutex);
  if (!logQueue) return {};
  return {logQueue->begin(), logQueue->end()};
}

std::string ReportController::TakeLogBlock() {
  std::deque<std::string> lines;
  {
    std::lock_guard lock(mutex);
    if (!logQueue) return {};
    // The swap empties the shared queue at once, so the joining and encoding below run without the
    // lock. A second report made right after holds only errors logged since.
    lines.swap(*logQueue);
  }
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return Base64(text) + "\n\n";
}

// Without a plugged-in id source the last label simply has nothing after it.
std::string ReportController::DeviceBlock() {
  const engine::SystemInfo info = engine::Platform::device_info();
  std::string text = "\ngraphicsMemorySize: " + std::to_string(info.graphics_memory_size) +
                     "\nprocessorFrequency: " + std::to_string(info.processor_frequency) +
                     "\nsystemMemorySize: " + std::to_string(info.system_memory_size) +
                     "\noperatingSystem: " + info.operating_system +
                     "\nprocessorCount: " + std::to_string(info.processor_count) +
                     "\ndeviceModel: " + info.device_model + "\ndeviceName: " + info.device_name + "\n" +
                     AnalyticsLabel + " device id " + (analyticsDeviceId ? analyticsDeviceId() : std::string());
  return "\n\n" + Base64(text);
}

// The log, the additional data and the device text are encoded separately and must be decoded
// separately. The blank lines that end the log block and begin the device block keep the three
// apart.
std::string ReportController::CreateReportMessage(const std::string& additionalData) {
  return std::string(ReportPrompt) + "\n\n" + SystemInfoMarker + TakeLogBlock() + Base64(additionalData) +
         DeviceBlock() + SystemInfoMarker;
}

std::string ReportController::EscapeURL(std::string_view text) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out;
  // The worst case is three characters for each byte, so the appends below never need to
  // reallocate.
  out.reserve(text.size() * 3);
  for (char ch : text) {
    // Plain char may be signed; unsigned keeps bytes above 127 valid for isalnum and as indexes
    // into the hex table.
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '*') {
      out += ch;
    } else if (c == ' ') {
      // Mail clients read "+" as a plus sign, not a blank.
      out += "%20";
    } else {
      // The high four bits come first: a line feed, value 10, gives hex[0] and hex[10], so "%0A".
      // A dash of three UTF-8 bytes becomes three such groups.
      out += '%';
      out += hex[c >> 4];
      out += hex[c & 15];
    }
  }
  return out;
}

std::string ReportController::ReportSubject() { return Subject("Bug Report \u2014 "); }
std::string ReportController::FeedbackSubject() { return Subject("What can we improve?  \u2014 "); }

std::string ReportController::SupportEmail() {
  std::string address = engine::Config::instance().get_string(SupportEmailSetting, DefaultSupportEmail);
  if (IsPlainMailAddress(address)) return address;
  engine::Log::errorf("REPORT: the {} setting is not a plain mail address; reports go to the built-in one",
                      SupportEmailSetting);
  return DefaultSupportEmail;
}

ReportController::Delivery ReportController::SendReport(const std::string& additionalData) {
  return OpenMail(ReportSubject(), CreateReportMessage(additionalData));
}

ReportController::Delivery ReportController::SendFeedback(const std::string& message,
                                                          const std::string& additionalData) {
  // The full report body follows the player's words, so sending feedback empties the captured log
  // lines too.
  return OpenMail(FeedbackSubject(), message + " \n \n \n " + CreateReportMessage(additionalData));
}

ReportController::Delivery ReportController::OpenMail(const std::string& subject, const std::string& body) {
  Delivery delivery;
  // Read once, so the link, the saved file and the text shown to the player all name the same
  // address.
  delivery.SupportEmail = SupportEmail();
  // The body carries the player's save: its length is all the log may know of it.
  engine::Log::infof("REPORT: mail \"{}\", body of {} bytes", subject, body.size());
  const std::string address =
      "mailto:" + delivery.SupportEmail + "?subject=" + EscapeURL(subject) + "&body=" + EscapeURL(body);
  // The limit applies to the escaped link, not the body. Base64 turns 3 bytes into 4 characters,
  // so a save of 48000 bytes already takes 64000 and, with the rest of the link, goes to a file.
  if (address.size() <= MailtoMaxLength) {
    delivery.Opened = engine::Platform::open_url(address);
    if (delivery.Opened) return delivery;
    engine::Log::warning("REPORT: the desktop could not open the mail; it is saved instead");
  } else {
    delivery.TooLong = true;
    engine::Log::infof("REPORT: a mail link of {} characters is longer than a mail client takes; it is saved instead",
                       address.size());
  }
  delivery.SavedTo = SaveMail(delivery.SupportEmail, subject, body);
  return delivery;
}

std::filesystem::path ReportController::SaveMail(const std::string& email, const std::string& subject,
                                                 const std::string& body) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder;
  // A failure to find the data folder ends as an empty path, so the caller still gets a Delivery
  // to show.
  try {
    folder = engine::Platform::data_folder() / ReportsFolder;
  } catch (const std::exception& e) {
    engine::Log::errorf("REPORT: no data folder to save the report in: {}", e.what());
    return {};
  }
  // The error code is not read: a folder that already exists is the usual case, and one that could
  // not be made fails at the open below.
  fs::create_directory(folder, ec);
  // Only a real folder of the data folder: a link (or a file) in its place is neither written into nor changed.
  const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (dir < 0) {
    engine::Log::errorf("REPORT: '{}' is not a folder of the data folder ({}); the report is not saved",
                        engine::Log::printable(folder.string()), std::strerror(errno));
    return {};
  }
  // Closes the folder on every way out. Files are created through this descriptor rather than the
  // path, so they land in the very folder that was opened.
  struct CloseFolder {
    int fd;
    ~CloseFolder() { ::close(fd); }
  } closeFolder{dir};
  ::fchmod(dir, 0700);
  const engine::LocalDateTime now = engine::Platform::local_now();
  // Zero-padded from year down to second, so the names sort by time.
  const std::string stem = fmt::format("report-{:04}{:02}{:02}-{:02}{:02}{:02}", now.year, now.month, now.day, now.hour,
                                       now.minute, now.second);
  // The file holds the plain subject and body, without the link's escaping, for the player to copy
  // into a mail.
  const std::string text = "To: " + email + "\nSubject: " + subject + "\n\n" + body;
  // Reports saved within one second get "-2", "-3" and so on up to "-100" after the stem; the
  // first has no number.
  for (int n = 1; n <= 100; ++n) {
    const std::string name = n == 1 ? stem + ".txt" : fmt::format("{}-{}.txt", stem, n);
    const fs::path file = folder / name;
    const int error = WriteOwnerOnly(dir, name, text);
    if (error == 0) {
      engine::Log::infof("REPORT: saved as '{}'", engine::Log::printable(file.string(), 200));
      return file;
    }
    // Only a taken name is worth another try; any other error ends the save.
    if (error != EEXIST) {
      engine::Log::errorf("REPORT: cannot write '{}': {}", engine::Log::printable(file.string()), std::strerror(error));
      return {};
    }
  }
  engine::Log::errorf("REPORT: too many reports saved at one second in '{}'", engine::Log::printable(folder.string()));
  return {};
}

void ReportController::Listen() {
  PlayerData::FailedEvent.remove_all_of(&reportListener);
  PlayerData::FailedEvent.add(&reportListener, [](const std::string& message) { SetReportedError(message); });
  GuiEvents::ReportSendTappedEvent.remove_all_of(&reportListener);
  // The save bytes are read at the tap, so the report carries the save as it is then. The popup is
  // looked up after the sending, and if none is active the status is not shown.
  GuiEvents::ReportSendTappedEvent.add(&reportListener, [] {
    const std::string told = ReportDeliveryText::Of(SendReport(SaveController::GetSaveBytes()));
    // Saving the file shows nothing by itself: the popup says what happened.
    if (IPopupController* popups = PopupSystem::Instance())
      if (ReportPopup* popup = popups->GetActivePopup<ReportPopup>()) popup->ShowStatus(told);
  });
}

void ReportController::SetReportedError(std::string text) {
  std::lock_guard lock(mutex);
  reported = std::move(text);
}

// Returns a copy made under the lock, so a later SetReportedError or StopLogCapture cannot change
// the text the caller holds.
std::string ReportController::ReportedError() {
  std::lock_guard lock(mutex);
  return reported;
}
