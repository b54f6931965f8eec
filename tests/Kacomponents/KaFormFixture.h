#pragma once
// A shown form holding the control under test and a plain edit to move the focus to; helpers for
// published properties and form files.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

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

// The published property names of a class, in streaming order.
inline std::vector<std::string> PublishedNames(const TMetaClass* cls) {
  std::vector<std::string> names;
  for (const TPropInfo* p : cls->Properties()) names.push_back(p->Name);
  return names;
}

// A named control of class T on `form`, as a form file describes one.
template <class T>
T* AddNamed(TForm* form, const char* name) {
  auto* control = new T(form);
  control->SetParent(form);
  control->SetName(name);
  return control;
}

// A self-painted control of class T that counts its paints.
template <class T>
class TPaintCounter : public T {
 public:
  using T::T;
  int paints = 0;

 protected:
  void Paint() override {
    ++paints;
    T::Paint();
  }
};

// What a picture holds for a colour (system colours resolved).
inline TColor RGBColor(TColor c) { return static_cast<TColor>(ColorToRGB(c)); }
