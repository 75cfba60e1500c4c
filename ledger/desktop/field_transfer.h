// The forms in which values cross between a window's controls and the engine's fields. Amounts
// never cross as numbers: the engine converts the text twins itself.
#pragma once

#include "unit0.h"

#include <QString>

#include <stdint.h>

namespace FieldTransfer {

// A whole number typed in an edit: signed 32-bit, 0 when it is not one or lies outside.
int32_t wholeNumber(const QString& text);
// A whole number shown in an edit: decimal, without leading zeros.
QString wholeNumberText(int64_t value);

// An amount twin (journal value, franked amount, imputed credit): the text right-aligned in the
// twin's width, a longer text cut to its first characters.
void putAmount(ledger::Word twin, const QString& text);
// A unit price twin: the text as typed, at most the twin's width, the rest zero bytes.
void putUnitPrice(ledger::Word twin, const QString& text);

// Whether the engine reads an amount or unit price typed as the number it shows: digits, with
// "," between groups of three and one ".", a "-" before them, blanks around; or blank (0). The
// engine passes over any other character ("5.1O" would be 5.1, "abc" 0).
bool numberAsTyped(const QString& text);

// A date crosses as three edits: day, month and year.
struct DateParts {
    QString dd, mm, ccyy;
};
void putDate(ledger::Word field, const DateParts& date);
DateParts takeDate(ledger::Word field);

// A report switch from a Y/N list: "Y" for its first entry, else "N".
void putSwitch(ledger::Word field, int listIndex);

} // namespace FieldTransfer
