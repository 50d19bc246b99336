// A start of the purchasing stand-in over a pending file of 4 000 transactions without a valid receipt (about
// 450 KB), refused as the game's store refuses them: every one answered Complete and kept in the refused list.
// Target: well under a second; they leave in one pass with one write of the file.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Log.h"
#include "engine/services/MainThreadQueue.h"
#include "engine/services/Platform.h"
#include "platform/LocalPurchasingService.h"
#include "platform/PendingPurchasesFile.h"

namespace {

namespace fs = std::filesystem;

constexpr int Refused = 4000;

class RefusingStore : public IPurchaseListener {
 public:
  void OnInitializeFailed(InitializationFailureReason) override {}
  PurchaseProcessingResult ProcessPurchase(const PurchaseProduct& product) override {
    platform::LocalPurchasingService& service = platform::LocalPurchasingService::instance();
    if (!service.ValidateReceipt(product)) service.RefuseTransaction(product);
    return PurchaseProcessingResult::Complete;
  }
  void OnPurchaseFailed(const PurchaseProduct&, PurchaseFailureReason) override {}
  void OnInitialized() override {}
};

void BM_StartOverRefusedTransactions(benchmark::State& state) {
  engine::Log::set_echo(false);
  const fs::path root = fs::temp_directory_path() / ("glimmora-purchases-bench-" + std::to_string(::getpid()));
  int run = 0;
  RefusingStore store;
  for (auto _ : state) {
    state.PauseTiming();
    // A folder per start, so each start makes its service anew.
    const fs::path folder = root / std::to_string(++run);
    platform::PendingPurchasesFile file(folder / platform::LocalPurchasingService::FolderName / "pending.json");
    for (int i = 0; i < Refused; ++i)
      file.Data().Transactions.push_back({"GLS." + std::to_string(100000000 + i), "com.vontaro.glimmora.diamonds.1",
                                          R"({"Store": "GlimmoraLocalStore", "Signature": "none"})", "pending"});
    file.Write();
    engine::Platform::set_data_folder(folder);
    state.ResumeTiming();

    platform::LocalPurchasingService& service = platform::LocalPurchasingService::instance();
    service.Initialize(&store, {{"com.vontaro.glimmora.diamonds.1", TypeProduct::Consumable}});
    engine::MainThreadQueue::instance().drain();
    benchmark::DoNotOptimize(service.Pending().Data().Refused.size());
  }
  fs::remove_all(root);
  engine::Platform::reset();
  engine::Log::set_echo(true);
}
BENCHMARK(BM_StartOverRefusedTransactions)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
