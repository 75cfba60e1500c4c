      *> The record-processing benchmark in COBOL: the same work as sales.KLV.
       IDENTIFICATION DIVISION.
       PROGRAM-ID. SALES.
       ENVIRONMENT DIVISION.
       INPUT-OUTPUT SECTION.
       FILE-CONTROL.
           SELECT SALES-FILE ASSIGN TO "sales.csv"
               ORGANIZATION IS LINE SEQUENTIAL.
           SELECT REPORT-FILE ASSIGN TO "sales.rpt"
               ORGANIZATION IS LINE SEQUENTIAL.
       DATA DIVISION.
       FILE SECTION.
       FD  SALES-FILE.
       01  SALES-LINE.
           05  FILLER          PIC X.
           05  S-CODE          PIC X(8).
           05  FILLER          PIC XX.
           05  S-AMOUNT        PIC X(9).
       FD  REPORT-FILE.
       01  REPORT-LINE         PIC X(22).
       WORKING-STORAGE SECTION.
       01  END-OF-SALES        PIC X VALUE "N".
       01  LINE-COUNT          PIC 9(6) COMP VALUE 0.
       01  I                   PIC 9(6) COMP.
       01  AMOUNT              PIC 9(6)V99.
       01  GROSS               PIC 9(9)V99.
       01  TOTAL               PIC 9(11)V99 VALUE 0.
       01  LINE-TABLE.
           05  LINE-ENTRY OCCURS 1 TO 100000 TIMES
                   DEPENDING ON LINE-COUNT.
               10  L-CODE      PIC X(8).
               10  L-GROSS     PIC 9(9)V99.
       01  DETAIL-LINE.
           05  D-CODE          PIC X(8).
           05  FILLER          PIC XX VALUE SPACES.
           05  D-GROSS         PIC Z(9).99.
       01  TOTAL-LINE.
           05  FILLER          PIC X(8) VALUE "TOTAL".
           05  T-AMOUNT        PIC Z(11).99.
       PROCEDURE DIVISION.
           OPEN INPUT SALES-FILE
           PERFORM UNTIL END-OF-SALES = "Y"
               READ SALES-FILE
                   AT END MOVE "Y" TO END-OF-SALES
                   NOT AT END
                       ADD 1 TO LINE-COUNT
                       MOVE S-CODE TO L-CODE (LINE-COUNT)
                       COMPUTE AMOUNT = FUNCTION NUMVAL (S-AMOUNT)
                       COMPUTE GROSS ROUNDED = AMOUNT * 1.1
                       MOVE GROSS TO L-GROSS (LINE-COUNT)
               END-READ
           END-PERFORM
           CLOSE SALES-FILE
           SORT LINE-ENTRY ON ASCENDING KEY L-CODE
           OPEN OUTPUT REPORT-FILE
           MOVE "CODE      GROSS AMOUNT" TO REPORT-LINE
           WRITE REPORT-LINE
           PERFORM VARYING I FROM 1 BY 1 UNTIL I > LINE-COUNT
               ADD L-GROSS (I) TO TOTAL
               MOVE L-CODE (I) TO D-CODE
               MOVE L-GROSS (I) TO D-GROSS
               WRITE REPORT-LINE FROM DETAIL-LINE
           END-PERFORM
           MOVE TOTAL TO T-AMOUNT
           WRITE REPORT-LINE FROM TOTAL-LINE
           CLOSE REPORT-FILE
           STOP RUN.
