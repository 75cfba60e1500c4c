; A server for the network tests: its GET routine answers /hello itself, cuts /long to the
; response word and stops the server at /stop; any other GET is served from the folder. Its
; POST routine asks for more of a request at /more, and at /slow too once a child has slept
; for @SLOW@ seconds; it answers any other with the request's first 16 bytes. The test driver
; writes the port in place of @PORT@ and the seconds in place of @SLOW@.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Response, 40, ' '
        @INSERTWORD w_Page, 16, 'index.html'
%include "include/BEGIN.MATRIX"
        @INSERTNUMBER n_Port, @PORT@, '99999'
%include "include/BEGIN.INSTRUCTIONS"
        @WWW_OPEN n_Port
        @WWW_PROCESS w_Page,w_Response,A1_Get,A2_Post
        @DISPLAY 'stopped', LF
        @INTEGERS_EQUALS ERROR_CODE,0
%include "include/END.PROGRAM"

        @BEGIN_SUB A1_Get
        @INTEGERS_EQUALS RETURN_CODE,0
        @IF w_Response,{1,11},=,'GET /hello '
            @WORDS_COPY 'hello',w_Response
            @INTEGERS_EQUALS RETURN_CODE,5
        @END_IF
        @IF w_Response,{1,10},=,'GET /long '
            @INTEGERS_EQUALS RETURN_CODE,100000
        @END_IF
        @IF w_Response,{1,10},=,'GET /stop '
            @INTEGERS_EQUALS ERROR_CODE,99
        @END_IF
        @END_SUB

        @BEGIN_SUB A2_Post
        @INTEGERS_EQUALS RETURN_CODE,16
        @IF w_Response,{1,11},=,'POST /more '
            @INTEGERS_EQUALS RETURN_CODE,23
        @END_IF
        @IF w_Response,{1,11},=,'POST /slow '
            @RUN_INTERACTIVE '/bin/sleep @SLOW@'
            @WAIT
            @INTEGERS_EQUALS RETURN_CODE,23
        @END_IF
        @END_SUB
