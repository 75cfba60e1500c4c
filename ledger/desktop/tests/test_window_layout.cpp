// The layout of every window: each control's place and size, its caption, and the settings that
// decide what it takes, pinned in an expected file; and the fields and list columns of money,
// units and unit prices wide enough for the widest value they can hold.
#include "books.h"
#include "dialog_answers.h"
#include "unit0.h"
#include "windows.h"

#include <QComboBox>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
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

class WindowLayoutTest : public QObject {
    Q_OBJECT
  private slots:
    void controls();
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
    compareWithExpected((out.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8(),
                        expectedPath(QStringLiteral("window_layout.txt")));
}

QTEST_MAIN(WindowLayoutTest)
#include "test_window_layout.moc"
