/*
 * Reads and writes the textual form format. Parser turns the text into an ObjectNode tree of
 * objects, each holding typed property values and children. FormReader walks that tree: it creates
 * each child through the class registry, owned by the root, and assigns properties through the
 * published property info or DefineProperties. Component references are deferred until the whole
 * tree exists, and then Loaded is called on every component. FormWriter walks the same property
 * info the other way and emits only stored, non-default values, so the output reads back through
 * Parser. ReadRootComponent, ReadComponent and WriteComponent at the end are the entry points.
 */
#include "platform/vcl/FormFile.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <variant>

#include "platform/vcl/Cp1252.h"
#include "platform/vcl/Graphics.h"
#include "platform/vcl/SysUtils.h"

namespace vcl::detail {

// --- lexer and parser -------------------------------------------------------------------------------

struct Value;
struct Item {
  // A collection item's properties are kept as path/value pairs in file order and assigned in that
  // order.
  std::vector<std::pair<std::string, Value>> props;
  int line = 0;
};

struct Value {
  // Only the fields that belong to kind are filled: i for Int, f for Float, set for set element
  // names, list for list elements, bin for bytes, items for collection items.
  enum Kind { Int, Float, String, Ident, Set, List, Binary, Collection } kind = Int;
  std::int64_t i = 0;
  double f = 0;
  std::string s;  // String, Ident
  std::vector<std::string> set;
  std::vector<Value> list;
  std::vector<std::uint8_t> bin;
  std::vector<Item> items;
  int line = 0;
};

struct Property {
  // The path may be dotted (Font.Name), naming a property of a sub-object.
  std::string path;
  Value value;
  int line = 0;
};

struct ObjectNode {
  // name is empty when the header gives only a class.
  std::string name;
  std::string className;
  std::vector<Property> props;
  std::vector<ObjectNode> children;
  int line = 0;
};

class Parser {
 public:
  // Only a view of the text is kept, so the text must outlive the parser.
  explicit Parser(std::string_view text) : t_(text) {}

  ObjectNode ParseRoot() {
    SkipBlanks();
    ObjectNode n = ParseObject();
    SkipBlanks();
    // Exactly one root object is allowed; anything but blanks and comments after its end fails.
    if (pos_ < t_.size()) Fail("Text after the last end");
    return n;
  }

 private:
  [[noreturn]] void Fail(const std::string& what) const {
    // The message carries the line the scanner has reached, which is the line where the error was
    // detected.
    throw EParserError(what + " on line " + std::to_string(line_));
  }

  // One more level of objects, lists or collections while alive; the parser recurses once per
  // level, so the depth is bounded before the stack is.
  class Nesting {
   public:
    explicit Nesting(Parser& p) : p_(p) {
      // Exceeding the depth raises EReadError rather than EParserError. The destructor restores
      // the depth even when parsing unwinds by exception.
      if (p_.depth_ >= FormFileMaxNesting)
        throw EReadError("Form text nested deeper than " + std::to_string(FormFileMaxNesting) +
                         " levels on line " + std::to_string(p_.line_));
      ++p_.depth_;
    }
    ~Nesting() { --p_.depth_; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

   private:
    Parser& p_;
  };

  void SkipBlanks() {
    while (pos_ < t_.size()) {
      char c = t_[pos_];
      // Newlines are counted here, so every scan that goes through SkipBlanks keeps line_
      // accurate.
      if (c == '\n') {
        ++line_;
        ++pos_;
      } else if (static_cast<unsigned char>(c) <= ' ') {
        ++pos_;
      } else if (c == '/' && pos_ + 1 < t_.size() && t_[pos_ + 1] == '/') {
        while (pos_ < t_.size() && t_[pos_] != '\n') ++pos_;
      } else {
        break;
      }
    }
  }

  bool AtEnd() {
    SkipBlanks();
    return pos_ >= t_.size();
  }

  char Peek() {
    SkipBlanks();
    // Peek returns the NUL character at the end of text, which matches none of the tokens tested
    // against it.
    return pos_ < t_.size() ? t_[pos_] : '\0';
  }

  void Expect(char c) {
    if (Peek() != c) Fail(std::string("'") + c + "' expected");
    ++pos_;
  }

  static bool IdentStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
  }
  static bool IdentChar(char c) { return IdentStart(c) || (c >= '0' && c <= '9'); }

  // An identifier, with dots when `dotted` (Font.Name, Form1.Edit1).
  std::string Ident(bool dotted) {
    SkipBlanks();
    if (pos_ >= t_.size() || !IdentStart(t_[pos_])) Fail("Identifier expected");
    std::size_t start = pos_;
    // A dot is taken only when an identifier start follows it. So Font.Name is one token, while in
    // Form1.2 the scan stops before the dot.
    while (pos_ < t_.size() &&
           (IdentChar(t_[pos_]) ||
            (dotted && t_[pos_] == '.' && pos_ + 1 < t_.size() && IdentStart(t_[pos_ + 1]))))
      ++pos_;
    return std::string(t_.substr(start, pos_ - start));
  }

  bool PeekKeyword(std::string_view kw) {
    SkipBlanks();
    // pos_ never exceeds the text size, so the subtraction cannot wrap.
    if (t_.size() - pos_ < kw.size()) return false;
    if (!SameIdent(t_.substr(pos_, kw.size()), kw)) return false;
    std::size_t after = pos_ + kw.size();
    // The keyword must end at a non-identifier character, so objects or endings never match object
    // or end.
    return after >= t_.size() || !IdentChar(t_[after]);
  }

  bool PeekObjectStart() {
    return PeekKeyword("object") || PeekKeyword("inherited") || PeekKeyword("inline");
  }

  ObjectNode ParseObject() {
    ObjectNode n;
    n.line = line_;
    if (!PeekObjectStart()) Fail("'object' expected");
    Nesting nesting(*this);
    // This consumes the object, inherited or inline keyword that PeekObjectStart matched.
    Ident(false);
    std::string first = Ident(false);
    // A header is either Name: Class or just Class.
    if (Peek() == ':') {
      ++pos_;
      n.name = first;
      n.className = Ident(false);
    } else {
      n.className = first;
    }
    if (Peek() == '[') {  // an index of inherited forms: not used here
      ++pos_;
      while (Peek() != ']' && pos_ < t_.size()) ++pos_;
      Expect(']');
    }
    while (true) {
      if (AtEnd()) Fail("'end' expected");
      if (PeekKeyword("end")) {
        Ident(false);
        break;
      }
      if (PeekObjectStart()) {
        n.children.push_back(ParseObject());
        continue;
      }
      // All properties must come before the first child object.
      if (!n.children.empty()) Fail("Property after a child object");
      n.props.push_back(ParseProperty());
    }
    return n;
  }

  Property ParseProperty() {
    Property p;
    p.line = line_;
    p.path = Ident(true);
    Expect('=');
    p.value = ParseValue();
    return p;
  }

  Value ParseValue() {
    Value v;
    char c = Peek();
    // The line is taken after Peek has skipped blanks, so it is the line where the value starts.
    v.line = line_;
    if (c == '\'' || c == '#') {
      v.kind = Value::String;
      v.s = ParseString();
    } else if (c == '-' || c == '+' || (c >= '0' && c <= '9') || c == '$') {
      ParseNumber(v);
    } else if (c == '[') {
      ++pos_;
      v.kind = Value::Set;
      // An empty set [] is allowed. Elements are plain identifiers separated by commas.
      if (Peek() != ']') {
        while (true) {
          v.set.push_back(Ident(false));
          if (Peek() == ',') {
            ++pos_;
            continue;
          }
          break;
        }
      }
      Expect(']');
    } else if (c == '(') {
      // Each nested list counts one level, so deeply nested lists hit the same limit as nested
      // objects.
      Nesting nesting(*this);
      ++pos_;
      v.kind = Value::List;
      // List elements follow each other with no separators, as in ('a' 'b' 3).
      while (Peek() != ')') {
        if (AtEnd()) Fail("')' expected");
        v.list.push_back(ParseValue());
      }
      ++pos_;
    } else if (c == '{') {
      ++pos_;
      v.kind = Value::Binary;
      int nibble = -1;
      // Hex digits are read two per byte and blanks may appear anywhere between them. For example,
      // {0A FF} gives the bytes 0x0A and 0xFF.
      while (true) {
        if (pos_ >= t_.size()) Fail("'}' expected");
        char h = t_[pos_++];
        if (h == '}') break;
        // Newlines inside binary data are counted by hand, because this loop does not use
        // SkipBlanks.
        if (h == '\n') ++line_;
        if (static_cast<unsigned char>(h) <= ' ') continue;
        int d;
        if (h >= '0' && h <= '9')
          d = h - '0';
        else if (h >= 'a' && h <= 'f')
          d = h - 'a' + 10;
        else if (h >= 'A' && h <= 'F')
          d = h - 'A' + 10;
        else
          Fail("Hexadecimal digit expected");
        if (nibble < 0) {
          nibble = d;
        } else {
          v.bin.push_back(static_cast<std::uint8_t>(nibble * 16 + d));
          nibble = -1;
        }
      }
      if (nibble >= 0) Fail("Odd number of hexadecimal digits");
    } else if (c == '<') {
      // A collection is <item ... end item ... end>. Each item may carry a skipped [index], and
      // its properties are read like object properties.
      Nesting nesting(*this);
      ++pos_;
      v.kind = Value::Collection;
      while (Peek() != '>') {
        if (!PeekKeyword("item")) Fail("'item' expected");
        Item item;
        item.line = line_;
        Ident(false);
        if (Peek() == '[') {
          ++pos_;
          while (Peek() != ']' && pos_ < t_.size()) ++pos_;
          Expect(']');
        }
        while (!PeekKeyword("end")) {
          if (AtEnd()) Fail("'end' expected");
          Property p = ParseProperty();
          item.props.emplace_back(p.path, std::move(p.value));
        }
        Ident(false);
        v.items.push_back(std::move(item));
      }
      ++pos_;
    } else if (IdentStart(c)) {
      v.kind = Value::Ident;
      // A bare value is a dotted identifier, such as True, clBtnFace or Form1.Edit1. Its meaning
      // is decided when it is assigned.
      v.s = Ident(true);
    } else {
      Fail("Value expected");
    }
    return v;
  }

  void ParseNumber(Value& v) {
    bool neg = false;
    char c = Peek();
    if (c == '-' || c == '+') {
      neg = c == '-';
      ++pos_;
    }
    // The dollar sign must follow the sign immediately, because no blanks are skipped between
    // them.
    if (pos_ < t_.size() && t_[pos_] == '$') {
      ++pos_;
      std::size_t start = pos_;
      while (pos_ < t_.size() && std::isxdigit(static_cast<unsigned char>(t_[pos_]))) ++pos_;
      if (start == pos_) Fail("Hexadecimal digit expected");
      std::uint64_t u = 0;
      std::from_chars(t_.data() + start, t_.data() + pos_, u, 16);
      // Hexadecimal is a 32-bit pattern ($80000005 is a system colour).
      auto x = u <= 0xFFFFFFFFull ? static_cast<std::int64_t>(static_cast<std::int32_t>(u))
                                  : static_cast<std::int64_t>(u);
      v.kind = Value::Int;
      v.i = neg ? -x : x;
      return;
    }
    std::size_t start = pos_;
    bool isFloat = false;
    while (pos_ < t_.size() && (std::isdigit(static_cast<unsigned char>(t_[pos_])) ||
                                t_[pos_] == '.' || t_[pos_] == 'e' || t_[pos_] == 'E' ||
                                ((t_[pos_] == '-' || t_[pos_] == '+') &&
                                 (t_[pos_ - 1] == 'e' || t_[pos_ - 1] == 'E')))) {
      // Any dot or exponent makes the number a float. For example, 12 is an Int, while 1.5e-3 and
      // 2.0 are Floats.
      if (!std::isdigit(static_cast<unsigned char>(t_[pos_]))) isFloat = true;
      ++pos_;
    }
    if (start == pos_) Fail("Number expected");
    std::string_view num = t_.substr(start, pos_ - start);
    // Float type suffixes of the format (single, currency, date) are accepted and ignored.
    if (isFloat && pos_ < t_.size() &&
        (t_[pos_] == 's' || t_[pos_] == 'c' || t_[pos_] == 'd' || t_[pos_] == 'S' ||
         t_[pos_] == 'C' || t_[pos_] == 'D'))
      ++pos_;
    if (isFloat) {
      double d = 0;
      auto r = std::from_chars(num.data(), num.data() + num.size(), d);
      // The whole token must parse, so malformed text such as 1.2.3 fails instead of reading as
      // 1.2.
      if (r.ec != std::errc() || r.ptr != num.data() + num.size()) Fail("Invalid number");
      v.kind = Value::Float;
      v.f = neg ? -d : d;
    } else {
      std::int64_t x = 0;
      auto r = std::from_chars(num.data(), num.data() + num.size(), x);
      // The sign is applied after parsing the digits. So -9223372036854775808 fails, because its
      // digits alone overflow int64.
      if (r.ec != std::errc()) Fail("Invalid number");
      v.kind = Value::Int;
      v.i = neg ? -x : x;
    }
  }

  // One string: quoted parts and #codes written together ('a'#13#10'b'), or joined by +.
  std::string ParseString() {
    std::string out;
    SkipBlanks();
    while (true) {
      char c = pos_ < t_.size() ? t_[pos_] : '\0';
      if (c == '\'') {
        ++pos_;
        while (true) {
          // A string part cannot span lines.
          if (pos_ >= t_.size() || t_[pos_] == '\n') Fail("Unterminated string");
          char ch = t_[pos_++];
          if (ch == '\'') {
            // A doubled quote inside quotes is a literal quote. For example, 'it''s' reads as
            // it's.
            if (pos_ < t_.size() && t_[pos_] == '\'') {
              out += '\'';
              ++pos_;
              continue;
            }
            break;
          }
          out += ch;
        }
      } else if (c == '#') {
        ++pos_;
        int code = 0;
        // The code is decimal as #13, or hexadecimal as #$0D.
        bool hex = pos_ < t_.size() && t_[pos_] == '$';
        if (hex) ++pos_;
        std::size_t start = pos_;
        while (pos_ < t_.size() &&
               (hex ? std::isxdigit(static_cast<unsigned char>(t_[pos_]))
                    : std::isdigit(static_cast<unsigned char>(t_[pos_]))))
          ++pos_;
        if (start == pos_) Fail("Character code expected");
        std::from_chars(t_.data() + start, t_.data() + pos_, code, hex ? 16 : 10);
        // Codes up to 255 are stored as that single byte. Larger codes map through
        // UnicodeToCp1252, and a code with no mapping becomes '?'.
        if (code <= 255) {
          out += static_cast<char>(code);
        } else {
          int b = UnicodeToCp1252(static_cast<char32_t>(code));
          out += b < 0 ? '?' : static_cast<char>(b);
        }
      } else {
        // A continuation: 'first part' + 'second part', possibly on the next line.
        std::size_t save = pos_;
        int saveLine = line_;
        if (Peek() == '+') {
          ++pos_;
          char n = Peek();
          if (n == '\'' || n == '#') continue;
        }
        pos_ = save;
        line_ = saveLine;
        break;
      }
    }
    return out;
  }

  std::string_view t_;
  std::size_t pos_ = 0;
  int line_ = 1;
  int depth_ = 0;
};

// --- reader ------------------------------------------------------------------------------------

class ReadFiler : public TFiler {
 public:
  // The filer answers for one property name and refers to the parsed value without copying it.
  ReadFiler(const std::string& name, const Value& value) : name_(name), value_(value) {}
  void DefineStrings(const std::string& name,
                     std::function<void(const std::vector<std::string>&)> read,
                     std::function<std::vector<std::string>()>, bool) override {
    // Only the first Define call whose name matches takes the value. Handled then tells the reader
    // whether any did.
    if (handled_ || !SameIdent(name, name_)) return;
    handled_ = true;
    if (value_.kind != Value::List) throw EPropertyError("String list expected");
    std::vector<std::string> lines;
    for (const Value& v : value_.list) {
      // String lists accept identifiers, and integers written as text, alongside quoted strings.
      if (v.kind == Value::String || v.kind == Value::Ident)
        lines.push_back(v.s);
      else if (v.kind == Value::Int)
        lines.push_back(IntToStr(v.i));
      else
        throw EPropertyError("String expected");
    }
    read(lines);
  }
  void DefineBinary(const std::string& name,
                    std::function<void(const std::vector<std::uint8_t>&)> read,
                    std::function<std::vector<std::uint8_t>()>, bool) override {
    if (handled_ || !SameIdent(name, name_)) return;
    handled_ = true;
    if (value_.kind != Value::Binary) throw EPropertyError("Binary data expected");
    read(value_.bin);
  }
  void DefineIntegers(const std::string& name, std::function<void(const std::vector<int>&)> read,
                      std::function<std::vector<int>()>, bool) override {
    if (handled_ || !SameIdent(name, name_)) return;
    handled_ = true;
    if (value_.kind != Value::List) throw EPropertyError("Integer list expected");
    std::vector<int> values;
    for (const Value& v : value_.list) {
      // Each integer must fit in 32 bits before it is narrowed to int.
      if (v.kind != Value::Int || v.i < INT32_MIN || v.i > INT32_MAX) throw EPropertyError("Integer expected");
      values.push_back(static_cast<int>(v.i));
    }
    read(values);
  }
  bool Handled() const { return handled_; }

 private:
  std::string name_;
  const Value& value_;
  bool handled_ = false;
};

class FormReader {
 public:
  // One reader serves one root and one call to Read; loaded_ and fixups_ accumulate over that
  // read.
  explicit FormReader(TComponent* root) : root_(root) {}

  void Read(const ObjectNode& node) {
    Begin(root_);
    // Only a header with a name renames the root.
    if (!node.name.empty()) SetRootName(node.name);
    ReadBody(root_, node);
    // References are resolved after every component exists, so a property may name a component
    // declared later in the file.
    for (const Fixup& f : fixups_) Resolve(f);
    // Children first, in file order, then the root.
    loaded_.erase(loaded_.begin());
    loaded_.push_back(root_);
    for (TComponent* c : loaded_) {
      // Loaded runs while csLoading and csReading are still set; both flags are cleared
      // afterwards.
      c->Loaded();
      c->state_.Exclude(csLoading);
      c->state_.Exclude(csReading);
    }
  }

 private:
  struct Fixup {
    TPersistent* obj;
    const TPropInfo* prop;
    std::string target;
    std::string where;
  };

  void Begin(TComponent* c) {
    c->state_.Include(csLoading);
    c->state_.Include(csReading);
    loaded_.push_back(c);
  }

  void SetRootName(const std::string& name) {
    // Within the owner, a clashing name gets a numbered suffix. For example, with Form1 taken by
    // another component, the root becomes Form1_1, then Form1_2, and so on. Without an owner, the
    // name is used as it is.
    if (vcl::SameIdent(root_->GetName(), name)) return;
    std::string candidate = name;
    for (int n = 1;; ++n) {
      TComponent* owner = root_->GetOwner();
      TComponent* other = owner ? owner->FindComponent(candidate) : nullptr;
      if (!other || other == root_) break;
      candidate = name + "_" + std::to_string(n);
    }
    root_->SetName(candidate);
  }

  void ReadBody(TComponent* comp, const ObjectNode& node) {
    // Reading goes through the component's ReadState with a callback, so the component's own
    // ReadState runs around the property and child reading.
    comp->ReadState([&] { ReadState(comp, node); });
  }

  void ReadState(TComponent* comp, const ObjectNode& node) {
    for (const Property& p : node.props) {
      std::string where = Where(comp, p.path, p.line);
      try {
        Assign(comp, p.path, p.value, where);
      } catch (EReadError&) {
        throw;
      } catch (EClassNotFound&) {
        throw;
      } catch (Exception& e) {
        throw EReadError(where + ": " + e.Message());
      }
    }
    for (const ObjectNode& child : node.children) ReadChild(comp, child);
  }

  void ReadChild(TComponent* parent, const ObjectNode& node) {
    // A class known to the root's fields is preferred over the global registry.
    const TMetaClass* cls = root_->FindFieldClass(node.className);
    if (!cls) cls = GetClass(node.className);
    if (!cls)
      throw EClassNotFound("Class " + node.className + " not found (line " +
                           std::to_string(node.line) + ")");
    if (!cls->CanCreate())
      throw EClassNotFound("Class " + node.className + " cannot be created (line " +
                           std::to_string(node.line) + ")");
    // Every child is owned by the root, whatever its parent; the parent is set separately below.
    TComponent* c = cls->Create(root_);
    Begin(c);
    try {
      if (!node.name.empty()) c->SetName(node.name);
      c->SetParentComponent(parent);
    } catch (Exception& e) {
      throw EReadError("Error reading " + node.name + " (line " + std::to_string(node.line) +
                       "): " + e.Message());
    }
    ReadBody(c, node);
  }

  static std::string Where(const TComponent* comp, const std::string& path, int line) {
    std::string name = comp->GetName().empty() ? comp->ClassName() : comp->GetName();
    return "Error reading " + name + "." + path + " (line " + std::to_string(line) + ")";
  }

  static std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
      std::size_t dot = path.find('.', start);
      // For example, Font.Name splits into Font and Name, and a path without dots gives one part.
      parts.push_back(path.substr(start, dot == std::string::npos ? std::string::npos : dot - start));
      if (dot == std::string::npos) break;
      start = dot + 1;
    }
    return parts;
  }

  void Assign(TPersistent* obj, const std::string& path, const Value& v, const std::string& where) {
    std::vector<std::string> parts = Split(path);
    // Every part but the last must be a class-typed property with an object, which becomes the new
    // target.
    for (std::size_t i = 0; i + 1 < parts.size(); ++i) {
      const TPropInfo* p = obj->ClassType()->FindProperty(parts[i]);
      if (!p || p->Kind != TTypeKind::Class)
        throw EReadError(where + ": Property " + parts[i] + " does not exist");
      obj = p->Access->GetObject(obj);
      if (!obj) throw EReadError(where + ": Property " + parts[i] + " has no object");
    }
    const std::string& name = parts.back();
    const TPropInfo* p = obj->ClassType()->FindProperty(name);
    if (!p) {
      // An unpublished name is offered to DefineProperties. It fails only if no defined property
      // takes it.
      ReadFiler filer(name, v);
      obj->DefineProperties(filer);
      if (!filer.Handled()) throw EReadError(where + ": Property " + name + " does not exist");
      return;
    }
    SetValue(obj, p, v, where);
  }

  [[noreturn]] static void Bad(const std::string& where, const std::string& why) {
    throw EReadError(where + ": Invalid property value (" + why + ")");
  }

  void SetValue(TPersistent* obj, const TPropInfo* p, const Value& v, const std::string& where) {
    auto& access = *p->Access;
    switch (p->Kind) {
      case TTypeKind::Integer: {
        if (v.kind == Value::Int) {
          access.Set(obj, v.i);
        } else if (v.kind == Value::Ident && p->Idents) {
          int value;
          if (!p->Idents->ValueOf(v.s, value)) Bad(where, "unknown identifier " + v.s);
          access.Set(obj, static_cast<std::int64_t>(value));
        } else {
          Bad(where, "integer expected");
        }
        return;
      }
      case TTypeKind::Bool: {
        if (v.kind != Value::Ident) Bad(where, "True or False expected");
        if (SameIdent(v.s, "True"))
          access.Set(obj, true);
        else if (SameIdent(v.s, "False"))
          access.Set(obj, false);
        else
          Bad(where, "True or False expected");
        return;
      }
      case TTypeKind::Char: {
        if (v.kind == Value::String && v.s.size() == 1)
          access.Set(obj, static_cast<std::int64_t>(static_cast<unsigned char>(v.s[0])));
        else if (v.kind == Value::Int && v.i >= 0 && v.i <= 255)
          access.Set(obj, v.i);
        else
          Bad(where, "one character expected");
        return;
      }
      case TTypeKind::Enumeration: {
        if (v.kind == Value::Ident) {
          int value = p->Enum->ValueOf(v.s);
          if (value < 0) Bad(where, "unknown identifier " + v.s);
          access.Set(obj, static_cast<std::int64_t>(value));
        } else if (v.kind == Value::Int && v.i >= 0 && v.i < p->Enum->Count()) {
          access.Set(obj, v.i);
        } else {
          Bad(where, "identifier expected");
        }
        return;
      }
      case TTypeKind::Set: {
        if (v.kind != Value::Set) Bad(where, "set expected");
        std::uint64_t bits = 0;
        for (const std::string& e : v.set) {
          int value = p->Enum->ValueOf(e);
          if (value < 0) Bad(where, "unknown identifier " + e);
          // Each element sets the bit of its ordinal. For example, elements with ordinals 0 and 2
          // give bits 5.
          bits |= std::uint64_t{1} << value;
        }
        access.Set(obj, TSetBits{bits});
        return;
      }
      case TTypeKind::Float: {
        if (v.kind == Value::Float)
          access.Set(obj, v.f);
        else if (v.kind == Value::Int)
          access.Set(obj, static_cast<double>(v.i));
        else
          Bad(where, "number expected");
        return;
      }
      case TTypeKind::String: {
        if (v.kind != Value::String) Bad(where, "string expected");
        access.Set(obj, v.s);
        return;
      }
      case TTypeKind::Color: {
        if (v.kind == Value::Int) {
          // A numeric colour is truncated to a signed 32-bit value, matching the hex rule in
          // ParseNumber.
          access.Set(obj, static_cast<std::int64_t>(static_cast<std::int32_t>(v.i)));
        } else if (v.kind == Value::Ident) {
          std::int32_t c;
          if (!IdentToColor(v.s, c)) Bad(where, "unknown colour " + v.s);
          access.Set(obj, static_cast<std::int64_t>(c));
        } else {
          Bad(where, "colour expected");
        }
        return;
      }
      case TTypeKind::Class: {
        TPersistent* sub = access.GetObject(obj);
        auto* coll = dynamic_cast<TCollection*>(sub);
        // Only collection sub-objects take a value here. Other sub-objects are written through
        // dotted paths, which Assign walks.
        if (!coll || v.kind != Value::Collection) Bad(where, "a collection expected");
        coll->BeginUpdate();
        // The collection is cleared first, so the file's items replace any existing ones rather
        // than adding to them.
        coll->Clear();
        for (const Item& item : v.items) {
          TCollectionItem* it = coll->Add();
          for (const auto& [path, value] : item.props)
            Assign(it, path, value, where + "[" + std::to_string(it->GetIndex()) + "]." + path);
        }
        coll->EndUpdate();
        return;
      }
      case TTypeKind::Reference: {
        if (v.kind != Value::Ident) Bad(where, "component name expected");
        if (SameIdent(v.s, "nil")) {
          access.SetReference(obj, nullptr);
          return;
        }
        // A named reference is only recorded here; Resolve sets it after the whole form is read.
        fixups_.push_back(Fixup{obj, p, v.s, where});
        return;
      }
      case TTypeKind::Method: {
        if (v.kind != Value::Ident) Bad(where, "handler name expected");
        if (SameIdent(v.s, "nil")) {
          access.SetMethod(obj, std::any());
          return;
        }
        // Handlers are looked up by name on the root. SetMethod returning false means the
        // handler's signature does not fit the event.
        const std::any* handler = root_->FindMethod(v.s);
        if (!handler) Bad(where, "handler " + v.s + " is not bound by " + root_->ClassName());
        if (!access.SetMethod(obj, *handler))
          Bad(where, "handler " + v.s + " does not take the event's arguments");
        return;
      }
    }
  }

  void Resolve(const Fixup& f) {
    std::string name = f.target;
    // Form1.Edit1: a component of this root named after it.
    auto dot = name.find('.');
    if (dot != std::string::npos) {
      // A qualified name is accepted only when its first part is the root's name. Form1.Edit1 then
      // resolves like Edit1.
      if (!SameIdent(name.substr(0, dot), root_->GetName()))
        throw EReadError(f.where + ": Unresolved reference to " + f.target);
      name = name.substr(dot + 1);
    }
    // The name may refer to the root itself, or to a component the root finds by name.
    TComponent* target = SameIdent(name, root_->GetName()) ? root_ : root_->FindComponent(name);
    if (!target) throw EReadError(f.where + ": Unresolved reference to " + f.target);
    try {
      f.prop->Access->SetReference(f.obj, target);
    } catch (Exception& e) {
      throw EReadError(f.where + ": " + e.Message());
    }
  }

  TComponent* root_;
  std::vector<TComponent*> loaded_;
  std::vector<Fixup> fixups_;
};

// --- writer ------------------------------------------------------------------------------------

std::string QuoteString(const std::string& s) {
  // Printable ASCII goes inside quotes, with quotes doubled. Other bytes are written as #codes, so
  // a\r\nb becomes 'a'#13#10'b' and reads back through ParseString unchanged.
  if (s.empty()) return "''";
  std::string out;
  bool inQuote = false;
  for (char ch : s) {
    auto c = static_cast<unsigned char>(ch);
    if (c >= 32 && c < 127) {
      if (!inQuote) {
        out += '\'';
        inQuote = true;
      }
      if (c == '\'') out += '\'';
      out += ch;
    } else {
      if (inQuote) {
        out += '\'';
        inQuote = false;
      }
      out += '#';
      out += std::to_string(c);
    }
  }
  if (inQuote) out += '\'';
  return out;
}

class WriteFiler : public TFiler {
 public:
  // A list is written as it reads back: strings quoted, integers as they are.
  struct Entry {
    std::string name;
    bool binary;
    std::vector<std::string> lines;
    std::vector<std::uint8_t> bytes;
  };
  void DefineStrings(const std::string& name, std::function<void(const std::vector<std::string>&)>,
                     std::function<std::vector<std::string>()> write, bool hasData) override {
    // Define calls without data are skipped, so nothing is written for them.
    if (!hasData) return;
    std::vector<std::string> lines = write();
    for (std::string& line : lines) line = QuoteString(line);
    // Strings are quoted now, so WriteDefined writes the lines as they are.
    entries.push_back(Entry{name, false, std::move(lines), {}});
  }
  void DefineBinary(const std::string& name, std::function<void(const std::vector<std::uint8_t>&)>,
                    std::function<std::vector<std::uint8_t>()> write, bool hasData) override {
    if (hasData) entries.push_back(Entry{name, true, {}, write()});
  }
  void DefineIntegers(const std::string& name, std::function<void(const std::vector<int>&)>,
                      std::function<std::vector<int>()> write, bool hasData) override {
    if (!hasData) return;
    std::vector<std::string> lines;
    // Integers are written in decimal and read back as Int values in a list.
    for (int v : write()) lines.push_back(std::to_string(v));
    entries.push_back(Entry{name, false, std::move(lines), {}});
  }
  std::vector<Entry> entries;
};

class FormWriter {
 public:
  explicit FormWriter(TComponent* root) : root_(root) {}

  std::string Write() {
    WriteObject(root_, 0);
    return out_;
  }

 private:
  void Line(int indent, const std::string& text) {
    out_.append(static_cast<std::size_t>(indent), ' ');
    out_ += text;
    out_ += "\n";
  }

  void WriteObject(TComponent* c, int indent) {
    // The header writes Name: Class, or only the class when the component has no name; ReadChild
    // sets a name only when one is present.
    if (c->GetName().empty())
      Line(indent, "object " + c->ClassName());
    else
      Line(indent, "object " + c->GetName() + ": " + c->ClassName());
    WriteProperties(c, "", indent + 2);
    // Children come from GetChildren with the root as context, each indented two more spaces.
    c->GetChildren([&](TComponent* child) { WriteObject(child, indent + 2); }, root_);
    Line(indent, "end");
  }

  std::string ReferenceName(TComponent* target) {
    // The root and the components it owns are written by plain name. Other components are
    // qualified by their owner's name when it has one; Resolve accepts only the root as a
    // qualifier.
    if (target == root_) return target->GetName();
    if (target->GetOwner() == root_) return target->GetName();
    if (target->GetOwner() && !target->GetOwner()->GetName().empty())
      return target->GetOwner()->GetName() + "." + target->GetName();
    return target->GetName();
  }

  std::string Format(const TPersistent* obj, const TPropInfo* p) {
    TValue v = p->Access->Get(obj);
    switch (p->Kind) {
      case TTypeKind::Integer: {
        auto i = std::get<std::int64_t>(v);
        if (p->Idents)
          if (const char* n = p->Idents->NameOf(static_cast<int>(i))) return n;
        return std::to_string(i);
      }
      case TTypeKind::Bool:
        return std::get<bool>(v) ? "True" : "False";
      case TTypeKind::Char:
        return QuoteString(std::string(1, static_cast<char>(std::get<std::int64_t>(v))));
      case TTypeKind::Enumeration:
        return p->Enum->Name(static_cast<int>(std::get<std::int64_t>(v)));
      case TTypeKind::Set: {
        std::uint64_t bits = std::get<TSetBits>(v).Bits;
        std::string s = "[";
        bool first = true;
        // Elements are written in ordinal order, separated by commas.
        for (int i = 0; i < 64; ++i)
          if (bits & (std::uint64_t{1} << i)) {
            if (!first) s += ", ";
            s += p->Enum->Name(i);
            first = false;
          }
        return s + "]";
      }
      case TTypeKind::Float: {
        char buf[64];
        auto r = std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
        std::string s(buf, r.ptr);
        // Shortest round-trip text gains .0 when it has no dot or exponent. For example, 2 becomes
        // 2.0, so the reader's float rule reads it back as a Float rather than an Int.
        if (s.find_first_of(".e") == std::string::npos) s += ".0";
        return s;
      }
      case TTypeKind::String:
        return QuoteString(std::get<std::string>(v));
      case TTypeKind::Color:
        return ColorToString(static_cast<TColor>(static_cast<std::int32_t>(std::get<std::int64_t>(v))));
      default:
        // Class, Reference and Method kinds are written by WriteProperties, not formatted here.
        return {};
    }
  }

  void WriteDefined(TPersistent* obj, const std::string& prefix, int indent) {
    WriteFiler filer;
    obj->DefineProperties(filer);
    for (const auto& e : filer.entries) {
      if (e.binary) {
        Line(indent, prefix + e.name + " = {");
        std::string hex;
        static const char* digits = "0123456789ABCDEF";
        for (std::size_t i = 0; i < e.bytes.size(); ++i) {
          hex += digits[e.bytes[i] >> 4];
          hex += digits[e.bytes[i] & 15];
          // Each line holds 32 bytes as 64 hex digits, and the closing brace goes on the last
          // line.
          if (hex.size() == 64 || i + 1 == e.bytes.size()) {
            if (i + 1 == e.bytes.size()) hex += '}';
            Line(indent + 2, hex);
            hex.clear();
          }
        }
        // Empty binary data still needs its closing brace.
        if (e.bytes.empty()) Line(indent + 2, "}");
      } else {
        if (e.lines.empty()) {
          // An empty list is written as () on one line; otherwise the closing parenthesis ends the
          // last element's line.
          Line(indent, prefix + e.name + " = ()");
          continue;
        }
        Line(indent, prefix + e.name + " = (");
        for (std::size_t i = 0; i < e.lines.size(); ++i)
          Line(indent + 2, e.lines[i] + (i + 1 == e.lines.size() ? ")" : ""));
      }
    }
  }

  void WriteProperties(TPersistent* obj, const std::string& prefix, int indent) {
    for (const TPropInfo* p : obj->ClassType()->Properties()) {
      // Properties that the class marks as not stored are skipped entirely.
      if (!p->IsStored(obj)) continue;
      switch (p->Kind) {
        case TTypeKind::Class: {
          TPersistent* sub = p->Access->GetObject(obj);
          if (!sub) break;
          if (auto* coll = dynamic_cast<TCollection*>(sub)) {
            // An empty collection writes nothing. Reading an absent property leaves the collection
            // as it is, rather than clearing it.
            if (coll->GetCount() == 0) break;
            Line(indent, prefix + p->Name + " = <");
            for (int i = 0; i < coll->GetCount(); ++i) {
              Line(indent + 2, "item");
              WriteProperties(coll->GetItem(i), "", indent + 4);
              Line(indent + 2, i + 1 == coll->GetCount() ? "end>" : "end");
            }
          } else {
            // Other sub-objects are flattened into dotted paths such as Font.Name, which Assign
            // walks back on reading.
            WriteProperties(sub, prefix + p->Name + ".", indent);
          }
          break;
        }
        case TTypeKind::Reference: {
          auto* target = dynamic_cast<TComponent*>(p->Access->GetObject(obj));
          // A reference is written only when its target has a name, since a name is how Resolve
          // finds it.
          if (target && !target->GetName().empty())
            Line(indent, prefix + p->Name + " = " + ReferenceName(target));
          break;
        }
        case TTypeKind::Method: {
          if (p->IsDefault(obj)) break;
          Line(indent, prefix + p->Name + " = " + p->Access->MethodName(obj));
          break;
        }
        default:
          // Read-only properties and properties at their default value are omitted.
          if (p->Access->ReadOnly() || p->IsDefault(obj)) break;
          Line(indent, prefix + p->Name + " = " + Format(obj, p));
          break;
      }
    }
    // Defined properties follow the published ones at the same indentation and prefix.
    WriteDefined(obj, prefix, indent);
  }

  TComponent* root_;
  std::string out_;
};

}  // namespace vcl::detail

namespace vcl {

void ReadRootComponent(TComponent* root, std::string_view text) {
  // The text is read into an existing root component.
  detail::ObjectNode node = detail::Parser(text).ParseRoot();
  detail::FormReader(root).Read(node);
}

TComponent* ReadComponent(std::string_view text, TComponent* owner) {
  detail::ObjectNode node = detail::Parser(text).ParseRoot();
  // The component is created from the root object's class and owned by owner; a failed read frees
  // it before the exception propagates.
  TMetaClass* cls = FindClass(node.className);
  if (!cls->CanCreate()) throw EClassNotFound("Class " + node.className + " cannot be created");
  TComponent* c = cls->Create(owner);
  try {
    detail::FormReader(c).Read(node);
  } catch (...) {
    c->Free();
    throw;
  }
  return c;
}

// Writes the root and its children in the format that ReadRootComponent and ReadComponent parse.
std::string WriteComponent(TComponent* root) { return detail::FormWriter(root).Write(); }

}  // namespace vcl
