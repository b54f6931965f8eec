/*
 * Checks that TKaSpeedButton publishes ShowActionCaption and AutoLoadMessage after
 * TPngSpeedButton's properties, with true and false as their defaults. A linked action must pass
 * on its hint and enabled state in both settings, but its caption only while ShowActionCaption is
 * set, both when linked and on later changes.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Common/Kacomponents/KaSpeedButton.h"
#include "platform/vcl/ActnList.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

TEST(KaSpeedButton, PublishesItsFlagsAfterWhatThePngSpeedButtonDoes) {
  const std::vector<std::string> names = PublishedNames(TKaSpeedButton::StaticClass());
  const std::vector<std::string> base = PublishedNames(TPngSpeedButton::StaticClass());
  std::vector<std::string> expected = base;
  expected.insert(expected.end(), {"ShowActionCaption", "AutoLoadMessage"});
  EXPECT_EQ(names, expected);  // Align keeps its place among the base's
  TKaSpeedButton button(nullptr);
  EXPECT_TRUE(button.GetShowActionCaption());
  EXPECT_FALSE(button.GetAutoLoadMessage());
}

TEST(KaSpeedButton, ALinkedActionSetsTheCaptionOnlyWithShowActionCaption) {
  // Each pass builds its own form, button and action, so the two settings are checked
  // independently.
  for (bool show : {true, false}) {
    TForm form(nullptr);
    auto* button = AddNamed<TKaSpeedButton>(&form, "Tool");
    button->SetCaption("Mine");
    button->SetShowActionCaption(show);
    TAction action(&form);
    action.SetCaption("Refresh");
    action.SetHint("Reload the lines");
    action.SetEnabled(false);
    button->SetAction(&action);
    EXPECT_EQ(button->GetCaption(), show ? "Refresh" : "Mine") << show;
    EXPECT_EQ(button->GetHint(), "Reload the lines") << show;
    // The action's disabled state reaches the button whatever ShowActionCaption says.
    EXPECT_FALSE(button->GetEnabled()) << show;
    // Later changes of the action too.
    action.SetCaption("Reload");
    action.SetEnabled(true);
    EXPECT_EQ(button->GetCaption(), show ? "Reload" : "Mine") << show;
    EXPECT_TRUE(button->GetEnabled()) << show;
  }
}

}  // namespace
