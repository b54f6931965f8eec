#pragma once
// Rules every control of the pack follows, written once:
//  - the data-binding key DBIndex: at most 32 characters, else a message and the old key stays;
//  - AutoLoadMessage: a stored flag, false by default, read by nothing in the pack;
//  - the enabled-state colours: clWindowText on clWindow, on clBtnFace when disabled, applied
//    when the window is created and on every Enabled assignment;
//  - palette registration under the page "Orvane" (each unit's Register).
//
// A control of the pack with a DBIndex:
//   const std::string& GetDBIndex() const { return dbIndex_; }
//   void SetDBIndex(const std::string& v) { KaSetDBIndex(dbIndex_, v); }
//   VCL_IMPLEMENT_CLASS(TKaCheckBox) { ...; KaPublishDBIndex(p); ... }
// With the enabled-state colours, derive through TKaEnabledColors (the metaclass keeps the
// framework class as parent):
//   class TKaMemo : public TKaEnabledColors<TCustomMemo> { VCL_CLASS(TKaMemo, TCustomMemo) ... };
// Its unit's registration:
//   namespace Kacheckbox { void Register() { RegisterComponents(KaPalettePage, {TKaCheckBox::StaticClass()}); } }
#include <cstddef>
#include <string>

#include "platform/vcl/Controls.h"

inline constexpr char KaPalettePage[] = "Orvane";
inline constexpr std::size_t KaDBIndexMaxLength = 32;

// Stores `value` in `key` unless it is longer than KaDBIndexMaxLength; then shows
// "setdbindex : value not permit" and leaves `key` as it was. True when stored.
bool KaSetDBIndex(std::string& key, const std::string& value);

// Background clWindow and text clWindowText, then background clBtnFace when disabled.
void KaApplyEnabledColors(TControl* control);

// Applies the enabled-state colours to a framework control when its window is created and on
// every Enabled assignment.
template <class Base>
class TKaEnabledColors : public Base {
 public:
  using Base::Base;
  void SetEnabled(bool v) override {
    Base::SetEnabled(v);
    KaApplyEnabledColors(this);
  }

 protected:
  void CreateParams(TCreateParams& Params) override {
    Base::CreateParams(Params);
    KaApplyEnabledColors(this);
  }
};

// Property declarations shared by the pack (inside VCL_IMPLEMENT_CLASS, at the point of the order).
template <class T>
TPropModifier KaPublishDBIndex(TPropertyBuilder<T>& p) {
  return p.Published("DBIndex", &T::GetDBIndex, &T::SetDBIndex);
}
template <class T>
TPropModifier KaPublishAutoLoadMessage(TPropertyBuilder<T>& p) {
  return p.Published("AutoLoadMessage", &T::GetAutoLoadMessage, &T::SetAutoLoadMessage).Default(false);
}
