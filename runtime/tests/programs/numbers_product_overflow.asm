; Products past 64 bits: one whose result at the target's scale fits (4,000,000,000 x 2.5 with
; twelve places) is kept; 5,000,000,000,000,000,000 x 3 does not fit and is the overflow report,
; as a sum past the range is.
%include "include/BEGIN.DICTIONARY"
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Big, 4000000000, '#,###,###,###,###,###,###-'
        @INSERTNUMBER n_Rate, 2500000000000, '9.999999999999'
        @INSERTNUMBER n_Huge, 5000000000000000000, '#,###,###,###,###,###,###-'
%include "include/BEGIN.INSTRUCTIONS"
        @NUMBERS_CALC n_Big,=,n_Big,*,n_Rate
        @DISPLAY n_Big, LF
        @NUMBERS_CALC n_Huge,=,n_Huge,*,3
        @DISPLAY n_Huge, LF
%include "include/END.PROGRAM"
