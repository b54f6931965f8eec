// The form-file reader, with the framework's and the pack's classes known by name. Any text is
// read or refused with the framework's exception, and a refused form is freed cleanly. A form
// read is written, that text read into a new form and written again: the two texts must agree.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "Common/Kacomponents/Kacomponents.h"
#include "fuzz/FuzzCheck.h"
#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"

namespace {

// A root that binds handlers of the common event kinds, so that event properties can be read.
class TFuzzForm : public TForm {
  VCL_CLASS(TFuzzForm, TForm)
 public:
  explicit TFuzzForm(TComponent* owner) : TForm(owner) {
    VCL_METHOD(TFuzzForm, Handler);
    VCL_METHOD(TFuzzForm, KeyPressHandler);
    VCL_METHOD(TFuzzForm, KeyHandler);
  }
  void Handler(TObject*) {}
  void KeyPressHandler(TObject*, char&) {}
  void KeyHandler(TObject*, WORD&, TShiftState) {}
};

VCL_IMPLEMENT_CLASS(TFuzzForm) {}

// Reads text into a new form; nullptr when the reader refuses it.
std::unique_ptr<TFuzzForm> Read(const std::string& text, std::string& error) {
  auto form = std::make_unique<TFuzzForm>(nullptr);
  try {
    vcl::ReadRootComponent(form.get(), text);
    return form;
  } catch (const Exception& e) {
    error = e.Message();
    FUZZ_CHECK(!error.empty(), "refused without a message");
  }
  return nullptr;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  Kacomponents::RegisterClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  std::string error;
  std::unique_ptr<TFuzzForm> form = Read(text, error);
  static const bool verbose = std::getenv("FUZZ_VERBOSE") != nullptr;  // why an input was refused
  if (verbose) std::fprintf(stderr, "%s\n", form ? "read" : error.c_str());
  if (!form) return 0;
  const std::string written = vcl::WriteComponent(form.get());
  form.reset();
  std::unique_ptr<TFuzzForm> again = Read(written, error);
  FUZZ_CHECK(again, "its own text is refused: " + error + "\n" + written);
  const std::string rewritten = vcl::WriteComponent(again.get());
  FUZZ_CHECK(rewritten == written, "written\n" + written + "read and written again\n" + rewritten);
  return 0;
}
