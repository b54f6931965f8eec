#pragma once
// TKaEditFont: shows its font's face and size ("Arial - 10") written in that font on ColorBk,
// with a ">>" button that opens the font dialog on the current font; a confirmed choice becomes
// EditFont. Without UseFontEffects the dialog offers no colour, underline or strike-out, so the
// font keeps its own. Every assignment of EditFont raises OnChange; ColorBk raises nothing.
#include <memory>

#include "Common/Kacomponents/KaPicker.h"

class TKaEditFont : public TKaPicker {
  VCL_CLASS(TKaEditFont, TCustomControl)
 public:
  explicit TKaEditFont(TComponent* AOwner);
  ~TKaEditFont() override;

  // The owned font; writing copies the given font into it.
  TFont* GetEditFont() const { return editFont_.get(); }
  void SetEditFont(const TFont* v);
  TColor GetColorBk() const { return colorBk_; }
  void SetColorBk(TColor v);
  bool GetUseFontEffects() const { return useFontEffects_; }
  void SetUseFontEffects(bool v) { useFontEffects_ = v; }

  // What the text area shows: the face name, " - ", the size in points.
  std::string SampleText() const;

 protected:
  void ButtonClick(TObject* Sender) override;
  void Paint() override;

 private:
  std::unique_ptr<TFont> editFont_;
  TColor colorBk_ = clWhite;
  bool useFontEffects_ = true;
};

namespace Kaeditfont {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kaeditfont
