; The terminal's runtime items: the screen strings a program displays (ANSI/VT100 escape
; sequences, each word exactly its sequence long) and the cursor position items of _CURSOR.
        section .note.GNU-stack noalloc noexec nowrite progbits
%include "include/kelvra/items.mac"

%define ESC 27

; _KSCREEN name, bytes...: a word whose length is the sequence's.
%macro _KSCREEN 2+
        global %1, %1_Info
        _KDESCRIPTOR %1, 0, 'X', %1_Size
$%1:    db %2
%1_Size equ $ - $%1
%endmacro

; Line drawing switches to the DEC special graphics set for one character and back.
%macro _KGRAPHIC 2
        _KSCREEN %1, ESC, '(0', %2, ESC, '(B'
%endmacro

; Select graphic rendition: ESC [ n m.
%macro _KRENDITION 2
        _KSCREEN %1, ESC, '[', %str(%2), 'm'
%endmacro

        section .data
        _KSCREEN v_ClearScreen, ESC, 'c'
        _KSCREEN v_Cursor, ESC, '[00;00H'

        _KGRAPHIC v_TopLeft, 'l'
        _KGRAPHIC v_TopRight, 'k'
        _KGRAPHIC v_BottomLeft, 'm'
        _KGRAPHIC v_BottomRight, 'j'
        _KGRAPHIC v_Line, 'q'
        _KGRAPHIC v_Bar, 'x'
        _KGRAPHIC v_Cross, 'n'
        _KGRAPHIC v_MiddleLeft, 't'
        _KGRAPHIC v_MiddleRight, 'u'
        _KGRAPHIC v_MiddleBottom, 'v'
        _KGRAPHIC v_MiddleTop, 'w'

        _KRENDITION v_DefaultFG, 39
        _KRENDITION v_BlackFG, 30
        _KRENDITION v_RedFG, 31
        _KRENDITION v_GreenFG, 32
        _KRENDITION v_YellowFG, 33
        _KRENDITION v_BlueFG, 34
        _KRENDITION v_MagentaFG, 35
        _KRENDITION v_CyanFG, 36
        _KRENDITION v_LightGreyFG, 37
        _KRENDITION v_DarkGreyFG, 90
        _KRENDITION v_LightRedFG, 91
        _KRENDITION v_LightGreenFG, 92
        _KRENDITION v_LightYellowFG, 93
        _KRENDITION v_LightBlueFG, 94
        _KRENDITION v_LightMagentaFG, 95
        _KRENDITION v_LightCyanFG, 96
        _KRENDITION v_WhiteFG, 97

        _KRENDITION v_DefaultBG, 49
        _KRENDITION v_BlackBG, 40
        _KRENDITION v_RedBG, 41
        _KRENDITION v_GreenBG, 42
        _KRENDITION v_YellowBG, 43
        _KRENDITION v_BlueBG, 44
        _KRENDITION v_MagentaBG, 45
        _KRENDITION v_CyanBG, 46
        _KRENDITION v_LightGreyBG, 47
        _KRENDITION v_DarkGreyBG, 100
        _KRENDITION v_LightRedBG, 101
        _KRENDITION v_LightGreenBG, 102
        _KRENDITION v_LightYellowBG, 103
        _KRENDITION v_LightBlueBG, 104
        _KRENDITION v_LightMagentaBG, 105
        _KRENDITION v_LightCyanBG, 106
        _KRENDITION v_WhiteBG, 107

        _KRENDITION v_ResetAll, 0
        _KRENDITION v_Bold, 1
        _KRENDITION v_Dim, 2
        _KRENDITION v_Underlined, 4
        _KRENDITION v_Blink, 5
        _KRENDITION v_Reverse, 7
        _KRENDITION v_Hidden, 8
        _KRENDITION v_ResetBold, 21
        _KRENDITION v_ResetDim, 22
        _KRENDITION v_ResetUnderlined, 24
        _KRENDITION v_ResetBlink, 25
        _KRENDITION v_ResetReverse, 27
        _KRENDITION v_ResetHidden, 28

        _KSCREEN v_HideCursor, ESC, '[?25l'
        _KSCREEN v_ShowCursor, ESC, '[?25h'

; The cursor statement sets Row9 and Col9; _CURSOR edits them into v_Cursor.
        global Row9, Row9_Info, Col9, Col9_Info, RowX, RowX_Info, ColX, ColX_Info
        @INSERTNUMBER Row9, 0, '99'
        @INSERTNUMBER Col9, 0, '99'
        @INSERTWORD RowX, 2, '00'
        @INSERTWORD ColX, 2, '00'
