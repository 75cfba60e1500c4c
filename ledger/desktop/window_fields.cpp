#include "window_fields.h"

#include "unit0.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>

namespace WindowFields {

QLabel* label(QWidget* parent, const QString& text, int left, int top, const char* name) {
    auto* label = new QLabel(text, parent);
    if (name) label->setObjectName(QLatin1String(name));
    label->move(left, top);
    return label;
}

QLineEdit* edit(QWidget* parent, const char* name, int maxLength, Filter filter, int left, int top,
                int width) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QLatin1String(name));
    if (maxLength > 0) edit->setMaxLength(maxLength);
    edit->setGeometry(left, top, width, 24);
    if (filter != Filter::None)
        NumericKeyFilter::install(edit, filter == Filter::Numeric
                                            ? NumericKeyFilter::Point::Allowed
                                            : NumericKeyFilter::Point::Dropped);
    return edit;
}

QComboBox* list(QWidget* parent, const char* name, const QStringList& entries, int left, int top,
                int width) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QLatin1String(name));
    list->addItems(entries);
    list->setCurrentIndex(0);
    list->setGeometry(left, top, width, 24);
    return list;
}

QString DateEdits::text() const {
    return unit0::L0_getDate(dd->text(), mm->text(), ccyy->text());
}

void DateEdits::set(const QString& day, const QString& month, const QString& year) const {
    dd->setText(day);
    mm->setText(month);
    ccyy->setText(year);
}

DateEdits dateEdits(QWidget* parent, const char* prefix, bool limited, Filter filter, int left,
                    int top) {
    const QByteArray p(prefix);
    return {edit(parent, (p + "_dd").constData(), limited ? 2 : 0, filter, left, top, 26),
            edit(parent, (p + "_mm").constData(), limited ? 2 : 0, filter, left + 30, top, 26),
            edit(parent, (p + "_ccyy").constData(), limited ? 4 : 0, filter, left + 60, top, 42)};
}

void setPeriodDefaults(const DateEdits& start, const DateEdits& end) {
    start.set(QStringLiteral("01"), QStringLiteral("07"),
              QString::number(unit0::nFinancialYear - 1));
    end.set(QStringLiteral("30"), QStringLiteral("06"), QString::number(unit0::nFinancialYear));
}

} // namespace WindowFields
