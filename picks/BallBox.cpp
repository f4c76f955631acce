#include "picks/BallBox.h"

#include "picks/engine/BallColors.h"

#include <QPainter>

BallBox::BallBox(QWidget* parent)
    : QWidget(parent)
{
}

void BallBox::setColor(int paletteEntry)
{
    if (paletteEntry == m_color)
        return;
    m_color = paletteEntry;
    update();
}

void BallBox::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(width() / 100.0, height() / 100.0);
    const BallColors::Rgb rgb = BallColors::paletteColor(m_color);
    painter.setPen(QPen(Qt::black, 0));
    painter.setBrush(QColor(rgb.r, rgb.g, rgb.b));
    painter.drawEllipse(QPointF(50, 50), 40, 40);
}
