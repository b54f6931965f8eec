// ka-splitter-probe top|bottom|left|right: a window holding a panel, a TKaSplitter and a panel
// filling the rest, aligned that way, for a real drag with xdotool. It prints the bar's centre on
// the screen once shown ("ready X Y") and, after each resize of the first panel, its size and the
// bar's centre ("first SIZE bar X Y").
#include <cstdio>
#include <cstring>

#include "Common/Kacomponents/KaSplitter.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"

namespace {

class TProbeForm : public TForm {
 public:
  TProbeForm(TComponent* owner, TAlign align) : TForm(owner) {
    SetCaption("splitter probe");
    SetBounds(40, 40, 400, 300);
    first_ = Add<TPanel>(align);
    splitter_ = Add<TKaSplitter>(align);
    second_ = Add<TPanel>(alClient);
    // The bar next to the first panel, on its inner side.
    const bool vertical = align == alTop || align == alBottom;
    if (vertical) {
      first_->SetHeight(100);
      splitter_->SetHeight(6);
    } else {
      first_->SetWidth(100);
      splitter_->SetWidth(6);
    }
    if (align == alBottom) splitter_->SetTop(first_->GetTop() - 6);
    if (align == alRight) splitter_->SetLeft(first_->GetLeft() - 6);
    if (align == alTop) splitter_->SetTop(first_->GetHeight());
    if (align == alLeft) splitter_->SetLeft(first_->GetWidth());
    splitter_->SetFirstControl(first_);
    splitter_->SetSecondControl(second_);
    splitter_->SetSecondControlMinSize(40);
    first_->OnResize = [this, vertical](TObject*) {
      Report("first", vertical ? first_->GetHeight() : first_->GetWidth());
    };
    ready_ = new TTimer(this);
    ready_->SetInterval(500);
    ready_->SetOnTimer([this](TObject*) {
      ready_->SetEnabled(false);
      Report("ready", -1);
    });
  }

 private:
  template <class T>
  T* Add(TAlign align) {
    auto* c = new T(this);
    c->SetParent(this);
    c->SetAlign(align);
    return c;
  }
  void Report(const char* what, int size) {
    const TPoint centre =
        splitter_->ClientToScreen(Point(splitter_->GetWidth() / 2, splitter_->GetHeight() / 2));
    if (size < 0)
      std::printf("%s %d %d\n", what, centre.X, centre.Y);
    else
      std::printf("%s %d bar %d %d\n", what, size, centre.X, centre.Y);
    std::fflush(stdout);
  }

  TPanel* first_ = nullptr;
  TKaSplitter* splitter_ = nullptr;
  TPanel* second_ = nullptr;
  TTimer* ready_ = nullptr;
};

}  // namespace

int main(int argc, char** argv) {
  const char* names[] = {"top", "bottom", "left", "right"};
  const TAlign aligns[] = {alTop, alBottom, alLeft, alRight};
  for (int i = 0; argc == 2 && i < 4; ++i) {
    if (std::strcmp(argv[1], names[i]) != 0) continue;
    Application->Initialize();
    TProbeForm* form = nullptr;
    Application->CreateForm(form, aligns[i]);
    Application->Run();
    return 0;
  }
  std::fprintf(stderr, "usage: ka-splitter-probe top|bottom|left|right\n");
  return 2;
}
