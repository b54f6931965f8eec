object DemoForm: TDemoForm
  Left = 0
  Top = 0
  BorderStyle = bsSingle
  Caption = 'Framework layer: stock controls'
  ClientHeight = 420
  ClientWidth = 880
  Color = clBtnFace
  Font.Charset = DEFAULT_CHARSET
  Font.Color = clWindowText
  Font.Height = -11
  Font.Name = 'MS Sans Serif'
  Font.Style = []
  Position = poScreenCenter
  OnPaint = FormPaint
  object ToolBar: TPanel
    Left = 0
    Top = 0
    Width = 640
    Height = 30
    Align = alTop
    TabOrder = 0
    object AlignLeft: TSpeedButton
      Left = 4
      Top = 3
      Width = 25
      Height = 24
      GroupIndex = 1
      Down = True
      Caption = 'L'
      Flat = True
      OnClick = ButtonClick
    end
    object AlignCenter: TSpeedButton
      Left = 29
      Top = 3
      Width = 25
      Height = 24
      GroupIndex = 1
      Caption = 'C'
      Flat = True
      OnClick = ButtonClick
    end
    object AlignRight: TSpeedButton
      Left = 54
      Top = 3
      Width = 25
      Height = 24
      GroupIndex = 1
      Caption = 'R'
      Flat = True
      OnClick = ButtonClick
    end
    object StarButton: TPngSpeedButton
      Left = 88
      Top = 3
      Width = 64
      Height = 24
      Action = StarAction
      AllowAllUp = True
      PngImage.Data = {
        89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
        61000000914944415478DA6378B68A8181124C48C17E2826CB806020FE0FC5C1
        E4187001C9800BE418F01F0DE3352009884F03F179208EC363401C54CD69A81E
        B0A00016C5C46201980BD690A1790D7A18F890A0D9075F208AE3D1284E4C2CAC
        C563C05A620C20E47CBC061C4153CC0FC5C86247F019F01849613892783892F8
        637C06A400F1462096C7E23579A85C0A29B991200600B19AF0543BD8AC280000
        000049454E44AE426082}
    end
    object PlainSpeed: TSpeedButton
      Left = 156
      Top = 3
      Width = 64
      Height = 24
      Caption = 'Raised'
      OnClick = ButtonClick
    end
  end
  object StatusBar: TPanel
    Left = 0
    Top = 396
    Width = 640
    Height = 24
    Align = alBottom
    Alignment = taLeftJustify
    BevelOuter = bvLowered
    Caption = 'Ready'
    TabOrder = 1
    object Clock: TPanel
      Left = 560
      Top = 1
      Width = 79
      Height = 22
      Align = alRight
      BevelOuter = bvNone
      Caption = '00:00:00'
      TabOrder = 0
    end
  end
  object Tabs: TTabControl
    Left = 8
    Top = 38
    Width = 300
    Height = 170
    TabOrder = 2
    Tabs.Strings = (
      'Line 0'
      'Line 1'
      'Line 2'
      'Line 3')
    TabIndex = 0
    OnChange = TabsChange
    object Edit: TEdit
      Left = 16
      Top = 40
      Width = 100
      Height = 21
      TabOrder = 0
      Text = 'Hello'
    end
    object CountEdit: TEdit
      Left = 16
      Top = 72
      Width = 60
      Height = 21
      TabOrder = 1
      Text = '0'
    end
    object Count: TUpDown
      Left = 76
      Top = 72
      Width = 17
      Height = 21
      Associate = CountEdit
      Max = 50
      Increment = 5
      TabOrder = 2
    end
    object ColourButton: TButton
      Left = 136
      Top = 38
      Width = 75
      Height = 25
      Caption = '&Colour...'
      TabOrder = 3
      OnClick = ColourButtonClick
    end
    object FontButton: TButton
      Left = 136
      Top = 70
      Width = 75
      Height = 25
      Caption = '&Font...'
      TabOrder = 4
      OnClick = FontButtonClick
    end
    object DefaultButton: TButton
      Left = 136
      Top = 102
      Width = 75
      Height = 25
      Caption = 'Default'
      Default = True
      TabOrder = 5
      OnClick = ButtonClick
    end
  end
  object ButtonsBox: TPanel
    Left = 316
    Top = 38
    Width = 316
    Height = 170
    BevelInner = bvLowered
    BevelWidth = 2
    TabOrder = 3
    object OkButton: TBitBtn
      Left = 12
      Top = 12
      Width = 90
      Height = 25
      TabOrder = 0
      OnClick = ButtonClick
      Kind = bkOK
    end
    object CancelButton: TBitBtn
      Left = 12
      Top = 42
      Width = 90
      Height = 25
      TabOrder = 1
      OnClick = ButtonClick
      Kind = bkCancel
    end
    object HelpButton: TBitBtn
      Left = 12
      Top = 72
      Width = 90
      Height = 25
      TabOrder = 2
      OnClick = ButtonClick
      Kind = bkHelp
    end
    object RetryButton: TBitBtn
      Left = 12
      Top = 102
      Width = 90
      Height = 25
      TabOrder = 3
      OnClick = ButtonClick
      Kind = bkRetry
    end
    object CloseButton: TBitBtn
      Left = 12
      Top = 132
      Width = 90
      Height = 25
      TabOrder = 4
      Kind = bkClose
    end
    object YesButton: TBitBtn
      Left = 110
      Top = 12
      Width = 90
      Height = 25
      Default = False
      TabOrder = 5
      OnClick = ButtonClick
      Kind = bkYes
    end
    object NoButton: TBitBtn
      Left = 110
      Top = 42
      Width = 90
      Height = 25
      Cancel = False
      TabOrder = 6
      OnClick = ButtonClick
      Kind = bkNo
    end
    object AbortButton: TBitBtn
      Left = 110
      Top = 72
      Width = 90
      Height = 25
      TabOrder = 7
      OnClick = ButtonClick
      Kind = bkAbort
    end
    object IgnoreButton: TBitBtn
      Left = 110
      Top = 102
      Width = 90
      Height = 25
      TabOrder = 8
      OnClick = ButtonClick
      Kind = bkIgnore
    end
    object AllButton: TBitBtn
      Left = 110
      Top = 132
      Width = 90
      Height = 25
      TabOrder = 9
      OnClick = ButtonClick
      Kind = bkAll
    end
    object ProgramButton: TPngBitBtn
      Left = 208
      Top = 12
      Width = 96
      Height = 40
      Caption = 'Program'
      TabOrder = 10
      OnClick = ButtonClick
      Layout = blGlyphTop
      PngImage.Data = {
        89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
        61000001314944415478DA95D3EB4A03311005E0F31681EDBDB5DD7ABFD65ACD
        3389888888888804111111111111111111E671FA3CE309DDC8BAD4DAFCC8CF6F
        929D7316DD2F8BF47307E9C7363AEF0374DE0668BF6EA1FDD2C7CC33CFD3265A
        8F3DB41E7A68DE6FA079B78EC6ED1A1A373CD7ABF80B5B62472CC442EC886D11
        D7AF5650C486588895588995588995588985D8045CBFE480021E4EC04AACC443
        62E371CD2D23FF6C99022BB1128BC7B58B25E4BF795AACC44A6CABE77EC068DB
        2E122BB1AB9E2D224425915889A572BA8090B344622596CAC93C42495C245662
        573EF603460DB39158896DF9680EF97A4A04168F4B87B3C877DB6425F90F0F89
        8DC7A5030E2874DB64259974F30F4EF6BBF8F563847A6625715954922DCC8667
        079CECA51887E11BE64BE273F651F96D8FC3C96E8A6F427E6A195ED10F640000
        000049454E44AE426082}
    end
    object DisabledButton: TPngBitBtn
      Left = 208
      Top = 60
      Width = 96
      Height = 25
      Caption = 'Disabled'
      Enabled = False
      TabOrder = 11
      PngImage.Data = {
        89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
        61000001314944415478DA95D3EB4A03311005E0F31681EDBDB5DD7ABFD65ACD
        3389888888888804111111111111111111E671FA3CE309DDC8BAD4DAFCC8CF6F
        929D7316DD2F8BF47307E9C7363AEF0374DE0668BF6EA1FDD2C7CC33CFD3265A
        8F3DB41E7A68DE6FA079B78EC6ED1A1A373CD7ABF80B5B62472CC442EC886D11
        D7AF5650C486588895588995588995588985D8045CBFE480021E4EC04AACC443
        62E371CD2D23FF6C99022BB1128BC7B58B25E4BF795AACC44A6CABE77EC068DB
        2E122BB1AB9E2D224425915889A572BA8090B344622596CAC93C42495C245662
        573EF603460DB39158896DF9680EF97A4A04168F4B87B3C877DB6425F90F0F89
        8DC7A5030E2874DB64259974F30F4EF6BBF8F563847A6625715954922DCC8667
        079CECA51887E11BE64BE273F651F96D8FC3C96E8A6F427E6A195ED10F640000
        000049454E44AE426082}
    end
    object PushButton: TButton
      Left = 208
      Top = 92
      Width = 96
      Height = 25
      Caption = 'TButton'
      TabOrder = 12
      OnClick = ButtonClick
    end
  end
  object ShapesPanel: TPanel
    Left = 8
    Top = 216
    Width = 624
    Height = 92
    BevelOuter = bvLowered
    BorderWidth = 4
    Color = clWindow
    TabOrder = 4
    object ShapeRectangle: TShape
      Left = 12
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clSkyBlue
    end
    object ShapeSquare: TShape
      Left = 114
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clMoneyGreen
      Pen.Width = 3
      Shape = stSquare
    end
    object ShapeRoundRect: TShape
      Left = 216
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clYellow
      Shape = stRoundRect
    end
    object ShapeRoundSquare: TShape
      Left = 318
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clNavy
      Brush.Style = bsDiagCross
      Pen.Color = clNavy
      Shape = stRoundSquare
    end
    object ShapeEllipse: TShape
      Left = 420
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clRed
      Pen.Color = clMaroon
      Shape = stEllipse
    end
    object ShapeCircle: TShape
      Left = 522
      Top = 12
      Width = 90
      Height = 68
      Brush.Color = clFuchsia
      Pen.Width = 2
      Shape = stCircle
    end
  end
  object Photo: TImage
    Left = 16
    Top = 320
    Width = 64
    Height = 64
    Center = True
    Picture.Data = {
      0954506E67496D61676589504E470D0A1A0A0000000D49484452000000200000
      00200806000000737A7AF4000005AC4944415478DA15D7B1AA9CEA1A80E17D05
      FB8A4E719A69A619364C3385C5B699661A9BE1E08248D8169180104C30100958
      44024290602012B088048420012190C23BC82D6C58E7B1786058A3DFF7C25A6B
      C6FF8FFFFC6FFBE3BF1C3872E2CC8580902B3722EEC424A464E4149454D434B4
      74F40C8C4CCC2CACFCF19F07011C3872E2CC8580902B37A287EDAFFBC3F6327E
      D8E6E461FB9D3E6CFF66E45E177E567AAF724DEDDA86968E9E8191899985F561
      0F78228003474E9CB910103ED9FEBC3ED9FEB93DD97E474FB6C73B3109291939
      052515B56B1BF7B4EEEDCCE81918999859589FEC014F0570E0C889331782A7DB
      DFE1D3EDF7F5E9F67823E24E4C424A464E4149454D43EBDECE8CDEAC81918999
      85F5E91E900AE0C09113672EE9F63248B7C7902B3722EEC424A464E4149454D4
      34B474F4660D668E4CCC2CACE91EF04C00078E9C383FDBDE5D9E6D8F0121576E
      44DC894948C9C82928A9A86968E9E819CC1CCD9E9859589FED01CF0570E0C8E9
      F9F6F2FC7C7BBC101072E546C49D9884948C9C82928A9A86968E9E81D1ECC98E
      9985F5F91E900BE0C031DFFE3EE5DBE3990B0121576E44DC894948C9C82928A9
      A86968E9E8191899EC98ED5A58F33DE085000E2FB63F8F2FB6DFA71702B81010
      72E546C49D9884948C9C82928A9A86968E9E8191C98ED9AEC5CEF5C51EF04A00
      8757DB3FC757DBE38933170242AEDC88B8139390929153505251D3D0D2D13330
      3231DBB5D8B9BEDA035E0BE0F07AFB7D7C2D8033170242AEDC88B81393909291
      53505251D3D0D2D133303231DBB5D8B9BEDE03DE0878B3FD7578B33D1E3971E6
      4240C8951B117762125232720A4A2A6A1A5A3A7A06462666163BD7377BC05B01
      6FB79787B7023871E64240C8951B117762125232720A4A2A6A1A5A3A7A064626
      66163BD7B77B402DA0DEE6432D8013672E04845CB911712726212523A7A0A4A2
      A6A1A5A36760646266B173ADF7807702DE6DBF0FEF0470E2CC8580902B3722EE
      C424A464E4149454D434B474F40C8C4CCC2C76AEEFF680F702DE6FFF1EDE0BE0
      C4990B0121576E44DC894948C9C82928A9A86968E9E81918999859EC5CDFEF01
      AD8056402B8013672E04845CB911712726212523A7A0A4A2A6A1A5A367606462
      66B1736DF7800F023EF8157C10C08933170242AEDC88B8139390929153505251
      D3D0D2D133303231B3D8B97ED8033E0AF8E88FF0A3004E9CB9101072E546C49D
      9884948C9C82928A9A86968E9E81918999C5CEF5E31EF049C027FF869F0470E2
      CC8580902B3722EEC424A464E4149454D434B474F40C8C4CCC2C76AE9FF680CF
      023EFB20FA2C8013672E04845CB911712726212523A7A0A4A2A6A1A5A3676064
      6266B173FDBC077C11C0E18B8FE22F0238732120E4CA8D883B31092919390525
      15350D2D1D3D032313B35D8B9DEB973D6014C061F465340AE0CC8580902B3722
      EEC424A464E4149454D434B474F40C8C4CCC762D76AEE31EF0550087AFBE8EBF
      FA3AFE2A800B0121576E44DC894948C9C82928A9A86968E9E8191899EC98ED5A
      EC5CBFEE01DF0470E0F8CD03C937015C0808B97223E24E4C424A464E4149454D
      434B47CFC0C864C76CD7C2FA6D0F980570E0C869F648360B2020E4CA8D883B31
      09291939052515350D2D1D3D03A3D9931D330BEBBC077C17C0812327CEDF3D94
      7E1740C8951B117762125232720A4A2A6A1A5A3A7A063347B3276616D6EF7BC0
      0F011C3872E2CCE587C7F21F02B87223E24E4C424A464E4149454D434B476FD6
      60E6C8C4CCC2FA630F580570E0C889331782D5C1647530590510712726212523
      A7A0A4A2A6A1756F67466FD6C0C8C4CCC2BAEE013F0570E0C889331702C29F8E
      663F1DCD7E3A9AFD14404C424A464E414945EDDAC63DAD7B3B337A0646266616
      D69F7BC02F011C3872E2CC8580902B37A25F0EA7BF1C4E7F399CFE7238FDE570
      4AEE75E167A5F72AD7D4AE6D68E9E81918999859587FED019B000E1C3971E642
      40C8951B117762125232720A4A2A6A1A5A3A7A064626661656FE0F6C41F0636D
      0F63120000000049454E44AE426082}
  end
  object SinglePanel: TPanel
    Left = 96
    Top = 320
    Width = 150
    Height = 64
    BevelInner = bvRaised
    BevelOuter = bvLowered
    BorderStyle = bsSingle
    Caption = 'bsSingle panel'
    TabOrder = 5
  end
  object ListsBox: TGroupBox
    Left = 648
    Top = 36
    Width = 224
    Height = 356
    Caption = 'Lists and texts'
    TabOrder = 6
    object NameLabel: TLabel
      Left = 12
      Top = 22
      Caption = '&Name:'
      FocusControl = NameCombo
    end
    object NameCombo: TComboBox
      Left = 60
      Top = 18
      Width = 150
      Height = 21
      Items.Strings = (
        'Albatros'
        'Kestrel'
        'Osprey')
      TabOrder = 0
      Text = 'Albatros'
      OnSelect = ButtonClick
    end
    object PickCombo: TComboBox
      Left = 60
      Top = 46
      Width = 150
      Height = 21
      Style = csDropDownList
      Items.Strings = (
        'Low'
        'Medium'
        'High')
      ItemIndex = 2
      TabOrder = 1
    end
    object LoopCheck: TCheckBox
      Left = 12
      Top = 76
      Width = 97
      Height = 17
      Caption = 'Loop'
      Checked = True
      TabOrder = 2
      OnClick = ButtonClick
    end
    object GrayCheck: TCheckBox
      Left = 112
      Top = 76
      Width = 97
      Height = 17
      AllowGrayed = True
      Caption = 'Grayed'
      State = cbGrayed
      TabOrder = 3
    end
    object FirstRadio: TRadioButton
      Left = 12
      Top = 100
      Width = 97
      Height = 17
      Caption = 'Metres'
      Checked = True
      TabOrder = 4
      OnClick = ButtonClick
    end
    object SecondRadio: TRadioButton
      Left = 112
      Top = 100
      Width = 97
      Height = 17
      Caption = 'Feet'
      TabOrder = 5
      OnClick = ButtonClick
    end
    object Notes: TMemo
      Left = 12
      Top = 126
      Width = 198
      Height = 90
      Lines.Strings = (
        'A memo keeps its lines'
        'separated by CR LF; long lines wrap at the edge of the box.')
      TabOrder = 6
    end
    object Note: TStaticText
      Left = 12
      Top = 226
      Width = 198
      Height = 52
      Alignment = taCenter
      AutoSize = False
      BorderStyle = sbsSunken
      Caption = 'Static text, centred, broken at words within its width.'
      TabOrder = 7
    end
    object Inner: TGroupBox
      Left = 12
      Top = 286
      Width = 198
      Height = 58
      Caption = 'Nested'
      TabOrder = 8
      object WrapLabel: TLabel
        Left = 10
        Top = 18
        Width = 178
        Height = 32
        AutoSize = False
        Caption = 'A label that wraps its words over two lines.'
        WordWrap = True
      end
    end
  end
  object Images: TPngImageList
    Bitmap = {
      030000005401000089504E470D0A1A0A0000000D494844520000001000000010
      08060000001FF3FF610000011B4944415478DA95D3ED46454114C6F17517C379
      7F3FE722E6EA9221892492C81149B4124924914437B0AF67F55FCC64B79D4E67
      7F783EFED6CC9EF56CF95AADE473B9940FF2BE58C81B799DCFE5853CCF66F244
      1EA7537920F79389DC91DBF1586EC835F90B4770022B58C1091C9BF86A349226
      0E60051BD8C00636B0810DACE050F0DA073470B5051BD8C0153838BE1C0EA57E
      6DDD011BD8C0EAF8C207D4BE79576C6003C7F3C140CA6BA796D8C0E9CC07E455
      694B6C603DEDF7A5EC595B6203EB890FC825492DB181D371AF27A561B1253670
      3CF201B57A6A0BAC8E0FBB5DA9773BE492FC872B70707CE0031ADD0EB924DB4E
      FEC1A9D3915F3F46A9672E49CAABD2FC60B15CBBE07D1FB0018B37CC4BE27BF6
      55F96B6FC27BE41B01C372416B8ADFA20000000049454E44AE426082CA000000
      89504E470D0A1A0A0000000D49484452000000100000001008060000001FF3FF
      61000000914944415478DA6378B68A8181124C48C17E2826CB806020FE0FC5C1
      E4187001C9800BE418F01F0DE3352009884F03F179208EC363401C54CD69A81E
      B0A00016C5C46201980BD690A1790D7A18F890A0D9075F208AE3D1284E4C2CAC
      C563C05A620C20E47CBC061C4153CC0FC5C86247F019F01849613892783892F8
      637C06A400F1462096C7E23579A85C0A29B991200600B19AF0543BD8AC280000
      000049454E44AE4260826B00000089504E470D0A1A0A0000000D494844520000
      00100000001008060000001FF3FF61000000324944415478DA6360883AC14011
      1E9406FCA78601FF8936888001FFA961007E83483000BB41F434606002716012
      D210CB4C0090E44DE47589EE0C0000000049454E44AE426082}
  end
  object ActionList: TActionList
    object StarAction: TAction
      OnExecute = StarActionExecute
      Caption = 'Star'
      GroupIndex = 2
      Hint = 'A linked action'
    end
  end
  object ColorDialog: TColorDialog
  end
  object FontDialog: TFontDialog
    Font.Charset = DEFAULT_CHARSET
    Font.Color = clWindowText
    Font.Height = -11
    Font.Name = 'MS Sans Serif'
    Font.Style = []
  end
  object Timer: TTimer
    OnTimer = TimerTimer
  end
end
