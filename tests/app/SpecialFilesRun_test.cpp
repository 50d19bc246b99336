#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <fstream>

#include "GameRun.h"
#include "platform/PendingPurchasesFile.h"

// A pipe (or a socket, a device) in the place of a file the game reads or writes in its data folder: opened so
// that it cannot block, it gets that file's own rule for a damaged file and the game goes on.
namespace gamerun {
namespace {

struct PipeCase {
  const char* name;
  const char* file;  // under the data folder
  bool keptAside;    // a scratch name is simply removed
  bool socket = false;
};

class SpecialFilesRunTest : public GameRunTest, public ::testing::WithParamInterface<PipeCase> {
 protected:
  SpecialFilesRunTest() : GameRunTest("special-files") {}
  uint64_t Diamonds() {
    nlohmann::json data = StoredRecord(folder, "Data");
    return data.is_object() ? data["ResourcesData"]["Diamonds"].get<uint64_t>() : 0;
  }
};

bool IsPipeOrSocket(const fs::path& file) {
  struct stat info {};
  return ::lstat(file.c_str(), &info) == 0 && (S_ISFIFO(info.st_mode) || S_ISSOCK(info.st_mode));
}

// A socket file left by a process that is gone: opening it fails, it blocks nothing, but it is no file either.
bool MakeSocketFile(const fs::path& file) {
  const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  if (fd < 0 || file.string().size() >= sizeof address.sun_path) return false;
  std::strcpy(address.sun_path, file.c_str());
  const bool made = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  ::close(fd);
  return made;
}

TEST_P(SpecialFilesRunTest, APipeOrSocketInAFilesPlaceNeitherHangsTheGameNorLosesTheBuy) {
  const PipeCase& c = GetParam();
  // A first game with a buy, so every file of the list is there to be put a pipe in the place of.
  const std::vector<std::string> buy = ScriptedBuy(folder, R"({"PurchaseScript": "success"})");
  ASSERT_EQ(RunGame(folder, 2).exitCode, 0) << "a first game and its save";
  ASSERT_EQ(RunGame(folder, 6, {}, buy).exitCode, 0);
  const uint64_t before = Diamonds();
  ASSERT_GT(before, 0u);

  const fs::path file = folder / c.file;
  fs::remove(file);
  if (c.socket)
    ASSERT_TRUE(MakeSocketFile(file));
  else
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
  // A game stuck in an open ends here, failed, instead of holding the test for good.
  const GameRun run = RunGame(
      folder, 6, [] { alarm(60); }, buy);
  ASSERT_EQ(run.exitCode, 0) << run.log;
  EXPECT_FALSE(IsPipeOrSocket(file)) << "never left in place";
  std::size_t aside = 0;
  for (const auto& entry : fs::directory_iterator(file.parent_path()))
    if (entry.path().filename().string().starts_with(file.filename().string() + ".corrupt-")) {
      EXPECT_TRUE(IsPipeOrSocket(entry.path()));
      ++aside;
    }
  EXPECT_EQ(aside, c.keptAside ? 1u : 0u) << run.log;
  EXPECT_EQ(Diamonds(), before + 20) << "the second buy was granted and saved";
  EXPECT_EQ(platform::PendingPurchasesFile(folder / "purchases" / "pending.json").Data().Transactions.size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Files, SpecialFilesRunTest,
                         ::testing::Values(PipeCase{"ReceiptKey", "purchases/receipt-key", true},
                                           PipeCase{"PendingPurchases", "purchases/pending.json", true},
                                           PipeCase{"PendingScratch", "purchases/pending.json.tmp", false},
                                           PipeCase{"FinishedScratch", "purchases/finished.json.tmp", false},
                                           PipeCase{"AnalyticsDeviceId", "analytics-device-id", true},
                                           PipeCase{"Consent", "consent.json", true},
                                           PipeCase{"EventsJournal", "events.jsonl", true},
                                           PipeCase{"ConsentSocket", "consent.json", true, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace gamerun
