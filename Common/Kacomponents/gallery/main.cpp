// ka-gallery: the controls of the pack on one form, read from Gallery.dfm.
#include <string>

#include "Common/Kacomponents/KaComboBox.h"
#include "Common/Kacomponents/KaComboBoxText.h"
#include "Common/Kacomponents/KaEditColor.h"
#include "Common/Kacomponents/KaImageList.h"
#include "Common/Kacomponents/KaLabelInfo.h"
#include "Common/Kacomponents/KaSpeedButton.h"
#include "Common/Kacomponents/Kacomponents.h"
#include "Gallery.dfm.h"
#include "platform/vcl/ActnList.h"
#include "platform/vcl/Forms.h"

class TGalleryForm : public TForm {
  VCL_CLASS(TGalleryForm, TForm)
 public:
  explicit TGalleryForm(TComponent* owner) : TForm(owner) {
    VCL_FIELD(Luminosity);
    VCL_FIELD(Names);
    VCL_FIELD(LampColour);
    VCL_FIELD(Icons);
    VCL_FIELD(LampAction);
    InitForm(Gallery_dfm);
    // A form file holds no items: a program fills the lists.
    Luminosity->SetItem(1, "Low");
    Luminosity->SetItem(2, "Medium");
    Luminosity->SetItem(3, "High");
    Luminosity->SetValue(3);
    for (const char* name : {"Albatros", "Kestrel", "Osprey"}) Names->GetItems()->Add(name);

    // The speed buttons show the image list's pictures, each the one its Tag names.
    ForEach<TKaSpeedButton>([this](TKaSpeedButton* b) {
      TPngImage png;
      Icons->GetPng(b->GetTag(), &png);
      b->SetPngImage(&png);
    });
    // The colour picker colours the info labels' lamps; the lamp action switches those of the
    // right-hand column (named ...Lamp) on and off.
    LampColour->OnChange = [this](TObject*) {
      ForEach<TKaLabelInfo>([this](TKaLabelInfo* l) { l->SetLightColor(LampColour->GetEditColor()); });
    };
    LampAction->OnExecute = [this](TObject*) {
      ForEach<TKaLabelInfo>([](TKaLabelInfo* l) {
        const std::string& name = l->GetName();
        if (name.size() > 4 && name.compare(name.size() - 4, 4, "Lamp") == 0) l->SetLight(!l->GetLight());
      });
    };
  }

  TKaComboBox* Luminosity = nullptr;
  TKaComboBoxText* Names = nullptr;
  TKaEditColor* LampColour = nullptr;
  TKaImageList* Icons = nullptr;
  TAction* LampAction = nullptr;

 private:
  template <class T, class F>
  void ForEach(F f) {
    for (int i = 0; i < GetComponentCount(); ++i)
      if (auto* c = dynamic_cast<T*>(GetComponent(i))) f(c);
  }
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
