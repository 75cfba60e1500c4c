; Items laid out by the statement library, for the layout and operand tests.
%include "include/kelvra/items.mac"
        section .note.GNU-stack noalloc noexec nowrite progbits
        global fx_Word10, fx_Empty, fx_Amount, fx_Plain, fx_Customer, fx_Customer_NO
        global fx_Customer_CalcLen, fx_Customer_Name, fx_Customer_Balance
        section .data
        @INSERTWORD fx_Word10, 10, 'abcdefghij'
        @INSERTWORD fx_Empty, 4
        @INSERTNUMBER fx_Amount, 12345, '###,##9.99-'
        @INSERTNUMBER fx_Plain, 7,
        @BEGIN_RECORD record, fx_Customer
        @INSERTWORD fx_Customer_Name, 20, 'Acme'
        @INSERTNUMBER fx_Customer_Balance, 0, '######9.99-'
        @END_RECORD
