/*
 * Turns decoded frames into one-line JSON objects and writes them out. JsonText and HexBytes
 * render code page 1252 text and raw bytes. JsonLine builds an object by appending key and value
 * pairs in call order, and EventJson fills one for each frame event. JsonLog sends the finished
 * lines to standard output or a file, flushing each one.
 */
#include "tools/virtual-scoreboard/FrameLog.h"

#include <cstdint>

#include "platform/os/Cp1252.h"

namespace scoreboard {
namespace {

constexpr char kHex[] = "0123456789ABCDEF";

}  // namespace

std::string JsonText(std::string_view text) {
  std::string out = "\"";
  for (char ch : text) {
    const auto b = static_cast<unsigned char>(ch);
    // Only the quote and the backslash need a backslash; other printable ASCII is copied as it is.
    if (b == '"' || b == '\\') {
      out += '\\';
      out += ch;
    } else if (b < 0x20 || b == 0x7F) {
      out += "\\u00";
      out += kHex[b >> 4];
      out += kHex[b & 0xF];
    } else if (b < 0x80) {
      out += ch;
    } else if (const char32_t cp = os::Cp1252ToUnicode(b); cp < 0xA0) {
      // Unassigned in the code page: a C1 control, escaped like the others.
      out += "\\u00";
      out += kHex[cp >> 4];
      out += kHex[cp & 0xF];
    } else {
      // Code points from 0xA0 up are written as UTF-8.
      os::AppendUtf8(out, cp);
    }
  }
  out += '"';
  return out;
}

std::string HexBytes(std::string_view bytes) {
  std::string out;
  // Three characters per byte covers each hex pair and its blank, with one to spare.
  out.reserve(bytes.size() * 3);
  for (char ch : bytes) {
    const auto b = static_cast<unsigned char>(ch);
    if (!out.empty()) out += ' ';
    out += kHex[b >> 4];
    out += kHex[b & 0xF];
  }
  return out;
}

const char* KindName(FrameKind kind) {
  switch (kind) {
    case FrameKind::Display: return "display";
    case FrameKind::LineNumber: return "line_number";
    // Malformed, and any value outside the enumeration, both fall through to "malformed".
    case FrameKind::Malformed: break;
  }
  return "malformed";
}

void JsonLine::Key(std::string_view key) {
  // A comma goes before every key but the first, which relies on mBody being empty only until the
  // first member is added.
  if (!mBody.empty()) mBody += ',';
  mBody += JsonText(key);
  mBody += ':';
}

JsonLine& JsonLine::Text(std::string_view key, std::string_view cp1252) {
  Key(key);
  mBody += JsonText(cp1252);
  return *this;
}

JsonLine& JsonLine::Int(std::string_view key, long long value) {
  Key(key);
  mBody += std::to_string(value);
  return *this;
}

JsonLine& JsonLine::Bool(std::string_view key, bool value) {
  Key(key);
  mBody += value ? "true" : "false";
  return *this;
}

JsonLine& JsonLine::Number(std::string_view key, double value, int decimals) {
  Key(key);
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
  mBody += buffer;
  return *this;
}

JsonLine& JsonLine::Ints(std::string_view key, const std::vector<int>& values) {
  Key(key);
  mBody += '[';
  for (std::size_t i = 0; i < values.size(); ++i) {
    if (i) mBody += ',';
    mBody += std::to_string(values[i]);
  }
  mBody += ']';
  return *this;
}

std::string EventJson(const FrameEvent& e, double time, double monotonic) {
  JsonLine j;
  j.Text("kind", KindName(e.kind)).Number("time", time, 6).Number("monotonic", monotonic, 6);
  // Malformed stretches carry no line, luminosity, text or displays, only their length and bytes.
  if (e.kind != FrameKind::Malformed) {
    j.Int("line", e.line).Int("luminosity", e.luminosity).Text("text", e.text);
  }
  j.Int("length", static_cast<long long>(e.bytes.size())).Text("bytes", HexBytes(e.bytes));
  if (e.kind != FrameKind::Malformed) j.Ints("displays", e.displays);
  return j.Str();
}

JsonLog::~JsonLog() {
  // mOwned keeps standard output from being closed; only a file this object opened is closed.
  if (mOwned && mFile) std::fclose(mFile);
}

void JsonLog::UseStdout() {
  if (mOwned && mFile) std::fclose(mFile);
  mFile = stdout;
  mOwned = false;
}

bool JsonLog::OpenFile(const std::string& path) {
  if (mOwned && mFile) std::fclose(mFile);
  // A failed open leaves no file, so IsOpen turns false and later writes return false.
  mFile = std::fopen(path.c_str(), "w");
  mOwned = mFile != nullptr;
  return mFile != nullptr;
}

bool JsonLog::Write(const std::string& line) {
  if (!mFile || mFailed) return false;
  // mFailed stays set: after one failed write or flush, every later Write returns false without
  // writing.
  if (std::fputs(line.c_str(), mFile) < 0 || std::fputc('\n', mFile) == EOF || std::fflush(mFile) != 0)
    mFailed = true;
  return !mFailed;
}

}  // namespace scoreboard
