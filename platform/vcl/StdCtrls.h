#pragma once
// Stock controls: TCustomEdit / TEdit (single-line edit over QLineEdit; TCustomEdit also drives a
// QPlainTextEdit for multi-line edits built on it).
//
// Text: OnChange is raised through the virtual Change() after every change of the text, typed by
// the user or assigned by the program (not for an assignment of the same text, and not while the
// control is being read from a form file). An assigned text puts the caret at 0.
// MaxLength limits what the user types or pastes (a paste is cut to fit); text the program assigns
// is not cut. A paste into a single-line edit stops at the first line break of the pasted text.
// SelStart / SelLength count characters from 0 (CR LF counts 2 in a multi-line edit).
#include <memory>
#include <string>

#include "platform/vcl/Controls.h"

class QAbstractItemDelegate;
class QComboBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QValidator;

VCL_ENUM(TEditCharCase, ecNormal, ecUpperCase, ecLowerCase)

class TCustomEdit : public TWinControl {
  VCL_CLASS(TCustomEdit, TWinControl)
 public:
  explicit TCustomEdit(TComponent* AOwner);
  ~TCustomEdit() override;

  int GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool GetReadOnly() const { return readOnly_; }
  void SetReadOnly(bool v);
  bool GetAutoSelect() const { return autoSelect_; }
  void SetAutoSelect(bool v) { autoSelect_ = v; }
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v) { autoSize_ = v; }
  TBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TBorderStyle v);
  char GetPasswordChar() const { return passwordChar_; }
  void SetPasswordChar(char v);
  TEditCharCase GetCharCase() const { return charCase_; }
  void SetCharCase(TEditCharCase v);
  bool GetHideSelection() const { return hideSelection_; }
  void SetHideSelection(bool v) { hideSelection_ = v; }
  bool GetModified() const;
  void SetModified(bool v);

  int GetSelStart() const;
  void SetSelStart(int v);  // caret at v, no selection
  int GetSelLength() const;
  void SetSelLength(int v);  // selects from SelStart
  std::string GetSelText() const;
  void SetSelText(const std::string& text);
  void SelectAll();
  void ClearSelection();
  void Clear() { SetText(""); }
  void CopyToClipboard();
  void CutToClipboard();
  void PasteFromClipboard();
  bool CanUndo() const;
  void Undo();

  TNotifyEvent OnChange;

 protected:
  // A multi-line edit (TCustomMemo) passes its own Qt widget.
  TCustomEdit(TComponent* AOwner, QPlainTextEdit* widget);

  virtual void Change();
  void DoEnter() override;
  int GetDialogCode() const override;
  std::string RealGetText() const override;
  void RealSetText(const std::string& text) override;
  bool WidgetEvent(QEvent* event) override;
  void UpdateWidgetPalette() override;
  void Ctl3DChanged() override;
  bool AcceptChar(char c) override;
  bool InsetWidget(const TRect& insets) override;

  QLineEdit* LineEdit() const { return line_; }
  QPlainTextEdit* PlainEdit() const { return plain_; }
  // The widget's text without the code page conversion (CR LF already as the framework has it).
  std::string WidgetText() const;

 private:
  void Connect();
  void WidgetTextChanged();
  int ToEditPos(int pos) const;    // framework position to widget position
  int FromEditPos(int pos) const;  // widget position to framework position
  void ApplyCharCase();
  // Characters the user may still add to a multi-line edit (CR LF counts 2); -1: no limit.
  int Room() const;

  QLineEdit* line_ = nullptr;
  QPlainTextEdit* plain_ = nullptr;
  QValidator* validator_ = nullptr;
  std::string lastText_;
  int maxLength_ = 0;
  bool readOnly_ = false;
  bool autoSelect_ = true;
  bool autoSize_ = true;
  TBorderStyle borderStyle_ = bsSingle;
  char passwordChar_ = 0;
  TEditCharCase charCase_ = ecNormal;
  bool hideSelection_ = true;
  bool settingText_ = false;
  bool forwardingFocus_ = false;
};

class TEdit : public TCustomEdit {
  VCL_CLASS(TEdit, TCustomEdit)
 public:
  explicit TEdit(TComponent* AOwner);
};

// --- TButton -------------------------------------------------------------------------------------

// A push button. A mouse click, Space while it has the focus, Enter when it is the active button
// and Escape when it is a Cancel button all run Click(). The active button is the focused button,
// or the Default button while the focus is on a control that is no button (and does not want
// Enter itself). Click() first sets the parent form's ModalResult to the button's ModalResult
// (which closes a modal form when not mrNone), then raises OnClick (or runs the linked action).
// A click with the mouse gives the button the focus.
class TButton : public TWinControl {
  VCL_CLASS(TButton, TWinControl)
 public:
  explicit TButton(TComponent* AOwner);
  ~TButton() override;

  bool GetDefault() const { return default_; }
  void SetDefault(bool v);
  bool GetCancel() const { return cancel_; }
  void SetCancel(bool v) { cancel_ = v; }
  TModalResult GetModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult v) { modalResult_ = v; }

  // The button as a user clicks it (also from code).
  void Click() override;

 protected:
  // True when Enter clicks this button now (see above).
  bool IsActive() const;
  bool DialogKey(WORD Key, TShiftState Shift) override;
  std::string RealGetText() const override;
  void RealSetText(const std::string& text) override;
  void UpdateWidgetPalette() override;
  QPushButton* PushButton() const { return button_; }

 private:
  QPushButton* button_ = nullptr;
  bool default_ = false;
  bool cancel_ = false;
  TModalResult modalResult_ = mrNone;
};

// --- memo, combo box, check box, radio button, label, group box, static text ----------------------
//
// Check box and radio button raise OnClick (through Click) when their state changes, by the user
// or by the program, and not for a value they already have; the radio button only when it becomes
// checked. A combo box raises OnSelect (through Select) only for the user's pick from the list, with
// the mouse or the keyboard, and OnChange for the user's typing in its edit field (and for a pick
// when OnSelect is not assigned); what the program assigns raises neither.

VCL_ENUM(TScrollStyle, ssNone, ssHorizontal, ssVertical, ssBoth)

namespace vcl::detail {
class MemoLines;
class ComboItems;
class ComboItemDelegate;
}  // namespace vcl::detail

// A multi-line edit. Text separates lines with CR LF; Lines is a list view of the same text (a
// text that ends with CR LF has no empty last line in Lines, and Lines.Add appends the line with
// its CR LF). Automatic word wrap only shows the text on more lines: it adds no CR LF.
class TCustomMemo : public TCustomEdit {
  VCL_CLASS(TCustomMemo, TCustomEdit)
 public:
  explicit TCustomMemo(TComponent* AOwner);
  ~TCustomMemo() override;

  TStrings* GetLines() const;
  void SetLines(const TStrings* lines);
  bool GetWordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  TScrollStyle GetScrollBars() const { return scrollBars_; }
  void SetScrollBars(TScrollStyle v);

 private:
  std::unique_ptr<vcl::detail::MemoLines> lines_;
  bool wordWrap_ = true;
  TScrollStyle scrollBars_ = ssNone;
};

class TMemo : public TCustomMemo {
  VCL_CLASS(TMemo, TCustomMemo)
 public:
  explicit TMemo(TComponent* AOwner);
};

// csDropDown: an edit field with a list; csSimple: the same (the list drops down too);
// csDropDownList: pick only; csOwnerDrawFixed / csOwnerDrawVariable: pick only, the control draws
// the items (DrawItem), all ItemHeight high.
VCL_ENUM(TComboBoxStyle, csDropDown, csSimple, csDropDownList, csOwnerDrawFixed, csOwnerDrawVariable)
VCL_ENUM(TOwnerDrawStateItem, odSelected, odGrayed, odDisabled, odChecked, odFocused, odDefault,
         odHotLight, odInactive, odNoAccel, odNoFocusRect, odReserved1, odReserved2, odComboBoxEdit)
using TOwnerDrawState = TSet<TOwnerDrawStateItem>;
using TDrawItemEvent = TEvent<TObject*, int, TRect, TOwnerDrawState>;

// Text is the edit field's; in the pick-only styles it is the selected item's, and assigning it
// selects the item with that text (compared without case), or none.
class TCustomComboBox : public TWinControl {
  VCL_CLASS(TCustomComboBox, TWinControl)
 public:
  explicit TCustomComboBox(TComponent* AOwner);
  ~TCustomComboBox() override;

  // The item texts (objects may ride along); Add keeps the list in order when Sorted.
  TStrings* GetItems() const;
  void SetItems(const TStrings* items);
  // -1: nothing selected. Setting it raises no event; an index out of range selects nothing.
  int GetItemIndex() const;
  void SetItemIndex(int v);
  TComboBoxStyle GetStyle() const { return style_; }
  void SetStyle(TComboBoxStyle v);
  int GetItemHeight() const { return itemHeight_; }
  void SetItemHeight(int v);
  bool GetSorted() const { return sorted_; }
  void SetSorted(bool v);
  int GetDropDownCount() const { return dropDownCount_; }
  void SetDropDownCount(int v);
  // Limits what the user types in the edit field (0: no limit); assigned text is not cut.
  int GetMaxLength() const { return maxLength_; }
  void SetMaxLength(int v);
  bool GetDroppedDown() const;
  void SetDroppedDown(bool v);
  // Removes the items and the text.
  void Clear();
  // The canvas DrawItem draws on (bound to the painter while items are drawn).
  TCanvas* GetCanvas() { return PaintCanvas(); }

  TNotifyEvent OnChange;
  TNotifyEvent OnSelect;
  TDrawItemEvent OnDrawItem;

 protected:
  // The user typed in the edit field (or picked an item while OnSelect is not assigned).
  virtual void Change();
  // The user picked an item: raises OnSelect, or Change when OnSelect is not assigned.
  virtual void Select();
  // Owner-draw styles: draws item Index (the selected one in the closed box, with odComboBoxEdit)
  // on Canvas, which holds the control's font and brush (highlight colours for a selected item,
  // clGrayText when disabled). Raises OnDrawItem; without a handler fills Rect and writes the text.
  // A focus rectangle is drawn around a focused item afterwards.
  virtual void DrawItem(int Index, const TRect& Rect, TOwnerDrawState State);

  int GetDialogCode() const override;
  std::string RealGetText() const override;
  void RealSetText(const std::string& text) override;
  bool WidgetEvent(QEvent* event) override;
  void UpdateWidgetPalette() override;
  void Loaded() override;

 private:
  friend class vcl::detail::ComboItems;
  friend class vcl::detail::ComboItemDelegate;
  bool IsEditable() const;
  bool IsOwnerDraw() const;
  void ApplyStyle();
  void UserPick();
  void UserEdit();
  void PaintClosedBox();
  // Prepares the canvas on `painter` and draws one item (index -1: the empty field).
  void PaintItem(QPainter& painter, const TRect& rect, int index, TOwnerDrawState state);
  void SetIndexQuietly(int index);

  QComboBox* combo_ = nullptr;
  std::unique_ptr<vcl::detail::ComboItems> items_;
  vcl::detail::ComboItemDelegate* ownerDraw_ = nullptr;
  QAbstractItemDelegate* stockDelegate_ = nullptr;
  TComboBoxStyle style_ = csDropDown;
  int itemHeight_ = 16;
  bool sorted_ = false;
  int dropDownCount_ = 8;
  int maxLength_ = 0;
  int loadedIndex_ = -1;
  bool finishingEdit_ = false;
  std::string lastEditText_;
};

class TComboBox : public TCustomComboBox {
  VCL_CLASS(TComboBox, TCustomComboBox)
 public:
  explicit TComboBox(TComponent* AOwner);
};

VCL_ENUM(TCheckBoxState, cbUnchecked, cbChecked, cbGrayed)
// Where a check box's or radio button's caption lies: taRightJustify (right of the box) or
// taLeftJustify.
using TLeftRight = TAlignment;

class TCustomCheckBox : public TWinControl {
  VCL_CLASS(TCustomCheckBox, TWinControl)
 public:
  explicit TCustomCheckBox(TComponent* AOwner);

  bool GetChecked() const { return state_ == cbChecked; }
  void SetChecked(bool v) { SetState(v ? cbChecked : cbUnchecked); }
  TCheckBoxState GetState() const { return state_; }
  void SetState(TCheckBoxState v);
  bool GetAllowGrayed() const { return allowGrayed_; }
  void SetAllowGrayed(bool v) { allowGrayed_ = v; }
  TLeftRight GetAlignment() const { return alignment_; }
  void SetAlignment(TLeftRight v);

 protected:
  // The user's click or space: unchecked -> grayed (AllowGrayed) or checked -> unchecked;
  // grayed -> checked.
  virtual void Toggle();
  void TextChanged() override;

 private:
  TCheckBoxState state_ = cbUnchecked;
  bool allowGrayed_ = false;
  TLeftRight alignment_ = taRightJustify;
};

class TCheckBox : public TCustomCheckBox {
  VCL_CLASS(TCheckBox, TCustomCheckBox)
 public:
  explicit TCheckBox(TComponent* AOwner);
};

// Checking a radio button unchecks the radio buttons with the same parent. It is a tab stop while
// checked, and gets checked when it receives the focus other than by the mouse (arrow keys in a
// group, SetFocus).
class TRadioButton : public TWinControl {
  VCL_CLASS(TRadioButton, TWinControl)
 public:
  explicit TRadioButton(TComponent* AOwner);

  bool GetChecked() const { return checked_; }
  void SetChecked(bool v);
  TLeftRight GetAlignment() const { return alignment_; }
  void SetAlignment(TLeftRight v);

 protected:
  void TextChanged() override;
  bool WidgetEvent(QEvent* event) override;

 private:
  bool checked_ = false;
  TLeftRight alignment_ = taRightJustify;
};

VCL_ENUM(TTextLayout, tlTop, tlCenter, tlBottom)

// Windowless text. Paint fills the client area with Color unless Transparent, then draws the
// caption through DoDrawText in the label's font (embossed when disabled). With AutoSize the
// label takes the size of its text (keeping its width when WordWrap; a right-aligned label keeps
// its right edge).
class TCustomLabel : public TGraphicControl {
  VCL_CLASS(TCustomLabel, TGraphicControl)
 public:
  explicit TCustomLabel(TComponent* AOwner);

  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TTextLayout GetLayout() const { return layout_; }
  void SetLayout(TTextLayout v);
  bool GetWordWrap() const { return wordWrap_; }
  void SetWordWrap(bool v);
  bool GetShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  TWinControl* GetFocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* v);

 protected:
  // Draws (or with DT_CALCRECT measures) the caption in Rect with DrawText formats.
  virtual void DoDrawText(TRect& Rect, int Flags);
  virtual std::string GetLabelText() const { return GetCaption(); }
  virtual void AdjustBounds();
  void Paint() override;
  void Loaded() override;
  void TextChanged() override;
  void FontChanged() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  int TextFormat() const;
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TTextLayout layout_ = tlTop;
  bool wordWrap_ = false;
  bool showAccelChar_ = true;
  bool transparent_ = false;
  TWinControl* focusControl_ = nullptr;
};

class TLabel : public TCustomLabel {
  VCL_CLASS(TLabel, TCustomLabel)
 public:
  explicit TLabel(TComponent* AOwner);
};

// A container with a caption. Children lie at their Left/Top from the box's corner; aligned
// children fill the area below the caption (AdjustClientRect). The control's Font is copied onto
// Canvas before each Paint, after the background was filled with Color; Paint draws the frame and
// the caption and can be replaced completely.
class TCustomGroupBox : public TCustomControl {
  VCL_CLASS(TCustomGroupBox, TCustomControl)
 public:
  explicit TCustomGroupBox(TComponent* AOwner);

 protected:
  void AdjustClientRect(TRect& rect) const override;
  void Paint() override;
  bool WidgetEvent(QEvent* event) override;
  void FontChanged() override;
};

class TGroupBox : public TCustomGroupBox {
  VCL_CLASS(TGroupBox, TCustomGroupBox)
 public:
  explicit TGroupBox(TComponent* AOwner);
};

VCL_ENUM(TStaticBorderStyle, sbsNone, sbsSingle, sbsSunken)

// Windowed text. The caption breaks at words within the control's width; with AutoSize (the
// default) the control takes the size of its caption, plus 4 pixels each way.
class TCustomStaticText : public TWinControl {
  VCL_CLASS(TCustomStaticText, TWinControl)
 public:
  explicit TCustomStaticText(TComponent* AOwner);

  TAlignment GetAlignment() const { return alignment_; }
  void SetAlignment(TAlignment v);
  bool GetAutoSize() const { return autoSize_; }
  void SetAutoSize(bool v);
  TStaticBorderStyle GetBorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TStaticBorderStyle v);
  bool GetShowAccelChar() const { return showAccelChar_; }
  void SetShowAccelChar(bool v);
  bool GetTransparent() const { return transparent_; }
  void SetTransparent(bool v);
  TWinControl* GetFocusControl() const { return focusControl_; }
  void SetFocusControl(TWinControl* v);

 protected:
  virtual void AdjustBounds();
  bool WidgetEvent(QEvent* event) override;
  void Paint() override;
  bool PaintsWholeArea() const override { return !transparent_; }
  void Loaded() override;
  void TextChanged() override;
  void FontChanged() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  TAlignment alignment_ = taLeftJustify;
  bool autoSize_ = true;
  TStaticBorderStyle borderStyle_ = sbsNone;
  bool showAccelChar_ = true;
  bool transparent_ = false;
  TWinControl* focusControl_ = nullptr;
};

class TStaticText : public TCustomStaticText {
  VCL_CLASS(TStaticText, TCustomStaticText)
 public:
  explicit TStaticText(TComponent* AOwner);
};
