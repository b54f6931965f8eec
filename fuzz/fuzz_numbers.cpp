// The framework's conversions: integer and floating-point text, and dates. Whatever the text,
// a number read is written back as text that reads as the same number; whatever the day count,
// a date decodes within the calendar and encodes back to the same day.
#include <fuzzer/FuzzedDataProvider.h>

#include <cmath>
#include <cstdint>
#include <string>

#include "fuzz/FuzzCheck.h"
#include "platform/vcl/SysUtils.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  DecimalSeparator = in.PickValueInArray({'.', ',', '\''});
  const double day = in.ConsumeFloatingPoint<double>();
  const std::string text = in.ConsumeRemainingBytesAsString();

  int i = 0;
  if (TryStrToInt(text, i)) {
    FUZZ_CHECK(StrToIntDef(text, ~i) == i, "StrToIntDef of " + Escaped(text));
    int back = 0;
    FUZZ_CHECK(TryStrToInt(IntToStr(i), back) && back == i, "integer " + std::to_string(i));
    FUZZ_CHECK(TryStrToInt("$" + IntToHex(static_cast<std::uint32_t>(i), 8), back) && back == i, "hexadecimal " + std::to_string(i));
  } else {
    FUZZ_CHECK(StrToIntDef(text, 12345) == 12345, "StrToIntDef of " + Escaped(text));
    bool threw = false;
    try {
      StrToInt(text);
    } catch (const EConvertError&) {
      threw = true;
    }
    FUZZ_CHECK(threw, "StrToInt accepted " + Escaped(text));
  }

  double f = 0;
  if (TryStrToFloat(text, f)) {
    FUZZ_CHECK(std::isfinite(f), "StrToFloat of " + Escaped(text) + " is not finite");
    double back = 0;
    const std::string written = FloatToStr(f);
    FUZZ_CHECK(TryStrToFloat(written, back), Escaped(text) + " is written as " + Escaped(written) + ", unreadable");
    FUZZ_CHECK(std::fabs(back - f) <= std::fabs(f) * 1e-14, Escaped(text) + " is written as " + Escaped(written));
  }
  (void)FloatToStr(day);

  WORD y = 0, m = 0, d = 0;
  DecodeDate(day, y, m, d);
  if (y != 0) {
    FUZZ_CHECK(y <= 9999 && m >= 1 && m <= 12 && d >= 1 && d <= DaysInAMonth(y, m), "day " + std::to_string(day));
    TDateTime again = 0;
    FUZZ_CHECK(TryEncodeDate(y, m, d, again) && again == std::trunc(day), "day " + std::to_string(day));
  } else {
    FUZZ_CHECK(m == 0 && d == 0, "half a date for day " + std::to_string(day));
  }
  return 0;
}
