/*
 * Keeps an image list's images as ARGB32 QImages behind a private struct, each scaled to the
 * list's Width x Height when it is added or loaded. Add and AddMasked turn a graphic into an image
 * through the platform helpers and pass it to AddImage, and the changes that alter the list end in
 * Change, which fires OnChange. Draw and GetBitmap read an image back through a TBitmap. For form
 * files, DefineProperties hands SaveImages and LoadImages to the filer as the binary Bitmap
 * property: a 32-bit little-endian count, then each image's 32-bit length and PNG bytes.
 */
#include "platform/vcl/ImgList.h"

#include <QBuffer>
#include <QImage>

#include "platform/vcl/Buttons.h"
#include "platform/vcl/QtSupport.h"

struct TCustomImageList::Images {
  std::vector<QImage> list;
};

namespace {

void PutUint32(std::vector<std::uint8_t>& out, std::uint32_t v) {
  // The value is written low byte first: 0x00000102 becomes 02 01 00 00.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::uint32_t GetUint32(const std::vector<std::uint8_t>& in, std::size_t& pos) {
  // Truncated data throws EReadError before anything is read, and pos advances only on success.
  if (pos + 4 > in.size()) throw EReadError("Invalid image list data");
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(in[pos + static_cast<std::size_t>(i)]) << (8 * i);
  pos += 4;
  return v;
}

}  // namespace

VCL_IMPLEMENT_CLASS(TCustomImageList) {
  p.Declare("Height", &TCustomImageList::GetHeight, &TCustomImageList::SetHeight).Default(16);
  p.Declare("Width", &TCustomImageList::GetWidth, &TCustomImageList::SetWidth).Default(16);
  p.Declare("OnChange", &TCustomImageList::OnChange);
}

TCustomImageList::TCustomImageList(TComponent* AOwner)
    : TComponent(AOwner), images_(std::make_unique<Images>()) {
  vcl::EnsureApplication();
}

TCustomImageList::~TCustomImageList() = default;

int TCustomImageList::GetCount() const { return static_cast<int>(images_->list.size()); }

void TCustomImageList::SetWidth(int v) {
  // Zero or negative sizes become 1.
  v = std::max(1, v);
  if (width_ == v) return;
  width_ = v;
  // A new size discards all images instead of rescaling them; Clear fires OnChange only when the
  // list was non-empty.
  Clear();
}

void TCustomImageList::SetHeight(int v) {
  v = std::max(1, v);
  if (height_ == v) return;
  height_ = v;
  Clear();
}

void TCustomImageList::Change() {
  if (OnChange) OnChange(this);
}

int TCustomImageList::AddImage(const QImage& image) {
  // Conversion comes first, so the list holds ARGB32 whatever the source format.
  QImage img = image.convertToFormat(QImage::Format_ARGB32);
  if (img.width() != width_ || img.height() != height_)
    img = img.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  images_->list.push_back(img);
  Change();
  // The new image is last, so its index is the count minus one.
  return GetCount() - 1;
}

const QImage& TCustomImageList::ImageAt(int index) const {
  // This is the bounds check Delete and GetBitmap depend on; any index outside 0..count-1 throws
  // EListError.
  if (index < 0 || index >= GetCount())
    throw EListError("Image list index out of bounds (" + std::to_string(index) + ")");
  return images_->list[static_cast<std::size_t>(index)];
}

int TCustomImageList::Add(const TGraphic* image) {
  if (!image || image->GetEmpty()) throw EInvalidGraphic("Cannot add an empty image");
  return AddImage(vcl::DrawnImage(*image));
}

int TCustomImageList::AddMasked(const TBitmap* image, TColor MaskColor) {
  if (!image || image->GetEmpty()) throw EInvalidGraphic("Cannot add an empty image");
  return AddImage(vcl::MaskedImage(*image->Image(), MaskColor));
}

void TCustomImageList::Delete(int index) {
  // It is called only for its bounds check, so erase below never sees a bad index.
  ImageAt(index);
  images_->list.erase(images_->list.begin() + index);
  Change();
}

void TCustomImageList::Clear() {
  if (images_->list.empty()) return;
  images_->list.clear();
  Change();
}

void TCustomImageList::Draw(TCanvas* Canvas, int X, int Y, int Index, bool Enabled) const {
  // Draw silently ignores a bad index, while GetBitmap throws for one.
  if (Index < 0 || Index >= GetCount()) return;
  TBitmap bmp;
  GetBitmap(Index, &bmp);
  vcl::detail::DrawGraphicState(Canvas, X, Y, &bmp, Enabled ? bsUp : bsDisabled);
}

void TCustomImageList::GetBitmap(int Index, TBitmap* image) const {
  *image->MutableImage() = ImageAt(Index);
  // The copied image carries its own alpha, so colour-key transparency is switched off.
  image->SetTransparent(false);
}

void TCustomImageList::Assign(const TPersistent* source) {
  // Another image list gives its size and images as they are, with no rescaling; any other source
  // goes to TComponent::Assign.
  if (auto* other = dynamic_cast<const TCustomImageList*>(source)) {
    width_ = other->width_;
    height_ = other->height_;
    images_->list = other->images_->list;
    Change();
    return;
  }
  TComponent::Assign(source);
}

std::vector<std::uint8_t> TCustomImageList::SaveImages() const {
  std::vector<std::uint8_t> out;
  PutUint32(out, static_cast<std::uint32_t>(GetCount()));
  for (const QImage& img : images_->list) {
    QByteArray png;
    QBuffer buf(&png);
    buf.open(QIODevice::WriteOnly);
    // Each image is encoded as PNG into an in-memory buffer, and its byte length is written before
    // the bytes.
    img.save(&buf, "PNG");
    PutUint32(out, static_cast<std::uint32_t>(png.size()));
    out.insert(out.end(), png.begin(), png.end());
  }
  return out;
}

void TCustomImageList::LoadImages(const std::vector<std::uint8_t>& data) {
  std::size_t pos = 0;
  // If the data holds fewer images than the count says, a later read throws.
  std::uint32_t count = GetUint32(data, pos);
  std::vector<QImage> list;
  for (std::uint32_t i = 0; i < count; ++i) {
    std::uint32_t size = GetUint32(data, pos);
    // GetUint32 leaves pos at most data.size(), so the subtraction cannot wrap. A length larger
    // than the remaining bytes throws instead of reading past the end.
    if (size > data.size() - pos) throw EReadError("Invalid image list data");
    QImage img;
    // Bytes that do not decode as PNG throw EReadError.
    if (!img.loadFromData(data.data() + pos, static_cast<int>(size), "PNG"))
      throw EReadError("Invalid image list data");
    pos += size;
    if (img.width() != width_ || img.height() != height_)
      img = img.scaled(width_, height_, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    list.push_back(img.convertToFormat(QImage::Format_ARGB32));
  }
  // The images are decoded into a local list and swapped in only at the end, so a load that throws
  // leaves the current images untouched.
  images_->list = std::move(list);
  Change();
}

void TCustomImageList::DefineProperties(TFiler& filer) {
  // The fourth argument is whether the list holds any images.
  filer.DefineBinary(
      "Bitmap", [this](const std::vector<std::uint8_t>& data) { LoadImages(data); },
      [this] { return SaveImages(); }, GetCount() > 0);
}

VCL_IMPLEMENT_CLASS(TImageList) {
  // TImageList publishes the three properties that TCustomImageList declares.
  p.Publish("Height");
  p.Publish("Width");
  p.Publish("OnChange");
}
