object GalleryForm: TGalleryForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Caption = 'Orvane control pack'
  ClientHeight = 446
  ClientWidth = 1000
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
  object InfoLabels: TKaGroupBox
    Left = 520
    Top = 8
    Width = 472
    Height = 232
    Caption = 'Info labels'
    TabOrder = 3
    object Info0: TKaLabelInfo
      Left = 16
      Top = 24
      Width = 216
      Height = 30
      Caption = 'Style 0: an info box'
    end
    object Info0Lamp: TKaLabelInfo
      Left = 240
      Top = 24
      Width = 216
      Height = 30
      Caption = 'With its lamp at the left'
      Light = True
    end
    object Info1: TKaLabelInfo
      Left = 16
      Top = 60
      Width = 216
      Height = 24
      Caption = 'Style 1: an inactive title'
      LabelType = 1
    end
    object Info1Lamp: TKaLabelInfo
      Left = 240
      Top = 60
      Width = 216
      Height = 24
      Caption = 'With its lamp'
      LabelType = 1
      Light = True
      LightColor = clLime
    end
    object Info2: TKaLabelInfo
      Left = 16
      Top = 90
      Width = 216
      Height = 26
      Caption = 'Style 2: an active title'
      LabelType = 2
    end
    object Info2Lamp: TKaLabelInfo
      Left = 240
      Top = 90
      Width = 216
      Height = 26
      Caption = 'With its lamp'
      LabelType = 2
      Light = True
      LightColor = clYellow
    end
    object Info3: TKaLabelInfo
      Left = 16
      Top = 122
      Width = 216
      Height = 40
      Caption = 'Style 3: two lines,'#13#10'each centred in its half'
      LabelType = 3
    end
    object Info3Lamp: TKaLabelInfo
      Left = 240
      Top = 122
      Width = 216
      Height = 40
      Caption = 'With its lamp,'#13#10'two lines again'
      LabelType = 3
      Light = True
    end
    object Info4: TKaLabelInfo
      Left = 16
      Top = 168
      Width = 216
      Height = 52
      Caption = 'Style 4: a note wraps its words at the spaces, line after line, from the top left.'
      LabelType = 4
    end
    object Info4Lamp: TKaLabelInfo
      Left = 240
      Top = 168
      Width = 216
      Height = 52
      Caption = 'A note has no lamp, even with Light set.'
      LabelType = 4
      Light = True
    end
  end
  object Pickers: TKaGroupBox
    Left = 520
    Top = 246
    Width = 472
    Height = 64
    Caption = 'Pickers: the lamps take the colour'
    TabOrder = 4
    object LampColour: TKaEditColor
      Left = 16
      Top = 26
      Width = 200
      Height = 24
      EditColor = clRed
      DBIndex = 'LAMP'
    end
    object CaptionFont: TKaEditFont
      Left = 240
      Top = 26
      Width = 216
      Height = 24
      EditFont.Charset = DEFAULT_CHARSET
      EditFont.Color = clNavy
      EditFont.Height = -13
      EditFont.Name = 'Arial'
      EditFont.Style = [fsBold]
      ColorBk = clInfoBk
    end
  end
  object Steppers: TKaGroupBox
    Left = 8
    Top = 318
    Width = 250
    Height = 120
    Caption = 'Up-downs'
    TabOrder = 5
    object StepNumLabel: TKaLabel
      Left = 20
      Top = 34
      Caption = 'By 5 :'
    end
    object StepNum: TKaEditNum
      Left = 80
      Top = 30
      Width = 80
      Height = 21
      TabOrder = 0
      Minimum = -100
      Maximum = 100
      Value = 10
    end
    object StepNumArrows: TKaUpDown
      Left = 160
      Top = 30
      Width = 17
      Height = 21
      AssociateEdit = StepNum
      Increment = 5
    end
    object StepDateLabel: TKaLabel
      Left = 20
      Top = 70
      Caption = 'By day :'
    end
    object StepDate: TKaEditDate
      Left = 80
      Top = 66
      Width = 90
      Height = 21
      TabOrder = 1
      Value = 45292
    end
    object StepDateArrows: TKaUpDown
      Left = 170
      Top = 66
      Width = 17
      Height = 21
      AssociateEdit = StepDate
    end
  end
  object Splitting: TKaGroupBox
    Left = 266
    Top = 318
    Width = 340
    Height = 120
    Caption = 'Splitter'
    TabOrder = 6
    object SplitHost: TPanel
      Left = 18
      Top = 24
      Width = 304
      Height = 84
      BevelOuter = bvLowered
      TabOrder = 0
      object LeftPane: TPanel
        Left = 1
        Top = 1
        Width = 130
        Height = 82
        Align = alLeft
        Caption = 'Drag the bar'
        Color = clWindow
        TabOrder = 0
      end
      object Bar: TKaSplitter
        Left = 131
        Top = 1
        Width = 5
        Height = 82
        FirstControl = LeftPane
        SecondControl = RightPane
        FirstControlMinSize = 40
        SecondControlMinSize = 60
        Align = alLeft
      end
      object RightPane: TPanel
        Left = 136
        Top = 1
        Width = 167
        Height = 82
        Align = alClient
        Caption = 'The rest'
        Color = clInfoBk
        TabOrder = 1
      end
    end
  end
  object Tools: TKaGroupBox
    Left = 614
    Top = 318
    Width = 378
    Height = 120
    Caption = 'Speed buttons and radio buttons'
    TabOrder = 7
    object ToolStart: TKaSpeedButton
      Tag = 0
      Left = 16
      Top = 26
      Width = 76
      Height = 26
      GroupIndex = 1
      Down = True
      Caption = 'Start'
      Flat = True
    end
    object ToolStop: TKaSpeedButton
      Tag = 1
      Left = 96
      Top = 26
      Width = 76
      Height = 26
      GroupIndex = 1
      Caption = 'Stop'
      Flat = True
    end
    object ToolClear: TKaSpeedButton
      Tag = 2
      Left = 176
      Top = 26
      Width = 76
      Height = 26
      Caption = 'Clear'
      Flat = True
    end
    object ToolLamp: TKaSpeedButton
      Tag = 3
      Left = 256
      Top = 26
      Width = 106
      Height = 26
      Action = LampAction
      Caption = 'Lamps'
      Flat = True
      ShowActionCaption = False
    end
    object RadioLow: TKaRadioButton
      Left = 16
      Top = 70
      Width = 90
      Height = 17
      Caption = 'Low'
      TabOrder = 0
      DBIndex = 'LUMINOSITY'
      DBValue = 1
    end
    object RadioMedium: TKaRadioButton
      Left = 116
      Top = 70
      Width = 90
      Height = 17
      Caption = 'Medium'
      TabOrder = 1
      DBIndex = 'LUMINOSITY'
      DBValue = 2
    end
    object RadioHigh: TKaRadioButton
      Left = 216
      Top = 70
      Width = 90
      Height = 17
      Caption = 'High'
      Checked = True
      TabOrder = 2
      DBIndex = 'LUMINOSITY'
      DBValue = 3
    end
  end
  object Actions: TActionList
    object LampAction: TAction
      Caption = 'Lamps on or off (the action'#39's caption)'
      Hint = 'Switches the info labels'#39' lamps'
    end
  end
  object Icons: TKaImageList
    Bitmap = {
      040000009300000089504E470D0A1A0A0000000D494844520000001000000010
      08060000001FF3FF61000000097048597300000EC400000EC401952B0E1B0000
      004549444154388D63601886609AC67F529433E23520EB06A63C1A60A2D435F8
      5D800C70B8867803701884DF0B440016A255E2F002610308C4047E2F10118D98
      80C484340C0000E23A12128B361D8A0000000049454E44AE4260827300000089
      504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF61
      000000097048597300000EC400000EC401952B0E1B0000002549444154388D63
      6018F280119973424EEE3F319A2C1E3D82EB63A2D405A3068C1A304C0000D719
      04140E5BC6FA0000000049454E44AE426082A600000089504E470D0A1A0A0000
      000D49484452000000100000001008060000001FF3FF61000000097048597300
      000EC400000EC401952B0E1B0000005849444154388D6360183440CEE6C47F39
      9B13FF4955C7844D013ECDE8628CB8143C3A6241941C8A225C0AF1198C61002E
      A762D38CD3006C8660D3CCC08025104905D4F7024581485134E2D38C4F0D4620
      E2D24C486EE00000E427449352323CC50000000049454E44AE4260829A000000
      89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
      61000000097048597300000EC400000EC401952B0E1B0000004C49444154388D
      63601868C0884DF0590FC37F6CE2522598EA51047069C4671013311AF001B849
      E8B6A33B17973C561760F32B36319C06900206A901D8A21357140FA274408C4B
      7045E5C002004B431814D0A3B9200000000049454E44AE426082}
  end
end
