/*
 * Paints a column scale, computing its ticks afresh at each repaint from the font's space width,
 * the indent and the stored scroll offset.
 */
#include "ruler.h"

#include <QPainter>

Ruler::Ruler(int indent, const QFont& font, QWidget* parent)
    : QWidget(parent), indent_(indent), columnFont_(font) {
    setObjectName(QStringLiteral("Ruler"));
    setMaximumHeight(35);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void Ruler::setScrollOffset(int pixels) {
    scrollOffset_ = pixels;
    update();
}

void Ruler::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().window());
    painter.setPen(palette().windowText().color());
    const qreal column = QFontMetricsF(columnFont_).horizontalAdvance(u' ');
    const int bottom = height() - 1;
    painter.drawLine(0, bottom, width(), bottom);
    for (int n = 0;; ++n) {
        // The product is cut to whole pixels for each tick, not the column width beforehand, so
        // fractions do not add up: at 6.5 pixels a column, column 10 lies 65 pixels past the
        // indent, not 60.
        const int x = indent_ + int(n * column) - scrollOffset_;
        if (x > width()) break;
        if (x < indent_) continue;
        const int tick = n % 10 == 0 ? 10 : (n % 5 == 0 ? 6 : 3);
        painter.drawLine(x, bottom - tick, x, bottom);
        if (n % 10 == 0 && n > 0) painter.drawText(x + 2, bottom - 8, QString::number(n));
    }
}
