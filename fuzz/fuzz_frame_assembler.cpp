// The frame assembler of the communication base against a small model of its rules: the same
// framing and the same bytes, arriving in any pieces, with framing changes and clears between
// them, give the same frames.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "Common/Kalib/Kalibcustomcommunication.h"
#include "fuzz/FuzzCheck.h"

namespace {

class Channel : public TKaCustomCommunication {
 public:
  std::deque<std::uint8_t> in;

  bool Open() override { return true; }
  bool Close() override { return true; }
  bool IsOpen() override { return true; }
  bool ReadByte(std::uint8_t* destination) override {
    if (in.empty()) return false;
    *destination = in.front();
    in.pop_front();
    return true;
  }
  bool WriteByte(std::uint8_t) override { return true; }
  bool Send(const std::string&) override { return true; }
  std::uint32_t Gathered() const { return RxCount; }
};

// The rules written out plainly. A list is the text up to its first zero, at most ten
// characters. A frame holds at most 1023 bytes: 1023 bytes that do not end one are dropped
// whole. With start characters a frame's first byte must be one of them (any other is dropped)
// and is never also its end. A frame ends at an end character (at any byte when there are
// none), and only at the required length when one is set. The text delivered stops at a zero.
struct Model {
  std::string start, end;
  std::uint8_t length = 0;
  std::string partial;

  static std::string List(const std::string& text) { return text.substr(0, text.find('\0')).substr(0, 10); }

  void Byte(char b, std::vector<std::string>& frames) {
    partial += b;
    if (!start.empty() && partial.size() == 1) {
      if (start.find(b) == std::string::npos) partial.clear();
      return;
    }
    const bool atEnd = end.empty() || end.find(b) != std::string::npos;
    if (atEnd && (length == 0 || partial.size() == length)) {
      frames.push_back(partial.substr(0, partial.find('\0')));
      partial.clear();
    } else if (partial.size() == 1023) {
      partial.clear();
    }
  }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  Channel channel;
  Model model;
  std::vector<std::string> expected, got;
  auto frame = [&](const std::string& start, const std::string& end, std::uint8_t length) {
    channel.SetFraming(start.c_str(), end.c_str(), length);
    model.start = Model::List(start);
    model.end = Model::List(end);
    model.length = length;
  };
  frame(in.ConsumeRandomLengthString(12), in.ConsumeRandomLengthString(12), in.ConsumeIntegral<std::uint8_t>());

  while (in.remaining_bytes() > 0) {
    switch (in.ConsumeIntegralInRange(0, 9)) {
      case 0:
        frame(in.ConsumeRandomLengthString(12), in.ConsumeRandomLengthString(12), in.ConsumeIntegral<std::uint8_t>());
        break;
      case 1:
        channel.ClearReceiveBuffer();
        model.partial.clear();
        break;
      default: {
        // A piece of the stream; now and then a run of one byte long enough to fill the area.
        std::string piece = in.ConsumeRandomLengthString(64);
        if (in.ConsumeIntegralInRange(0, 7) == 0)
          piece = std::string(in.ConsumeIntegralInRange<std::size_t>(0, 1100), piece.empty() ? 'x' : piece[0]);
        for (char b : piece) {
          channel.in.push_back(static_cast<std::uint8_t>(b));
          model.Byte(b, expected);
        }
        std::string text;
        while (channel.ReceiveFrame(text)) got.push_back(text);
        FUZZ_CHECK(channel.in.empty(), "bytes left unread");
        FUZZ_CHECK(channel.Gathered() <= 1023, "a frame of " + std::to_string(channel.Gathered()) + " bytes");
        FUZZ_CHECK(channel.Gathered() == model.partial.size(),
                   "gathered " + std::to_string(channel.Gathered()) + ", the rules say " +
                       std::to_string(model.partial.size()));
        break;
      }
    }
  }
  FUZZ_CHECK(got.size() == expected.size(),
             std::to_string(got.size()) + " frames, the rules say " + std::to_string(expected.size()));
  for (std::size_t i = 0; i < got.size(); ++i)
    FUZZ_CHECK(got[i] == expected[i], "frame " + std::to_string(i) + ": " + Escaped(got[i]) +
                                          ", the rules say " + Escaped(expected[i]));
  return 0;
}
