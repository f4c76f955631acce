#include "platform/BarChart.h"

#include <QPainter>

#include <algorithm>

// A plain first drawing: flat bars scaled to the largest value, labels under them.
void drawBarChart(QPainter& painter, const QRectF& area, const BarChartData& data)
{
    painter.save();
    painter.fillRect(area, Qt::white);
    const QFontMetricsF fm(painter.font());
    const double line = fm.height();
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), area.top(), area.width(), line), Qt::AlignCenter, data.title);
    const QRectF plot(area.left() + line, area.top() + 1.5 * line, area.width() - 2 * line,
                      area.height() - 3 * line);
    const int n = int(data.values.size());
    double top = 0;
    for (double v : data.values)
        top = std::max(top, v);
    if (n > 0) {
        const double slot = plot.width() / n;
        for (int i = 0; i < n; ++i) {
            const double h = top > 0 ? plot.height() * data.values[i] / top : 0;
            const QRectF bar(plot.left() + i * slot + slot * 0.15, plot.bottom() - h, slot * 0.7, h);
            painter.fillRect(bar, data.monochrome ? QColor(Qt::darkGray) : data.barColor);
            if (i < data.labels.size())
                painter.drawText(QRectF(plot.left() + i * slot, plot.bottom(), slot, line), Qt::AlignCenter,
                                 data.labels[i]);
        }
    }
    painter.restore();
}

BarChart::BarChart(QWidget* parent)
    : QWidget(parent)
{
}

void BarChart::setData(const BarChartData& data)
{
    m_data = data;
    update();
}

void BarChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    drawBarChart(painter, rect(), m_data);
}
