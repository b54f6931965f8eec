/*
 * Tests the PNG picture type and the two components that hold one, a bit button and an image list.
 * Each test builds small pictures pixel by pixel with MakePicture or SetPixel. It writes the
 * owning form with vcl::WriteComponent, reads the text into a fresh form with
 * vcl::ReadRootComponent, and compares colours and alpha. Drawing onto a white TBitmap then checks
 * alpha blending, loosely through Near. The button test also renders the PNG button against a
 * plain TBitBtn pixel by pixel and locates its glyph beside the caption.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "platform/vcl/FormFile.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/PngComponents.h"
#include "platform/vcl/Testing.h"

namespace {

// A 4 x 4 picture: opaque red at (0, 0), half-transparent blue at (1, 0), the rest transparent.
void MakePicture(TPngImage& png) {
  // The tests expect every pixel not set below to read back with alpha 0, as the check at (3, 3)
  // shows.
  png.SetSize(4, 4);
  png.SetPixel(0, 0, clRed);
  // The fourth argument is the alpha; the pixel at (0, 0) uses the default, which reads back as
  // 255.
  png.SetPixel(1, 0, clBlue, 128);
}

// Allows 2 per channel for blending rounding: blue at alpha 128 over white gives 255 * 127 / 255 =
// 127 in red and green, and 255 in blue.
bool Near(TColor c, int r, int g, int b) {
  std::int32_t rgb = ColorToRGB(c);
  return std::abs(GetRValue(rgb) - r) <= 2 && std::abs(GetGValue(rgb) - g) <= 2 &&
         std::abs(GetBValue(rgb) - b) <= 2;
}

TEST(PngImage, IsStoredInTheFormFileAsPngBytesAndDrawnWithItsAlpha) {
  TForm form(nullptr);
  form.SetName("Pics");
  auto* button = new TPngBitBtn(&form);
  button->SetParent(&form);
  button->SetName("Btn");
  TPngImage png;
  MakePicture(png);
  button->SetPngImage(&png);
  // The button's picture is expected under its owner as a PngImage.Data block of hex bytes.
  std::string text = vcl::WriteComponent(&form);
  // The PNG file signature opens the data.
  EXPECT_NE(text.find("    PngImage.Data = {\n      89504E470D0A1A0A"), std::string::npos) << text;

  TForm back(nullptr);
  vcl::ReadRootComponent(&back, text);
  auto* read = dynamic_cast<TPngBitBtn*>(back.FindComponent("Btn"));
  ASSERT_NE(read, nullptr);
  TPngImage* p = read->GetPngImage();
  ASSERT_EQ(p->GetWidth(), 4);
  EXPECT_EQ(p->GetPixel(0, 0), clRed);
  EXPECT_EQ(p->GetAlpha(0, 0), 255);
  EXPECT_EQ(p->GetPixel(1, 0), clBlue);
  EXPECT_EQ(p->GetAlpha(1, 0), 128);
  EXPECT_EQ(p->GetAlpha(3, 3), 0);

  TBitmap target;
  target.SetSize(4, 4);  // white
  target.GetCanvas()->Draw(0, 0, p);
  EXPECT_EQ(target.GetCanvas()->GetPixel(0, 0), clRed);
  // The partly transparent pixel mixes with the white beneath it.
  EXPECT_TRUE(Near(target.GetCanvas()->GetPixel(1, 0), 127, 127, 255));
  // A fully transparent pixel leaves the target as it was.
  EXPECT_EQ(target.GetCanvas()->GetPixel(3, 3), clWhite);
  // Bytes that do not open with the PNG signature are refused with EInvalidGraphic.
  EXPECT_THROW(png.LoadFromBytes({'B', 'M', 0, 0}), EInvalidGraphic);
}

TEST(PngBitBtn, WithoutAPictureIsAnOrdinaryButtonAndWithOneDrawsItLeftOfTheCaption) {
  TForm form(nullptr);
  form.SetBounds(0, 0, 300, 80);
  auto* edit = new TEdit(&form);  // holds the focus, so that both buttons look alike
  edit->SetParent(&form);
  edit->SetBounds(8, 40, 100, 21);
  auto* plain = new TBitBtn(&form);
  auto* png = new TPngBitBtn(&form);
  // The cast gives the initializer list one element type, so both buttons get the same parent and
  // caption.
  for (TBitBtn* b : {plain, static_cast<TBitBtn*>(png)}) {
    b->SetParent(&form);
    b->SetCaption("Program a line");
  }
  // In the same place one after the other: the style's shading depends on the place.
  plain->SetBounds(8, 8, 129, 25);
  png->SetBounds(8, 8, 129, 25);
  // Only one button is shown at a time, so each renders alone in the same place.
  png->Hide();
  vcl::testing::Focus(edit);
  auto a = vcl::testing::Render(plain);
  plain->Hide();
  png->Show();
  auto b = vcl::testing::Render(png);
  // With no picture the PNG button must match the plain button in every pixel.
  for (int y = 0; y < 25; ++y)
    for (int x = 0; x < 129; ++x)
      ASSERT_EQ(a->GetCanvas()->GetPixel(x, y), b->GetCanvas()->GetPixel(x, y)) << x << "," << y;

  TPngImage picture;
  picture.SetSize(8, 8);
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) picture.SetPixel(x, y, clLime);
  png->SetPngImage(&picture);
  b = vcl::testing::Render(png);
  // Scans row 12, the middle of the 25-pixel-high button, for the first and last lime column.
  int first = -1, last = -1;
  for (int x = 0; x < 129; ++x)
    if (b->GetCanvas()->GetPixel(x, 12) == clLime) {
      if (first < 0) first = x;
      last = x;
    }
  ASSERT_GE(first, 0);
  // 7 columns between first and last means the glyph is drawn 8 pixels wide, at its own size.
  EXPECT_EQ(last - first, 7);
  // Glyph, 4 pixels of spacing and caption are centred together inside the 3-pixel frame.
  TCanvas measure;
  measure.SetFont(png->GetFont());
  int textWidth = measure.TextWidth("Program a line");
  // For example, a caption 80 pixels wide leaves 129 - 6 - 8 - 4 - 80 = 31 pixels, so first = 3 +
  // 15 = 18.
  EXPECT_EQ(first, 3 + (129 - 6 - 8 - 4 - textWidth) / 2);
  form.Hide();
}

TEST(PngImageList, DrawsItsImagesWithAlphaAndKeepsThemInTheFormFile) {
  TForm form(nullptr);
  form.SetName("Lists");
  auto* list = new TPngImageList(&form);
  list->SetName("Images");
  list->SetWidth(4);
  list->SetHeight(4);
  TPngImage png;
  MakePicture(png);
  // Add returns the index of the new image, counting from 0.
  EXPECT_EQ(list->Add(&png), 0);
  png.SetPixel(3, 3, clGreen);
  EXPECT_EQ(list->Add(&png), 1);
  EXPECT_EQ(list->GetCount(), 2);

  TBitmap target;
  target.SetSize(10, 4);
  list->Draw(target.GetCanvas(), 0, 0, 0);
  // The final false draws the image disabled, 5 pixels right of the first copy.
  list->Draw(target.GetCanvas(), 5, 0, 0, false);
  EXPECT_EQ(target.GetCanvas()->GetPixel(0, 0), clRed);
  EXPECT_TRUE(Near(target.GetCanvas()->GetPixel(1, 0), 127, 127, 255));
  EXPECT_EQ(target.GetCanvas()->GetPixel(3, 3), clWhite);
  TColor greyed = target.GetCanvas()->GetPixel(5, 0);  // disabled: grey, not red
  std::int32_t rgb = ColorToRGB(greyed);
  // Equal red and green show that the red pixel was drawn grey.
  EXPECT_EQ(GetRValue(rgb), GetGValue(rgb));
  EXPECT_NE(greyed, clWhite);

  std::string text = vcl::WriteComponent(&form);
  // The list's images go into the form file under a Bitmap property.
  EXPECT_NE(text.find("Bitmap = {"), std::string::npos) << text;
  TForm back(nullptr);
  vcl::ReadRootComponent(&back, text);
  auto* read = dynamic_cast<TPngImageList*>(back.FindComponent("Images"));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->GetCount(), 2);
  EXPECT_EQ(read->GetWidth(), 4);
  TPngImage second;
  // GetPng copies image 1, with its alpha, into second.
  read->GetPng(1, &second);
  EXPECT_EQ(second.GetPixel(3, 3), clGreen);
  EXPECT_EQ(second.GetAlpha(1, 0), 128);
  // A new size empties the list.
  read->SetWidth(16);
  EXPECT_EQ(read->GetCount(), 0);
}

}  // namespace
