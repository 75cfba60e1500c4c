// Tallybook's fourteen windows, each created once at start-up and shown and hidden from then on.
#pragma once

#include <array>

class Tmen1;
class Tsys1;
class TSys2;
class TCoa1;
class TCoa2;
class TJrn1;
class TJrn2;
class TEnq1;
class TEnq2;
class TRpt1;
class TSch1;
class TDsp1;
class TAss1;
class TAss2;
class QWidget;

struct Windows {
    Tmen1* men1 = nullptr;
    Tsys1* sys1 = nullptr;
    TSys2* Sys2 = nullptr;
    TCoa1* Coa1 = nullptr;
    TCoa2* Coa2 = nullptr;
    TJrn1* Jrn1 = nullptr;
    TJrn2* Jrn2 = nullptr;
    TEnq1* Enq1 = nullptr;
    TEnq2* Enq2 = nullptr;
    TRpt1* Rpt1 = nullptr;
    TSch1* Sch1 = nullptr;
    TDsp1* Dsp1 = nullptr;
    TAss1* Ass1 = nullptr;
    TAss2* Ass2 = nullptr;
};

Windows& windows();

// Creates the windows in their order, each placed at its bounds right after its creation; the
// main window is the first. The engine's year must be loaded.
void createWindows();

// Every window, in the order of creation.
const std::array<QWidget*, 14>& windowsInOrder();
