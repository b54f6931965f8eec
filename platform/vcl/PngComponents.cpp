/*
 * Implements TPngImage as a graphic over one ARGB32 QImage, the two PNG buttons that draw it in
 * place of their glyph, and TPngImageList. TPngImage takes its picture from another graphic, from
 * PNG bytes or pixel by pixel, and calls Changed after each change. Each button sets its image's
 * OnChange to Invalidate. While the picture is non-empty, a button measures and draws its glyph
 * from it; otherwise the base class does. GetPng goes from the list through a TBitmap into a
 * TPngImage.
 */
#include "platform/vcl/PngComponents.h"

#include <QBuffer>
#include <QImage>

#include <algorithm>

#include "platform/vcl/QtSupport.h"

// --- TPngImage -------------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TPngImage) {}

TPngImage::TPngImage() : image_(std::make_unique<QImage>()) {}

TPngImage::~TPngImage() = default;

void TPngImage::Assign(const TPersistent* source) {
  if (!source) {
    // A null source empties the picture.
    SetSize(0, 0);
    return;
  }
  auto* g = dynamic_cast<const TGraphic*>(source);
  if (!g) {
    // Sources that are not graphics go to the base class.
    TGraphic::Assign(source);
    return;
  }
  *image_ = vcl::DrawnImage(*g);
  Changed();
}

int TPngImage::GetWidth() const { return image_->width(); }
int TPngImage::GetHeight() const { return image_->height(); }

void TPngImage::SetSize(int width, int height) {
  vcl::EnsureApplication();
  // A zero or negative width or height gives the null image, whose width and height read as 0.
  if (width <= 0 || height <= 0) {
    *image_ = QImage();
  } else {
    *image_ = QImage(width, height, QImage::Format_ARGB32);
    // A new picture starts with every pixel at alpha 0.
    image_->fill(Qt::transparent);
  }
  Changed();
}

TColor TPngImage::GetPixel(int x, int y) const {
  // Any pixel of an empty picture is outside, so it returns -1.
  if (!image_->valid(x, y)) return static_cast<TColor>(-1);
  QRgb c = image_->pixel(x, y);
  // Alpha is dropped here; GetAlpha reads it separately.
  return static_cast<TColor>(RGB(qRed(c), qGreen(c), qBlue(c)));
}

BYTE TPngImage::GetAlpha(int x, int y) const {
  return image_->valid(x, y) ? static_cast<BYTE>(qAlpha(image_->pixel(x, y))) : 0;
}

void TPngImage::SetPixel(int x, int y, TColor color, BYTE alpha) {
  if (!image_->valid(x, y)) return;
  // ColorToRGB resolves system colours to plain RGB first.
  std::int32_t rgb = ColorToRGB(color);
  image_->setPixel(x, y, qRgba(GetRValue(rgb), GetGValue(rgb), GetBValue(rgb), alpha));
  // A pixel outside the picture returns early, so Changed is not called for it.
  Changed();
}

void TPngImage::LoadFromBytes(const std::vector<std::uint8_t>& bytes) {
  vcl::EnsureApplication();
  static const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  QImage img;
  // The first eight bytes must match the signature, so another format that Qt could decode is
  // still refused.
  if (bytes.size() < 8 || !std::equal(signature, signature + 8, bytes.begin()) ||
      !img.loadFromData(bytes.data(), static_cast<int>(bytes.size()), "PNG"))
    throw EInvalidGraphic("PNG image is not valid");
  *image_ = img.convertToFormat(QImage::Format_ARGB32);
  Changed();
}

std::vector<std::uint8_t> TPngImage::SaveToBytes() const {
  QByteArray data;
  QBuffer buf(&data);
  buf.open(QIODevice::WriteOnly);
  // An empty picture saves as zero bytes.
  if (!image_->isNull()) image_->save(&buf, "PNG");
  return std::vector<std::uint8_t>(data.begin(), data.end());
}

// An empty picture gives nullptr, which DrawnImage treats as empty.
const QImage* TPngImage::Image() const { return image_->isNull() ? nullptr : image_.get(); }

// --- buttons ---------------------------------------------------------------------------------------

namespace {

// A PNG button's glyph is its picture when it has one.
TSize PngGlyphSize(const TPngImage& png, TSize base) {
  // For example, a 24x24 picture gives a 24x24 glyph whatever the base size.
  return png.GetEmpty() ? base : TSize{png.GetWidth(), png.GetHeight()};
}

}  // namespace

VCL_IMPLEMENT_CLASS(TPngBitBtn) {
  p.Published("PngImage", &TPngBitBtn::GetPngImage, &TPngBitBtn::SetPngImage);
}

TPngBitBtn::TPngBitBtn(TComponent* AOwner)
    : TBitBtn(AOwner), png_(std::make_unique<TPngImage>()) {
  // Each OnChange of the picture invalidates the button.
  png_->OnChange = [this](TObject*) { Invalidate(); };
}

TPngBitBtn::~TPngBitBtn() { BeginDestroy(); }

TSize TPngBitBtn::GlyphSize() const { return PngGlyphSize(*png_, TBitBtn::GlyphSize()); }

void TPngBitBtn::DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const {
  // Without a picture, the inherited glyph drawing is used.
  if (png_->GetEmpty())
    TBitBtn::DrawGlyph(Canvas, X, Y, State);
  else
    vcl::detail::DrawGraphicState(Canvas, X, Y, png_.get(), State);
}

VCL_IMPLEMENT_CLASS(TPngSpeedButton) {
  p.Published("PngImage", &TPngSpeedButton::GetPngImage, &TPngSpeedButton::SetPngImage);
}

TPngSpeedButton::TPngSpeedButton(TComponent* AOwner)
    : TSpeedButton(AOwner), png_(std::make_unique<TPngImage>()) {
  png_->OnChange = [this](TObject*) { Invalidate(); };
}

TPngSpeedButton::~TPngSpeedButton() { BeginDestroy(); }

// This mirrors TPngBitBtn for the speed button.
TSize TPngSpeedButton::GlyphSize() const { return PngGlyphSize(*png_, TSpeedButton::GlyphSize()); }

void TPngSpeedButton::DrawGlyph(TCanvas* Canvas, int X, int Y, TButtonState State) const {
  if (png_->GetEmpty())
    TSpeedButton::DrawGlyph(Canvas, X, Y, State);
  else
    vcl::detail::DrawGraphicState(Canvas, X, Y, png_.get(), State);
}

// --- TPngImageList ---------------------------------------------------------------------------------

VCL_IMPLEMENT_CLASS(TPngImageList) {}

void TPngImageList::GetPng(int Index, TPngImage* png) const {
  TBitmap bmp;
  // GetBitmap throws for a bad index. The bitmap is not Transparent, so Assign keeps its alpha as
  // it is.
  GetBitmap(Index, &bmp);
  png->Assign(&bmp);
}
