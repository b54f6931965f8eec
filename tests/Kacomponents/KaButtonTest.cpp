/*
 * Checks TKaButton against TBitBtn. Its published list ends with AutoLoadMessage, which is off by
 * default. Without a picture it draws pixel for pixel like a TBitBtn and raises OnClick on a real
 * click. Its picture and flag survive a write and read of the form file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "Common/Kacomponents/KaButton.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

TEST(KaButton, PublishesWhatThePngButtonDoesThenAutoLoadMessage) {
  const std::vector<std::string> names = PublishedNames(TKaButton::StaticClass());
  ASSERT_FALSE(names.empty());
  EXPECT_EQ(names.back(), "AutoLoadMessage");
  for (const char* inherited : {"Caption", "Font", "Visible", "Enabled", "OnClick", "PngImage"})
    EXPECT_NE(std::find(names.begin(), names.end(), inherited), names.end()) << inherited;
  TForm form(nullptr);
  auto* b = AddNamed<TKaButton>(&form, "B");
  EXPECT_FALSE(b->GetAutoLoadMessage());
}

TEST(KaButton, WithoutAPictureItIsAPlainPushButtonAndAPictureSurvivesTheFormFile) {
  TForm form(nullptr);
  auto* plain = AddNamed<TKaButton>(&form, "Plain");
  auto* reference = AddNamed<TBitBtn>(&form, "Reference");
  // Both buttons get the same caption and bounds, so any pixel difference comes from the button
  // class alone.
  for (TBitBtn* b : {static_cast<TBitBtn*>(plain), reference}) {
    b->SetCaption("START");
    b->SetBounds(0, 0, 75, 25);
  }
  int clicks = 0;
  plain->OnClick = [&](TObject*) { ++clicks; };
  const auto a = vcl::testing::Render(plain), r = vcl::testing::Render(reference);
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 75; ++x)
      ASSERT_EQ(a->GetCanvas()->GetPixel(x, y), r->GetCanvas()->GetPixel(x, y)) << x << "," << y;
  vcl::testing::ShowAndActivate(&form);
  vcl::testing::Click(plain);
  EXPECT_EQ(clicks, 1);

  TPngImage picture;
  picture.SetSize(4, 3);
  picture.SetPixel(1, 1, clRed);
  plain->SetPngImage(&picture);
  plain->SetAutoLoadMessage(true);
  // Registration lets ReadRootComponent find TKaButton by its class name when it reads the written
  // text back.
  Kacomponents::RegisterClasses();
  TForm again(nullptr);
  // The first form is written to text and read into a second form, so the checks below see only
  // what the form file kept.
  vcl::ReadRootComponent(&again, vcl::WriteComponent(&form));
  auto* copy = dynamic_cast<TKaButton*>(again.FindComponent("Plain"));
  ASSERT_NE(copy, nullptr);
  EXPECT_TRUE(copy->GetAutoLoadMessage());
  EXPECT_EQ(copy->GetPngImage()->GetWidth(), 4);
  EXPECT_EQ(copy->GetPngImage()->GetPixel(1, 1), clRed);
}

}  // namespace
