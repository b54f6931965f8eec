object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Caption = 'Orvane control pack'
  ClientHeight = 676
  ClientWidth = 520
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Edits: TKaGroupBox
    Left = 8
    Top = 8
    Width = 250
    Height = 200
    Caption = 'Edits'
    TabOrder = 0
    object AlphaLabel: TKaLabel
      Left = 20
      Top = 30
      Caption = 'Text :'
    end
    object Alpha: TKaEditAlpha
      Left = 80
      Top = 26
      Width = 150
      Height = 21
      TabOrder = 0
      MaxLength = 20
      Text = 'Albatros'
    end
    object NumLabel: TKaLabel
      Left = 20
      Top = 60
      Caption = 'Number :'
    end
    object Num: TKaEditNum
      Left = 80
      Top = 56
      Width = 80
      Height = 21
      TabOrder = 1
      Decimal = 2
      Minimum = -1000
      Value = 12345
    end
    object TimeLabel: TKaLabel
      Left = 20
      Top = 90
      Caption = 'Time :'
    end
    object Time: TKaEditTime
      Left = 80
      Top = 86
      Width = 105
      Height = 21
      TabOrder = 2
      Value = 45296789
      TimeFormat = 'HHMMSSdcm'
      TimeUnit = 'm'
    end
    object DateLabel: TKaLabel
      Left = 20
      Top = 120
      Caption = 'Date :'
    end
    object Date: TKaEditDate
      Left = 80
      Top = 116
      Width = 90
      Height = 21
      TabOrder = 3
      Value = 38781
    end
    object Disabled: TKaEditAlpha
      Left = 80
      Top = 146
      Width = 150
      Height = 21
      Enabled = False
      TabOrder = 4
      Text = 'disabled'
    end
  end
  object Lists: TKaGroupBox
    Left = 266
    Top = 8
    Width = 246
    Height = 200
    Caption = 'Lists'
    TabOrder = 1
    object Luminosity: TKaComboBox
      Left = 20
      Top = 26
      Width = 100
      Height = 21
      ItemHeight = 15
      TabOrder = 0
    end
    object Names: TKaComboBoxText
      Left = 128
      Top = 26
      Width = 100
      Height = 21
      TabOrder = 1
      Text = 'Kestrel'
    end
    object Memo: TKaMemo
      Left = 20
      Top = 56
      Width = 208
      Height = 60
      TabOrder = 2
      Text = 'At most two lines:'#13#10'Enter is refused on the third.'
    end
    object Loop: TKaCheckBox
      Left = 20
      Top = 126
      Width = 97
      Height = 17
      Caption = 'Loop'
      TabOrder = 3
      Checked = True
    end
    object Plain: TKaCheckBox
      Left = 128
      Top = 126
      Width = 97
      Height = 17
      Caption = 'Plain'
      TabOrder = 4
    end
  end
  object Buttons: TKaGroupBox
    Left = 8
    Top = 216
    Width = 504
    Height = 94
    Caption = 'Buttons'
    TabOrder = 2
    object Start: TKaButton
      Left = 20
      Top = 30
      Width = 75
      Height = 25
      Caption = 'START'
      TabOrder = 0
    end
    object Plus: TKaButton
      Left = 104
      Top = 32
      Width = 33
      Height = 20
      Caption = '+'
      Font.Charset = DEFAULT_CHARSET
      Font.Color = clWindowText
      Font.Height = -15
      Font.Name = 'Arial'
      Font.Style = [fsBold]
      ParentFont = False
      TabOrder = 1
    end
    object Program: TKaButton
      Left = 146
      Top = 30
      Width = 129
      Height = 25
      Caption = 'Program a line'
      TabOrder = 2
      PngImage.Data = {
        89504E470D0A1A0A0000000D4948445200000010000000100403000000EDDDE2
        5200000012504C5445000000606060606060242424FF302020202063F9AB0400
        00000274524E5300106B24DD5C0000002D4944415408D7636020023029818122
        03933118001926AE2E21AECEF819A6A14010AC88D0CE2808060278AC02006567
        0C9AD65D43B90000000049454E44AE426082}
    end
    object Note: TKaLabel
      Left = 20
      Top = 66
      Caption = 'Labels are transparent: the group box shows through.'
    end
  end
  object Grids: TKaGroupBox
    Left = 8
    Top = 318
    Width = 504
    Height = 350
    Caption = 'Grids'
    TabOrder = 3
    object Table: TKaStringGrid
      Left = 12
      Top = 22
      Width = 480
      Height = 220
      ColCount = 9
      DefaultRowHeight = 48
      RowCount = 10001
      TabOrder = 0
      ImageList = Flags
      ColWidths = (
        40
        64
        36
        62
        32
        60
        64
        52
        52)
      RowHeights = (
        24)
    end
    object Board: TKaDrawGrid
      Left = 12
      Top = 250
      Width = 346
      Height = 88
      ColCount = 6
      DefaultColWidth = 56
      DefaultRowHeight = 20
      RowCount = 4
      TabOrder = 1
    end
    object GridNote: TKaLabel
      Left = 370
      Top = 252
      Width = 122
      Height = 80
      WordWrap = True
      AutoSize = False
      Caption = 'The table asks for each of its 10,000 rows as it comes into view.'
    end
  end
  object Flags: TImageList
    Height = 24
    Width = 24
  end
end
