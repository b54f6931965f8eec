#pragma once
// TKaComboBox: a pick-only, owner-drawn drop-down list whose items each carry an integer value.
// A program fills it with (value, text) pairs and reads and writes the selection as a value.
// Values live in a table of MaxItems entries beside the item list; entry i is item i's value.
// The table follows the list only through SetItem, ClearItems and CopyItems.
#include <array>
#include <string>

#include "Common/Kacomponents/KaRules.h"
#include "platform/vcl/StdCtrls.h"

class TKaComboBox : public TKaEnabledColors<TCustomComboBox> {
  VCL_CLASS(TKaComboBox, TCustomComboBox)
 public:
  static constexpr int MaxItems = 64;

  explicit TKaComboBox(TComponent* AOwner);

  const std::string& GetDBIndex() const { return dbIndex_; }
  void SetDBIndex(const std::string& value);

  // Appends an item (CR LF in the text shows as " / "); ignored once MaxItems are held. The
  // first item of an empty list gets selected.
  void SetItem(int value, const std::string& text);
  // The selected item's value; with no selection, the first position's.
  int GetValue() const;
  // Selects the last item carrying value, else position 0; raises no event.
  void SetValue(int value);
  // The text of the first item carrying value; "" when none does.
  std::string GetText(int value) const;
  using TControl::GetText;
  // Takes the item texts and the whole value table of source; nothing is selected afterwards.
  void CopyItems(const TKaComboBox* source);
  // Removes the items and resets entry i of the table to i.
  void ClearItems();
  // source with every occurrence of search replaced, searching again from the start after each
  // replacement (text a replacement forms with its surroundings is replaced too). Only where the
  // replacement contains the search text does the search go on after it, so that it ends. An
  // empty search text matches nothing.
  static std::string Replace(const std::string& source, const std::string& search,
                             const std::string& replacement);

 protected:
  // Selected: clCaptionText on clActiveCaption, else clWindowText on clWindow; disabled:
  // clWindowText on clBtnFace. An OnDrawItem handler draws instead.
  void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State) override;

 private:
  void ResetValues();

  std::string dbIndex_;
  std::array<int, MaxItems> values_{};
};

namespace Kacombobox {
// Palette registration (page "Orvane").
void Register();
}  // namespace Kacombobox
