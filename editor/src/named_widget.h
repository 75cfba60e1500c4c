#pragma once

#include <QString>

// Every control carries the system's name for it as its object name.
template <typename Widget> Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
