#pragma once

#include <QColor>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QVector>
#include <QWidget>

class QPainter;

// One data set of labelled values under a title line, drawn as flat or
// three-dimensional bars.
struct BarChartData {
    QString title;
    QStringList labels;
    QVector<double> values;
    bool threeD = false;
    bool monochrome = false;
    QColor barColor = QColor(0, 0, 255);
};

// The one drawing of a chart, for the screen, the printer and test images alike.
void drawBarChart(QPainter& painter, const QRectF& area, const BarChartData& data);

// A widget that shows one chart, filling its area.
class BarChart : public QWidget {
    Q_OBJECT
public:
    explicit BarChart(QWidget* parent = nullptr);

    void setData(const BarChartData& data);
    const BarChartData& data() const { return m_data; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    BarChartData m_data;
};
