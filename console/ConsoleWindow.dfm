object Form2: TForm2
  Left = 0
  Top = 0
  BorderIcons = [biSystemMenu, biMinimize]
  BorderStyle = bsDialog
  Caption = 'Orvane Scoreboard LX7-40'
  ClientHeight = 191
  ClientWidth = 509
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object KaGroupBox1: TKaGroupBox
    Left = 0
    Top = 0
    Width = 505
    Height = 185
    TabOrder = 0
    object KaLabel1: TKaLabel
      Left = 27
      Top = 20
      Caption = 'Com :'
    end
    object KaLabel2: TKaLabel
      Left = 163
      Top = 20
      Caption = 'Luminosity :'
    end
    object CBCom: TKaComboBox
      Left = 58
      Top = 16
      Width = 81
      Height = 21
      ItemHeight = 15
      OnSelect = CBComSelect
      TabOrder = 0
    end
    object CBLuminosity: TKaComboBox
      Left = 224
      Top = 16
      Width = 81
      Height = 21
      ItemHeight = 15
      OnSelect = CBLuminositySelect
      TabOrder = 1
    end
    object TabControl1: TTabControl
      Left = 24
      Top = 48
      Width = 457
      Height = 89
      TabOrder = 2
      Tabs.Strings = (
        'Line 0'
        'Line 1'
        'Line 2'
        'Line 3'
        'Line 4'
        'Line 5'
        'Line 6'
        'Line 7'
        'Line 8'
        'Line 9')
      TabIndex = 0
      OnChange = TabControl1Change
      object LabelStart: TKaLabel
        Left = 290
        Top = 40
        Visible = False
        Caption = 'Start at :'
      end
      object CBType: TKaComboBox
        Left = 32
        Top = 45
        Width = 105
        Height = 21
        ItemHeight = 15
        OnSelect = CBTypeSelect
        TabOrder = 0
      end
      object EditText: TEdit
        Left = 152
        Top = 39
        Width = 123
        Height = 35
        BevelKind = bkFlat
        BorderStyle = bsNone
        Color = clBlack
        Font.Charset = ANSI_CHARSET
        Font.Color = clRed
        Font.Height = -24
        Font.Name = 'Courier New'
        Font.Style = [fsBold]
        MaxLength = 8
        ParentFont = False
        TabOrder = 1
        OnChange = EditTextChange
      end
      object EditStart: TKaEditTime
        Left = 336
        Top = 37
        Width = 105
        Height = 21
        TabOrder = 2
        Visible = False
        OnChange = EditStartChange
        TimeFormat = 'HHMMSS'
        TimeUnit = 'm'
      end
      object CBLoop: TCheckBox
        Left = 336
        Top = 61
        Width = 105
        Height = 17
        Caption = 'Loop'
        TabOrder = 3
        Visible = False
        OnClick = CBLoopClick
      end
      object BtnPlus: TKaButton
        Left = 288
        Top = 47
        Width = 33
        Height = 20
        Caption = '+'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        TabOrder = 4
        Visible = False
        OnClick = BtnPlusClick
      end
      object BtnMoins: TKaButton
        Left = 327
        Top = 47
        Width = 33
        Height = 20
        Caption = '-'
        Font.Charset = DEFAULT_CHARSET
        Font.Color = clWindowText
        Font.Height = -15
        Font.Name = 'Arial'
        Font.Style = [fsBold]
        ParentFont = False
        TabOrder = 5
        Visible = False
        OnClick = BtnMoinsClick
      end
    end
    object BtnStart: TKaButton
      Left = 24
      Top = 144
      Width = 75
      Height = 25
      Caption = 'START'
      TabOrder = 3
      OnClick = BtnStartClick
    end
    object BtnStop: TKaButton
      Left = 24
      Top = 144
      Width = 75
      Height = 25
      Caption = 'STOP'
      TabOrder = 4
      Visible = False
      OnClick = BtnStopClick
    end
    object KaButton1: TKaButton
      Left = 104
      Top = 144
      Width = 75
      Height = 25
      Caption = 'CLEAR'
      TabOrder = 5
      OnClick = KaButton1Click
    end
    object BtnConfigLine: TKaButton
      Left = 352
      Top = 144
      Width = 129
      Height = 25
      Caption = 'Program a line'
      TabOrder = 6
      OnClick = BtnConfigLineClick
      PngImage.Data = {
        89504E470D0A1A0A0000000D4948445200000010000000100403000000EDDDE2
        5200000012504C5445000000606060606060242424FF302020202063F9AB0400
        00000274524E5300106B24DD5C0000002D4944415408D7636020023029818122
        03933118001926AE2E21AECEF819A6A14010AC88D0CE2808060278AC02006567
        0C9AD65D43B90000000049454E44AE426082}
    end
    object LabelPortStatus: TKaLabel
      Left = 320
      Top = 20
    end
  end
  object Timer: TTimer
    Interval = 50
    OnTimer = TimerTimer
  end
end
