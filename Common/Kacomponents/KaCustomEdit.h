#pragma once
// TKaCustomEdit: the base of the pack's single-line edits. Sunken 3-D border, a font of its own,
// the pack's enabled-state colours and DBIndex key, and the virtual step Increment that the
// up-down control calls. Publishes only the common layout, state and events; each descendant
// publishes its text, font or value properties itself.
#include <string>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/StdCtrls.h"

class TKaCustomEdit : public TKaEnabledColors<TCustomEdit> {
  VCL_CLASS(TKaCustomEdit, TCustomEdit)
 public:
  explicit TKaCustomEdit(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);

  // The stored rule of Ctl3D for descendants that publish it.
  virtual bool IsCtl3DStored() const { return true; }
  // Steps the value by delta (the up-down's step, negative for its down button); no value here.
  virtual void Increment(int delta) {}

 protected:
  void DoEnter() override;
  void Change() override;
  void DoExit() override;

 private:
  std::string dbIndex_;
};
