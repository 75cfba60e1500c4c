/*
 * Stacks two arrow buttons and turns their clicks into one signal carrying the direction, leaving
 * the stepping itself to whoever connects to it.
 */
#include "up_down.h"

#include <QToolButton>

UpDown::UpDown(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setFocusPolicy(Qt::NoFocus);
    up = new QToolButton(this);
    up->setObjectName(QStringLiteral("up"));
    up->setArrowType(Qt::UpArrow);
    down = new QToolButton(this);
    down->setObjectName(QStringLiteral("down"));
    down->setArrowType(Qt::DownArrow);
    for (QToolButton* button : {up, down})
        button->setFocusPolicy(Qt::NoFocus);
    connect(up, &QToolButton::clicked, this, [this] { emit stepped(1); });
    connect(down, &QToolButton::clicked, this, [this] { emit stepped(-1); });
}

void UpDown::resizeEvent(QResizeEvent*) {
    // The lower button takes the odd pixel: a height of 25 splits into 12 and 13.
    const int half = height() / 2;
    up->setGeometry(0, 0, width(), half);
    down->setGeometry(0, half, width(), height() - half);
}
