// The virtual scoreboard's command line: arguments are the input split at zero bytes. Whatever
// they are, the result is either a clear error or options within their ranges.
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tools/virtual-scoreboard/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::string> args(1);
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0)
      args.emplace_back();
    else
      args.back() += static_cast<char>(data[i]);
  }
  scoreboard::Options options;
  std::string error;
  if (!scoreboard::ParseOptions(args, options, error)) {
    FUZZ_CHECK(!error.empty(), "refused without a message");
    return 0;
  }
  FUZZ_CHECK(error.empty(), "accepted with the message " + error);
  FUZZ_CHECK(options.port >= 1 && options.port <= 26, "port " + std::to_string(options.port));
  FUZZ_CHECK(!options.numbers.empty() && options.numbers.size() <= 32,
             std::to_string(options.numbers.size()) + " displays");
  for (int n : options.numbers) FUZZ_CHECK(n >= 0 && n <= 9, "line number " + std::to_string(n));
  FUZZ_CHECK(options.statsSeconds >= 0 && options.statsSeconds <= 86400,
             "stats every " + std::to_string(options.statsSeconds) + " s");
  FUZZ_CHECK(options.help || !scoreboard::UsageText().empty(), "no usage text");
  return 0;
}
