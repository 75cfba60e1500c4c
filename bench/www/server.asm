; The server the load bench drives: every GET is counted by its routine, which answers /hello
; itself and leaves any other path to be served from the folder; /stop ends it and shows the
; count. The bench writes the port in place of @PORT@.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Response, 64, ' '
        @INSERTWORD w_Page, 16, 'index.html'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Port, @PORT@, '99999'
        @INSERTNUMBER n_Requests, 0, '#########9'
%include "include/BEGIN.INSTRUCTIONS"
        @WWW_OPEN n_Port
        @WWW_PROCESS w_Page,w_Response,A1_Get
        @INTEGERS_EQUALS ERROR_CODE,0
        @DISPLAY n_Requests, LF
%include "include/END.PROGRAM"

        @BEGIN_SUB A1_Get
        @INTEGERS_ADD n_Requests,1
        @INTEGERS_EQUALS RETURN_CODE,0
        @IF w_Response,{1,11},=,'GET /hello '
            @WORDS_COPY 'hello',w_Response
            @INTEGERS_EQUALS RETURN_CODE,5
        @END_IF
        @IF w_Response,{1,10},=,'GET /stop '
            @INTEGERS_EQUALS ERROR_CODE,99
        @END_IF
        @END_SUB
