/*
 * Tests the common dialogs by scripting the user through DialogHandler. While a handler object is
 * alive, each Execute calls its callback with the dialog and a TDialogUser, which picks a colour
 * or font and then accepts or cancels. Execute returns true only after Accept, and only then are
 * the choices copied into the dialog's Color or Font. Count reports how many dialogs the handler
 * has answered.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Testing.h"

namespace {

using vcl::testing::DialogHandler;

// The first handler lives in a nested scope, so it is uninstalled before the second one is
// created.
TEST(ColorDialog, ReturnsTheChosenColourOnlyWhenConfirmed) {
  TColorDialog dialog(nullptr);
  dialog.SetColor(clWhite);
  std::vector<std::string> log;
  dialog.OnShow = [&](TObject*) { log.push_back("show"); };
  dialog.OnClose = [&](TObject*) { log.push_back("close"); };
  {
    DialogHandler user([](TCommonDialog*, TDialogUser& u) {
      EXPECT_TRUE(u.ChooseColor(clRed));
      // A colour dialog offers no font, so ChooseFont reports false.
      EXPECT_FALSE(u.ChooseFont(nullptr));
      u.Accept();
    });
    EXPECT_TRUE(dialog.Execute());
    EXPECT_EQ(user.Count(), 1);
  }
  EXPECT_EQ(dialog.GetColor(), clRed);
  // OnShow and OnClose fire once per Execute; the log is checked before the later runs add to it.
  EXPECT_EQ(log, (std::vector<std::string>{"show", "close"}));
  {
    DialogHandler user([](TCommonDialog* d, TDialogUser& u) {
      EXPECT_NE(dynamic_cast<TColorDialog*>(d), nullptr);
      u.ChooseColor(clBlue);
      u.Cancel();
    });
    EXPECT_FALSE(dialog.Execute());
  }
  // The blue chosen before Cancel is dropped, so the red from the accepted run remains.
  EXPECT_EQ(dialog.GetColor(), clRed);
  // Nobody to answer on the offscreen platform: cancelled, not waiting for ever.
  EXPECT_FALSE(dialog.Execute());
}

TEST(ColorDialog, TimersKeepFiringWhileItIsOpen) {
  TColorDialog dialog(nullptr);
  TTimer timer(nullptr);
  timer.SetInterval(5);
  int ticks = 0;
  timer.SetOnTimer([&](TObject*) { ++ticks; });
  // The callback returns without answering, so Execute keeps running its own loop. The answer
  // timer, owned by the outer timer and freed with it, accepts only after three outer ticks, which
  // shows that timers run while the dialog is open.
  DialogHandler user([&](TCommonDialog*, TDialogUser& u) {
    // Answer later, from a timer running inside the dialog's loop.
    auto* answer = new TTimer(&timer);
    answer->SetInterval(5);
    answer->SetOnTimer([&u, answer, &ticks](TObject*) {
      if (ticks < 3) return;
      // Disabling it stops later ticks from calling Accept again once the dialog has closed.
      answer->SetEnabled(false);
      u.Accept();
    });
  });
  EXPECT_TRUE(dialog.Execute());
  EXPECT_GE(ticks, 3);
}

TEST(FontDialog, OffersColourAndEffectsOnlyWithFdEffects) {
  TFontDialog dialog(nullptr);
  EXPECT_EQ(dialog.GetOptions(), TFontDialogOptions{fdEffects});
  TFont start;
  start.SetName("Arial");
  start.SetSize(10);
  start.SetColor(clRed);
  dialog.SetFont(&start);
  TFont wanted;
  wanted.SetName("Courier New");
  wanted.SetSize(14);
  wanted.SetStyle(TFontStyles{fsBold, fsUnderline});
  bool colourOffered = false;
  DialogHandler user([&](TCommonDialog*, TDialogUser& u) {
    EXPECT_TRUE(u.ChooseFont(&wanted));
    colourOffered = u.ChooseColor(clBlue);
    u.Accept();
  });
  ASSERT_TRUE(dialog.Execute());
  EXPECT_TRUE(colourOffered);
  TFont* f = dialog.GetFont();
  EXPECT_EQ(f->GetName(), "Liberation Mono");  // the face that draws Courier New here
  EXPECT_EQ(f->GetSize(), 14);
  EXPECT_EQ(f->GetStyle(), (TFontStyles{fsBold, fsUnderline}));
  EXPECT_EQ(f->GetColor(), clBlue);

  // Without the effects the colour, underline and strike-out stay as they were.
  dialog.SetFont(&start);
  dialog.SetOptions(TFontDialogOptions{});
  wanted.SetStyle(TFontStyles{fsItalic, fsStrikeOut});
  ASSERT_TRUE(dialog.Execute());
  EXPECT_FALSE(colourOffered);
  EXPECT_EQ(f->GetStyle(), TFontStyles{fsItalic});
  EXPECT_EQ(f->GetColor(), clRed);
  EXPECT_EQ(user.Count(), 2);
}

TEST(FontDialog, CancellingOrAcceptingUntouchedKeepsTheFont) {
  TFontDialog dialog(nullptr);
  TFont* f = dialog.GetFont();  // MS Sans Serif, 11 pixels, clWindowText
  TFont before;
  before.Assign(f);
  {
    DialogHandler user([](TCommonDialog*, TDialogUser& u) { u.Accept(); });
    ASSERT_TRUE(dialog.Execute());
  }
  EXPECT_TRUE(f->Equals(&before));
  TFont other;
  other.SetName("Times New Roman");
  DialogHandler user([&](TCommonDialog*, TDialogUser& u) {
    u.ChooseFont(&other);
    u.ChooseColor(clGreen);
    u.Cancel();
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(f->Equals(&before));
}

}  // namespace
