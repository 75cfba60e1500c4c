/*
 * Shows the report file named by unit0::Str, reading it again at each showing, so one window can
 * serve one report after another. The caller sets the name first.
 */
#include "report_display.h"

#include "message_service.h"
#include "unit0.h"

#include <QFile>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Report lines are 80 or 132 characters wide and line up in columns.
QFont reportFont() {
    QFont font(QStringLiteral("Nimbus Mono PS"));
    font.setPixelSize(11);
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    return font;
}

} // namespace

TDsp1::TDsp1() : Form(QStringLiteral("Dsp1")) {
    setWindowTitle(QStringLiteral("Display"));
    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setFont(reportFont());
    // A wrapped line would break the columns, so wide lines scroll sideways instead.
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Memo1);
    setFirstFields({Memo1});
}

void TDsp1::showEvent(QShowEvent* event) {
    Form::showEvent(event);
    QFile file(unit0::Str);
    if (!file.open(QIODevice::ReadOnly)) {
        Messages::platformError(QStringLiteral("Unable to open file \"%1\"").arg(unit0::Str));
        return;
    }
    QStringList lines;
    while (!file.atEnd()) {
        QByteArray line = file.readLine();
        // The join below puts the line ends back; a last line without one is kept whole.
        if (line.endsWith('\n')) line.chop(1);
        // Latin-1 turns each byte into exactly one character, which keeps the columns in line.
        lines << QString::fromLatin1(line);
    }
    Memo1->setPlainText(lines.join(QLatin1Char('\n')));
    Memo1->setEnabled(true);
}
