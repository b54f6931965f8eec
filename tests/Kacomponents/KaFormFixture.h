#pragma once
// A shown form holding the control under test and a plain edit to move the focus to.
#include <gtest/gtest.h>

#include <memory>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StdCtrls.h"
#include "platform/vcl/Testing.h"

template <class T>
class KaFormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    form = std::make_unique<TForm>(nullptr);
    form->SetBounds(0, 0, 400, 200);
    // First in tab order, so that it has the focus when the form shows.
    other = new TEdit(form.get());
    other->SetParent(form.get());
    other->SetTop(100);
    control = new T(form.get());
    control->SetParent(form.get());
    control->SetName("Control");
    vcl::testing::ShowAndActivate(form.get());
  }
  void Enter() { ASSERT_TRUE(vcl::testing::Focus(control)); }
  // Enters, then puts the caret at `caret`.
  void EnterAt(int caret) {
    Enter();
    control->SetSelStart(caret);
  }
  void Leave() { ASSERT_TRUE(vcl::testing::Focus(other)); }
  int Caret() const { return control->GetSelStart(); }
  // Counts OnChange from now on.
  int* CountChanges() {
    changes = 0;
    control->OnChange = [this](TObject*) { ++changes; };
    return &changes;
  }

  std::unique_ptr<TForm> form;
  T* control = nullptr;
  TEdit* other = nullptr;
  int changes = 0;
};
