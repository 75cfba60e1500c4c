; A message to an address or port text the network library refuses: the driver writes @ADDRESS@
; and @PORT@. Nothing may be sent.
%include "include/BEGIN.DICTIONARY"
        @INSERTWORD w_Message, 5, 'hello'
%include "include/BEGIN.MATRIX"
%include "include/BEGIN.INSTRUCTIONS"
        @WWW_SENDMSG '@ADDRESS@','@PORT@',w_Message
        @DISPLAY 'sent', LF
%include "include/END.PROGRAM"
