/*
 * Supplies string, number and date conversions for code page 1252 text. At startup it reads the
 * locale's decimal and thousands separators once into globals, and the float parser and formatter
 * use them. Each Str* conversion shares one Try* routine: the plain variant throws EConvertError
 * on failure, and the Def variant returns the caller's fallback. Dates are a day count held in a
 * double, built by TryEncodeDate and split back by DecodeDate through 400-, 100-, 4- and 1-year
 * cycles. Case helpers come in two kinds: ASCII-only versions, and Ansi versions that go through
 * the code page 1252 tables.
 */
#include "platform/vcl/SysUtils.h"

#include <langinfo.h>
#include <locale.h>

#include <charconv>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "platform/vcl/Cp1252.h"

namespace {

// Reads one separator through nl_langinfo_l on a private locale object, so the process-wide locale
// is left untouched. Returns the fallback when the locale cannot be created or when the separator
// is empty or longer than one byte.
char LocaleSeparator(nl_item item, char fallback) {
  locale_t loc = newlocale(LC_NUMERIC_MASK, "", static_cast<locale_t>(0));
  if (!loc) return fallback;
  const char* s = nl_langinfo_l(item, loc);
  char c = fallback;
  // Only a one-byte separator can be used in code page 1252 text.
  if (s && std::strlen(s) == 1) c = s[0];
  freelocale(loc);
  return c;
}

}  // namespace

// These are set during dynamic initialisation, so a later setlocale call does not change them. A
// static initialiser in another file that reads them may still see them as zero.
char DecimalSeparator = LocaleSeparator(RADIXCHAR, '.');
char ThousandSeparator = LocaleSeparator(THOUSEP, ',');

std::string IntToStr(std::int64_t value) { return std::to_string(value); }

std::string IntToHex(std::int64_t value, int digits) {
  char buf[32];
  // Pads to at least digits characters. A negative value prints as its 64-bit two's complement, so
  // IntToHex(-1, 4) gives sixteen F characters.
  std::snprintf(buf, sizeof buf, "%0*llX", digits, static_cast<unsigned long long>(value));
  return buf;
}

// Accepts leading spaces, an optional sign, then decimal digits or hex digits after '$', 'x' or
// "0x". Nothing may follow the digits. Hex accepts any 32-bit pattern and wraps it to a signed
// int, so "$FFFFFFFF" gives -1. Decimal must fit an int: "-2147483648" passes and "2147483648"
// fails.
bool TryStrToInt(std::string_view s, int& value) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  bool neg = false;
  if (i < n && (s[i] == '-' || s[i] == '+')) {
    neg = s[i] == '-';
    ++i;
  }
  bool hex = false;
  if (i < n && s[i] == '$') {
    hex = true;
    ++i;
  } else if (i < n && (s[i] == 'x' || s[i] == 'X')) {
    hex = true;
    ++i;
  } else if (i + 1 < n && s[i] == '0' && (s[i + 1] == 'x' || s[i + 1] == 'X')) {
    hex = true;
    i += 2;
  }
  // Rejects empty input, spaces alone, a lone sign, or a prefix with no digits.
  if (i >= n) return false;
  std::uint64_t acc = 0;
  for (; i < n; ++i) {
    char c = s[i];
    int d;
    if (c >= '0' && c <= '9')
      d = c - '0';
    else if (hex && c >= 'a' && c <= 'f')
      d = c - 'a' + 10;
    else if (hex && c >= 'A' && c <= 'F')
      d = c - 'A' + 10;
    else
      return false;
    acc = acc * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
    // The check runs after every digit, so acc never exceeds 0xFFFFFFFF*16+15 and cannot overflow
    // 64 bits.
    if (acc > 0xFFFFFFFFull) return false;
  }
  if (hex) {
    auto v = static_cast<std::int32_t>(static_cast<std::uint32_t>(acc));
    // Negation is done in unsigned arithmetic, so "-$80000000" yields INT_MIN without signed
    // overflow.
    value = neg ? static_cast<int>(0u - static_cast<std::uint32_t>(v)) : v;
    return true;
  }
  if (neg) {
    // The magnitude 2147483648 is allowed only when negative, where it becomes INT_MIN.
    if (acc > 2147483648ull) return false;
    value = static_cast<int>(-static_cast<std::int64_t>(acc));
  } else {
    if (acc > 2147483647ull) return false;
    value = static_cast<int>(acc);
  }
  return true;
}

int StrToInt(std::string_view s) {
  int v;
  if (!TryStrToInt(s, v))
    throw EConvertError("'" + std::string(s) + "' is not a valid integer value");
  return v;
}

int StrToIntDef(std::string_view s, int defaultValue) {
  int v;
  return TryStrToInt(s, v) ? v : defaultValue;
}

// Copies the digits into norm with '.' in place of DecimalSeparator and without a '+', because
// std::from_chars ignores the locale and rejects a leading '+'. At least one mantissa digit is
// required, so "." and "1e" fail while ".5" passes. Trailing spaces are allowed.
bool TryStrToFloat(std::string_view s, double& value) {
  std::size_t i = 0, n = s.size();
  while (i < n && s[i] == ' ') ++i;
  std::string norm;
  if (i < n && (s[i] == '-' || s[i] == '+')) {
    if (s[i] == '-') norm += '-';
    ++i;
  }
  int digits = 0;
  while (i < n && s[i] >= '0' && s[i] <= '9') {
    norm += s[i++];
    ++digits;
  }
  if (i < n && s[i] == DecimalSeparator) {
    norm += '.';
    ++i;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      norm += s[i++];
      ++digits;
    }
  }
  if (digits == 0) return false;
  if (i < n && (s[i] == 'e' || s[i] == 'E')) {
    norm += 'e';
    ++i;
    if (i < n && (s[i] == '-' || s[i] == '+')) norm += s[i++];
    int expDigits = 0;
    while (i < n && s[i] >= '0' && s[i] <= '9') {
      norm += s[i++];
      ++expDigits;
    }
    if (expDigits == 0) return false;
  }
  while (i < n && s[i] == ' ') ++i;
  if (i != n) return false;
  double v = 0;
  auto res = std::from_chars(norm.data(), norm.data() + norm.size(), v);
  // from_chars reports result_out_of_range for input such as "1e400", so that case returns false
  // instead of infinity.
  if (res.ec != std::errc() || res.ptr != norm.data() + norm.size()) return false;
  value = v;
  return true;
}

double StrToFloat(std::string_view s) {
  double v;
  if (!TryStrToFloat(s, v))
    throw EConvertError("'" + std::string(s) + "' is not a valid floating point value");
  return v;
}

double StrToFloatDef(std::string_view s, double defaultValue) {
  double v;
  return TryStrToFloat(s, v) ? v : defaultValue;
}

// %.15G keeps 15 significant digits and drops trailing zeros. The exponent is then rewritten
// without '+' or leading zeros: 1e20 prints "1E+20" and becomes "1E20", and 1e-5 prints "1E-05"
// and becomes "1E-5".
std::string FloatToStr(double value) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.15G", value);
  std::string s = buf;
  // The C library may follow LC_NUMERIC; normalise, then use our separator.
  for (char& c : s)
    if (c == '.' || c == ',') c = DecimalSeparator;
  auto e = s.find('E');
  if (e != std::string::npos) {
    std::string mant = s.substr(0, e), ex = s.substr(e + 1);
    bool neg = !ex.empty() && ex[0] == '-';
    if (!ex.empty() && (ex[0] == '+' || ex[0] == '-')) ex.erase(0, 1);
    while (ex.size() > 1 && ex[0] == '0') ex.erase(0, 1);
    s = mant + "E" + (neg ? "-" : "") + ex;
  }
  return s;
}

// Formats in two passes. The first vsnprintf, given a null buffer, only measures the output. The
// copied va_list feeds the second pass, because a va_list cannot be reused once consumed. A
// formatting error or empty output returns an empty string.
std::string Format(const char* format, ...) {
  va_list ap;
  va_start(ap, format);
  va_list ap2;
  va_copy(ap2, ap);
  int n = std::vsnprintf(nullptr, 0, format, ap);
  va_end(ap);
  std::string out;
  if (n > 0) {
    // One extra byte holds the terminator that vsnprintf writes; the string is trimmed back to n
    // afterwards.
    out.resize(static_cast<std::size_t>(n) + 1);
    std::vsnprintf(out.data(), out.size(), format, ap2);
    out.resize(static_cast<std::size_t>(n));
  }
  va_end(ap2);
  return out;
}

// --- dates ------------------------------------------------------------------------------------

namespace {
// With this offset, 1 January 1900 encodes as 2.
constexpr int kDateDelta = 693594;  // days from 1 January 0001 to 30 December 1899
constexpr int kMonthDays[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                                   {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};
}  // namespace

// Applies the Gregorian rule to every year, so 1900 is not a leap year and 2000 is.
bool IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DaysInAMonth(int year, int month) {
  // A month outside 1..12 returns 0 rather than failing.
  if (month < 1 || month > 12) return 0;
  return kMonthDays[IsLeapYear(year) ? 1 : 0][month - 1];
}

// Counts days in the proleptic Gregorian calendar: whole earlier years with their leap days, then
// the earlier months, then the day, minus kDateDelta. Rejects years outside 1..9999 and impossible
// days such as 29 February 1900.
bool TryEncodeDate(int year, int month, int day, TDateTime& date) {
  if (year < 1 || year > 9999 || month < 1 || month > 12) return false;
  const int* table = kMonthDays[IsLeapYear(year) ? 1 : 0];
  if (day < 1 || day > table[month - 1]) return false;
  for (int m = 1; m < month; ++m) day += table[m - 1];
  int y = year - 1;
  date = static_cast<double>(y * 365 + y / 4 - y / 100 + y / 400 + day - kDateDelta);
  return true;
}

TDateTime EncodeDate(int year, int month, int day) {
  TDateTime d;
  if (!TryEncodeDate(year, month, day, d)) throw EConvertError("Invalid argument to date encode");
  return d;
}

// Inverse of TryEncodeDate. The fraction is truncated toward zero, so -0.5 decodes as day 0.
void DecodeDate(TDateTime date, WORD& year, WORD& month, WORD& day) {
  constexpr long long D1 = 365, D4 = D1 * 4 + 1, D100 = D4 * 25 - 1, D400 = D100 * 4 + 1;
  // Outside 1 January 0001 .. 31 December 9999 (NaN and infinities too): no date. Checked on
  // the double, before the day count can overflow an integer.
  const double days = std::trunc(date) + kDateDelta;
  // 3652059 is the day count of 31 December 9999.
  if (!(days > 0 && days <= 3652059)) {
    year = month = day = 0;
    return;
  }
  long long t = static_cast<long long>(days);
  t -= 1;
  long long y = 1;
  y += (t / D400) * 400;
  t %= D400;
  long long i = t / D100, d = t % D100;
  // Here i reaches 4 only on the last day of a 400-year cycle, a 31 December of a leap year, so it
  // is folded back into the fourth century.
  if (i == 4) {
    --i;
    d += D100;
  }
  y += i * 100;
  i = d / D4;
  d %= D4;
  y += i * 4;
  i = d / D1;
  d %= D1;
  // Likewise, i reaches 4 only on 31 December of the leap year that ends a 4-year cycle.
  if (i == 4) {
    --i;
    d += D1;
  }
  y += i;
  const int* table = kMonthDays[IsLeapYear(static_cast<int>(y)) ? 1 : 0];
  int m = 1;
  // d is the 0-based day of the year; whole months are subtracted until it falls inside one.
  while (d >= table[m - 1]) {
    d -= table[m - 1];
    ++m;
  }
  year = static_cast<WORD>(y);
  month = static_cast<WORD>(m);
  day = static_cast<WORD>(d + 1);
}

// Drops the time-of-day fraction from Now.
TDateTime Date() { return std::trunc(Now()); }

// Local wall-clock time at one-second resolution: the date comes from EncodeDate, then seconds
// since midnight over 86400 are added, so 18:00 adds 0.75.
TDateTime Now() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  TDateTime d = EncodeDate(tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
  return d + (tm.tm_hour * 3600 + tm.tm_min * 60 + tm.tm_sec) / 86400.0;
}

// --- strings ---------------------------------------------------------------------------------

std::string TrimLeft(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return std::string(s.substr(i));
}

std::string TrimRight(std::string_view s) {
  std::size_t n = s.size();
  while (n > 0 && static_cast<unsigned char>(s[n - 1]) <= ' ') --n;
  return std::string(s.substr(0, n));
}

std::string Trim(std::string_view s) { return TrimRight(TrimLeft(s)); }

// Changes ASCII letters only; bytes from 0x80 upward pass through unchanged.
std::string UpperCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 32);
  return out;
}

std::string LowerCase(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return out;
}

std::string AnsiUpperCase(std::string_view s) { return os::Cp1252UpperCase(s); }

std::string AnsiLowerCase(std::string_view s) { return os::Cp1252LowerCase(s); }

int CompareStr(std::string_view a, std::string_view b) {
  int c = a.compare(b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// Folds ASCII only, so accented letters compare by raw byte value.
int CompareText(std::string_view a, std::string_view b) { return CompareStr(UpperCase(a), UpperCase(b)); }

bool SameText(std::string_view a, std::string_view b) { return CompareText(a, b) == 0; }

int AnsiCompareStr(std::string_view a, std::string_view b) { return CompareStr(a, b); }

// Folds to lower case, whereas CompareText folds to upper, so characters between the two letter
// ranges sort differently. "_" against "a" gives 1 from CompareText but -1 here.
int AnsiCompareText(std::string_view a, std::string_view b) {
  return CompareStr(AnsiLowerCase(a), AnsiLowerCase(b));
}

bool AnsiSameText(std::string_view a, std::string_view b) {
  // Strings of different byte length never match, even before case is compared.
  return a.size() == b.size() && AnsiCompareText(a, b) == 0;
}

// Doubles each apostrophe and wraps the result, so it's becomes 'it''s'.
std::string QuotedStr(std::string_view s) {
  std::string out = "'";
  for (char c : s) {
    if (c == '\'') out += '\'';
    out += c;
  }
  out += '\'';
  return out;
}

// Searches in an upper-cased copy when rfIgnoreCase is set, but copies the kept text from the
// original s at those offsets, so text outside the matches keeps its case.
std::string StringReplace(std::string_view s, std::string_view oldPattern,
                          std::string_view newPattern, int flags) {
  // Returns early for an empty pattern, which would otherwise match endlessly at the same
  // position.
  if (oldPattern.empty()) return std::string(s);
  std::string hay = (flags & rfIgnoreCase) ? AnsiUpperCase(s) : std::string(s);
  std::string needle =
      (flags & rfIgnoreCase) ? AnsiUpperCase(oldPattern) : std::string(oldPattern);
  std::string out;
  std::size_t pos = 0;
  while (true) {
    std::size_t hit = hay.find(needle, pos);
    if (hit == std::string::npos) break;
    out.append(s.substr(pos, hit - pos));
    out.append(newPattern);
    // Resumes after the match, so inserted text is never rescanned and overlaps count once: "aa"
    // in "aaa" is replaced only at position 0.
    pos = hit + needle.size();
    if (!(flags & rfReplaceAll)) break;
  }
  out.append(s.substr(pos));
  return out;
}
