; Statement lines in every operand form the compiler writes, read by the statement library and
; laid out as operand records; the unit test checks each record. @PROBE lists the records of its
; operands, @PROBE_RELATIONS the relation code of each operand, each list ended by a zero.
%include "include/kelvra/library.mac"
        section .note.GNU-stack noalloc noexec nowrite progbits
        global probe_records, probe_relations, pr_Word, pr_Index, pr_Picture, ds

%macro _KS_PROBE 0
  %assign _K_K 0
  %rep _K_N
    %assign _K_K _K_K + 1
    _KRECORD _K_K
    [section .data.probe_records]
        dq _K_OP
    __?SECT?__
  %endrep
  [section .data.probe_records]
        dq 0
  __?SECT?__
%endmacro
_KWORD @PROBE, _KS_PROBE

%macro _KS_PROBE_RELATIONS 0
  %assign _K_K 0
  %rep _K_N
    %assign _K_K _K_K + 1
    _KRELATION _K_A%[_K_K]
    [section .data.probe_relations]
        dq _K_REL
    __?SECT?__
  %endrep
  [section .data.probe_relations]
        dq 0
  __?SECT?__
%endmacro
_KWORD @PROBE_RELATIONS, _KS_PROBE_RELATIONS

        section .data.probe_records
probe_records:
        section .data.probe_relations
probe_relations:

        section .data
        @INSERTWORD pr_Word, 10, 'abcdefghij'
        @INSERTNUMBER pr_Index, 4, '99'
        @INSERTWORD pr_Picture, 6, '##9.99'
        @INSERTWORD ds, 3, 'ds:'
%define pr_Constant 7

        section .text
        @PROBE pr_Word{3,5},pr_Word{pr_Index},pr_Word
        @PROBE {15,'9.9'},{-15,'9.9-'},{5,'.9'}
        @PROBE 'a, {b} c','',12,-5,0003,pr_Constant
        @PROBE pr_Index{pr_Picture},ds
        @PROBE pr_Word,{2,3},pr_Word,{pr_Index,1}
        @PROBE pr_Word{2}
        @PROBE_RELATIONS =,!=,<,>,>=,=>,<=,=<,!<,!>
        @PROBE_RELATIONS _EQ,_NEQ,_LT,_NLT,_GT,_NGT,_IN,_NIN,pr_Word,3
