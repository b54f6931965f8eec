#pragma once
// Image lists: TCustomImageList / TImageList hold images of one size (Width x Height, 16 x 16 by
// default) with an alpha channel, and draw them by index. Adding an image of another size
// scales it to the list's size. Changing Width or Height empties the list. A form file stores the
// images as binary data (Bitmap = { ... }: the count, then each image as PNG bytes).
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/vcl/Graphics.h"

class TCustomImageList : public TComponent {
  VCL_CLASS(TCustomImageList, TComponent)
 public:
  explicit TCustomImageList(TComponent* AOwner);
  ~TCustomImageList() override;

  int GetWidth() const { return width_; }
  void SetWidth(int v);
  int GetHeight() const { return height_; }
  void SetHeight(int v);
  int GetCount() const;

  // Adds an image; a bitmap that is not Transparent is added opaque, a transparent one without
  // its transparent colour, a graphic with alpha keeps it. Returns the new index.
  int Add(const TGraphic* image);
  // Adds a bitmap whose pixels of MaskColor become transparent.
  int AddMasked(const TBitmap* image, TColor MaskColor);
  void Delete(int index);
  void Clear();
  // Draws image `index` with its alpha at (X, Y); a disabled image is drawn greyed and faded.
  void Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled = true) const;
  // Copies image `index` into `image` (a 32-bit bitmap with alpha).
  void GetBitmap(int Index, TBitmap* image) const;

  void Assign(const TPersistent* source) override;
  void DefineProperties(TFiler& filer) override;

  TNotifyEvent OnChange;

 protected:
  virtual void Change();
  // Platform side: the images, ARGB32.
  int AddImage(const QImage& image);
  const QImage& ImageAt(int index) const;

 private:
  std::vector<std::uint8_t> SaveImages() const;
  void LoadImages(const std::vector<std::uint8_t>& data);
  int width_ = 16;
  int height_ = 16;
  struct Images;
  std::unique_ptr<Images> images_;
};

class TImageList : public TCustomImageList {
  VCL_CLASS(TImageList, TCustomImageList)
 public:
  explicit TImageList(TComponent* AOwner) : TCustomImageList(AOwner) {}
};
