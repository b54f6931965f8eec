object KaDialogEdit: TKaDialogEdit
  Left = 0
  Top = 0
  BorderIcons = []
  BorderStyle = bsNone
  ClientHeight = 84
  ClientWidth = 205
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  OnClose = FormClose
  object Panel1: TPanel
    Left = 0
    Top = 0
    Width = 205
    Height = 84
    Align = alClient
    BevelInner = bvLowered
    BorderStyle = bsSingle
    Color = clInfoBk
    Ctl3D = True
    ParentCtl3D = False
    TabOrder = 0
    object Label: TLabel
      Left = 8
      Top = 8
      Caption = 'Label'
      Color = clInfoBk
      ParentColor = False
    end
    object EditAlpha: TEdit
      Left = 8
      Top = 26
      Width = 184
      Height = 21
      Anchors = [akLeft, akTop, akRight]
      TabOrder = 0
      OnKeyPress = EditAlphaKeyPress
    end
    object EditNum: TEdit
      Left = 8
      Top = 26
      Width = 185
      Height = 21
      Anchors = [akLeft, akTop, akRight]
      TabOrder = 1
      OnKeyPress = EditNumKeyPress
    end
    object EditTime: TKaEditTime
      Left = 8
      Top = 25
      Width = 185
      Height = 21
      TabOrder = 2
      Visible = False
      TimeFormat = 'HHMMSSdcm'
      TimeUnit = 'm'
    end
    object BtnOk: TKaButton
      Left = 32
      Top = 51
      Width = 76
      Height = 21
      Anchors = [akTop, akRight]
      Caption = 'Ok'
      TabOrder = 3
      OnClick = BtnOkClick
      PngImage.Data = {
        89504E470D0A1A0A0000000D4948445200000010000000100403000000EDDDE2
        520000002D504C54450000001C8C2C1C8C2C1C8C2C1C8C2C1C8C2C1C8C2C1C8C
        2C1C8C2C1C8C2C1C8C2C1C8C2C1C8C2C1C8C2C1C8C2CC36C19930000000E7452
        4E530001906C81341B51B910BB16B305AF79C73C000000554944415408D76360
        20001815A00C660728232EBD014C73BEF29BC0C0C07D9641E2D5532077DF9B0B
        76EF0C808C73EF8EBE7B210064DC79F7EEDD4B904ADE73EFDE0580F5DC79F718
        6208EFB946A8717726205B0700F40D1B8246F8A2EB0000000049454E44AE4260
        82}
    end
    object BtnCancel: TKaButton
      Left = 112
      Top = 51
      Width = 80
      Height = 21
      Anchors = [akTop, akRight]
      Caption = 'Annuler'
      TabOrder = 4
      OnClick = BtnCancelClick
      PngImage.Data = {
        89504E470D0A1A0A0000000D4948445200000010000000100403000000EDDDE2
        5200000015504C5445000000C82020C82020C82020C82020C82020C820201A66
        02A00000000674524E530016B30509E8F719972F000000414944415408D76360
        C007840C188C048034639A32B35A2290C19496E49496046430ABA585A52983D4
        18A5A5251980182C6169210CC8227035705D7073E026A30300A4D90DE923A478
        620000000049454E44AE426082}
    end
  end
end
