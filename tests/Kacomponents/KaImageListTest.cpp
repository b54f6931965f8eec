/*
 * Writes a form holding a TKaImageList with one 16 x 16 PNG to form-file text, reads it into a
 * second form, and checks that a half-transparent red pixel, an opaque blue pixel and an unset,
 * fully transparent pixel come back unchanged.
 */
#include <gtest/gtest.h>

#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "platform/vcl/FormFile.h"
#include "tests/Kacomponents/KaFormFixture.h"

namespace {

TEST(KaImageList, KeepsPngPicturesWithTheirAlphaThroughAFormFile) {
  TForm form(nullptr);
  auto* list = new TKaImageList(&form);
  list->SetName("Images");
  TPngImage png;
  png.SetSize(16, 16);
  png.SetPixel(3, 4, clRed, 128);
  png.SetPixel(10, 10, clBlue);
  list->Add(&png);
  ASSERT_EQ(list->GetCount(), 1);

  // Registration only has to precede the read, because the reader creates the components from the
  // class names in the text.
  Kacomponents::RegisterClasses();
  TForm copy(nullptr);
  vcl::ReadRootComponent(&copy, vcl::WriteComponent(&form));
  auto* again = dynamic_cast<TKaImageList*>(copy.FindComponent("Images"));
  ASSERT_NE(again, nullptr);
  ASSERT_EQ(again->GetCount(), 1);
  TPngImage out;
  again->GetPng(0, &out);
  EXPECT_EQ(out.GetPixel(3, 4), clRed);
  EXPECT_EQ(out.GetAlpha(3, 4), 128);
  EXPECT_EQ(out.GetPixel(10, 10), clBlue);
  EXPECT_EQ(out.GetAlpha(0, 0), 0);
}

}  // namespace
