/*
 * Implements the runtime core of the component framework: identifier checks that ignore ASCII
 * case, TPersistent's two-way assignment, TComponent ownership with unique names, field and method
 * bindings and two-way free notification, the TStrings/TStringList string lists with text and
 * comma-text conversion, owned collections, action links, and a global class registry. Components
 * form an owner tree: InsertComponent and RemoveComponent keep each component's owner_ and its
 * owner's components_ list in step, and SetReference stores a named component into its owner's
 * matching field binding. Teardown runs top-down: Destroying marks the whole subtree first, then
 * DestroyComponents deletes children from the back. String lists and collections batch their
 * change events with nested BeginUpdate/EndUpdate counts. Class lookups go through one lazily
 * created registry keyed by lower-case name, and the first GetClass call also registers the
 * standard classes.
 */
#include "platform/vcl/Classes.h"

#include <algorithm>
#include <map>

#include "platform/vcl/SysUtils.h"

namespace vcl {

// Compares two identifiers ignoring ASCII case only (adding 32 maps 'A'..'Z' to 'a'..'z'); all
// other bytes must match exactly, and strings of different length never match.
bool SameIdent(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x + 32);
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y + 32);
    if (x != y) return false;
  }
  return true;
}

// Accepts an ASCII letter or underscore followed by letters, digits or underscores; "_a1" passes,
// while "1a" and the empty string fail.
bool IsValidIdent(std::string_view s) {
  if (s.empty()) return false;
  auto alpha = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_'; };
  if (!alpha(s[0])) return false;
  for (char c : s)
    if (!alpha(c) && !(c >= '0' && c <= '9')) return false;
  return true;
}

namespace detail {
void RegisterStandardClasses();
}

}  // namespace vcl

// --- TPersistent -----------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TPersistent) {}

// Double dispatch: a target that does not override Assign asks the source to copy itself through
// AssignTo, whose base version throws, so a copy works only when one side of the pair overrides
// its method. A null source always throws.
void TPersistent::Assign(const TPersistent* source) {
  if (source) {
    source->AssignTo(this);
    return;
  }
  throw EConvertError("Cannot assign a nil to a " + ClassName());
}

void TPersistent::AssignTo(TPersistent* dest) const {
  throw EConvertError("Cannot assign a " + ClassName() + " to a " + dest->ClassName());
}

// --- TComponent --------------------------------------------------------------------------------------

struct TComponent::Bindings {
  // One named field of the owning component: cls is the class a component must inherit from to
  // take that name, set stores a component into the field, and clear empties it.
  struct Field {
    std::string name;
    const TMetaClass* cls;
    std::function<bool(TComponent*)> set;
    std::function<void()> clear;
  };
  std::vector<Field> fields;
  // Event handlers by name, kept type-erased; FindMethod looks them up ignoring case and returns
  // the first match.
  std::vector<std::pair<std::string, std::any>> methods;

  Field* FindField(std::string_view name) {
    for (auto& f : fields)
      if (vcl::SameIdent(f.name, name)) return &f;
    return nullptr;
  }
};

// Name is published with Stored(false), so it is never written as a stored published value; Tag is
// written only when it differs from 0.
VCL_IMPLEMENT_CLASS(TComponent) {
  p.Published("Name", &TComponent::GetName, &TComponent::SetName).Stored(false);
  p.Published("Tag", &TComponent::GetTag, &TComponent::SetTag).Default(0);
}

// Joining the owner goes through InsertComponent, so the owner hears opInsert; the name is still
// empty here, so no duplicate check or field binding applies yet.
TComponent::TComponent(TComponent* AOwner) {
  if (AOwner) AOwner->InsertComponent(this);
}

TComponent::~TComponent() {
  // Marks this component and every owned component as csDestroying before anything is torn down,
  // so SetReference stops touching owners' bindings and the children's destructors see their owner
  // as destroying.
  Destroying();
  // Each partner is taken off this list, and this component off the partner's list, before the
  // partner hears opRemove, so neither list keeps a pointer to a freed object.
  while (!freeNotifies_.empty()) {
    TComponent* c = freeNotifies_.back();
    freeNotifies_.pop_back();
    auto& back = c->freeNotifies_;
    back.erase(std::remove(back.begin(), back.end(), this), back.end());
    c->Notification(this, opRemove);
  }
  DestroyComponents();
  // While the owner itself goes away, only a component that takes part in free notification
  // tells the others (a reference to it may need clearing); the rest leave quietly, as in the
  // owner's own DestroyComponents, so that freeing a form stays linear in its size.
  if (owner_ && owner_->IsDestroying() && !state_.Contains(csFreeNotification))
    owner_->Remove(this);
  else if (owner_)
    owner_->RemoveComponent(this);
}

void TComponent::BeforeDestruction() { Destroying(); }

void TComponent::Destroying() {
  // The flag makes the call idempotent: BeforeDestruction and the destructor both call it, and the
  // recursion into owned components runs only once.
  if (state_.Contains(csDestroying)) return;
  state_.Include(csDestroying);
  for (TComponent* c : components_) c->Destroying();
}

// Design mode is applied to the whole owned subtree, not just this component.
void TComponent::SetDesigning(bool designing) {
  if (designing)
    state_.Include(csDesigning);
  else
    state_.Exclude(csDesigning);
  for (TComponent* c : components_) c->SetDesigning(designing);
}

// An out-of-range index throws EListError instead of reading past the vector.
TComponent* TComponent::GetComponent(int index) const {
  if (index < 0 || index >= GetComponentCount())
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return components_[static_cast<std::size_t>(index)];
}

// Linear search in the owner's list; returns -1 when there is no owner.
int TComponent::GetComponentIndex() const {
  if (!owner_) return -1;
  auto& list = owner_->components_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

// Searches only directly owned components, ignoring case; an empty name never matches, so unnamed
// components cannot be found this way.
TComponent* TComponent::FindComponent(std::string_view name) const {
  if (name.empty()) return nullptr;
  for (TComponent* c : components_)
    if (vcl::SameIdent(c->name_, name)) return c;
  return nullptr;
}

// All checks run before anything changes: identifier syntax, uniqueness among the owner's
// components, and class fit with an owner field of that name. Only then is the old field binding
// cleared, the name changed and the new binding set, so a failed rename leaves both the name and
// the fields untouched. Renaming to empty skips every check and just clears the binding.
void TComponent::SetName(const std::string& name) {
  if (name == name_) return;
  if (!name.empty() && !vcl::IsValidIdent(name))
    throw EComponentError("'" + name + "' is not a valid component name");
  if (owner_ && !name.empty()) {
    TComponent* other = owner_->FindComponent(name);
    if (other && other != this)
      throw EComponentError("A component named " + name + " already exists");
  }
  // A field bound under the new name must accept this class: a field bound as TButton rejects a
  // TLabel renamed to that field's name.
  if (owner_ && owner_->bindings_ && !name.empty()) {
    auto* f = owner_->bindings_->FindField(name);
    if (f && !InheritsFrom(f->cls))
      throw EComponentError("Field " + name + " of " + owner_->ClassName() + " is not a " +
                            ClassName());
  }
  SetReference(false);
  name_ = name;
  SetReference(true);
}

// Does nothing while the owner is being destroyed, so fields are not rewritten during teardown; a
// name with no matching field binding is ignored.
void TComponent::SetReference(bool enable) {
  if (!owner_ || !owner_->bindings_ || name_.empty() || owner_->IsDestroying()) return;
  auto* f = owner_->bindings_->FindField(name_);
  if (!f) return;
  if (enable)
    f->set(this);
  else
    f->clear();
}

// A component moving from another owner is removed there first, and that owner hears opRemove; the
// name must then be free here. Inserting into the current owner does nothing.
void TComponent::InsertComponent(TComponent* component) {
  if (!component || component->owner_ == this) return;
  if (component->owner_) component->owner_->RemoveComponent(component);
  if (!component->name_.empty()) {
    TComponent* other = FindComponent(component->name_);
    if (other) throw EComponentError("A component named " + component->name_ + " already exists");
  }
  Insert(component);
  // Binding comes after Insert because SetReference reads owner_, which Insert sets.
  component->SetReference(true);
  Notification(component, opInsert);
}

// Order matters: the owner and its children hear opRemove while the component is still owned, the
// field is cleared while owner_ still points here, and only then is the link cut.
void TComponent::RemoveComponent(TComponent* component) {
  if (!component || component->owner_ != this) return;
  Notification(component, opRemove);
  component->SetReference(false);
  Remove(component);
}

// Low-level link and unlink: only components_ and owner_ change, with no notification or field
// binding; InsertComponent and RemoveComponent add both around them.
void TComponent::Insert(TComponent* c) {
  components_.push_back(c);
  c->owner_ = this;
}

void TComponent::Remove(TComponent* c) {
  vcl::detail::EraseLast(components_, c);
  c->owner_ = nullptr;
}

// Deletes from the back; each child's destructor normally takes itself off this list through
// Remove or RemoveComponent.
void TComponent::DestroyComponents() {
  while (!components_.empty()) {
    TComponent* c = components_.back();
    c->BeforeDestruction();
    delete c;
    // If the deleted component is still the last entry, its pointer is dropped here so the loop
    // never deletes it twice.
    if (!components_.empty() && components_.back() == c) components_.pop_back();
  }
}

void TComponent::Notification(TComponent* AComponent, TOperation Operation) {
  // A removed component is first dropped from this component's free-notification lists, so no
  // stale partner pointer survives.
  if (Operation == opRemove && AComponent) RemoveFreeNotification(AComponent);
  // From the last to the first, on the live list: a handler may free components, so the index
  // is brought back within the list after each call (a component may hear twice, never once
  // freed).
  for (std::size_t i = components_.size(); i > 0;) {
    --i;
    components_[i]->Notification(AComponent, Operation);
    i = std::min(i, components_.size());
  }
}

// Links both ways and marks both sides with csFreeNotification; repeated calls add no duplicates,
// and null or self is ignored. Either side's destructor then sends opRemove to the other.
void TComponent::FreeNotification(TComponent* component) {
  if (!component || component == this) return;
  if (std::find(freeNotifies_.begin(), freeNotifies_.end(), component) == freeNotifies_.end())
    freeNotifies_.push_back(component);
  auto& back = component->freeNotifies_;
  if (std::find(back.begin(), back.end(), this) == back.end()) back.push_back(this);
  state_.Include(csFreeNotification);
  component->state_.Include(csFreeNotification);
}

// Unlinks in both directions; the csFreeNotification flags stay set.
void TComponent::RemoveFreeNotification(TComponent* component) {
  if (!component) return;
  freeNotifies_.erase(std::remove(freeNotifies_.begin(), freeNotifies_.end(), component),
                      freeNotifies_.end());
  auto& back = component->freeNotifies_;
  back.erase(std::remove(back.begin(), back.end(), this), back.end());
}

// Ends the loading state by clearing csLoading.
void TComponent::Loaded() { state_.Exclude(csLoading); }

// Lists children only when asked about itself as root; iterates a copy so proc may add or free
// components, and skips components whose HasParent is true.
void TComponent::GetChildren(const std::function<void(TComponent*)>& proc, TComponent* root) {
  if (root != this) return;
  for (TComponent* c : std::vector<TComponent*>(components_))
    if (!c->HasParent()) proc(c);
}

// Adding a name again replaces its field in place, ignoring case. If a component with that name is
// already owned, it is bound at once, so a binding may be added before or after the component is
// created. The result of set is ignored here.
void TComponent::AddFieldBinding(const std::string& name, const TMetaClass* cls,
                                 std::function<bool(TComponent*)> set,
                                 std::function<void()> clear) {
  if (!bindings_) bindings_ = std::make_unique<Bindings>();
  if (auto* f = bindings_->FindField(name)) {
    *f = Bindings::Field{name, cls, std::move(set), std::move(clear)};
  } else {
    bindings_->fields.push_back(Bindings::Field{name, cls, std::move(set), std::move(clear)});
  }
  if (TComponent* existing = FindComponent(name)) bindings_->FindField(name)->set(existing);
}

// A second handler under the same name, in any case, replaces the first.
void TComponent::AddMethodBinding(const std::string& name, std::any handler) {
  if (!bindings_) bindings_ = std::make_unique<Bindings>();
  for (auto& m : bindings_->methods)
    if (vcl::SameIdent(m.first, name)) {
      m.second = std::move(handler);
      return;
    }
  bindings_->methods.emplace_back(name, std::move(handler));
}

const std::any* TComponent::FindMethod(std::string_view name) const {
  if (!bindings_) return nullptr;
  for (auto& m : bindings_->methods)
    if (vcl::SameIdent(m.first, name)) return &m.second;
  return nullptr;
}

// Matches by class name, not field name: returns the class of the first field bound to a class
// called className, or null.
const TMetaClass* TComponent::FindFieldClass(std::string_view className) const {
  if (!bindings_) return nullptr;
  for (auto& f : bindings_->fields)
    if (vcl::SameIdent(f.cls->Name(), className)) return f.cls;
  return nullptr;
}

// --- TStrings --------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TStrings) {}

// Shared range error for the list classes; always throws.
void TStrings::IndexError(int index) {
  throw EStringListError("List index out of bounds (" + IntToStr(index) + ")");
}

// Generic replacement built on the primitives: the object attached at index is read first and put
// back with the new string.
void TStrings::Put(int index, const std::string& s) {
  TObject* obj = GetObject(index);
  Delete(index);
  InsertObject(index, s, obj);
}

void TStrings::InsertObject(int index, const std::string& s, TObject* object) {
  Insert(index, s);
  PutObject(index, object);
}

// Appends by inserting at GetCount() and returns that position, e.g. 3 for a list of three.
int TStrings::Add(const std::string& s) {
  int index = GetCount();
  Insert(index, s);
  return index;
}

int TStrings::AddObject(const std::string& s, TObject* object) {
  int index = Add(s);
  PutObject(index, object);
  return index;
}

// Copies each string with its attached object inside one update bracket.
void TStrings::AddStrings(const TStrings* strings) {
  BeginUpdate();
  for (int i = 0; i < strings->GetCount(); ++i) AddObject(strings->Get(i), strings->GetObject(i));
  EndUpdate();
}

// Ignores case through AnsiSameText; TStringList's own IndexOf follows its CaseSensitive setting
// and uses binary search when sorted.
int TStrings::IndexOf(std::string_view s) const {
  for (int i = 0; i < GetCount(); ++i)
    if (AnsiSameText(Get(i), s)) return i;
  return -1;
}

int TStrings::IndexOfObject(const TObject* object) const {
  for (int i = 0; i < GetCount(); ++i)
    if (GetObject(i) == object) return i;
  return -1;
}

// Swaps strings and objects; each object is set explicitly after the Put of its slot.
void TStrings::Exchange(int index1, int index2) {
  BeginUpdate();
  std::string s1 = Get(index1), s2 = Get(index2);
  TObject* o1 = GetObject(index1);
  TObject* o2 = GetObject(index2);
  Put(index1, s2);
  PutObject(index1, o2);
  Put(index2, s1);
  PutObject(index2, o1);
  EndUpdate();
}

// Deletion shifts later entries down first, so newIndex counts the list without the moved entry:
// moving 0 to 2 in a, b, c, d gives b, c, a, d.
void TStrings::Move(int curIndex, int newIndex) {
  if (curIndex == newIndex) return;
  BeginUpdate();
  std::string s = Get(curIndex);
  TObject* o = GetObject(curIndex);
  Delete(curIndex);
  InsertObject(newIndex, s, o);
  EndUpdate();
}

// Every line, the last included, ends with CR LF; an empty list gives an empty string.
std::string TStrings::GetText() const {
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    out += Get(i);
    out += "\r\n";
  }
  return out;
}

// Splits at CR, LF or CR LF; a break at the very end adds no empty line, so "a\r\n\r\nb\n" gives
// "a", "", "b".
void TStrings::SetText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = i;
    while (j < text.size() && text[j] != '\r' && text[j] != '\n') ++j;
    Add(text.substr(i, j - i));
    if (j < text.size() && text[j] == '\r') ++j;
    if (j < text.size() && text[j] == '\n') ++j;
    i = j;
  }
  EndUpdate();
}

// Quotes an entry when it is empty or holds a space or control character, a comma or a double
// quote, doubling any quotes inside: a, b c and an empty entry give a,"b c","".
std::string TStrings::GetCommaText() const {
  std::string out;
  for (int i = 0; i < GetCount(); ++i) {
    if (i) out += ',';
    std::string s = Get(i);
    bool quote = s.empty();
    for (char c : s)
      if (static_cast<unsigned char>(c) <= ' ' || c == ',' || c == '"') quote = true;
    if (!quote) {
      out += s;
      continue;
    }
    out += '"';
    for (char c : s) {
      if (c == '"') out += '"';
      out += c;
    }
    out += '"';
  }
  return out;
}

// Blanks around entries are skipped; an unquoted entry ends at a comma or blank, so a b without a
// comma gives two entries, and a quoted one ends at a lone quote, with "" read as one quote. A
// comma ending the text yields a trailing empty entry: a, "b c", gives "a", "b c", "".
void TStrings::SetCommaText(const std::string& text) {
  BeginUpdate();
  Clear();
  std::size_t i = 0, n = text.size();
  auto skipBlanks = [&] {
    while (i < n && static_cast<unsigned char>(text[i]) <= ' ') ++i;
  };
  skipBlanks();
  while (i < n) {
    std::string item;
    if (text[i] == '"') {
      ++i;
      while (i < n) {
        if (text[i] == '"') {
          if (i + 1 < n && text[i + 1] == '"') {
            item += '"';
            i += 2;
            continue;
          }
          ++i;
          break;
        }
        item += text[i++];
      }
    } else {
      while (i < n && text[i] != ',' && static_cast<unsigned char>(text[i]) > ' ') item += text[i++];
    }
    Add(item);
    skipBlanks();
    if (i < n && text[i] == ',') {
      ++i;
      skipBlanks();
      // The empty entry is added only when the text ends right after the comma; otherwise the next
      // turn of the loop reads the entry.
      if (i == n) Add("");
    }
  }
  EndUpdate();
}

// Only the outermost BeginUpdate and EndUpdate reach SetUpdateState; an EndUpdate while the count
// is already zero is ignored.
void TStrings::BeginUpdate() {
  if (updateCount_++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) SetUpdateState(false);
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> out;
  out.reserve(static_cast<std::size_t>(GetCount()));
  for (int i = 0; i < GetCount(); ++i) out.push_back(Get(i));
  return out;
}

// Compares the strings exactly, case included; attached objects are not compared.
bool TStrings::Equals(const TStrings* other) const {
  if (!other || other->GetCount() != GetCount()) return false;
  for (int i = 0; i < GetCount(); ++i)
    if (Get(i) != other->Get(i)) return false;
  return true;
}

// Assigning a list to itself does nothing, which also keeps Clear from emptying the source; any
// other source type falls back to TPersistent::Assign.
void TStrings::Assign(const TPersistent* source) {
  if (auto* s = dynamic_cast<const TStrings*>(source)) {
    if (s == this) return;
    BeginUpdate();
    Clear();
    AddStrings(s);
    EndUpdate();
    return;
  }
  TPersistent::Assign(source);
}

// Streams the lines as a "Strings" property, read back by replacing the whole list inside one
// update; the last argument makes it stored only when the list has lines.
void TStrings::DefineProperties(TFiler& filer) {
  filer.DefineStrings(
      "Strings",
      [this](const std::vector<std::string>& lines) {
        BeginUpdate();
        Clear();
        for (const auto& l : lines) Add(l);
        EndUpdate();
      },
      [this] { return ToVector(); }, GetCount() > 0);
}

// --- TStringList ---------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TStringList) {}

TStringList::~TStringList() = default;

std::string TStringList::Get(int index) const {
  if (index < 0 || index >= GetCount()) IndexError(index);
  return items_[static_cast<std::size_t>(index)].text;
}

// Direct replacement is refused on a sorted list, since a new string could break the order that
// Find depends on.
void TStringList::Put(int index, const std::string& s) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index >= GetCount()) IndexError(index);
  Changing();
  items_[static_cast<std::size_t>(index)].text = s;
  Changed();
}

TObject* TStringList::GetObject(int index) const {
  if (index < 0 || index >= GetCount()) IndexError(index);
  return items_[static_cast<std::size_t>(index)].object;
}

void TStringList::PutObject(int index, TObject* object) {
  if (index < 0 || index >= GetCount()) IndexError(index);
  Changing();
  items_[static_cast<std::size_t>(index)].object = object;
  Changed();
}

void TStringList::Insert(int index, const std::string& s) { InsertObject(index, s, nullptr); }

void TStringList::InsertObject(int index, const std::string& s, TObject* object) {
  if (sorted_) throw EStringListError("Operation not allowed on sorted list");
  if (index < 0 || index > GetCount()) IndexError(index);
  InsertItem(index, s, object);
}

// Unchecked insert, reached after InsertObject's sorted and range checks, or after Find has chosen
// the sorted position in AddObject.
void TStringList::InsertItem(int index, const std::string& s, TObject* object) {
  Changing();
  items_.insert(items_.begin() + index, Item{s, object});
  Changed();
}

void TStringList::Delete(int index) {
  if (index < 0 || index >= GetCount()) IndexError(index);
  Changing();
  items_.erase(items_.begin() + index);
  Changed();
}

// An empty list returns early, so clearing it fires no change events.
void TStringList::Clear() {
  if (items_.empty()) return;
  Changing();
  items_.clear();
  Changed();
}

int TStringList::Add(const std::string& s) { return AddObject(s, nullptr); }

// On a sorted list Find supplies the insertion point: with dupIgnore the index of the equal string
// is returned and nothing is added, dupError throws, and otherwise the string goes in at that
// index. An unsorted list appends.
int TStringList::AddObject(const std::string& s, TObject* object) {
  int index = GetCount();
  if (sorted_) {
    if (Find(s, index)) {
      if (duplicates_ == dupIgnore) return index;
      if (duplicates_ == dupError) throw EStringListError("String list does not allow duplicates");
    }
  }
  InsertItem(index, s, object);
  return index;
}

// Both paths compare through Compare, so each follows the CaseSensitive setting.
int TStringList::IndexOf(std::string_view s) const {
  if (sorted_) {
    int index;
    return Find(s, index) ? index : -1;
  }
  for (int i = 0; i < GetCount(); ++i)
    if (Compare(items_[static_cast<std::size_t>(i)].text, s) == 0) return i;
  return -1;
}

// Swaps whole items, objects included, without the sorted check that Put applies.
void TStringList::Exchange(int index1, int index2) {
  if (index1 < 0 || index1 >= GetCount()) IndexError(index1);
  if (index2 < 0 || index2 >= GetCount()) IndexError(index2);
  Changing();
  std::swap(items_[static_cast<std::size_t>(index1)], items_[static_cast<std::size_t>(index2)]);
  Changed();
}

int TStringList::Compare(std::string_view a, std::string_view b) const {
  return caseSensitive_ ? AnsiCompareStr(a, b) : AnsiCompareText(a, b);
}

// Turning sorting on sorts first; turning it off keeps the current order.
void TStringList::SetSorted(bool sorted) {
  if (sorted_ == sorted) return;
  if (sorted) Sort();
  sorted_ = sorted;
}

void TStringList::SetCaseSensitive(bool cs) {
  if (caseSensitive_ == cs) return;
  caseSensitive_ = cs;
  if (sorted_) Sort();
}

// Binary search leaving index at the first entry not less than s, i.e. the insertion point. For a,
// c and s = b: mid 0 is less, so lo = 1; mid 1 is greater, so hi = 0; index 1, not found. Unless
// duplicates are accepted, a match ends the search at once (lo = mid passes hi), so index is that
// match, not necessarily the first equal entry.
bool TStringList::Find(std::string_view s, int& index) const {
  int lo = 0, hi = GetCount() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = (lo + hi) / 2;
    int c = Compare(items_[static_cast<std::size_t>(mid)].text, s);
    if (c < 0) {
      lo = mid + 1;
    } else {
      hi = mid - 1;
      if (c == 0) {
        found = true;
        if (duplicates_ != dupAccept) lo = mid;
      }
    }
  }
  index = lo;
  return found;
}

// stable_sort keeps equal strings in their existing order.
void TStringList::Sort() {
  Changing();
  std::stable_sort(items_.begin(), items_.end(),
                   [this](const Item& a, const Item& b) { return Compare(a.text, b.text) < 0; });
  Changed();
}

// Changing and Changed fire their events only while UpdateCount() is zero, so changes made inside
// an update raise nothing themselves.
void TStringList::SetUpdateState(bool updating) {
  if (updating)
    Changing();
  else
    Changed();
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(this);
}

void TStringList::Changing() {
  if (UpdateCount() == 0 && OnChanging) OnChanging(this);
}

// --- collections --------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TCollectionItem) {}

// A constructor given a collection appends the item itself, without a change report;
// TCollection::Add sends one afterwards.
TCollectionItem::TCollectionItem(TCollection* collection) : collection_(collection) {
  if (collection_) collection_->items_.push_back(this);
}

// An item still attached takes itself off the list and reports a change; the collection's
// destructor detaches items first so this is skipped.
TCollectionItem::~TCollectionItem() {
  if (collection_) {
    auto& v = collection_->items_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
    collection_->Changed(nullptr);
  }
}

int TCollectionItem::GetIndex() const {
  if (!collection_) return -1;
  auto& v = collection_->items_;
  return static_cast<int>(std::find(v.begin(), v.end(), this) - v.begin());
}

// Clamps the target to 0..Count-1, so SetIndex(10) in a three-item collection moves the item to 2;
// the erase comes before the insert, so the index counts the list without this item.
void TCollectionItem::SetIndex(int index) {
  if (!collection_) return;
  auto& v = collection_->items_;
  int cur = GetIndex();
  if (index < 0) index = 0;
  if (index >= static_cast<int>(v.size())) index = static_cast<int>(v.size()) - 1;
  if (cur == index) return;
  v.erase(v.begin() + cur);
  v.insert(v.begin() + index, this);
  collection_->Changed(nullptr);
}

TPersistent* TCollectionItem::GetOwner() const { return collection_; }

std::string TCollectionItem::GetDisplayName() const { return ClassName(); }

// When allItems is set, nullptr is passed instead of this item.
void TCollectionItem::Changed(bool allItems) {
  if (collection_) collection_->Changed(allItems ? nullptr : this);
}

VCL_IMPLEMENT_CLASS(TCollection) {}

TCollection::TCollection(TPersistent* owner, ItemFactory factory)
    : owner_(owner), factory_(std::move(factory)) {}

// Fixing updateCount_ at 1 silences Changed during teardown, and each item is detached before
// delete so its destructor skips the list search and change report.
TCollection::~TCollection() {
  updateCount_ = 1;
  while (!items_.empty()) {
    TCollectionItem* item = items_.back();
    items_.pop_back();
    item->collection_ = nullptr;
    delete item;
  }
}

// The factory may attach the item through the TCollectionItem constructor; otherwise it is
// attached here, so the item is listed once either way.
TCollectionItem* TCollection::Add() {
  TCollectionItem* item = factory_(this);
  if (item->collection_ != this) {
    item->collection_ = this;
    items_.push_back(item);
  }
  Changed(nullptr);
  return item;
}

// Appends, then moves the item with SetIndex, which clamps the index.
TCollectionItem* TCollection::Insert(int index) {
  TCollectionItem* item = Add();
  item->SetIndex(index);
  return item;
}

void TCollection::Delete(int index) { delete GetItem(index); }

// Each delete removes the last item through its destructor; the update bracket turns the per-item
// change reports into one on EndUpdate.
void TCollection::Clear() {
  if (items_.empty()) return;
  BeginUpdate();
  while (!items_.empty()) delete items_.back();
  EndUpdate();
}

TCollectionItem* TCollection::GetItem(int index) const {
  if (index < 0 || index >= GetCount())
    throw EListError("List index out of bounds (" + IntToStr(index) + ")");
  return items_[static_cast<std::size_t>(index)];
}

void TCollection::BeginUpdate() { ++updateCount_; }

// Only the outermost EndUpdate reports a change, always with nullptr.
void TCollection::EndUpdate() {
  if (updateCount_ > 0 && --updateCount_ == 0) Changed(nullptr);
}

void TCollection::Changed(TCollectionItem* item) {
  if (updateCount_ == 0) Update(item);
}

void TCollection::Update(TCollectionItem*) {
  if (OnChange) OnChange(this);
}

// Rebuilds from another collection: clears, adds one item per source item and copies it with
// Assign, reporting one change at the end; self-assignment does nothing.
void TCollection::Assign(const TPersistent* source) {
  auto* src = dynamic_cast<const TCollection*>(source);
  if (!src) {
    TPersistent::Assign(source);
    return;
  }
  if (src == this) return;
  BeginUpdate();
  Clear();
  for (TCollectionItem* it : src->items_) Add()->Assign(it);
  EndUpdate();
}

// --- actions -------------------------------------------------------------------------------------

TBasicActionLink::~TBasicActionLink() { SetAction(nullptr); }

// Keeps the actions' clients_ lists in step: the link leaves the old action's list and joins the
// new one's.
void TBasicActionLink::SetAction(TBasicAction* action) {
  if (action_ == action) return;
  if (action_) {
    auto& v = action_->clients_;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
  action_ = action;
  if (action_) action_->clients_.push_back(this);
}

// The target is the action component only for the length of Execute; action_ is checked again
// afterwards because the action's destructor clears it. Returns whether an OnExecute handler ran.
bool TBasicActionLink::Execute(TComponent* target) {
  if (!action_) return false;
  action_->SetActionComponent(target);
  bool handled = action_->Execute();
  if (action_) action_->SetActionComponent(nullptr);
  return handled;
}

VCL_IMPLEMENT_CLASS(TBasicAction) {
  p.Published("OnExecute", &TBasicAction::OnExecute);
  p.Published("OnUpdate", &TBasicAction::OnUpdate);
}

TBasicAction::TBasicAction(TComponent* AOwner) : TComponent(AOwner) {}

// Iterates a copy of the clients; each link is cut by clearing its action_ directly and is then
// told through OnChange(nullptr).
TBasicAction::~TBasicAction() {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(clients_)) {
    l->action_ = nullptr;
    if (l->OnChange) l->OnChange(nullptr);
  }
}

// Returns true only when an OnExecute handler exists and was called.
bool TBasicAction::Execute() {
  if (!OnExecute) return false;
  OnExecute(this);
  return true;
}

bool TBasicAction::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

// Iterates a copy, so a handler may move its link to another action.
void TBasicAction::Change() {
  for (TBasicActionLink* l : std::vector<TBasicActionLink*>(clients_))
    if (l->OnChange) l->OnChange(this);
}

// --- registry ------------------------------------------------------------------------------------

namespace {

struct Registry {
  std::map<std::string, TMetaClass*> classes;  // by lower-case name
  std::vector<TPaletteEntry> palette;
  bool standardDone = false;
};

// Function-local static, created on first use, so a registration made from another static
// initialiser finds it ready.
Registry& TheRegistry() {
  static Registry r;
  return r;
}

// Lower-cases ASCII letters only, as SameIdent does, so "TButton" and "tbutton" share one key.
std::string Key(std::string_view name) {
  std::string k(name);
  for (char& c : k)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  return k;
}

// The flag is set before RegisterStandardClasses runs, so a GetClass call made during that
// registration does not start it again.
void EnsureStandard() {
  Registry& r = TheRegistry();
  if (r.standardDone) return;
  r.standardDone = true;
  vcl::detail::RegisterStandardClasses();
}

}  // namespace

// A second class under the same name, in any case, replaces the first; null is ignored.
void RegisterClass(TMetaClass* cls) {
  if (!cls) return;
  TheRegistry().classes[Key(cls->Name())] = cls;
}

void RegisterClasses(std::initializer_list<TMetaClass*> classes) {
  for (TMetaClass* c : classes) RegisterClass(c);
}

// Each class is also registered by name; a class already on the palette moves to the new page
// instead of appearing twice.
void RegisterComponents(const std::string& page, std::initializer_list<TMetaClass*> classes) {
  Registry& r = TheRegistry();
  for (TMetaClass* c : classes) {
    if (!c) continue;
    RegisterClass(c);
    auto it = std::find_if(r.palette.begin(), r.palette.end(),
                           [&](const TPaletteEntry& e) { return e.Class == c; });
    if (it != r.palette.end())
      it->Page = page;
    else
      r.palette.push_back(TPaletteEntry{page, c});
  }
}

// A missing name gives null; FindClass is the variant that throws.
TMetaClass* GetClass(std::string_view name) {
  EnsureStandard();
  auto& m = TheRegistry().classes;
  auto it = m.find(Key(name));
  return it == m.end() ? nullptr : it->second;
}

TMetaClass* FindClass(std::string_view name) {
  TMetaClass* c = GetClass(name);
  if (!c) throw EClassNotFound("Class " + std::string(name) + " not found");
  return c;
}

// The page of the class's palette entry, or an empty string when the class is not on the palette.
std::string ComponentPage(const TMetaClass* cls) {
  for (const auto& e : TheRegistry().palette)
    if (e.Class == cls) return e.Page;
  return {};
}

// Returns a copy of the palette in registration order.
std::vector<TPaletteEntry> RegisteredComponents() { return TheRegistry().palette; }
