#include "platform/BarChart.h"
#include "platform/ProgramFont.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

const QSize PageSize(1280, 1024);

BarChartData sixtyBars()
{
    BarChartData d;
    d.title = QStringLiteral("No. times drawn in 2000 draws. Lotto 6/60");
    d.threeD = true;
    for (int i = 1; i <= 60; ++i) {
        d.labels.append(QString::number(i));
        d.values.append((i * 37) % 211 + 20);
    }
    return d;
}

} // namespace

// Drawing the chart against the floor of any bar drawing: as many plain rectangles.
class BenchBarChart : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { useProgramFont(); }
    void plainRectangles();
    void chart3D();
};

void BenchBarChart::plainRectangles()
{
    QImage image(PageSize, QImage::Format_RGB32);
    QBENCHMARK {
        QPainter painter(&image);
        painter.fillRect(image.rect(), Qt::white);
        const double slot = PageSize.width() / 60.0;
        for (int i = 0; i < 60; ++i) {
            const double h = PageSize.height() * 0.8 * ((i * 37) % 211 + 20) / 230.0;
            painter.fillRect(QRectF(i * slot, PageSize.height() - h, slot * 0.6, h), Qt::blue);
        }
    }
}

void BenchBarChart::chart3D()
{
    QImage image(PageSize, QImage::Format_RGB32);
    const BarChartData data = sixtyBars();
    QBENCHMARK {
        QPainter painter(&image);
        drawBarChart(painter, QRectF(image.rect()), data);
    }
    QCOMPARE(image.pixel(5, 5), QColor(Qt::white).rgb());
}

QTEST_MAIN(BenchBarChart)
#include "bench_barchart.moc"
