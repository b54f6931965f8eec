// ka-gallery: the controls of the pack on one form, read from Gallery.dfm.
#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "Gallery.dfm.h"
#include "platform/vcl/Forms.h"

class TGalleryForm : public TForm {
  VCL_CLASS(TGalleryForm, TForm)
 public:
  explicit TGalleryForm(TComponent* owner) : TForm(owner) {
    VCL_FIELD(Luminosity);
    VCL_FIELD(Names);
    InitForm(Gallery_dfm);
    // A form file holds no items: a program fills the lists.
    Luminosity->SetItem(1, "Low");
    Luminosity->SetItem(2, "Medium");
    Luminosity->SetItem(3, "High");
    Luminosity->SetValue(3);
    for (const char* name : {"Albatros", "Kestrel", "Osprey"}) Names->GetItems()->Add(name);
  }

  TKaComboBox* Luminosity = nullptr;
  TKaComboBoxText* Names = nullptr;
};

VCL_IMPLEMENT_CLASS(TGalleryForm) {}

int main() {
  Kacomponents::RegisterClasses();
  Application->Initialize();
  Application->SetTitle("ka-gallery");
  TGalleryForm* form = nullptr;
  Application->CreateForm(form);
  Application->Run();
  delete form;
  return 0;
}
