// The virtual scoreboard's bus decoder against its rules: a frame is the 12 bytes at an STX
// that have a frame's shape, whatever bytes surround it and however the stream is cut into
// reads; every byte is reported once, in order, as part of a frame or of a malformed stretch.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/FuzzCheck.h"
#include "tools/virtual-scoreboard/DisplayBus.h"

namespace {

using scoreboard::DisplayBus;
using scoreboard::FrameEvent;
using scoreboard::FrameKind;

bool Digit(char c) { return c >= '0' && c <= '9'; }

// STX, line digit, luminosity 1-3, eight characters, LF; or STX, A0, '3', "line  ", the new
// number, a blank, LF.
bool IsFrame(const std::string& f) {
  if (f.size() != 12 || f[0] != '\x02' || f[11] != '\x0A') return false;
  if (Digit(f[1])) return f[2] >= '1' && f[2] <= '3';
  return f[1] == '\xA0' && f[2] == '3' && f.compare(3, 6, "line  ") == 0 && Digit(f[9]) && f[10] == ' ';
}

std::vector<std::string> ModelFrames(const std::string& s) {
  std::vector<std::string> frames;
  for (std::size_t i = 0; i < s.size();) {
    if (s[i] == '\x02' && i + 12 <= s.size() && IsFrame(s.substr(i, 12))) {
      frames.push_back(s.substr(i, 12));
      i += 12;
    } else {
      ++i;
    }
  }
  return frames;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider in(data, size);
  std::vector<int> lines;
  for (int n = in.ConsumeIntegralInRange(1, 4); n > 0; --n) lines.push_back(in.ConsumeIntegralInRange(0, 9));
  DisplayBus bus(lines);
  std::vector<FrameEvent> events;
  std::string stream;
  while (in.remaining_bytes() > 0) {
    std::string piece = in.ConsumeRandomLengthString(48);
    // Frames are rare in random bytes: some pieces are made into one, or a run of one byte.
    switch (in.ConsumeIntegralInRange(0, 7)) {
      case 0:
        piece.resize(12, ' ');
        piece[0] = '\x02';
        piece[1] = static_cast<char>('0' + static_cast<unsigned char>(piece[1]) % 10);
        piece[2] = static_cast<char>('1' + static_cast<unsigned char>(piece[2]) % 3);
        piece[11] = '\x0A';
        break;
      case 1:
        piece = std::string("\x02\xA0" "3line  ", 9) + static_cast<char>('0' + piece.size() % 10) + " \x0A";
        break;
      case 2:
        piece = std::string(in.ConsumeIntegralInRange<std::size_t>(0, 5000), piece.empty() ? 'x' : piece[0]);
        break;
      default:
        break;
    }
    stream += piece;
    bus.Feed(piece, events);
    if (in.ConsumeIntegralInRange(0, 15) == 0) bus.FlushStretch(events);
    FUZZ_CHECK(bus.PendingBytes() < DisplayBus::kMaxStretch + 12, "pending " + std::to_string(bus.PendingBytes()));
  }
  bus.Finish(events);
  FUZZ_CHECK(bus.PendingBytes() == 0, "bytes left after the end");
  FUZZ_CHECK(bus.ByteCount() == stream.size(), "byte count");

  std::string reported;
  std::vector<std::string> frames;
  for (const FrameEvent& e : events) {
    reported += e.bytes;
    FUZZ_CHECK(!e.bytes.empty(), "an empty event");
    if (e.kind == FrameKind::Malformed) continue;
    frames.push_back(e.bytes);
    FUZZ_CHECK(IsFrame(e.bytes), "not a frame: " + Escaped(e.bytes));
    FUZZ_CHECK(e.text == e.bytes.substr(3, 8), "text of " + Escaped(e.bytes));
  }
  FUZZ_CHECK(reported == stream, "reported bytes differ from the stream " + Escaped(stream));
  const std::vector<std::string> expected = ModelFrames(stream);
  FUZZ_CHECK(frames == expected, std::to_string(frames.size()) + " frames, the rules say " +
                                     std::to_string(expected.size()) + " in " + Escaped(stream));
  FUZZ_CHECK(bus.FrameCount() == frames.size(), "frame count");
  return 0;
}
