#include "Common/Kacomponents/KaSplitter.h"

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/Forms.h"

VCL_IMPLEMENT_CLASS(TKaSplitter) {
  p.Published("FirstControl", &TKaSplitter::GetFirstControl, &TKaSplitter::SetFirstControl);
  p.Published("SecondControl", &TKaSplitter::GetSecondControl, &TKaSplitter::SetSecondControl);
  p.Published("FirstControlMinSize", &TKaSplitter::GetFirstControlMinSize,
              &TKaSplitter::SetFirstControlMinSize)
      .Default(0);
  p.Published("SecondControlMinSize", &TKaSplitter::GetSecondControlMinSize,
              &TKaSplitter::SetSecondControlMinSize)
      .Default(0);
  p.Publish("Align");
}

TKaSplitter::TKaSplitter(TComponent* AOwner) : TCustomPanel(AOwner) {
  SetBevelInner(bvNone);
  SetBevelOuter(bvLowered);
  SetBorderStyle(bsNone);
  SetColor(clBlack);
  SetCursor(crHSplit);
}

void TKaSplitter::SetFirstControl(TControl* v) {
  firstControl_ = v;
  if (v) v->FreeNotification(this);
}

void TKaSplitter::SetSecondControl(TControl* v) {
  secondControl_ = v;
  if (v) v->FreeNotification(this);
}

void TKaSplitter::Notification(TComponent* AComponent, TOperation Operation) {
  TCustomPanel::Notification(AComponent, Operation);
  if (Operation != opRemove) return;
  if (AComponent == firstControl_) firstControl_ = nullptr;
  if (AComponent == secondControl_) secondControl_ = nullptr;
}

int TKaSplitter::DraggedSize(int grab, int pointer) const {
  auto size = [this](const TControl* c) { return Vertical() ? c->GetHeight() : c->GetWidth(); };
  if (!firstControl_) return 0;
  if (!(Vertical() || Horizontal())) return size(firstControl_);
  // The first control takes what the pointer moved away from it. Below or right of the bar it
  // lies on the far side, where taking a pointer move down as growth would push the bar the other
  // way and make it run away from the pointer.
  int growth = pointer - grab;
  if (GetAlign() == alBottom || GetAlign() == alRight) growth = -growth;
  if (secondControl_ && secondMinSize_ > 0 && size(secondControl_) - growth < secondMinSize_)
    growth = size(secondControl_) - secondMinSize_;
  int result = size(firstControl_) + growth;
  if (firstMinSize_ > 0 && result < firstMinSize_) result = firstMinSize_;
  return result < 0 ? 0 : result;
}

void TKaSplitter::MouseDown(TMouseButton Button, TShiftState Shift, int X, int Y) {
  if (Button != mbLeft || !(Vertical() || Horizontal())) return;
  dragging_ = true;
  grab_ = Vertical() ? Y : X;
}

void TKaSplitter::MouseUp(TMouseButton Button, TShiftState Shift, int X, int Y) { dragging_ = false; }

void TKaSplitter::MouseMove(TShiftState Shift, int X, int Y) {
  // A move that arrives while the layout follows the previous one is left to the next.
  if (busy_) return;
  busy_ = true;
  // Cleared however the move ends: a handler of the resized control may throw.
  struct Done {
    bool& busy;
    ~Done() { busy = false; }
  } done{busy_};
  if (dragging_ && firstControl_ && (Vertical() || Horizontal())) {
    const int size = DraggedSize(grab_, Vertical() ? Y : X);
    if (Vertical())
      firstControl_->SetHeight(size);
    else
      firstControl_->SetWidth(size);
    Application->ProcessMessages();
  }
}

namespace Kasplitter {
void Register() { RegisterComponents(KaPalettePage, {TKaSplitter::StaticClass()}); }
}  // namespace Kasplitter
