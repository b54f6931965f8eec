/*
 * Tests component ownership, names, insert and remove notifications, free-notification links,
 * fields bound by name, the string list and the class registry. Watcher logs each Notification it
 * receives as its own name, "+" or "-", and the other component's name. It clears its watched
 * reference when that component is removed, and it flags its own destruction through a pointer.
 * This lets the tests see who is told what, and in what order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/vcl/Classes.h"

namespace {

// Records the notifications it receives; optionally holds a reference it clears on removal.
class Watcher : public TComponent {
 public:
  // A null log makes the watcher record nothing.
  explicit Watcher(TComponent* owner, std::vector<std::string>* log = nullptr)
      : TComponent(owner), log_(log) {}
  ~Watcher() override {
    // Lets a test see destruction that happens inside an owner's teardown.
    if (destroyed) *destroyed = true;
  }
  void Watch(TComponent* c) {
    ref = c;
    // FreeNotification asks c to send opRemove to this watcher when it goes, even across owners. A
    // null c just clears the reference.
    if (c) c->FreeNotification(this);
  }
  TComponent* ref = nullptr;
  bool* destroyed = nullptr;

 protected:
  void Notification(TComponent* c, TOperation op) override {
    TComponent::Notification(c, op);
    // For example "W +C" when C is inserted into W's owner.
    if (log_) log_->push_back(GetName() + (op == opInsert ? " +" : " -") + c->GetName());
    if (op == opRemove && c == ref) ref = nullptr;
  }

 private:
  std::vector<std::string>* log_;
};

TEST(Component, OwnerDestroysWhatItOwnsAndFindsByName) {
  bool aGone = false, bGone = false;
  auto* owner = new TComponent(nullptr);
  auto* a = new Watcher(owner);
  auto* b = new Watcher(owner);
  a->destroyed = &aGone;
  b->destroyed = &bGone;
  a->SetName("Alpha");
  b->SetName("Beta");
  EXPECT_EQ(owner->GetComponentCount(), 2);
  // Lookups ignore case: "alpha" finds Alpha.
  EXPECT_EQ(owner->FindComponent("alpha"), a);
  EXPECT_EQ(owner->FindComponent("Gamma"), nullptr);
  // Indexes follow insertion order.
  EXPECT_EQ(b->GetComponentIndex(), 1);

  delete a;  // leaves its owner's list
  EXPECT_TRUE(aGone);
  EXPECT_EQ(owner->GetComponentCount(), 1);
  delete owner;
  // Deleting the owner destroyed b along with it.
  EXPECT_TRUE(bGone);
}

TEST(Component, NamesAreIdentifiersUniqueInTheOwner) {
  TComponent owner(nullptr);
  auto* a = new TComponent(&owner);
  auto* b = new TComponent(&owner);
  a->SetName("Edit1");
  // Uniqueness ignores case. A name must be an identifier, so a leading digit or a space throws.
  EXPECT_THROW(b->SetName("EDIT1"), EComponentError);
  EXPECT_THROW(b->SetName("1Edit"), EComponentError);
  EXPECT_THROW(b->SetName("Ed it"), EComponentError);
  b->SetName("Edit_2");
  b->SetName("");  // no name is allowed
  EXPECT_EQ(b->GetName(), "");
  a->SetName("Edit1");  // its own name again is fine
}

TEST(Component, SiblingsAreNotifiedOfInsertionAndRemoval) {
  std::vector<std::string> log;
  TComponent owner(nullptr);
  owner.SetName("Owner");
  auto* w = new Watcher(&owner, &log);
  w->SetName("W");
  auto* c = new TComponent(nullptr);
  c->SetName("C");
  // Inserting into the owner tells the existing sibling W. Deleting c, which is still owned, tells
  // W again with opRemove.
  owner.InsertComponent(c);
  delete c;
  EXPECT_EQ(log, (std::vector<std::string>{"W +C", "W -C"}));
}

// While their owner goes away, components leave without telling every sibling (which would
// make freeing a form quadratic); a reference taken with FreeNotification is still cleared.
// A handler that frees siblings during a notification does not make it reach a freed one.
TEST(Component, OwnerTeardownClearsFreeNotifiedReferencesOnly) {
  std::vector<std::string> log;
  {
    TComponent owner(nullptr);
    auto* watcher = new Watcher(&owner, &log);
    watcher->SetName("W");
    auto* quiet = new TComponent(&owner);
    quiet->SetName("Q");
    auto* watched = new TComponent(&owner);
    watched->SetName("T");
    watcher->Watch(watched);
    log.clear();
  }
  // W hears T's removal through its free-notification link, but not Q's.
  EXPECT_NE(std::count(log.begin(), log.end(), "W -T"), 0);
  EXPECT_EQ(std::count(log.begin(), log.end(), "W -Q"), 0);

  class Freer : public TComponent {
   public:
    using TComponent::TComponent;
    TComponent* victim = nullptr;

   protected:
    void Notification(TComponent* c, TOperation op) override {
      TComponent::Notification(c, op);
      // exchange clears victim before freeing it, so later notifications free nothing more.
      if (op == opRemove && victim) std::exchange(victim, nullptr)->Free();
    }
  };
  TComponent owner(nullptr);
  auto* first = new Watcher(&owner, &log);
  first->SetName("A");
  auto* freer = new Freer(&owner);
  freer->victim = new Watcher(&owner, &log);
  auto* gone = new TComponent(&owner);
  gone->SetName("G");
  log.clear();
  delete gone;
  // A hears G's removal exactly once, even though a sibling was freed mid-notification.
  EXPECT_EQ(std::count(log.begin(), log.end(), "A -G"), 1);
  // G and the victim are gone, leaving A and the freer.
  EXPECT_EQ(owner.GetComponentCount(), 2);
}

TEST(Component, FreeNotificationClearsReferencesAcrossOwners) {
  TComponent form1(nullptr), form2(nullptr);
  auto* watcher = new Watcher(&form1);
  auto* target = new TComponent(&form2);
  watcher->Watch(target);
  delete target;
  EXPECT_EQ(watcher->ref, nullptr);

  // Either side may go first: a watcher destroyed before its target leaves nothing dangling.
  auto* target2 = new TComponent(&form2);
  auto* watcher2 = new Watcher(&form1);
  watcher2->Watch(target2);
  delete watcher2;
  delete target2;

  // Removing the link stops the notification.
  auto* target3 = new TComponent(&form2);
  watcher->Watch(target3);
  target3->RemoveFreeNotification(watcher);
  delete target3;
  // With the link removed, no notification came, so ref keeps its old value.
  EXPECT_NE(watcher->ref, nullptr);
}

// A root with a field bound by name.
class Root : public TComponent {
 public:
  // BindField ties item to whichever owned component is named "Item".
  Root() : TComponent(nullptr) { BindField("Item", item); }
  TComponent* item = nullptr;
};

TEST(Component, BoundFieldsFollowTheNamedComponent) {
  Root root;
  auto* c = new TComponent(&root);
  EXPECT_EQ(root.item, nullptr);
  c->SetName("Item");
  EXPECT_EQ(root.item, c);
  c->SetName("Other");
  // Renaming clears the field, and deleting the component clears it too.
  EXPECT_EQ(root.item, nullptr);
  c->SetName("Item");
  delete c;
  EXPECT_EQ(root.item, nullptr);
}

TEST(StringList, KeepsOrderSortsAndJoinsWithCrLf) {
  TStringList list;
  int changes = 0;
  list.OnChange = [&](TObject*) { ++changes; };
  // LF, CRLF and a lone CR all end lines. GetText joins with CRLF and ends with one.
  list.SetText("b\r\na\nc\r");
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"b", "a", "c"}));
  EXPECT_EQ(list.GetText(), "b\r\na\r\nc\r\n");
  EXPECT_EQ(changes, 1);  // one change for the whole update
  // IndexOf ignores case.
  EXPECT_EQ(list.IndexOf("A"), 1);
  list.SetSorted(true);
  EXPECT_EQ(list.ToVector(), (std::vector<std::string>{"a", "b", "c"}));
  // Adding an existing string to a sorted list returns that string's index and adds nothing.
  EXPECT_EQ(list.Add("b"), 1);  // duplicates ignored by default
  EXPECT_EQ(list.GetCount(), 3);
  // A sorted list rejects insertion at a chosen place, and index 3 is past the end.
  EXPECT_THROW(list.Insert(0, "x"), EStringListError);
  EXPECT_THROW(list.Get(3), EStringListError);
  list.SetSorted(false);
  list.SetCommaText("one,\"two words\",three");
  EXPECT_EQ(list.GetCount(), 3);
  // An item containing a space is quoted in the comma text, both when read and when written.
  EXPECT_EQ(list.GetCommaText(), "one,\"two words\",three");
}

TEST(Registry, KeepsPalettePagesAndCreatesByName) {
  RegisterComponents("Orvane", {TComponent::StaticClass()});
  EXPECT_EQ(ComponentPage(TComponent::StaticClass()), "Orvane");
  // Class lookup ignores case, and an unknown name throws EClassNotFound.
  EXPECT_EQ(FindClass("tcomponent"), TComponent::StaticClass());
  EXPECT_THROW(FindClass("TNoSuchThing"), EClassNotFound);
  TComponent owner(nullptr);
  // Create builds an instance of the found class owned by the given component.
  TComponent* made = FindClass("TComponent")->Create(&owner);
  EXPECT_EQ(made->GetOwner(), &owner);
  EXPECT_EQ(made->ClassName(), "TComponent");
}

}  // namespace
