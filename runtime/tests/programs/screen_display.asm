; A framed, coloured screen: every display is the item's bytes and nothing more.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Title, 10, 'abcdefghij'
        @INSERTWORD w_Picture, 4, '9999'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Count, 5, '999'
        @INSERTNUMBER n_Balance, -42, '9999-'
%include "include/BEGIN.INSTRUCTIONS"
        extern _CURSOR, Row9, Col9, v_ClearScreen, v_TopLeft, v_Line, v_TopRight, v_Bar
        extern v_BottomLeft, v_BottomRight, v_Cross, v_RedFG, v_BlueBG, v_Underlined
        extern v_ResetAll, v_HideCursor, v_ShowCursor, v_LightCyanFG, v_WhiteBG
        @DISPLAY v_ClearScreen, v_HideCursor
        mov qword [Row9], 5
        mov qword [Col9], 12
        call _CURSOR
        @DISPLAY v_TopLeft, v_Line, v_TopRight, LF
        @DISPLAY v_Bar, v_Cross, v_Bar, LF
        @DISPLAY v_BottomLeft, v_Line, v_BottomRight, LF
        @DISPLAY v_RedFG, v_BlueBG, v_Underlined, 'warning', v_ResetAll, LF
        @DISPLAY v_LightCyanFG, v_WhiteBG, n_Count, ' ', n_Balance, v_ResetAll, LF
        _KOPERAND w_Title, 3, 2
        lea rdi, [_K_OP]
        call _DISPLAY
        _KOPERAND n_Count, w_Picture
        lea rdi, [_K_OP]
        call _DISPLAY
        @DISPLAY LF, v_ShowCursor
%include "include/END.PROGRAM"
