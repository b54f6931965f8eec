#pragma once
// What the colour and font pickers share: a ">>" push button, 40 pixels wide at the right edge,
// that opens the picker's dialog (ButtonClick); the area left of it where the value is shown,
// framed in black; the DBIndex key; OnChange.
//
// A picker derives from TKaPicker and keeps the framework class as its metaclass parent:
//   class TKaEditColor : public TKaPicker { VCL_CLASS(TKaEditColor, TCustomControl) ... };
#include <string>

#include "platform/vcl/StdCtrls.h"

class TKaPicker : public TCustomControl {
 public:
  static constexpr int ButtonWidth = 40;

  explicit TKaPicker(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);
  // The ">>" button (owned by the picker).
  TButton* GetButton() const { return button_; }

  TNotifyEvent OnChange;

 protected:
  // The button's click: runs the dialog.
  virtual void ButtonClick(TObject* Sender) = 0;
  // The area the value is shown in: (0, 0) to (Width - button width, Height).
  TRect AreaRect() const;
  // A one-pixel black frame along the inside of the area, drawn with the brush.
  void FrameArea(TCanvas* canvas) const;
  void DoChange() {
    if (OnChange) OnChange(this);
  }

 private:
  TButton* button_ = nullptr;
  std::string dbIndex_;
};
