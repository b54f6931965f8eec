// The time and date edits read their value from the text the user typed. Any layout and any
// text give a value; written back it reads as the text it was written as; a date read back
// from its own text is the same day.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditTime.h"
#include "fuzz/FuzzCheck.h"

namespace {

// A layout whose fields render as they parse: H, M and S each in one run, d, c and m at most
// once each, and no '-' but a leading sign. Other layouts are read too, only not compared.
bool Regular(const std::string& format) {
  for (char c : std::string("HMS")) {
    const std::size_t first = format.find(c), last = format.rfind(c);
    if (first != std::string::npos && format.find_first_not_of(c, first) < last) return false;
  }
  for (char c : std::string("dcm"))
    if (format.find(c) != format.rfind(c)) return false;
  return format.find('-', 1) == std::string::npos;
}

TKaEditTime* TimeEdit() {
  static TKaEditTime* edit = new TKaEditTime(nullptr);
  return edit;
}

TKaEditDate* DateEdit() {
  static TKaEditDate* edit = new TKaEditDate(nullptr);
  return edit;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  if (in.ConsumeBool()) {
    TKaEditTime* edit = TimeEdit();
    const std::string format = in.ConsumeRandomLengthString(16);
    const char unit = in.PickValueInArray({'m', 'S', 'x'});
    edit->SetTimeFormat(format);
    edit->SetTimeUnit(unit);
    const std::string text = in.ConsumeRemainingBytesAsString();
    edit->SetText(text);
    const int value = edit->GetValue();
    (void)edit->StringToTime(text, format);
    if (unit == 'x' || !Regular(format)) return 0;
    // A field shows only what it can hold (hours past its width, a part without its field), so
    // the first writing may lose some of the value; what it shows then reads back as itself.
    edit->SetValue(value);
    edit->SetValue(edit->GetValue());
    const std::string shown = edit->GetText();
    edit->SetValue(edit->GetValue());
    FUZZ_CHECK(edit->GetText() == shown, "layout " + Escaped(format) + ", text " + Escaped(text) + ": " +
                                             Escaped(shown) + " reads back as " + Escaped(edit->GetText()));
    return 0;
  }
  TKaEditDate* edit = DateEdit();
  const int delta = in.ConsumeIntegral<int>();
  const std::string text = in.ConsumeRemainingBytesAsString();
  edit->SetText(text);
  const int value = edit->GetValue();
  FUZZ_CHECK(value >= 0, "a negative day from " + Escaped(text));
  if (value > 0) {
    edit->SetValue(value);
    FUZZ_CHECK(edit->GetText().size() == 10, "date text " + Escaped(edit->GetText()));
    FUZZ_CHECK(edit->GetValue() == value, Escaped(text) + " is day " + std::to_string(value) + ", written as " +
                                              Escaped(edit->GetText()) + " it reads " +
                                              std::to_string(edit->GetValue()));
  }
  edit->Increment(delta);
  FUZZ_CHECK(edit->GetValue() >= 0, "a negative day after a step");
  return 0;
}
