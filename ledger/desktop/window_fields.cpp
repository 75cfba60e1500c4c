#include "window_fields.h"

#include "key_filter.h"
#include "message_service.h"
#include "unit0.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include <cmath>

namespace WindowFields {

namespace {

template <typename T> T* named(T* widget, const char* name) {
    if (name) widget->setObjectName(QLatin1String(name));
    return widget;
}

// Selects an edit's whole text when the focus comes to it other than by a mouse click (or the
// return from a context menu, which the click opened).
class WholeTextOnFocus : public QObject {
  public:
    explicit WholeTextOnFocus(QLineEdit* edit) : QObject(edit), edit_(edit) {
        edit->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == edit_ && event->type() == QEvent::FocusIn) {
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason)
                edit_->selectAll();
        }
        return QObject::eventFilter(watched, event);
    }

  private:
    QLineEdit* edit_;
};

} // namespace

QLabel* label(QWidget* parent, const QString& text, int left, int top, const char* name) {
    auto* caption = named(new QLabel(text, parent), name);
    caption->move(left, top);
    caption->adjustSize();
    return caption;
}

QLabel* label(QWidget* parent, const QString& text, const QRect& bounds, const char* name) {
    auto* caption = named(new QLabel(text, parent), name);
    caption->setGeometry(bounds);
    return caption;
}

QChar widestCharacter(const QFont& font) {
    const QFontMetricsF metrics(font);
    QChar widest = QLatin1Char(' ');
    for (int code = 0x20; code <= 0xff; ++code) {
        const QChar c(code);
        if ((code < 0x7f || code >= 0xa0) &&
            metrics.horizontalAdvance(c) > metrics.horizontalAdvance(widest))
            widest = c;
    }
    return widest;
}

QLabel* nameLabel(QWidget* parent, const char* name, int left, int top, int height) {
    auto* names = named(new QLabel(parent), name);
    const QString widest(int(unit0::engine::B01_Description.width()),
                         widestCharacter(names->font()));
    // Text is laid out at fractional widths and cut when it is wider than its room by any part of
    // a pixel.
    const int width = int(std::ceil(QFontMetricsF(names->font()).horizontalAdvance(widest))) +
                      names->contentsMargins().left() + names->contentsMargins().right() + 1;
    names->setGeometry(left, top, width, height);
    return names;
}

QLineEdit* edit(QWidget* parent, const char* name, const QRect& bounds, int maxLength,
                Filter filter, Align align) {
    auto* field = named(new QLineEdit(parent), name);
    field->setGeometry(bounds);
    if (maxLength > 0) field->setMaxLength(maxLength);
    if (filter != Filter::None)
        NumericKeyFilter::install(field, filter == Filter::Numeric
                                             ? NumericKeyFilter::Point::Allowed
                                             : NumericKeyFilter::Point::Dropped);
    if (align == Align::Right) field->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    new WholeTextOnFocus(field);
    return field;
}

void giveFocus(QWidget* field) {
    // A tab widget's pages stand in its stack, the tab widget's own child.
    for (QWidget* page = field; page; page = page->parentWidget()) {
        QWidget* stack = page->parentWidget();
        if (auto* tabs = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
            tabs && tabs->indexOf(page) >= 0)
            tabs->setCurrentWidget(page);
    }
    auto* edit = qobject_cast<QLineEdit*>(field);
    if (edit && edit->hasFocus())
        edit->selectAll();
    else
        field->setFocus(Qt::OtherFocusReason);
}

QComboBox* list(QWidget* parent, const char* name, const QStringList& entries,
                const QRect& bounds) {
    auto* entriesList = named(new QComboBox(parent), name);
    entriesList->addItems(entries);
    entriesList->setCurrentIndex(0);
    entriesList->setGeometry(bounds);
    return entriesList;
}

QPushButton* button(QWidget* parent, const char* name, const QString& text, const QRect& bounds,
                    Qt::FocusPolicy focus) {
    auto* pushButton = named(new QPushButton(text, parent), name);
    pushButton->setGeometry(bounds);
    pushButton->setFocusPolicy(focus);
    return pushButton;
}

QString DateEdits::text() const {
    return unit0::L0_getDate(dd->text(), mm->text(), ccyy->text());
}

void DateEdits::set(const QString& day, const QString& month, const QString& year) const {
    dd->setText(day);
    mm->setText(month);
    ccyy->setText(year);
}

bool DateEdits::valid(QPoint at) const {
    const QString date = text();
    unit0::setFieldText(unit0::engine::w_Date, date);
    unit0::L0_Call(unit0::c_B99, unit0::c_B99_ValidDate, 0, 0, 0);
    // The date service converts texts that are no date as the journal and the reports take one
    // ("2025/010/1" of 15/010/2025, a blank or a letter in a day): refused the same. The text is
    // checked as typed, before the engine's field cuts it to its width: a day of 015 would leave
    // "2026/01/01".
    if (unit0::returnCode() == 0 && unit0::isDate(date)) return true;
    return Messages::refuse(dd, QStringLiteral("Invalid Date"), at);
}

DateEdits dateEdits(QWidget* parent, const char* prefix, bool limited, Filter filter, int left,
                    int top) {
    const QByteArray p(prefix);
    return {
        edit(parent, (p + "_dd").constData(), {left, top, 26, 24}, limited ? 2 : 0, filter),
        edit(parent, (p + "_mm").constData(), {left + 30, top, 26, 24}, limited ? 2 : 0, filter),
        edit(parent, (p + "_ccyy").constData(), {left + 60, top, 42, 24}, limited ? 4 : 0, filter)};
}

void setPeriodDefaults(const DateEdits& start, const DateEdits& end) {
    start.set(QStringLiteral("01"), QStringLiteral("07"),
              QString::number(unit0::nFinancialYear - 1));
    end.set(QStringLiteral("30"), QStringLiteral("06"), QString::number(unit0::nFinancialYear));
}

} // namespace WindowFields
