/*
 * Tests the up-down control through real mouse clicks on a shown form, with one up-down named
 * Arrows whose OnUp and OnDown handlers write into the fixture's log. A spy edit writes each step
 * it is asked for into the same log through a global pointer, so one vector shows the order of
 * edit steps and events. Other tests attach number, date and text edits, check that deleting the
 * associated edit clears the reference, and read the control back from a form file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaEditAlpha.h"
#include "Common/Kacomponents/KaEditDate.h"
#include "Common/Kacomponents/KaEditNum.h"
#include "Common/Kacomponents/KaUpDown.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

// TSpyEdit reaches the fixture's log only through this pointer, which SetUp sets and TearDown
// clears.
std::vector<std::string>* g_log = nullptr;

// Records the steps it is given.
class TSpyEdit : public TKaCustomEdit {
 public:
  using TKaCustomEdit::TKaCustomEdit;
  // Logs the signed step and leaves the text alone. With Increment 5, an up press gives "Increment
  // 5" and a down press gives "Increment -5".
  void Increment(int delta) override { g_log->push_back("Increment " + std::to_string(delta)); }
};

class KaUpDownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Set before any click, so spies created in the test body log into this fixture's vector.
    g_log = &log;
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 300, 120);
    upDown = AddNamed<TKaUpDown>(form.get(), "Arrows");
    upDown->SetBounds(100, 10, 17, 24);
    // The handlers compare the sender with upDown, so an event raised with another sender shows up
    // as a different log entry instead of passing.
    upDown->OnUp = [this](TObject* s) { log.push_back(s == upDown ? "OnUp" : "OnUp from another"); };
    upDown->OnDown = [this](TObject* s) { log.push_back(s == upDown ? "OnDown" : "OnDown from another"); };
    // The form is shown and activated so that the clicks below reach the control as mouse input.
    vcl::testing::ShowAndActivate(form.get());
  }
  void TearDown() override { g_log = nullptr; }
  // Real clicks on the arrows: the upper one, then the lower one.
  void Up() { vcl::testing::Click(upDown, 8, 3); }
  // (8, 3) and (8, 20) fall in the upper and lower halves of the 17 x 24 bounds set in SetUp.
  // Changing those bounds moves where these clicks land.
  void Down() { vcl::testing::Click(upDown, 8, 20); }

  std::vector<std::string> log;
  std::unique_ptr<TForm> form;
  TKaUpDown* upDown = nullptr;
};

TEST_F(KaUpDownTest, ConstructionAndPublishedProperties) {
  EXPECT_EQ(upDown->GetAssociateEdit(), nullptr);
  EXPECT_EQ(upDown->GetIncrement(), 1);
  EXPECT_EQ(upDown->GetOrientation(), udVertical);
  EXPECT_EQ(upDown->GetMin(), -32768);
  EXPECT_EQ(upDown->GetMax(), 32767);
  std::vector<std::string> names = PublishedNames(TKaUpDown::StaticClass());
  // What remains after the erase are the up-down's own published names, in the order checked
  // below.
  names.erase(names.begin(), names.begin() + 8);  // Name ... Hint, as every control
  EXPECT_EQ(names, (std::vector<std::string>{"AssociateEdit", "Increment", "Orientation", "OnUp",
                                             "OnDown", "Align"}));
}

TEST_F(KaUpDownTest, EachPressStepsTheEditThenRaisesItsEvent) {
  auto* edit = AddNamed<TSpyEdit>(form.get(), "Spy");
  upDown->SetAssociateEdit(edit);
  upDown->SetIncrement(5);
  Up();
  Down();
  // Each press steps the edit first and raises the event second.
  EXPECT_EQ(log, (std::vector<std::string>{"Increment 5", "OnUp", "Increment -5", "OnDown"}));

  log.clear();
  // With no associated edit, presses still raise their events.
  upDown->SetAssociateEdit(nullptr);
  Up();
  Down();
  EXPECT_EQ(log, (std::vector<std::string>{"OnUp", "OnDown"}));
}

TEST_F(KaUpDownTest, NumbersAndDatesMoveTextStaysPut) {
  const struct {
    const char* name;
    std::function<TKaCustomEdit*(TForm*)> make;
    std::function<std::string(TKaCustomEdit*)> read;
    std::string afterUp, afterDownDown;
  } cases[] = {
      {"number",
       [](TForm* f) {
         auto* e = AddNamed<TKaEditNum>(f, "Number");
         e->SetMinimum(-100);
         e->SetValue(10);
         return e;
       },
       [](TKaCustomEdit* e) { return std::to_string(static_cast<TKaEditNum*>(e)->GetValue()); }, "13", "7"},
      {"date",
       [](TForm* f) {
         auto* e = AddNamed<TKaEditDate>(f, "Day");
         e->SetText("30/12/2023");
         return e;
       },
       [](TKaCustomEdit* e) { return e->GetText(); }, "02/01/2024", "27/12/2023"},
      {"text",
       [](TForm* f) {
         auto* e = AddNamed<TKaEditAlpha>(f, "Words");
         e->SetText("abc");
         return e;
       },
       [](TKaCustomEdit* e) { return e->GetText(); }, "abc", "abc"},
  };
  // Step 3: the number goes 10, 13, then down twice to 7. The date goes forward three days across
  // the year to 02/01/2024, then back six days to 27/12/2023. The alpha edit keeps "abc".
  upDown->SetIncrement(3);
  for (const auto& c : cases) {
    TKaCustomEdit* edit = c.make(form.get());
    upDown->SetAssociateEdit(edit);
    Up();
    EXPECT_EQ(c.read(edit), c.afterUp) << c.name;
    Down();
    Down();
    EXPECT_EQ(c.read(edit), c.afterDownDown) << c.name;
  }
}

TEST_F(KaUpDownTest, TheEditIsForgottenWhenItGoesAway) {
  // Owned elsewhere, so only the free notification tells the up-down.
  TForm other(nullptr);
  auto* edit = new TSpyEdit(&other);
  upDown->SetAssociateEdit(edit);
  delete edit;
  EXPECT_EQ(upDown->GetAssociateEdit(), nullptr);
  Up();
  // After the delete, a press raises only OnUp and reaches no edit.
  EXPECT_EQ(log, std::vector<std::string>{"OnUp"});

  auto* sibling = AddNamed<TSpyEdit>(form.get(), "Sibling");
  upDown->SetAssociateEdit(sibling);
  // An edit owned by the same form as the up-down is forgotten in the same way.
  delete sibling;
  EXPECT_EQ(upDown->GetAssociateEdit(), nullptr);
}

TEST_F(KaUpDownTest, FormFilesKeepTheEditByName) {
  auto* number = AddNamed<TKaEditNum>(form.get(), "Number");
  upDown->SetAssociateEdit(number);
  upDown->SetIncrement(10);
  upDown->SetOrientation(udHorizontal);
  // Registering the classes lets the reader create the components named in the streamed text.
  Kacomponents::RegisterClasses();
  TForm copy(nullptr);
  vcl::ReadRootComponent(&copy, vcl::WriteComponent(form.get()));
  auto* arrows = dynamic_cast<TKaUpDown*>(copy.FindComponent("Arrows"));
  ASSERT_NE(arrows, nullptr);
  // The edit is stored by name and resolved among the copy's own components, so this is the copy's
  // Number and not the original.
  EXPECT_EQ(arrows->GetAssociateEdit(), copy.FindComponent("Number"));
  EXPECT_EQ(arrows->GetIncrement(), 10);
  EXPECT_EQ(arrows->GetOrientation(), udHorizontal);
}

}  // namespace
