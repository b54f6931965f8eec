object MatchSheet: TMatchSheet
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Caption = 'Match sheet'
  ClientHeight = 252
  ClientWidth = 400
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  object Teams: TKaGroupBox
    Left = 8
    Top = 8
    Width = 384
    Height = 96
    Caption = 'Teams'
    TabOrder = 0
    AutoLoadMessage = True
    object HomeLabel: TKaLabel
      Left = 16
      Top = 30
      Caption = 'Home :'
      AutoLoadMessage = True
    end
    object HomeName: TKaEditAlpha
      Left = 80
      Top = 26
      Width = 150
      Height = 21
      TabOrder = 0
      MaxLength = 12
      Text = 'Albatros'
      OnChange = SummaryChange
    end
    object HomeScore: TKaEditNum
      Left = 240
      Top = 26
      Width = 50
      Height = 21
      TabOrder = 1
      Maximum = 99
      OnChange = SummaryChange
    end
    object HomeGoal: TKaButton
      Left = 300
      Top = 24
      Width = 68
      Height = 25
      Caption = 'Goal'
      TabOrder = 2
      AutoLoadMessage = True
      OnClick = GoalClick
    end
    object AwayLabel: TKaLabel
      Left = 16
      Top = 62
      Caption = 'Away :'
      AutoLoadMessage = True
    end
    object AwayName: TKaEditAlpha
      Left = 80
      Top = 58
      Width = 150
      Height = 21
      TabOrder = 3
      MaxLength = 12
      Text = 'Kestrel'
      OnChange = SummaryChange
    end
    object AwayScore: TKaEditNum
      Left = 240
      Top = 58
      Width = 50
      Height = 21
      TabOrder = 4
      Maximum = 99
      OnChange = SummaryChange
    end
    object AwayGoal: TKaButton
      Left = 300
      Top = 56
      Width = 68
      Height = 25
      Caption = 'Goal'
      TabOrder = 5
      AutoLoadMessage = True
      OnClick = GoalClick
    end
  end
  object Match: TKaGroupBox
    Left = 8
    Top = 112
    Width = 384
    Height = 64
    Caption = 'Match'
    TabOrder = 1
    AutoLoadMessage = True
    object Period: TKaComboBox
      Left = 16
      Top = 26
      Width = 120
      Height = 21
      ItemHeight = 15
      TabOrder = 0
      OnSelect = SummaryChange
    end
    object ClockLabel: TKaLabel
      Left = 150
      Top = 30
      Caption = 'Clock :'
      AutoLoadMessage = True
    end
    object Clock: TKaEditTime
      Left = 196
      Top = 26
      Width = 68
      Height = 21
      TabOrder = 1
      TimeFormat = 'MMSSd'
      TimeUnit = 'm'
      OnChange = SummaryChange
    end
    object ShowClock: TKaCheckBox
      Left = 272
      Top = 28
      Width = 100
      Height = 17
      Caption = 'In the summary'
      TabOrder = 2
      Checked = True
      AutoLoadMessage = True
      OnClick = SummaryChange
    end
  end
  object Summary: TLabel
    Left = 16
    Top = 192
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -13
    Font.Name = 'Arial'
    Font.Style = [fsBold]
    ParentFont = False
  end
  object NewMatch: TKaButton
    Left = 300
    Top = 216
    Width = 92
    Height = 25
    Caption = 'New match'
    TabOrder = 2
    AutoLoadMessage = True
    OnClick = NewMatchClick
  end
end
