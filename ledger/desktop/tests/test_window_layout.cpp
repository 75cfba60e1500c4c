// The layout of every window: each control's place and size, its caption, and the settings that
// decide what it takes, pinned in an expected file; and the fields and list columns of money,
// units and unit prices wide enough for the widest value they can hold.
#include "books.h"
#include "dialog_answers.h"
#include "enquiry_print.h"
#include "journal_window.h"
#include "main_window.h"
#include "message_service.h"
#include "report_display.h"
#include "unit0.h"
#include "windows.h"

#include <cmath>

#include <QComboBox>
#include <QFile>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

QString rectText(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

QString alignmentText(Qt::Alignment alignment) {
    if (alignment & Qt::AlignRight) return QStringLiteral("right");
    if (alignment & Qt::AlignHCenter) return QStringLiteral("centre");
    return QStringLiteral("left");
}

// What a numeric edit's key filter lets through: "digits", "digits." or "any".
QString keysText(QLineEdit* edit) {
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"));
    QKeyEvent point(QEvent::KeyPress, Qt::Key_Period, Qt::NoModifier, QStringLiteral("."));
    bool letterDropped = false, pointDropped = false;
    for (QObject* child : edit->children()) {
        if (child->isWidgetType()) continue;
        letterDropped = letterDropped || child->eventFilter(edit, &letter);
        pointDropped = pointDropped || child->eventFilter(edit, &point);
    }
    if (!letterDropped) return QStringLiteral("any");
    return pointDropped ? QStringLiteral("digits") : QStringLiteral("digits.");
}

QString focusText(Qt::FocusPolicy policy) {
    switch (policy) {
    case Qt::NoFocus:
        return QStringLiteral("nofocus");
    case Qt::ClickFocus:
        return QStringLiteral("click");
    case Qt::TabFocus:
        return QStringLiteral("tab");
    default:
        return QStringLiteral("strong");
    }
}

void dumpControls(QWidget* container, const QString& indent, QStringList& out) {
    for (QObject* object : container->children()) {
        auto* control = qobject_cast<QWidget*>(object);
        if (!control || control->isWindow()) continue;
        const QString className = QLatin1String(control->metaObject()->className());
        QString line = indent + className + ' ';
        auto* label = qobject_cast<QLabel*>(control);
        auto* button = qobject_cast<QPushButton*>(control);
        if (!control->objectName().isEmpty()) line += control->objectName() + ' ';
        if (label) line += '"' + label->text() + "\" ";
        if (button) line += '"' + button->text() + "\" ";
        line += rectText(control->geometry());
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            line += QStringLiteral(" max=%1 %2 keys=%3%4")
                        .arg(edit->maxLength())
                        .arg(alignmentText(edit->alignment()), keysText(edit),
                             edit->isReadOnly() ? QStringLiteral(" readonly") : QString());
        if (label) line += ' ' + alignmentText(label->alignment());
        if (button)
            line += QStringLiteral(" focus=%1%2%3")
                        .arg(focusText(button->focusPolicy()),
                             button->autoDefault() ? QStringLiteral(" autodefault") : QString(),
                             button->isCheckable() ? QStringLiteral(" checkable") : QString());
        if (auto* list = qobject_cast<QTreeWidget*>(control)) {
            QStringList widths;
            for (int column = 0; column < list->columnCount(); ++column)
                widths << QString::number(list->columnWidth(column));
            line += QStringLiteral(" columns=") + widths.join(QLatin1Char('/'));
        }
        if (qobject_cast<QComboBox*>(control)) line += ' ' + focusText(control->focusPolicy());
        out << line;
        if (auto* tabs = qobject_cast<QTabWidget*>(control)) {
            for (int i = 0; i < tabs->count(); ++i) {
                QWidget* page = tabs->widget(i);
                out << indent + QStringLiteral("  page %1 \"%2\" %3")
                                    .arg(page->objectName(), tabs->tabText(i),
                                         rectText(page->geometry()));
                dumpControls(page, indent + QStringLiteral("    "), out);
            }
        } else if (className == QLatin1String("QWidget") ||
                   className == QLatin1String("CalculatorStrip")) {
            dumpControls(control, indent + QStringLiteral("  "), out);
        }
    }
}

// Every tab page of the window shown once, as the bookkeeper would see it.
void showEveryTab(QWidget* window) {
    for (QTabWidget* tabs : window->findChildren<QTabWidget*>()) {
        const int current = tabs->currentIndex();
        for (int i = 0; i < tabs->count(); ++i) {
            tabs->setCurrentIndex(i);
            QCoreApplication::processEvents();
        }
        tabs->setCurrentIndex(current);
    }
}

} // namespace

namespace {

// The text with each digit replaced by the widest digit of the font, and each "~" by the widest
// character a description can hold (the printable characters of Latin-1): the widest value of
// that form that a field can hold.
QString widest(const QString& pattern, const QFontMetrics& metrics) {
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '0'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    QChar widestCharacter = QLatin1Char(' ');
    for (int code = 0x20; code <= 0xff; ++code)
        if ((code < 0x7f || code >= 0xa0) &&
            metrics.horizontalAdvance(QChar(code)) > metrics.horizontalAdvance(widestCharacter))
            widestCharacter = QChar(code);
    QString text = pattern;
    for (QChar& c : text) {
        if (c.isDigit()) c = widestDigit;
        if (c == QLatin1Char('~')) c = widestCharacter;
    }
    return text;
}

// The width an edit shows its text in: inside its frame and the edit's own margin of 2 pixels
// on either side.
int editTextWidth(const QLineEdit* edit) {
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame()
                           ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit)
                           : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const QRect contents =
        edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    const QMargins margins = edit->textMargins();
    return contents.width() - margins.left() - margins.right() - 2 * 2;
}

// The width a list cell shows its text in: the column less the item's text margin either side.
int cellTextWidth(const QTreeWidget* list, int column) {
    const int margin = list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
    return list->columnWidth(column) - 2 * margin;
}

QWidget* windowNamed(const QString& name) {
    for (QWidget* window : windowsInOrder())
        if (window->objectName() == name) return window;
    return nullptr;
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void controls();
    void amounts_fit_data();
    void amounts_fit();
    void captions_clear();
    void notice_titles();
};

void WindowLayoutTest::controls() {
    Books books;
    writeHarbourBooks(books);
    books.write("B01_2025.PRT", {QStringLiteral("report")});
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    unit0::Str = QStringLiteral("B01_2025.PRT");
    DialogAnswers answers;
    QStringList out;
    for (QWidget* window : windowsInOrder()) {
        window->show();
        QCoreApplication::processEvents();
        showEveryTab(window);
        out << QStringLiteral("%1 %2").arg(window->objectName(), rectText(window->geometry()));
        dumpControls(window, QStringLiteral("  "), out);
        window->hide();
    }
    // Line by line, so that a failure names the control that moved.
    const QString path = expectedPath(QStringLiteral("window_layout.txt"));
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return compareWithExpected((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                                   path);
    const QStringList expected = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (qsizetype i = 0; i < std::min(out.size(), expected.size()); ++i)
        QCOMPARE(out[i], expected[i]);
    QCOMPARE(out.size() + 1, expected.size());
}

// Every field and list column that shows money, units or a unit price, with the widest value it
// can hold: unit prices 9999.9999, journal values 9999999.99, franked amounts and imputed credits
// 9999.99, units 999999, closing stock 10 characters; the enquiry's amounts and balances of up to
// 9,999,999.99 either side (a balance past them as asterisks), its descriptions (the other
// account and the entry's 30 characters, the longest of the sample books among them, and the
// widest any can be), and its units line for 999999 units at 9999.9999. Run on the offscreen
// platform and under X with the installed fonts.
void WindowLayoutTest::amounts_fit_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("column"); // of a list; -1 for an edit or a label
    QTest::addColumn<QString>("pattern");
    const struct {
        const char *window, *control;
        int column;
        const char* pattern;
    } cases[] = {
        {"sys1", "unitprice", -1, "9999.9999"},
        {"Coa1", "unitprice", -1, "9999.9999"},
        {"Jrn1", "value", -1, "9999999.99"},
        {"Jrn1", "noofunits", -1, "999999"},
        {"Jrn1", "invfrankedamt", -1, "9999.99"},
        {"Jrn1", "invimputedcredit", -1, "9999.99"},
        {"Jrn1", "ListView", 3, "9999999.99"},
        {"Enq1", "ListView", 3, "9,999,999.99"},
        {"Enq1", "ListView", 4, "9,999,999.99"},
        {"Enq1", "ListView", 5, "(9,999,999.99)"},
        {"Enq1", "ListView", 5, " 9,999,999.99 "},
        {"Enq1", "ListView", 5, "(************)"},
        {"Enq1", "ListView", 5, " ************ "},
        // As the list shows them: the other account, a blank, the 30 characters of the entry's
        // description with its trailing blanks.
        {"Enq1", "ListView", 2, "21000 GST->Rent September quarter   "},
        {"Enq1", "ListView", 2, "12000 Stock on Hand to Opening Stock"},
        {"Enq1", "ListView", 2, "53000 Closing Stock to Stock on Hand"},
        {"Enq1", "ListView", 2, "11000 Coastal Foods interim dividend"},
        // The longest a description can be: a group's company number, the other account and 30
        // of the widest character.
        {"Enq1", "ListView", 2, "99 99999 ~~~~~~~~~~~~~~~~~~~~~~~~~~~~~~"},
        {"Enq1", "units", -1, "999999 units @ 9999.9999/unit = 9999989999.0001"},
        {"Rpt1", "closing", -1, "9999999.99"},
    };
    for (const auto& c : cases)
        QTest::addRow("%s %s %d %s", c.window, c.control, c.column, c.pattern)
            << QString::fromLatin1(c.window) << QString::fromLatin1(c.control) << c.column
            << QString::fromLatin1(c.pattern);
}

void WindowLayoutTest::amounts_fit() {
    QFETCH(QString, window);
    QFETCH(QString, control);
    QFETCH(int, column);
    QFETCH(QString, pattern);
    Books books;
    writeHarbourBooks(books);
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    QWidget* form = windowNamed(window);
    QVERIFY(form);
    auto* widget = form->findChild<QWidget*>(control);
    QVERIFY(widget);
    const QFontMetrics metrics(widget->font());
    const QString text = widest(pattern, metrics);
    // Text is laid out at fractional widths and cut when it is wider than its room by any part
    // of a pixel.
    const int needed = int(std::ceil(QFontMetricsF(widget->font()).horizontalAdvance(text)));
    int room = 0;
    if (auto* edit = qobject_cast<QLineEdit*>(widget))
        room = editTextWidth(edit);
    else if (auto* list = qobject_cast<QTreeWidget*>(widget))
        room = cellTextWidth(list, column);
    else
        room = qobject_cast<QLabel*>(widget)->contentsRect().width();
    if (needed > room)
        QFAIL(qPrintable(QStringLiteral("\"%1\" needs %2 pixels, the field shows %3")
                             .arg(text)
                             .arg(needed)
                             .arg(room)));
}

// Every caption stands clear of the control to its right on its row (6 pixels at least), every
// button's caption fits inside it with room to spare, and the print window's two "to" captions
// stand in one column.
void WindowLayoutTest::captions_clear() {
    Books books;
    writeHarbourBooks(books);
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    constexpr int kGap = 6;
    QStringList faults;
    for (QWidget* window : windowsInOrder()) {
        for (QLabel* caption : window->findChildren<QLabel*>()) {
            if (caption->text().trimmed().isEmpty() || caption->frameShape() != QFrame::NoFrame ||
                (caption->alignment() & Qt::AlignHCenter) ||
                caption->objectName().endsWith(QLatin1String("_desc")))
                continue;
            const int textEnd =
                caption->x() + QFontMetrics(caption->font()).horizontalAdvance(caption->text());
            const QRect row = caption->geometry();
            for (QObject* object : caption->parentWidget()->children()) {
                auto* other = qobject_cast<QWidget*>(object);
                if (!other || other == caption || other->x() <= caption->x()) continue;
                const QRect bounds = other->geometry();
                if (bounds.bottom() < row.top() || bounds.top() > row.bottom()) continue;
                if (bounds.x() - textEnd < kGap)
                    faults << QStringLiteral("%1: \"%2\" ends %3 pixels before %4")
                                  .arg(window->objectName(), caption->text())
                                  .arg(bounds.x() - textEnd)
                                  .arg(other->objectName());
            }
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            const int room =
                button->width() - QFontMetrics(button->font()).horizontalAdvance(button->text());
            if (room < 2 * kGap)
                faults << QStringLiteral("%1: \"%2\" leaves %3 pixels in its button")
                              .arg(window->objectName(), button->text())
                              .arg(room);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral("; "))));
    QList<int> toColumns;
    for (QLabel* caption : windows().Enq2->findChildren<QLabel*>())
        if (caption->text() == QLatin1String("to")) toColumns << caption->x();
    QCOMPARE(toColumns.size(), 2);
    QCOMPARE(toColumns[0], toColumns[1]);
}

// A message box leaves room for its whole title in the window manager's bar, however short its
// text: "Invalid Date" from the journal's key, and a report the display cannot read.
void WindowLayoutTest::notice_titles() {
    Books books;
    writeHarbourBooks(books);
    QVERIFY(!startTallybook(QStringLiteral("2025")));
    TJrn1* journal = windows().Jrn1;
    windows().men1->ValidCompanyNo(1);
    journal->show();
    DialogAnswers answers;
    journal->key_dd->setText(QStringLiteral("31"));
    journal->key_mm->setText(QStringLiteral("02"));
    journal->key_ccyy->setText(QStringLiteral("2025"));
    journal->key_dd->setFocus();
    QTest::keyClick(journal->key_dd, Qt::Key_F5);
    journal->hide();
    unit0::Str = QStringLiteral("NO_SUCH.PRT");
    windows().Dsp1->show();
    windows().Dsp1->hide();
    QCOMPARE(answers.seen.size(), 2);
    for (const Seen& box : answers.seen) {
        QVERIFY2(box.size.width() >= Messages::titleBarWidth(box.title),
                 qPrintable(QStringLiteral("\"%1\" under \"%2\": %3 pixels wide, %4 wanted")
                                .arg(box.text, box.title)
                                .arg(box.size.width())
                                .arg(Messages::titleBarWidth(box.title))));
        // The title in the bar's bold font beside its icon and three buttons.
        QFont bold = QFontDatabase::systemFont(QFontDatabase::TitleFont);
        bold.setBold(true);
        QVERIFY(box.size.width() >
                QFontMetrics(bold).horizontalAdvance(box.title) + 4 * QFontMetrics(bold).height());
    }
    QCOMPARE(answers.seen[0].text, QStringLiteral("Invalid Date"));
}

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
