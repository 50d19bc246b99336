#pragma once

#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

// The issue reporter: keeps the last error lines of the log from start-up on and hands a bug report or a feedback
// message to the desktop's mail client as a "mailto:" address. The game itself sends nothing.
class ReportController {
 public:
  static constexpr std::size_t KeptLines = 10;
  // One program argument holds at most 128 KiB; a longer mail is saved as a file instead.
  static constexpr std::size_t MailtoMaxLength = 64000;
  static constexpr const char* SupportEmailSetting = "SupportEmail";
  static constexpr const char* DefaultSupportEmail = "support@glimmora.example.com";
  // Under the data folder; mails the desktop could not take wait there, readable by the player alone.
  static constexpr const char* ReportsFolder = "reports";
  static constexpr const char* AnalyticsLabel = "ProductAnalytics";

  static constexpr const char* ReportPrompt = "--- Please enter your report here ---";
  static constexpr const char* SystemInfoMarker =
      ">>> System information for debugging purposes, please do not delete <<<\n";

  // How a report reached the player: opened in the mail client, or saved as a file to send by hand.
  struct Delivery {
    bool Opened = false;
    // Too long for a mail link, so it was saved without trying the mail client.
    bool TooLong = false;
    // The saved mail; empty when it was opened or could not be saved either.
    std::filesystem::path SavedTo;
    std::string SupportEmail;
  };

  // Starts the capture with an empty queue; the init scene calls it once.
  static void SubscribeToEngineLog();
  // Ends the capture and forgets the queue and the reported failure.
  static void StopLogCapture();
  // The captured lines, oldest first, left in the queue.
  static std::vector<std::string> LastErrors();

  // additionalData is the encrypted save (SaveController::GetSaveBytes).
  static Delivery SendReport(const std::string& additionalData);
  static Delivery SendFeedback(const std::string& message, const std::string& additionalData);
  // The report body; takes every captured line out of the queue.
  static std::string CreateReportMessage(const std::string& additionalData);
  // Form encoding, with blanks as "%20" rather than "+".
  static std::string EscapeURL(std::string_view text);
  static std::string ReportSubject();
  static std::string FeedbackSubject();
  // The "SupportEmail" setting; the built-in address when it is not a plain mail address (logged).
  static std::string SupportEmail();

  // The product analytics' device id for the device block; empty until it is plugged in.
  static void SetAnalyticsDeviceId(std::function<std::string()> source) { analyticsDeviceId = std::move(source); }

  // The failure that sent the game to "Report Scene", shown there.
  static void SetReportedError(std::string text);
  // Hears the player data's failures (PlayerData::FailedEvent) and mails the report when its popup's send button
  // is tapped (GuiEvents::ReportSendTappedEvent); again leaves one listener each.
  static void Listen();
  static std::string ReportedError();

 private:
  static std::string TakeLogBlock();
  static std::string DeviceBlock();
  static Delivery OpenMail(const std::string& subject, const std::string& body);
  static std::filesystem::path SaveMail(const std::string& email, const std::string& subject, const std::string& body);

  static std::mutex mutex;
  // Absent until the capture starts.
  static std::optional<std::deque<std::string>> logQueue;
  static std::string reported;
  static engine::Log::ListenerToken token;
  // ProcessState: wiring; app/ plugs it in again after a reset.
  static inline std::function<std::string()> analyticsDeviceId;
};
