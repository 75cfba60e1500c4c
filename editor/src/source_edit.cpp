/*
 * Extends Qt's plain text editor with a line number gutter, line and column access counted from 1,
 * and new lines that copy the indentation. The gutter is a child widget that hands its paint event
 * back to the editor, because only the editor can reach the geometry of its text blocks. The
 * constructor reserves a left margin for it, resizeEvent() lays it over that margin, and the
 * updateRequest signal keeps it moving and repainting with the text.
 */
#include "source_edit.h"

#include "colour_text.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>

namespace {

class Gutter : public QWidget {
  public:
    explicit Gutter(SourceEdit* editor) : QWidget(editor), editor_(editor) {}

  protected:
    void paintEvent(QPaintEvent* event) override { editor_->paintGutter(event); }

  private:
    SourceEdit* editor_;
};

// The frame and the document's own margin also push the text to the right, so the gutter gets only
// what they leave of kTextIndent. With a frame of 1 pixel and a margin of 4 it is 72 - 1 - 4 = 67
// pixels wide.
int gutterWidth(const QPlainTextEdit& editor) {
    return SourceEdit::kTextIndent - editor.frameWidth() - int(editor.document()->documentMargin());
}

// The columns a tab advances: the setting 0 stands for the usual 8, and a negative one still
// advances by one column.
qint64 tabColumns(qint64 tabWidth) {
    constexpr qint64 kDefaultTabColumns = 8;
    return tabWidth == 0 ? kDefaultTabColumns : std::max<qint64>(tabWidth, 1);
}

} // namespace

SourceEdit::SourceEdit(qint64 tabWidth, QWidget* parent)
    : QPlainTextEdit(parent), gutter_(new Gutter(this)), tabWidth_(tabWidth) {
    setObjectName(QStringLiteral("Editor"));
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPixelSize(11);
    setFont(font);
    QPalette colours = palette();
    colours.setColor(QPalette::Base, namedColour("clBlack"));
    colours.setColor(QPalette::Text, namedColour("clAqua"));
    setPalette(colours);
    setLineWrapMode(QPlainTextEdit::NoWrap);
    setCenterOnScroll(true);
    // Qt wants the stop in pixels, so it is measured after setFont(): 8 columns of 7 pixels make
    // 56.
    setTabStopDistance(fontMetrics().horizontalAdvance(u' ') * double(tabColumns(tabWidth)));
    setViewportMargins(gutterWidth(*this), 0, 0, 0);
    // A nonzero dy says the text scrolled by that many pixels, and the gutter's picture moves
    // along; otherwise only the strip beside the changed text is repainted.
    connect(this, &QPlainTextEdit::updateRequest, this, [this](const QRect& rect, int dy) {
        if (dy)
            gutter_->scroll(0, dy);
        else
            gutter_->update(0, rect.y(), gutter_->width(), rect.height());
    });
}

QStringList SourceEdit::lines() const {
    QStringList result;
    result.reserve(blockCount());
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next())
        result << block.text();
    return result;
}

int SourceEdit::topLine() const {
    return firstVisibleBlock().blockNumber() + 1;
}

void SourceEdit::setTopLine(int line) {
    verticalScrollBar()->setValue(std::clamp(line, 1, blockCount()) - 1);
}

void SourceEdit::setCaretLine(int line) {
    const QTextBlock block = document()->findBlockByNumber(std::clamp(line, 1, blockCount()) - 1);
    QTextCursor cursor = textCursor();
    cursor.setPosition(block.position());
    setTextCursor(cursor);
}

int SourceEdit::caretLine() const {
    return textCursor().blockNumber() + 1;
}

int SourceEdit::caretColumn() const {
    return textCursor().positionInBlock() + 1;
}

void SourceEdit::setShowSpecialChars(bool shown) {
    QTextOption option = document()->defaultTextOption();
    const QTextOption::Flags marks =
        QTextOption::ShowTabsAndSpaces | QTextOption::ShowLineAndParagraphSeparators;
    option.setFlags(shown ? option.flags() | marks : option.flags() & ~marks);
    document()->setDefaultTextOption(option);
}

bool SourceEdit::showsSpecialChars() const {
    return document()->defaultTextOption().flags() & QTextOption::ShowTabsAndSpaces;
}

void SourceEdit::keyPressEvent(QKeyEvent* event) {
    // Only a bare Enter is handled here. The keypad modifier is masked out because the keypad's
    // Enter carries it; with Shift or Ctrl the key goes to the base class.
    const bool newLine = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
                         !(event->modifiers() & ~Qt::KeypadModifier);
    if (!newLine) return QPlainTextEdit::keyPressEvent(event);
    // A new line starts at the indentation of the line it was split from.
    const QString line = textCursor().block().text();
    qsizetype indent = 0;
    while (indent < line.size() && (line[indent] == u' ' || line[indent] == u'\t'))
        ++indent;
    // Break and indentation go in with one call, so a single undo takes both back.
    insertPlainText(u'\n' + line.left(indent));
}

void SourceEdit::resizeEvent(QResizeEvent* event) {
    QPlainTextEdit::resizeEvent(event);
    const QRect area = contentsRect();
    gutter_->setGeometry(area.left(), area.top(), gutterWidth(*this), area.height());
}

void SourceEdit::paintGutter(QPaintEvent* event) {
    QPainter painter(gutter_);
    painter.fillRect(event->rect(), QColor(0x20, 0x20, 0x20));
    painter.setPen(QColor(0x80, 0x80, 0x80));
    QTextBlock block = firstVisibleBlock();
    // Block geometry is in document coordinates; the content offset turns it into the viewport's,
    // whose top edge the gutter shares.
    qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
    const int height = fontMetrics().height();
    while (block.isValid() && top <= event->rect().bottom()) {
        if (block.isVisible())
            painter.drawText(0, int(top), gutter_->width() - 4, height, Qt::AlignRight,
                             QString::number(block.blockNumber() + 1));
        top += blockBoundingRect(block).height();
        block = block.next();
    }
}
