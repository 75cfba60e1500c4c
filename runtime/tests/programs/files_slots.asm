; Random, indexed and sequential record files: slots by record number, a deleted slot, start
; and next over the live slots, and record locks.
%include "include/BEGIN.DICTIONARY"
%include "tests/files/file_calls.mac"
        @BEGIN_RECORD record, CUST
        @INSERTNUMBER CUST_Id, 0, '999'
        @INSERTWORD CUST_Name, 5
        @END_RECORD
%include "include/BEGIN.MATRIX"

        FILEVAR RANDOM_FILE, c_RANDOM, 'random.dat'
        FILEVAR INDEXED_FILE, c_INDEXED, 'indexed.dat'
        FILEVAR RECORD_FILE, c_RECORD, 'records.dat'
%include "include/BEGIN.INSTRUCTIONS"

; PUT file, number, id, name: writes the record into the slot of that number.
%macro PUT 4
        mov qword [CUST_NO], %2
        mov qword [CUST_Id], %3
        mov dword [CUST_Name], %4
        FILEIO 1, %1, CUST
%endmacro

; EXPECT file, status, text: displays the text when the file's status is as expected.
%macro EXPECT 3
        cmp qword [%1_STATUS], %2
        jne %%no
        @DISPLAY %3
%%no:
%endmacro

        FILEIO 2, RANDOM_FILE, 2
        FILEIO 2, INDEXED_FILE, 2
        FILEIO 2, RECORD_FILE, 513
        PUT RANDOM_FILE, 1, 7, 'anna'
        PUT RANDOM_FILE, 3, 42, 'bert'
        PUT INDEXED_FILE, 1, 7, 'anna'
        PUT INDEXED_FILE, 3, 42, 'bert'
        PUT RECORD_FILE, 1, 7, 'anna'
        PUT RECORD_FILE, 3, 42, 'bert'

        mov qword [CUST_NO], 1
        FILEIO 6, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 0, {'deleted 1', LF}
        FILEIO 6, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 23, {'1 already deleted', LF}
        mov qword [CUST_NO], 2
        FILEIO 0, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 23, {'2 is a hole', LF}
        mov qword [CUST_NO], 0
        FILEIO 4, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 0, {'start found ', CUST_Name, LF}
        cmp qword [CUST_NO], 3
        jne skip_number
        @DISPLAY 'at record 3', LF
skip_number:
        FILEIO 5, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 10, {'next: end of file', LF}
        mov qword [CUST_NO], 3
        FILEIO 12, RANDOM_FILE, CUST
        EXPECT RANDOM_FILE, 10, {'a granted lock leaves the status as it was', LF}
        FILEIO 13, RANDOM_FILE, CUST
        mov qword [CUST_NO], 1
        FILEIO 0, INDEXED_FILE, CUST
        EXPECT INDEXED_FILE, 0, {'indexed 1 is ', CUST_Name, LF}
        FILEIO 3, RANDOM_FILE
        FILEIO 3, INDEXED_FILE
        FILEIO 3, RECORD_FILE
%include "include/END.PROGRAM"
