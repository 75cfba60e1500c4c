/*
 * Converts between the text of a window's controls and the fixed-width fields of the engine, in
 * both directions and without keeping any state.
 */
#include "field_transfer.h"

#include <QRegularExpression>

namespace FieldTransfer {

int32_t wholeNumber(const QString& text) {
    bool ok = false;
    const int32_t value = text.toInt(&ok);
    return ok ? value : 0;
}

QString wholeNumberText(int64_t value) {
    return QString::number(value);
}

void putAmount(ledger::Word twin, const QString& text) {
    // In a twin ten wide, "12.50" gets five blanks before it.
    const qsizetype width = qsizetype(twin.width());
    unit0::setFieldText(twin, text.left(width).rightJustified(width, QLatin1Char(' ')));
}

void putUnitPrice(ledger::Word twin, const QString& text) {
    const QByteArray typed = text.toLatin1().left(qsizetype(twin.width()));
    uint8_t* bytes = twin.value();
    // Every byte of the twin is written, so nothing of a longer earlier price remains.
    for (uint64_t i = 0; i < twin.width(); ++i)
        bytes[i] = i < uint64_t(typed.size()) ? uint8_t(typed[qsizetype(i)]) : 0;
}

bool numberAsTyped(const QString& text) {
    // "1,234.50", "1234." and ".5" match; "12,34" fails on its short group and "." for want of a
    // digit.
    static const QRegularExpression number(
        QStringLiteral("^ *(-?([0-9]+|[0-9]{1,3}(,[0-9]{3})+)(\\.[0-9]*)?|-?\\.[0-9]+)? *$"));
    return number.match(text).hasMatch();
}

void putDate(ledger::Word field, const DateParts& date) {
    unit0::setFieldText(field, unit0::L0_getDate(date.dd, date.mm, date.ccyy));
}

DateParts takeDate(ledger::Word field) {
    // "2024/06/30" gives day "30", month "06" and year "2024".
    const QString text = unit0::fieldText(field);
    return {text.mid(8, 2), text.mid(5, 2), text.mid(0, 4)};
}

void putSwitch(ledger::Word field, int listIndex) {
    unit0::setFieldText(field, listIndex == 0 ? QStringLiteral("Y") : QStringLiteral("N"));
}

} // namespace FieldTransfer
