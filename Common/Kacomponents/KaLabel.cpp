/*
 * Publishes a chosen set of label properties plus the DBIndex key and AutoLoadMessage flag, and
 * sets the label up transparent with its own font.
 */
#include "Common/Kacomponents/KaLabel.h"

#include "Common/Kacomponents/KaRules.h"

VCL_IMPLEMENT_CLASS(TKaLabel) {
  p.Publish("Align");
  p.Publish("Anchors");
  p.Publish("Layout").Default(tlTop);
  p.Publish("Visible").Default(true);
  p.Publish("WordWrap").Default(false);
  p.Publish("Alignment").Default(taLeftJustify);
  p.Publish("AutoSize").Default(true);
  p.Publish("Caption");
  KaPublishDBIndex(p);
  KaPublishAutoLoadMessage(p);
}

TKaLabel::TKaLabel(TComponent* AOwner) : TCustomLabel(AOwner) {
  SetParentColor(false);
  SetParentFont(false);
  SetColor(clBtnFace);
  SetTransparent(true);
}

// The stored key changes only through KaSetDBIndex, which receives dbIndex_ by reference.
void TKaLabel::SetDBIndex(const std::string& value) { KaSetDBIndex(dbIndex_, value); }

namespace Kalabel {
void Register() { RegisterComponents(KaPalettePage, {TKaLabel::StaticClass()}); }
}  // namespace Kalabel
