/*
 * Checks how captured errors, extra data and device details become a report, and how that report
 * leaves the game as a mail link or a saved file. The fixture puts in a headless platform with
 * fixed hardware, clock and device id, so texts and file names can be compared exactly. Tests take
 * the body apart with Parse(), after Unescape() when it comes out of a link. Creating a report
 * empties the captured errors, so each call sees just those logged since the one before.
 */
#include "services/ReportController.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "core/GameTestSupport.h"
#include "engine/core/Base64.h"
#include "engine/services/HeadlessPlatformBackend.h"

namespace {

using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

std::string Decode(const std::string& text) {
  auto bytes = engine::base64::decode(text);
  // Throwing keeps a broken block from passing for an empty one.
  if (!bytes) throw std::runtime_error("not Base64: " + text);
  return {bytes->begin(), bytes->end()};
}

// An empty text gives no lines at all, so an empty log block reads as an empty list. A line break
// at the end adds no extra line.
std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A report body taken apart: the captured lines, the extra data and the device text, decoded.
struct Body {
  // Tells a capture that was never started from one that caught nothing; lines is empty in both
  // cases.
  bool hasLogBlock = false;
  std::vector<std::string> lines;
  std::string extra;
  std::string device;
};

// Expects the prompt, a blank line and the marker, then the blocks, then the marker again. Three
// blocks are log, extra data and device text; two mean that there is no log block. Any other shape
// throws.
Body Parse(const std::string& body) {
  const std::string head = std::string(ReportController::ReportPrompt) + "\n\n" + ReportController::SystemInfoMarker;
  const std::string tail = ReportController::SystemInfoMarker;
  if (!body.starts_with(head) || !body.ends_with(tail)) throw std::runtime_error("no markers: " + body);
  std::string middle = body.substr(head.size(), body.size() - head.size() - tail.size());
  std::vector<std::string> parts;
  // Base64 text holds no blank line, so the separator cannot occur inside a block. An empty first
  // block still counts: "\n\nc2F2ZQ==\n\nX" splits into "", "c2F2ZQ==" and "X".
  for (std::size_t at; (at = middle.find("\n\n")) != std::string::npos; middle.erase(0, at + 2))
    parts.push_back(middle.substr(0, at));
  parts.push_back(middle);
  Body parsed;
  if (parts.size() == 3) {
    parsed.hasLogBlock = true;
    parsed.lines = SplitLines(Decode(parts[0]));
    // With the log block removed, the extra data and the device text stand at 0 and 1 in both
    // shapes.
    parts.erase(parts.begin());
  }
  if (parts.size() != 2) throw std::runtime_error("not two blocks after the log: " + body);
  parsed.extra = Decode(parts[0]);
  parsed.device = Decode(parts[1]);
  return parsed;
}

// What the mail link says, undone.
std::string Unescape(const std::string& text) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Both hex digits have to be there: in "%20" the last one is at index 2, below the size of 3.
    // A shorter tail is copied unchanged.
    if (text[i] == '%' && i + 2 < text.size()) {
      out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
      i += 2;
    } else {
      out += text[i];
    }
  }
  return out;
}

class ReportControllerTest : public gametest::GameTest {
 protected:
  ReportControllerTest() {
    auto backend = std::make_unique<engine::HeadlessPlatformBackend>();
    // Borrowed: the pointer is taken before the move hands the backend over to the platform.
    machine = backend.get();
    engine::Platform::set_backend(std::move(backend));
    engine::Platform::set_data_folder(dataFolder);
    machine->set_system_info({256, 2400, 8192, "TestOS 3", 8, "Model X", "desk-1"});
    // The saved reports take their names from this clock: 01:02:03 on this day gives
    // "20261219-010203".
    machine->set_local_now({.year = 2026, .month = 12, .day = 19, .hour = 1, .minute = 2, .second = 3});
    ReportController::SetAnalyticsDeviceId([] { return std::string("0123abcd"); });
  }

  // Both ends are included, so (1, 15) logs fifteen errors.
  static void LogErrors(int from, int to) {
    for (int i = from; i <= to; ++i) engine::Log::errorf("error {}", i);
  }

  engine::HeadlessPlatformBackend* machine = nullptr;
};

TEST_F(ReportControllerTest, AReportCarriesTheLastTenErrorsOldestFirstAndTheNextOneNone) {
  ReportController::SubscribeToEngineLog();
  LogErrors(1, 15);
  Body first = Parse(ReportController::CreateReportMessage("save"));
  ASSERT_TRUE(first.hasLogBlock);
  // Fifteen were logged and ten are kept, so errors 1 to 5 have dropped out.
  ASSERT_EQ(first.lines.size(), 10u);
  EXPECT_EQ(first.lines.front(), "error 6 ") << "the message, a blank and the (empty) stack trace";
  EXPECT_EQ(first.lines.back(), "error 15 ");
  EXPECT_EQ(first.extra, "save");

  // The first report took the lines but did not end the capture: the log block is still there,
  // only empty, and the error logged next is caught.
  Body second = Parse(ReportController::CreateReportMessage("save"));
  EXPECT_TRUE(second.hasLogBlock);
  EXPECT_THAT(second.lines, IsEmpty());
  engine::Log::error("later");
  EXPECT_THAT(Parse(ReportController::CreateReportMessage("")).lines, ElementsAre("later "));
}

TEST_F(ReportControllerTest, WarningsPlainLinesAndExceptionsAreNeverCaptured) {
  ReportController::SubscribeToEngineLog();
  engine::Log::info("plain");
  engine::Log::warning("careful");
  // Exceptions are logged through both overloads, the object and the plain text, and neither may
  // reach the report.
  engine::Log::exception(std::runtime_error("thrown"));
  engine::Log::exception("thrown too");
  engine::Log::error("broken");
  EXPECT_THAT(Parse(ReportController::CreateReportMessage("")).lines, ElementsAre("broken "));
}

TEST_F(ReportControllerTest, BeforeTheCaptureStartsABodyHasNoLogBlockButBothMarkers) {
  engine::Log::error("too early");
  const std::string body = ReportController::CreateReportMessage("xy");
  // Searching backwards from position 0 can match only at the start, so a result of 0 means that
  // the body starts with this text. "eHk=" is "xy" in Base64, directly after the marker with no
  // log block between.
  EXPECT_EQ(
      body.rfind(std::string(ReportController::ReportPrompt) + "\n\n" + ReportController::SystemInfoMarker + "eHk=\n\n",
                 0),
      0u)
      << body;
  Body parsed = Parse(body);
  EXPECT_FALSE(parsed.hasLogBlock);
  EXPECT_EQ(parsed.extra, "xy");
  EXPECT_EQ(parsed.device,
            "\ngraphicsMemorySize: 256\nprocessorFrequency: 2400\nsystemMemorySize: 8192\noperatingSystem: TestOS 3"
            "\nprocessorCount: 8\ndeviceModel: Model X\ndeviceName: desk-1\nProductAnalytics device id 0123abcd");
}

TEST_F(ReportControllerTest, EscapingWritesBlanksAsPercentTwentyAndNeverAsPlus) {
  struct Case {
    const char* text;
    const char* escaped;
  };
  for (const Case& c :
       {Case{"a b", "a%20b"}, Case{"1+1", "1%2B1"}, Case{"x&y=z?", "x%26y%3Dz%3F"}, Case{"line\nbreak", "line%0Abreak"},
        Case{"A-z_0.9*", "A-z_0.9*"}, Case{"\u2014", "%E2%80%94"}, Case{"", ""}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ReportController::EscapeURL(c.text), c.escaped);
  }
}

TEST_F(ReportControllerTest, SubjectsHaveTheirExactBytes) {
  engine::Config::instance().load_text(R"({"appVersion":"2.3.4"})");
  // The three escaped bytes are the UTF-8 form of a long dash. Written as bytes, the expectation
  // does not depend on how the compiler reads this source.
  EXPECT_EQ(ReportController::ReportSubject(),
            "Bug Report \xE2\x80\x94 com.vontaro.glimmora  Desktop \xE2\x80\x94 2.3.4");
  EXPECT_EQ(ReportController::FeedbackSubject(),
            "What can we improve?  \xE2\x80\x94 com.vontaro.glimmora  Desktop \xE2\x80\x94 2.3.4");
}

TEST_F(ReportControllerTest, AReportOpensAMailLinkToTheSupportAddressAndTheLogNeverHoldsItsBody) {
  engine::Config::instance().load_text(R"({"SupportEmail":"help@studio.example.org"})");
  ReportController::SubscribeToEngineLog();
  engine::Log::error("the save broke");
  // Created just before the send, because the checks below are about the lines that sending
  // writes.
  gametest::LogLines lines;
  ReportController::Delivery delivery = ReportController::SendReport("SECRET-SAVE-BYTES");
  EXPECT_TRUE(delivery.Opened);
  EXPECT_TRUE(delivery.SavedTo.empty());
  ASSERT_EQ(machine->opened_urls().size(), 1u);
  const std::string& url = machine->opened_urls().front();
  const std::string prefix =
      "mailto:help@studio.example.org?subject=" + ReportController::EscapeURL(ReportController::ReportSubject()) +
      "&body=";
  ASSERT_THAT(url, StartsWith(prefix));
  // Base64 can contain a plus sign of its own, so this covers the encoded blocks as well as the
  // blanks.
  EXPECT_EQ(url.find('+'), std::string::npos);
  EXPECT_EQ(url.find(' '), std::string::npos);
  Body body = Parse(Unescape(url.substr(prefix.size())));
  EXPECT_THAT(body.lines, ElementsAre("the save broke "));
  EXPECT_EQ(body.extra, "SECRET-SAVE-BYTES");

  // "U0VDUkVU" is the start of the save in Base64.
  for (const auto& line : lines.lines()) {
    EXPECT_EQ(line.text.find("U0VDUkVU"), std::string::npos) << line.text;
    EXPECT_EQ(line.text.find(ReportController::SystemInfoMarker), std::string::npos) << line.text;
  }
  // Exactly one line about the mail, with the subject and the size of the body before escaping,
  // not the length of the link.
  EXPECT_THAT(
      lines.with("REPORT: mail"),
      ElementsAre(AllOf(HasSubstr(ReportController::ReportSubject()),
                        HasSubstr(fmt::format("body of {} bytes", Unescape(url.substr(prefix.size())).size())))));
}

TEST_F(ReportControllerTest, FeedbackPutsThePlayersMessageFirst) {
  ReportController::SendFeedback("More planets, please", "s");
  ASSERT_EQ(machine->opened_urls().size(), 1u);
  const std::string& url = machine->opened_urls().front();
  const std::string prefix = "mailto:" + std::string(ReportController::DefaultSupportEmail) +
                             "?subject=" + ReportController::EscapeURL(ReportController::FeedbackSubject()) + "&body=";
  ASSERT_THAT(url, StartsWith(prefix));
  const std::string body = Unescape(url.substr(prefix.size()));
  // The message and its blank lines come before an ordinary report body, so cutting them off
  // leaves something that Parse() accepts.
  const std::string message = "More planets, please \n \n \n ";
  ASSERT_THAT(body, StartsWith(message));
  EXPECT_EQ(Parse(body.substr(message.size())).extra, "s");
}

TEST_F(ReportControllerTest, ASupportAddressThatWouldChangeTheLinkIsRefusedForTheBuiltInOne) {
  // In turn: a question mark that would start the link's fields early, a blank, no at sign, and
  // nothing before the at sign.
  for (const char* address : {"a@b.example?cc=other@x.example", "two words@x.example", "no-at-sign", "@x.example"}) {
    SCOPED_TRACE(address);
    engine::Config::instance().load_text(std::string(R"({"SupportEmail":")") + address + "\"}");
    gametest::LogLines lines;
    EXPECT_EQ(ReportController::SupportEmail(), ReportController::DefaultSupportEmail);
    ASSERT_EQ(lines.with("SupportEmail").size(), 1u);
    EXPECT_EQ(lines.with(address).size(), 0u) << "settings are logged by name only";
  }
}

// Read in binary, so the bytes are compared as written. A file that cannot be opened gives an
// empty text.
std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST_F(ReportControllerTest, AMailTooLongForALinkOrRefusedByTheDesktopIsSavedForThePlayerAlone) {
  // The save alone is as long as the limit, so the link exceeds it once the prompt, the markers
  // and the encoding are added.
  const std::string bigSave(ReportController::MailtoMaxLength, 's');
  struct Case {
    const char* name;
    std::string save;
    bool desktopOpens;
    std::string file;
  };
  // The order matters: both reports carry the same clock time and go to the same folder, so the
  // second finds the first one's name taken and gets "-2".
  for (const Case& c : {Case{"too long", bigSave, true, "report-20261219-010203.txt"},
                        Case{"refused", "small", false, "report-20261219-010203-2.txt"}}) {
    SCOPED_TRACE(c.name);
    machine->set_launch_succeeds(c.desktopOpens);
    const std::size_t opened = machine->opened_urls().size();
    ReportController::Delivery delivery = ReportController::SendReport(c.save);
    EXPECT_FALSE(delivery.Opened);
    EXPECT_EQ(delivery.SavedTo, dataFolder / ReportController::ReportsFolder / c.file);
    // A link that is too long is not offered to the desktop at all, while a refused one is
    // recorded as one attempt.
    EXPECT_EQ(machine->opened_urls().size(), opened + (c.desktopOpens ? 0 : 1));
    const std::string text = ReadFile(delivery.SavedTo);
    const std::string head = "To: " + std::string(ReportController::DefaultSupportEmail) +
                             "\nSubject: " + ReportController::ReportSubject() + "\n\n";
    ASSERT_THAT(text, StartsWith(head));
    EXPECT_EQ(Parse(text.substr(head.size())).extra, c.save);
    struct stat file {
    }, folder{};
    ASSERT_EQ(::stat(delivery.SavedTo.c_str(), &file), 0);
    ASSERT_EQ(::stat(delivery.SavedTo.parent_path().c_str(), &folder), 0);
    // The mask drops the file type bits. What remains is read and write for the owner, and for the
    // folder also entry, with nothing for group or others.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    EXPECT_EQ(folder.st_mode & 0777, 0700u);
  }
}

TEST_F(ReportControllerTest, AReportsFolderThatIsNoRealFolderIsNeitherWrittenIntoNorChanged) {
  const std::filesystem::path outside = dataFolder.string() + "-outside";
  std::filesystem::create_directories(outside);
  std::filesystem::create_directories(dataFolder);
  // The group's rights differ from the 0700 a reports folder gets, so a change of rights made
  // through the link would show in the last check.
  std::filesystem::permissions(outside, std::filesystem::perms::owner_all | std::filesystem::perms::group_read |
                                            std::filesystem::perms::group_exec);
  const std::filesystem::path reports = dataFolder / ReportController::ReportsFolder;
  struct Case {
    const char* name;
    std::function<void()> plant;
  } cases[] = {
      {"a link to a folder elsewhere", [&] { std::filesystem::create_directory_symlink(outside, reports); }},
      {"a link to nowhere", [&] { std::filesystem::create_directory_symlink(outside / "gone", reports); }},
      {"a file", [&] { std::ofstream(reports) << "a file"; }},
  };
  // With the desktop refusing, even a small report has to take the way into the folder.
  machine->set_launch_succeeds(false);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Removes what the case before planted. For a link this deletes the link itself and not the
    // folder it points to.
    std::filesystem::remove_all(reports);
    c.plant();
    gametest::LogLines lines;
    const ReportController::Delivery delivery = ReportController::SendReport("small");
    EXPECT_FALSE(delivery.Opened);
    EXPECT_TRUE(delivery.SavedTo.empty()) << delivery.SavedTo;
    EXPECT_EQ(lines.with("is not a folder of the data folder").size(), 1u);
    EXPECT_TRUE(std::filesystem::is_empty(outside)) << "nothing written outside the data folder";
    // Creating the folder through the dangling link would have made this one.
    EXPECT_FALSE(std::filesystem::exists(outside / "gone"));
    EXPECT_EQ(std::filesystem::status(outside).permissions(), std::filesystem::perms::owner_all |
                                                                  std::filesystem::perms::group_read |
                                                                  std::filesystem::perms::group_exec);
  }
  std::filesystem::remove(reports);
  // This folder lies beside the data folder, not in it, so the test removes it itself.
  std::filesystem::remove_all(outside);
}

TEST_F(ReportControllerTest, ErrorsFromSeveralThreadsDuringReportsAreTakenWholeAndInOrder) {
  ReportController::SubscribeToEngineLog();
  engine::Log::set_echo(false);
  constexpr int kThreads = 4, kErrors = 300, kReportsWhileLogging = 3;
  std::atomic<int> running{kThreads};
  std::atomic<int> reportsTaken{0};
  std::vector<std::thread> threads;
  // The threads go on logging until a few reports were taken meanwhile: on a loaded machine they could otherwise
  // all be done before the first report.
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([t, &running, &reportsTaken] {
      // Each thread logs at least 300 errors and then goes on until three reports have been
      // counted.
      for (int i = 0; i < kErrors || reportsTaken < kReportsWhileLogging; ++i)
        engine::Log::errorf("thread {} error {}", t, i);
      --running;
    });
  // Starts below the first index, so that error 0 counts as newer.
  std::vector<int> last(kThreads, -1);
  auto check = [&](const Body& body) {
    EXPECT_LE(body.lines.size(), ReportController::KeptLines);
    for (const std::string& line : body.lines) {
      int t = -1, i = -1;
      // A failed assertion leaves just this lambda, so the loop below still counts its reports and
      // the threads are still joined.
      ASSERT_EQ(std::sscanf(line.c_str(), "thread %d error %d ", &t, &i), 2) << line;
      // Writing the line again from the two numbers and comparing all of it catches text after the
      // numbers that sscanf would ignore.
      ASSERT_EQ(line, fmt::format("thread {} error {} ", t, i));
      EXPECT_GT(i, last[t]) << "each thread's errors come in their order";
      last[t] = i;
    }
  };
  while (running > 0) {
    check(Parse(ReportController::CreateReportMessage("")));
    // The threads wait for this count; without it they would log forever and the loop would not
    // end.
    ++reportsTaken;
  }
  for (auto& thread : threads) thread.join();
  // The errors logged after the last report in the loop are taken here, which is why none are left
  // at the end.
  check(Parse(ReportController::CreateReportMessage("")));
  EXPECT_GE(reportsTaken.load(), kReportsWhileLogging);
  EXPECT_THAT(ReportController::LastErrors(), IsEmpty());
}

}  // namespace
