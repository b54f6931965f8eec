// The framework's own classes, known to the form reader by name from the start, and its graphic
// classes, known to pictures.
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Classes.h"
#include "platform/vcl/ComCtrls.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Dialogs.h"
#include "platform/vcl/ExtCtrls.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Grids.h"
#include "platform/vcl/ImgList.h"
#include "platform/vcl/PngComponents.h"
#include "platform/vcl/StdCtrls.h"

namespace vcl::detail {

// Registers the listed classes in one call to RegisterClasses, passing the class object that each
// StaticClass returns. A standard control that form files should be able to name is added to this
// list.
void RegisterStandardClasses() {
  RegisterClasses({
      TComponent::StaticClass(),
      TControl::StaticClass(),
      TWinControl::StaticClass(),
      TGraphicControl::StaticClass(),
      TCustomControl::StaticClass(),
      TForm::StaticClass(),
      TTimer::StaticClass(),
      TEdit::StaticClass(),
      TMemo::StaticClass(),
      TComboBox::StaticClass(),
      TCheckBox::StaticClass(),
      TRadioButton::StaticClass(),
      TLabel::StaticClass(),
      TGroupBox::StaticClass(),
      TStaticText::StaticClass(),
      TButton::StaticClass(),
      TAction::StaticClass(),
      TActionList::StaticClass(),
      TBitBtn::StaticClass(),
      TSpeedButton::StaticClass(),
      TPanel::StaticClass(),
      TShape::StaticClass(),
      TImage::StaticClass(),
      TTabControl::StaticClass(),
      TUpDown::StaticClass(),
      TImageList::StaticClass(),
      TColorDialog::StaticClass(),
      TFontDialog::StaticClass(),
      TPngBitBtn::StaticClass(),
      TPngSpeedButton::StaticClass(),
      TPngImageList::StaticClass(),
      TDrawGrid::StaticClass(),
  });
}

// Registers TPngImage under the png extension. The factory lambda creates a new TPngImage on each
// call and returns it through its TGraphic base, so any picture code that holds only the
// registration can make the image without knowing its concrete type.
void RegisterStandardGraphics() {
  RegisterGraphicClass("TPngImage", "png", [] { return static_cast<TGraphic*>(new TPngImage); });
}

}  // namespace vcl::detail
