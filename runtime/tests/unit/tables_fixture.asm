; Records and declared blocks for the table tests.
%include "include/kelvra/items.mac"
%include "tests/support/table_blocks.mac"
        section .note.GNU-stack noalloc noexec nowrite progbits
        global tb_Row, tb_Row_Key, tb_Row_Name
        global tb_Amounts, tb_Amounts_Key, tb_Amounts_Value, tb_Amounts_Note
        global tb_Wide, tb_Line, tb_Tiny, tb_Declared, tb_Declared_Length, tb_Declared_UBOUND
        global tb_Declared_STATUS, tb_Declared_Dim1, tb_Declared_Idx1, tb_Declared_Idx2
        global tb_XDeclared, tb_XDeclared_UBOUND, tb_XDeclared_STATUS, tb_XDeclared_Record
        global tb_XDeclared_MemoryEnd, tb_NotARecord
        section .data
        @BEGIN_RECORD record, tb_Row
        @INSERTWORD tb_Row_Key, 4
        @INSERTWORD tb_Row_Name, 6
        @END_RECORD

        @BEGIN_RECORD record, tb_Amounts
        @INSERTWORD tb_Amounts_Key, 3
        @INSERTNUMBER tb_Amounts_Value, 0, '###9.99'
        @INSERTWORD tb_Amounts_Note, 2
        @END_RECORD

        @BEGIN_RECORD record, tb_Wide
        @INSERTWORD tb_Wide_Text, 94
        @END_RECORD

        @BEGIN_RECORD record, tb_Line
        @INSERTWORD tb_Line_Text, 256
        @END_RECORD

        @BEGIN_RECORD record, tb_Tiny
        @INSERTWORD tb_Tiny_Text, 5
        @END_RECORD

        @INSERTWORD tb_NotARecord, 10

        @INSERTTABLE tb_Declared, 9306
        @INSERTXTABLE tb_XDeclared
