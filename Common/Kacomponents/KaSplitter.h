#pragma once
// TKaSplitter: a thin black bar the user drags to resize FirstControl, the control it is aligned
// against, while SecondControl (on the other side, typically filling the rest) keeps at least
// SecondControlMinSize and FirstControl at least FirstControlMinSize (0 or less: no limit), and
// never less than nothing. Align decides the axis: top and bottom drag heights, left and right
// widths; other alignments do not drag. The bar follows the pointer: FirstControl grows as the
// pointer moves away from it (down or right when it lies above or left of the bar, up or left
// when it lies below or right of it). The references are cleared when those controls go away.
#include "platform/vcl/ExtCtrls.h"

class TKaSplitter : public TCustomPanel {
  VCL_CLASS(TKaSplitter, TCustomPanel)
 public:
  explicit TKaSplitter(TComponent* AOwner);

  TControl* GetFirstControl() const { return firstControl_; }
  void SetFirstControl(TControl* v);
  TControl* GetSecondControl() const { return secondControl_; }
  void SetSecondControl(TControl* v);
  int GetFirstControlMinSize() const { return firstMinSize_; }
  void SetFirstControlMinSize(int v) { firstMinSize_ = v; }
  int GetSecondControlMinSize() const { return secondMinSize_; }
  void SetSecondControlMinSize(int v) { secondMinSize_ = v; }

  // The size FirstControl gets when the pointer, grabbed at `grab` along the drag axis, is at
  // `pointer` (both in the bar's coordinates); its current size when the bar does not drag.
  int DraggedSize(int grab, int pointer) const;

 protected:
  void MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  bool Vertical() const { return GetAlign() == alTop || GetAlign() == alBottom; }
  bool Horizontal() const { return GetAlign() == alLeft || GetAlign() == alRight; }

  TControl* firstControl_ = nullptr;
  TControl* secondControl_ = nullptr;
  int firstMinSize_ = 0;
  int secondMinSize_ = 0;
  bool dragging_ = false;
  int grab_ = 0;
  bool busy_ = false;
};

namespace Kasplitter {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kasplitter
