; Element reads as the compiler writes them for a line that names a table element: a field of
; a table or an extended table read into a compiler temporary (a number, an 8-byte and an
; 80-byte word), each behind a function the benchmark calls. Subscript 2 reads; 0 is refused.
%include "include/kelvra/library.mac"
        section .note.GNU-stack noalloc noexec nowrite progbits
        global bench_bind, bench_subscript, YTABLE_UBOUND
        global bench_table_number, bench_table_word8, bench_table_word80
        global bench_xtable_number, bench_xtable_word8, bench_xtable_word80

        section .data
_STOP:  dq 0
@BEGIN_RECORD RECORD,B_Record
        @INSERTNUMBER B_Count, 0, '##9'
        @INSERTWORD B_Short, 8, ' '
        @INSERTWORD B_Long, 80, ' '
@END_RECORD
@BEGIN_RECORD RECORD,Y_Record
        @INSERTNUMBER Y_Count, 0, '##9'
        @INSERTWORD Y_Short, 8, ' '
        @INSERTWORD Y_Long, 80, ' '
@END_RECORD
        @INSERTTABLE BTABLE, 2000
        @INSERTXTABLE YTABLE
 @insertnumber i0001,0,'##9'
 @insertword   a0002,8  ,' '
 @insertword   a0003,80 ,' '
        @INSERTNUMBER bench_subscript, 2, '9'

        section .text
; The statements use rbx and the other registers freely: each function keeps the caller's.
%macro _BENCH 1+
        push rbx
        push r12
        push r13
        push r14
        push r15
        %1
        pop r15
        pop r14
        pop r13
        pop r12
        pop rbx
        ret
%endmacro

bench_bind:
        push rbx
        @TABLES_BIND BTABLE, B_Record, 10
        @XTABLES_BIND YTABLE, Y_Record, 2000
        pop rbx
        ret
bench_table_number:
        _BENCH @TABLES_fget  BTABLE,0001,i0001,bench_subscript
bench_table_word8:
        _BENCH @TABLES_fget  BTABLE,0002,a0002,bench_subscript
bench_table_word80:
        _BENCH @TABLES_fget  BTABLE,0003,a0003,bench_subscript
bench_xtable_number:
        _BENCH @XTABLES_fget YTABLE,0001,i0001,bench_subscript
bench_xtable_word8:
        _BENCH @XTABLES_fget YTABLE,0002,a0002,bench_subscript
bench_xtable_word80:
        _BENCH @XTABLES_fget YTABLE,0003,a0003,bench_subscript
