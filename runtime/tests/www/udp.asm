; A UDP exchange for the network tests: waits for one datagram on IN (into a word that keeps
; what the datagram does not cover), shows it, and sends the whole word back to OUT with
; blanks around the address and port texts. The test driver writes the ports (@IN@, @OUT@).
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Message, 20, 'abcdefghijklmnopqrst'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @WWW_RECVMSG '127.0.0.1','@IN@',w_Message
        @DISPLAY '[', w_Message, ']', LF
        @WWW_SENDMSG '127.0.0.1  ',' @OUT@ ',w_Message
%include "include/END.PROGRAM"
