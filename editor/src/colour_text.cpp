/*
 * Turns a colour text into a QColor by trying the name table first and then a whole number. Three
 * outcomes stay apart: nothing for a text that is neither, an invalid QColor for a name marked as
 * not valid, and a real colour otherwise. namedColour folds the first two into one invalid colour.
 */
#include "colour_text.h"

#include <array>

namespace {

struct ColourName {
    const char* name;
    // Red stands in the high byte here, while a number in a text has blue there: clMaroon is
    // 0x800000 in the table but $000080 as a number.
    QRgb rgb;
    bool valid = true;
};

// The classic sixteen colours, the extra ones, and the system colours this editor paints with, in
// the dark appearance its aqua and yellow texts are made for.
constexpr std::array kColourNames = {
    ColourName{"clBlack", 0x000000},
    ColourName{"clMaroon", 0x800000},
    ColourName{"clGreen", 0x008000},
    ColourName{"clOlive", 0x808000},
    ColourName{"clNavy", 0x000080},
    ColourName{"clPurple", 0x800080},
    ColourName{"clTeal", 0x008080},
    ColourName{"clGray", 0x808080},
    ColourName{"clSilver", 0xC0C0C0},
    ColourName{"clRed", 0xFF0000},
    ColourName{"clLime", 0x00FF00},
    ColourName{"clYellow", 0xFFFF00},
    ColourName{"clBlue", 0x0000FF},
    ColourName{"clFuchsia", 0xFF00FF},
    ColourName{"clAqua", 0x00FFFF},
    ColourName{"clWhite", 0xFFFFFF},
    ColourName{"clMoneyGreen", 0xC0DCC0},
    ColourName{"clSkyBlue", 0xA6CAF0},
    ColourName{"clCream", 0xFFFBF0},
    ColourName{"clMedGray", 0xA4A0A0},
    ColourName{"clLtGray", 0xC0C0C0},
    ColourName{"clDkGray", 0x808080},
    ColourName{"clMenu", 0x323232},
    ColourName{"clForm", 0x282828},
    ColourName{"clWindow", 0x1E1E1E},
    ColourName{"clWindowText", 0xE0E0E0},
    ColourName{"clBtnFace", 0x3C3C3C},
    ColourName{"clHighlight", 0x2F65CA},
    ColourName{"clGradientInactiveCaption", 0x3A3F4B},
    ColourName{"clNone", 0, false},
    ColourName{"clDefault", 0, false},
};

std::optional<qint64> wholeNumber(const QString& text) {
    bool ok = false;
    qint64 value = 0;
    if (text.startsWith(u'$'))
        value = text.mid(1).toLongLong(&ok, 16);
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = text.mid(2).toLongLong(&ok, 16);
    else
        value = text.toLongLong(&ok, 10);
    // toLongLong skips blanks around the digits, so a text such as "12 " is turned away by the
    // comparison.
    if (!ok || text.trimmed() != text) return std::nullopt;
    return value;
}

} // namespace

std::optional<QColor> colourFromText(const QString& text) {
    for (const ColourName& entry : kColourNames)
        if (text.compare(QLatin1String(entry.name), Qt::CaseInsensitive) == 0)
            return entry.valid ? QColor::fromRgb(entry.rgb) : QColor();
    const std::optional<qint64> number = wholeNumber(text);
    if (!number) return std::nullopt;
    // Only the low 32 bits are kept, and the top byte of those is ignored below: $00FF8000 gives
    // red 0, green 128 and blue 255.
    const auto bgr = static_cast<quint32>(*number);
    return QColor(int(bgr & 0xFF), int((bgr >> 8) & 0xFF), int((bgr >> 16) & 0xFF));
}

QColor namedColour(const char* name) {
    return colourFromText(QLatin1String(name)).value_or(QColor());
}
