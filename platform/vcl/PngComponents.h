#pragma once
// The PNG pack: TPngImage (a graphic holding a PNG picture with alpha), the buttons that show one
// (TPngBitBtn, TPngSpeedButton) and an image list of PNG pictures (TPngImageList).
//
// A form file stores a button's picture as  PngImage.Data = { ... }  (the PNG file's bytes). A
// button with a picture draws it in place of its Glyph (placed by Layout, Margin and Spacing; left
// of the caption by default), blended by its alpha and greyed when disabled; without a picture it
// is the ordinary button it derives from.
#include <memory>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/ImgList.h"

class TPngImage : public TGraphic {
  VCL_CLASS(TPngImage, TGraphic)
 public:
  TPngImage();
  ~TPngImage() override;
  // Takes the picture of any graphic (a Transparent bitmap without its transparent colour).
  void Assign(const TPersistent* source) override;

  int GetWidth() const override;
  int GetHeight() const override;
  // A new picture of that size, fully transparent.
  void SetSize(int width, int height);
  TColor GetPixel(int x, int y) const;  // -1 outside
  BYTE GetAlpha(int x, int y) const;    // 0 outside
  void SetPixel(int x, int y, TColor color, BYTE alpha = 255);

  // PNG file bytes (throws EInvalidGraphic for anything else); saved as PNG with alpha.
  void LoadFromBytes(const std::vector<std::uint8_t>& bytes) override;
  std::vector<std::uint8_t> SaveToBytes() const override;
  const QImage* Image() const override;

 private:
  std::unique_ptr<QImage> image_;
};

class TPngBitBtn : public TBitBtn {
  VCL_CLASS(TPngBitBtn, TBitBtn)
 public:
  explicit TPngBitBtn(TComponent* AOwner);
  ~TPngBitBtn() override;
  TPngImage* GetPngImage() const { return png_.get(); }
  void SetPngImage(const TPngImage* v) { png_->Assign(v); }

 protected:
  TSize GlyphSize() const override;
  void DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const override;

 private:
  std::unique_ptr<TPngImage> png_;
};

class TPngSpeedButton : public TSpeedButton {
  VCL_CLASS(TPngSpeedButton, TSpeedButton)
 public:
  explicit TPngSpeedButton(TComponent* AOwner);
  ~TPngSpeedButton() override;
  TPngImage* GetPngImage() const { return png_.get(); }
  void SetPngImage(const TPngImage* v) { png_->Assign(v); }

 protected:
  TSize GlyphSize() const override;
  void DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const override;

 private:
  std::unique_ptr<TPngImage> png_;
};

// An image list of PNG pictures with alpha (see ImgList.h for sizes, drawing and storage).
class TPngImageList : public TImageList {
  VCL_CLASS(TPngImageList, TImageList)
 public:
  explicit TPngImageList(TComponent* AOwner) : TImageList(AOwner) {}
  using TCustomImageList::Add;
  int Add(const TPngImage* png) { return TCustomImageList::Add(png); }
  // Copies image `index` into `png`.
  void GetPng(int Index, TPngImage* png) const;
};
