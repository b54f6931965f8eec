#pragma once
// TKaMemo: the pack's multi-line edit with a limit on the number of lines. Enter is refused once
// the text has MaxLine lines; more lines (a paste) stay while the memo has the focus and are cut
// off when it leaves. Lines are counted with the pack's line cutting (KaLines.h).
#include <string>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/StdCtrls.h"

class TKaMemo : public TKaEnabledColors<TCustomMemo> {
  VCL_CLASS(TKaMemo, TCustomMemo)
 public:
  explicit TKaMemo(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);
  int GetMaxLine() const { return maxLine_; }
  // Does not touch the text; the limit applies from the next Enter or exit.
  void SetMaxLine(int v) { maxLine_ = v; }

  // The pack's line cutting (Kalines::Cut, CountLines, GetLine).
  static std::string Kacut(const std::string& s, int n);
  static int CountLines(const std::string& s);
  static std::string GetLine(const std::string& s, int n);

 protected:
  void KeyPress(char& Key) override;
  void DoExit() override;

 private:
  std::string dbIndex_;
  int maxLine_ = 2;
};

namespace Kamemo {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kamemo
