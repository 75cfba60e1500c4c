#pragma once

#include <QColor>
#include <QString>

#include <optional>

// Converts a colour text the way the highlighter files write colours: a colour constant name such
// as clRed (any letter case) or a whole number ($hex or decimal) holding blue, green and red bytes.
// Answers nothing for a text that is neither. clNone and clDefault answer an invalid QColor, which
// means "keep the control's own colour".
std::optional<QColor> colourFromText(const QString& text);

// The named colour, for the window's own palette; an invalid QColor for an unknown name.
QColor namedColour(const char* name);
